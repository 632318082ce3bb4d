#pragma once

#include "amortization/database/AccountOrder.h"
#include "amortization/database/ListCursor.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quarvex::amortization::database {

class ScheduleDatabase;

// The accounts as the window's account page walks them, in the order of one column. The
// search is incremental: each text moves to the first account whose column begins with it,
// in capitals, so that "smi" finds "Smith" and "O\"Neil" is a text like any other. Moving
// past either end stays on the last or first account. The database must outlive the list.
class AccountList {
public:
    explicit AccountList(ScheduleDatabase& database, AccountColumn order = kDefaultAccountOrder);

    AccountColumn Order() const { return order_; }
    // Switches the order; the current account stays current.
    void SetOrder(AccountColumn order);

    // From the top, the first account whose column begins with `text` (the first account for
    // an empty text). When none does, false, and the list stays on the account it was on.
    bool Search(std::string_view text);
    // Every account whose column begins with `text`, in the column's order; the list ends on
    // the last of them.
    std::vector<TAccountRec> BeginningWith(std::string_view text);
    // The account with this number; false, not moving, when there is none.
    bool GoTo(std::string_view accountNo);

    bool First() { return cursor_.First(); }
    bool Last() { return cursor_.Last(); }
    bool Next() { return cursor_.Next(); }
    bool Prior() { return cursor_.Prior(); }
    // The current account as it is now (ListCursor.h).
    std::optional<TAccountRec> Current() { return cursor_.Current(); }
    // The current account's place in the order; none when there is no current account.
    std::optional<ListKey> CurrentKey() const { return cursor_.CurrentKey(); }
    // Makes a listed account current.
    void Place(const Listed<TAccountRec>& account) { cursor_.Place(account); }

private:
    ScheduleDatabase& database_;
    AccountColumn order_;
    ListCursor<TAccountRec> cursor_;
};

} // namespace quarvex::amortization::database
