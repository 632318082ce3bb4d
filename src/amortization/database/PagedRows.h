#pragma once

#include "amortization/database/Listing.h"

#include <cstddef>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quarvex::amortization::database {

// The rows of a listing as a grid shows them: row n is the n-th row of the listing as it
// stood at the last Refresh. Only the count is kept; the rows are read a page at a time when
// a row of the page is asked for, going on from the key of a neighbouring page read before
// (so that scrolling walks the listing's index) or, for a jump, from the page's position.
// A grid over a hundred thousand rows opens and scrolls at once. A row that cannot be read
// just now shows blank and is asked for again next time.
template <class Row> class PagedRows {
public:
    explicit PagedRows(std::unique_ptr<Listing<Row>> listing) : listing_(std::move(listing)) {
        Refresh();
    }

    // Another order (the accounts by another column).
    void SetListing(std::unique_ptr<Listing<Row>> listing) {
        listing_ = std::move(listing);
        Refresh();
    }

    // Counts the rows anew and forgets the pages read: others may have changed them.
    void Refresh() {
        pages_.clear();
        count_ = listing_->Count();
    }

    std::size_t Count() const { return count_; }

    const Row& At(std::size_t row) {
        const Listed<Row>* entry = Entry(row);
        return entry != nullptr ? entry->row : blank_.row;
    }
    std::optional<Listed<Row>> ListedAt(std::size_t row) {
        const Listed<Row>* entry = Entry(row);
        if (entry == nullptr) {
            return std::nullopt;
        }
        return *entry;
    }

    // The row that holds the key; nullopt when it is not (or no longer) in the listing.
    std::optional<std::size_t> RowOf(const std::optional<ListKey>& key) {
        if (!key) {
            return std::nullopt;
        }
        for (const auto& [page, rows] : pages_) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (rows[i].at == *key) {
                    return page * kPageRows + i;
                }
            }
        }
        const std::size_t position = listing_->Position(*key);
        const Listed<Row>* entry = Entry(position);
        if (entry == nullptr || !(entry->at == *key)) {
            return std::nullopt;
        }
        return position;
    }

private:
    static constexpr std::size_t kPageRows = 64;
    static constexpr std::size_t kKeptPages = 16;

    const Listed<Row>* Entry(std::size_t row) {
        if (row >= count_) {
            return nullptr;
        }
        const std::size_t page = row / kPageRows;
        auto found = pages_.find(page);
        if (found == pages_.end()) {
            std::optional<std::vector<Listed<Row>>> rows = ReadPage(page);
            if (!rows) {
                return nullptr;
            }
            Forget(page);
            found = pages_.emplace(page, std::move(*rows)).first;
        }
        const std::size_t index = row - page * kPageRows;
        return index < found->second.size() ? &found->second[index] : nullptr;
    }

    std::optional<std::vector<Listed<Row>>> ReadPage(std::size_t page) {
        try {
            const auto before = pages_.find(page - 1);
            if (page > 0 && before != pages_.end() && before->second.size() == kPageRows) {
                return listing_->After(before->second.back().at, kPageRows);
            }
            const auto after = pages_.find(page + 1);
            if (after != pages_.end() && !after->second.empty()) {
                return listing_->Before(after->second.front().at, kPageRows);
            }
            return listing_->From(page * kPageRows, kPageRows);
        } catch (const std::exception&) {
            return std::nullopt; // the database cannot be read just now
        }
    }

    // Makes room for a page: the one farthest from it goes.
    void Forget(std::size_t page) {
        if (pages_.size() < kKeptPages) {
            return;
        }
        auto farthest = pages_.begin();
        const auto distance = [page](std::size_t other) {
            return other > page ? other - page : page - other;
        };
        for (auto it = pages_.begin(); it != pages_.end(); ++it) {
            if (distance(it->first) > distance(farthest->first)) {
                farthest = it;
            }
        }
        pages_.erase(farthest);
    }

    std::unique_ptr<Listing<Row>> listing_;
    std::size_t count_ = 0;
    std::map<std::size_t, std::vector<Listed<Row>>> pages_;
    Listed<Row> blank_{};
};

} // namespace quarvex::amortization::database
