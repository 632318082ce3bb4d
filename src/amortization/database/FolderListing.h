#pragma once

#include "amortization/database/Listing.h"
#include "platform/dbase/Cursor.h"
#include "platform/dbase/Database.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace quarvex::amortization::database {

// A listing of one dBASE table in the order of an index tag (the key of a row is its tag key;
// ties and the tag-less loan listing go by record number, the order records were written).
// The table's tags are kept in memory, so positions come from the tag's order; rows are read
// by a cursor, under one read lock so that a page shows one state of the table.
template <class Row> class FolderListing : public Listing<Row> {
public:
    using Reader = std::function<Row(const dbase::Record&)>;

    // `tag` orders the rows (empty: record order); `numberTag` finds a row by its number.
    FolderListing(dbase::Database& database, dbase::Table& table, std::string tag,
                  std::string numberTag, Reader read)
        : database_(database), table_(table), tag_(std::move(tag)),
          numberTag_(std::move(numberTag)), read_(std::move(read)) {}

    std::size_t Count() override { return table_.Order(tag_).size(); }

    std::vector<Listed<Row>> From(std::size_t first, std::size_t count) override {
        auto scope = database_.Read();
        const std::vector<dbase::RecNo> order = table_.Order(tag_);
        std::vector<Listed<Row>> rows;
        const std::size_t end = std::min(order.size(), first + std::min(count, order.size()));
        if (first >= end) {
            return rows;
        }
        dbase::Cursor cursor(table_, tag_);
        bool more = cursor.GoTo(order[first]);
        for (std::size_t at = first; more && at < end; ++at, more = cursor.Next()) {
            rows.push_back(Listed<Row>{read_(cursor.Current()), KeyOf(cursor)});
        }
        return rows;
    }

    std::vector<Listed<Row>> After(const std::optional<ListKey>& after,
                                   std::size_t count) override {
        if (!after) {
            return From(0, count);
        }
        auto scope = database_.Read();
        const std::vector<dbase::RecNo> order = table_.Order(tag_);
        std::size_t position = PositionIn(order, *after);
        if (position < order.size() && order[position] == Record(*after) && SameKey(*after)) {
            ++position; // the row itself is not after itself
        }
        return From(position, count);
    }

    std::vector<Listed<Row>> Before(const std::optional<ListKey>& before,
                                    std::size_t count) override {
        auto scope = database_.Read();
        const std::vector<dbase::RecNo> order = table_.Order(tag_);
        const std::size_t end = before ? PositionIn(order, *before) : order.size();
        const std::size_t first = end > count ? end - count : 0;
        return From(first, end - first);
    }

    std::size_t Position(const ListKey& at) override {
        auto scope = database_.Read();
        return PositionIn(table_.Order(tag_), at);
    }

    std::optional<Listed<Row>> Find(const std::string& number) override {
        auto scope = database_.Read();
        const std::vector<dbase::RecNo> found = table_.RecordsWithKey(numberTag_, number);
        if (found.empty()) {
            return std::nullopt;
        }
        dbase::Cursor cursor(table_, tag_);
        if (!cursor.GoTo(found.front())) {
            return std::nullopt;
        }
        return Listed<Row>{read_(cursor.Current()), KeyOf(cursor)};
    }

private:
    static dbase::RecNo Record(const ListKey& key) {
        return static_cast<dbase::RecNo>(key.sequence);
    }

    ListKey KeyOf(const dbase::Cursor& cursor) const {
        return ListKey{tag_.empty() ? std::string() : cursor.Key(), cursor.Number()};
    }

    // Whether the record of `at` still has the key it had.
    bool SameKey(const ListKey& at) {
        if (tag_.empty()) {
            return true;
        }
        dbase::Cursor cursor(table_, tag_);
        return cursor.GoTo(Record(at)) && cursor.Key() == at.key;
    }

    // The rows before (key, record) in the tag's order, which sorts ties by record number.
    std::size_t PositionIn(const std::vector<dbase::RecNo>& order, const ListKey& at) {
        if (tag_.empty()) {
            return static_cast<std::size_t>(
                std::lower_bound(order.begin(), order.end(), Record(at)) - order.begin());
        }
        if (SameKey(at)) {
            const auto found = std::find(order.begin(), order.end(), Record(at));
            return static_cast<std::size_t>(found - order.begin());
        }
        // The row is gone or has another key now: the place its key and number would have.
        dbase::Cursor cursor(table_, tag_);
        bool more = cursor.SoftSeek(at.key);
        while (more && cursor.Key() == at.key && cursor.Number() < Record(at)) {
            more = cursor.Next();
        }
        if (!more) {
            return order.size();
        }
        const auto found = std::find(order.begin(), order.end(), cursor.Number());
        return static_cast<std::size_t>(found - order.begin());
    }

    dbase::Database& database_;
    dbase::Table& table_;
    std::string tag_;
    std::string numberTag_;
    Reader read_;
};

} // namespace quarvex::amortization::database
