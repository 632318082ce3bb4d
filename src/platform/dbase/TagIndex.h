#pragma once

#include "platform/dbase/Record.h"
#include "platform/dbase/TagExpression.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarvex::dbase {

// The entries of one index tag in key order: (key, record number) pairs sorted by key and,
// among equal keys, by record number, so records with the same key come back in the order
// they were written. Deleted records have no entry. Keys are kept NUL-padded to the field
// width side by side, in blocks of at most a thousand entries: a change of a few records
// (a loan's rows) moves entries within the blocks it touches only, never the whole tag, and
// a position is found through the blocks' running counts.
class TagIndex {
public:
    using Entry = std::pair<std::string, RecNo>;

    TagIndex(std::string name, TagExpression expression);

    const std::string& Name() const { return name_; }
    const TagExpression& Expression() const { return expression_; }

    std::size_t Size() const { return ends_.empty() ? 0 : ends_.back(); }
    RecNo RecNoAt(std::size_t position) const;
    std::string_view KeyAt(std::size_t position) const;

    // The first position whose key is not below `key`; Size() when there is none.
    std::size_t LowerBound(std::string_view key) const;
    // The first position whose key is above `key`.
    std::size_t UpperBound(std::string_view key) const;
    // The first position after `from` whose key does not begin with `prefix`; `from` is a
    // position where keys beginning with `prefix` start (LowerBound of it).
    std::size_t PrefixEnd(std::size_t from, std::string_view prefix) const;
    // The first position at or after the entry (key, record).
    std::size_t Locate(std::string_view key, RecNo record) const;

    // Replaces the entries with those given, in any order.
    void Assign(std::vector<Entry> entries);
    // Removes every entry.
    void Clear();
    // Adds a run of entries that come after all those the tag has: record numbers, and keys
    // padded to the tag's width (a block of the index cache), taken as they are.
    void AppendSorted(std::vector<RecNo> recnos, std::vector<char> keys);
    // Removes the entries `removed` and adds `added` (each in any order). False, with the tag
    // partly changed, when an entry to remove is missing or one to add is there already: the
    // tag did not hold what the change started from, and must be rebuilt.
    bool Apply(std::vector<Entry> removed, std::vector<Entry> added);

    // Every record number in key order.
    std::vector<RecNo> RecNos() const;
    // The entries in key order, a run at a time: record numbers and their padded keys.
    void ForEachRun(
        const std::function<void(std::span<const RecNo>, std::span<const char>)>& visit) const;

private:
    struct Block {
        std::vector<RecNo> recnos;
        std::vector<char> keys; // width_ bytes per entry
    };

    // The block holding `position` and the position's place in it.
    std::pair<std::size_t, std::size_t> Find(std::size_t position) const;
    std::size_t BlockStart(std::size_t block) const { return block == 0 ? 0 : ends_[block - 1]; }
    std::string_view BlockKey(const Block& block, std::size_t at) const;
    // The first position from `from` on where `before(key, record)` no longer holds; it must
    // hold for a leading run of the entries from `from` and for none after it.
    template <class Before> std::size_t PartitionPoint(std::size_t from, Before before) const;
    void PadKey(std::vector<char>& keys, std::string_view key) const;
    void Insert(std::size_t position, std::span<const Entry> entries);
    void Erase(std::size_t position, std::size_t count);
    // Splits blocks grown too large and drops empty ones from `block` on, and counts anew.
    void Settle(std::size_t block);

    std::string name_;
    TagExpression expression_;
    std::size_t width_;
    std::vector<Block> blocks_;
    std::vector<std::size_t> ends_; // entries in the blocks up to and including each
};

} // namespace quarvex::dbase
