#pragma once

#include "platform/dbase/Database.h"
#include "platform/dbase/Record.h"
#include "platform/dbase/Table.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarvex::amortization::database {

// The records of a table as a grid shows them: row n is the n-th record a cursor of the tag
// walks (record order without a tag). Only the order is kept, as the table stood at the last
// Refresh; the records stay in the table and are read a block at a time when a row of the
// block is asked for, so a grid over ten thousand records opens and scrolls at once. A record
// that cannot be read shows as a blank row. The table must outlive the rows.
template <class Row> class TableRows {
public:
    using Reader = std::function<Row(const dbase::Record&)>;

    TableRows(dbase::Database& database, dbase::Table& table, std::string tag, Reader read)
        : database_(database), table_(table), tag_(std::move(tag)), read_(std::move(read)) {
        Refresh();
    }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) {
        tag_ = std::move(tag);
        order_.clear();
        Refresh();
    }

    // Takes the order of the table as it stands; true when it differs from the one before
    // (the rows must be shown anew).
    bool Refresh() {
        std::vector<dbase::RecNo> order = table_.Order(tag_);
        blocks_.clear();
        if (order == order_) {
            return false;
        }
        order_ = std::move(order);
        return true;
    }

    std::size_t Count() const { return order_.size(); }
    dbase::RecNo RecordAt(std::size_t row) const { return order_.at(row); }
    std::optional<std::size_t> RowOf(dbase::RecNo record) const {
        const auto found = std::find(order_.begin(), order_.end(), record);
        if (found == order_.end()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(found - order_.begin());
    }

    // The row's record, read with the rows around it.
    const Row& At(std::size_t row) {
        const std::size_t block = row / kBlockRows;
        auto found = blocks_.find(block);
        if (found == blocks_.end()) {
            std::optional<std::vector<Row>> rows = ReadBlock(block);
            if (!rows) {
                return blank_; // the tables cannot be read just now: asked again next time
            }
            if (blocks_.size() >= kKeptBlocks) {
                blocks_.clear();
            }
            found = blocks_.emplace(block, std::move(*rows)).first;
        }
        return found->second.at(row - block * kBlockRows);
    }

private:
    static constexpr std::size_t kBlockRows = 64;
    static constexpr std::size_t kKeptBlocks = 16;

    std::optional<std::vector<Row>> ReadBlock(std::size_t block) {
        const std::size_t first = block * kBlockRows;
        const std::size_t end = std::min(order_.size(), first + kBlockRows);
        std::vector<Row> rows(end > first ? end - first : 0);
        try {
            auto scope = database_.Read();
            for (std::size_t row = first; row < end; ++row) {
                try {
                    rows[row - first] = read_(table_.Read(order_[row]));
                } catch (const std::exception&) {
                    // A damaged record shows blank; the others of the block still show.
                }
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
        return rows;
    }

    dbase::Database& database_;
    dbase::Table& table_;
    std::string tag_;
    Reader read_;
    std::vector<dbase::RecNo> order_;
    std::map<std::size_t, std::vector<Row>> blocks_;
    Row blank_{};
};

} // namespace quarvex::amortization::database
