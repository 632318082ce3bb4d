#pragma once

#include "amortization/database/Listing.h"
#include "amortization/database/LoanSummary.h"
#include "amortization/database/TAccountRec.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarvex::amortization::database {

// The number a row of a listing is found by.
inline const std::string& NumberOf(const TAccountRec& account) {
    return account.AccountNo;
}
inline const std::string& NumberOf(const LoanSummary& loan) {
    return loan.LoanNo;
}

// A current row of a listing, moved a row at a time: moving past either end stays on the
// first or last row. The row is read again whenever it is asked for; when it was deleted
// meanwhile, the one that followed it becomes current (none when none did).
template <class Row> class ListCursor {
public:
    explicit ListCursor(std::unique_ptr<Listing<Row>> listing) : listing_(std::move(listing)) {}

    Listing<Row>& Source() { return *listing_; }
    // Another order; the current row stays current, with its key in the new order.
    void SetListing(std::unique_ptr<Listing<Row>> listing) {
        listing_ = std::move(listing);
        if (current_) {
            current_ = listing_->Find(NumberOf(current_->row));
        }
    }

    bool First() { return Take(listing_->After(std::nullopt, 1)); }
    bool Last() { return Take(listing_->Before(std::nullopt, 1)); }
    bool Next() { return current_ ? Take(listing_->After(current_->at, 1)) : First(); }
    bool Prior() { return current_ ? Take(listing_->Before(current_->at, 1)) : Last(); }

    // Makes the last of the rows current; false, not moving, when there are none.
    bool Take(std::vector<Listed<Row>> rows) {
        if (rows.empty()) {
            return false;
        }
        current_ = std::move(rows.back());
        return true;
    }
    bool Take(std::optional<Listed<Row>> row) {
        if (!row) {
            return false;
        }
        current_ = std::move(*row);
        return true;
    }
    void Place(const Listed<Row>& row) { current_ = row; }
    bool HasRow() const { return current_.has_value(); }

    std::optional<Row> Current() {
        if (!current_) {
            return std::nullopt;
        }
        if (auto now = listing_->Find(NumberOf(current_->row))) {
            current_ = std::move(*now);
            return current_->row;
        }
        auto follower = listing_->After(current_->at, 1);
        if (follower.empty()) {
            current_.reset();
            return std::nullopt;
        }
        current_ = std::move(follower.front());
        return current_->row;
    }

    std::optional<ListKey> CurrentKey() const {
        if (!current_) {
            return std::nullopt;
        }
        return current_->at;
    }

private:
    std::unique_ptr<Listing<Row>> listing_;
    std::optional<Listed<Row>> current_;
};

} // namespace quarvex::amortization::database
