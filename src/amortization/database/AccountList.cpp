#include "amortization/database/AccountList.h"

#include "amortization/database/FieldValues.h"
#include "amortization/database/ScheduleDatabase.h"

#include <limits>

namespace quarvex::amortization::database {

AccountList::AccountList(ScheduleDatabase& database, AccountColumn order)
    : database_(database), order_(order), cursor_(database.Accounts(order)) {}

void AccountList::SetOrder(AccountColumn order) {
    cursor_.SetListing(database_.Accounts(order));
    order_ = order;
}

bool AccountList::Search(std::string_view text) {
    if (cursor_.Take(database_.AccountsBeginningWith(order_, text, 1))) {
        return true;
    }
    if (!cursor_.HasRow()) {
        cursor_.First();
    }
    return false;
}

std::vector<TAccountRec> AccountList::BeginningWith(std::string_view text) {
    std::vector<Listed<TAccountRec>> found =
        database_.AccountsBeginningWith(order_, text, std::numeric_limits<std::size_t>::max());
    std::vector<TAccountRec> accounts;
    accounts.reserve(found.size());
    for (const Listed<TAccountRec>& account : found) {
        accounts.push_back(account.row);
    }
    cursor_.Take(std::move(found));
    return accounts;
}

bool AccountList::GoTo(std::string_view accountNo) {
    const std::string number = TrimmedKey(accountNo);
    return !number.empty() && cursor_.Take(cursor_.Source().Find(number));
}

} // namespace quarvex::amortization::database
