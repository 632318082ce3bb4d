#include "platform/dbase/TagIndex.h"

#include <algorithm>
#include <cstring>

namespace quarvex::dbase {

namespace {

constexpr std::size_t kBlockTarget = 512; // entries per block when a tag is built or split
constexpr std::size_t kBlockMax = 1024;   // a block that grows beyond this is split
constexpr std::size_t kBlockMin = 128;    // a block that shrinks below this joins the next

bool Before(std::string_view key, RecNo record, std::string_view otherKey, RecNo other) {
    const int order = key.compare(otherKey);
    return order < 0 || (order == 0 && record < other);
}

bool EntryLess(const TagIndex::Entry& left, const TagIndex::Entry& right) {
    return Before(left.first, left.second, right.first, right.second);
}

} // namespace

TagIndex::TagIndex(std::string name, TagExpression expression)
    : name_(std::move(name)), expression_(std::move(expression)), width_(expression_.Width()) {}

std::pair<std::size_t, std::size_t> TagIndex::Find(std::size_t position) const {
    const auto block = static_cast<std::size_t>(
        std::upper_bound(ends_.begin(), ends_.end(), position) - ends_.begin());
    return {block, position - BlockStart(block)};
}

std::string_view TagIndex::BlockKey(const Block& block, std::size_t at) const {
    const char* data = block.keys.data() + at * width_;
    return std::string_view(data, ::strnlen(data, width_));
}

RecNo TagIndex::RecNoAt(std::size_t position) const {
    const auto [block, at] = Find(position);
    return blocks_[block].recnos[at];
}

std::string_view TagIndex::KeyAt(std::size_t position) const {
    const auto [block, at] = Find(position);
    return BlockKey(blocks_[block], at);
}

template <class BeforeTarget>
std::size_t TagIndex::PartitionPoint(std::size_t from, BeforeTarget before) const {
    if (from >= Size()) {
        return Size();
    }
    const auto [first, firstAt] = Find(from);
    // The first block whose last entry is not before the target holds the point.
    std::size_t low = first;
    std::size_t high = blocks_.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const Block& block = blocks_[middle];
        const std::size_t last = block.recnos.size() - 1;
        if (before(BlockKey(block, last), block.recnos[last])) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low == blocks_.size()) {
        return Size();
    }
    const Block& block = blocks_[low];
    std::size_t at = low == first ? firstAt : 0;
    std::size_t end = block.recnos.size();
    while (at < end) {
        const std::size_t middle = at + (end - at) / 2;
        if (before(BlockKey(block, middle), block.recnos[middle])) {
            at = middle + 1;
        } else {
            end = middle;
        }
    }
    return BlockStart(low) + at;
}

std::size_t TagIndex::LowerBound(std::string_view key) const {
    return PartitionPoint(0, [key](std::string_view entry, RecNo) { return entry < key; });
}

std::size_t TagIndex::UpperBound(std::string_view key) const {
    return PartitionPoint(0, [key](std::string_view entry, RecNo) { return !(key < entry); });
}

std::size_t TagIndex::PrefixEnd(std::size_t from, std::string_view prefix) const {
    return PartitionPoint(
        from, [prefix](std::string_view entry, RecNo) { return entry.starts_with(prefix); });
}

std::size_t TagIndex::Locate(std::string_view key, RecNo record) const {
    return PartitionPoint(0, [key, record](std::string_view entry, RecNo number) {
        return Before(entry, number, key, record);
    });
}

void TagIndex::PadKey(std::vector<char>& keys, std::string_view key) const {
    const std::size_t at = keys.size();
    keys.resize(at + width_, '\0');
    std::memcpy(keys.data() + at, key.data(), std::min(key.size(), width_));
}

void TagIndex::Assign(std::vector<Entry> entries) {
    std::sort(entries.begin(), entries.end(), EntryLess);
    blocks_.clear();
    ends_.clear();
    Insert(0, entries);
}

void TagIndex::Clear() {
    blocks_.clear();
    ends_.clear();
}

void TagIndex::AppendSorted(std::vector<RecNo> recnos, std::vector<char> keys) {
    if (recnos.empty()) {
        return;
    }
    const std::size_t end = Size() + recnos.size();
    blocks_.push_back(Block{std::move(recnos), std::move(keys)});
    ends_.push_back(end);
    if (blocks_.back().recnos.size() > kBlockMax) {
        Settle(blocks_.size() - 1);
    }
}

void TagIndex::Insert(std::size_t position, std::span<const Entry> entries) {
    if (entries.empty()) {
        return;
    }
    if (blocks_.empty()) {
        blocks_.emplace_back();
        ends_.push_back(0);
    }
    auto [block, at] = Find(position);
    if (block == blocks_.size()) { // at the end: the last block grows
        block = blocks_.size() - 1;
        at = blocks_[block].recnos.size();
    }
    Block& into = blocks_[block];
    std::vector<RecNo> recnos;
    std::vector<char> keys;
    recnos.reserve(entries.size());
    keys.reserve(entries.size() * width_);
    for (const auto& [key, record] : entries) {
        recnos.push_back(record);
        PadKey(keys, key);
    }
    into.recnos.insert(into.recnos.begin() + static_cast<std::ptrdiff_t>(at), recnos.begin(),
                       recnos.end());
    into.keys.insert(into.keys.begin() + static_cast<std::ptrdiff_t>(at * width_), keys.begin(),
                     keys.end());
    Settle(block);
}

void TagIndex::Erase(std::size_t position, std::size_t count) {
    auto [first, at] = Find(position);
    for (std::size_t block = first; count > 0 && block < blocks_.size(); ++block, at = 0) {
        Block& from = blocks_[block];
        const std::size_t taken = std::min(count, from.recnos.size() - at);
        const auto begin = static_cast<std::ptrdiff_t>(at);
        const auto end = static_cast<std::ptrdiff_t>(at + taken);
        from.recnos.erase(from.recnos.begin() + begin, from.recnos.begin() + end);
        from.keys.erase(from.keys.begin() + begin * static_cast<std::ptrdiff_t>(width_),
                        from.keys.begin() + end * static_cast<std::ptrdiff_t>(width_));
        count -= taken;
    }
    Settle(first);
}

void TagIndex::Settle(std::size_t block) {
    // A block before the changed one may now be joined to it.
    std::size_t at = block > 0 ? block - 1 : 0;
    while (at < blocks_.size()) {
        Block& current = blocks_[at];
        const std::size_t size = current.recnos.size();
        if (size == 0) {
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        if (size > kBlockMax) {
            // Split into blocks of the target size, keeping the first in place.
            std::vector<Block> pieces;
            for (std::size_t from = kBlockTarget; from < size; from += kBlockTarget) {
                const std::size_t to = std::min(size, from + kBlockTarget);
                Block piece;
                piece.recnos.assign(current.recnos.begin() + static_cast<std::ptrdiff_t>(from),
                                    current.recnos.begin() + static_cast<std::ptrdiff_t>(to));
                piece.keys.assign(current.keys.begin() + static_cast<std::ptrdiff_t>(from * width_),
                                  current.keys.begin() + static_cast<std::ptrdiff_t>(to * width_));
                pieces.push_back(std::move(piece));
            }
            current.recnos.resize(kBlockTarget);
            current.keys.resize(kBlockTarget * width_);
            blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                           std::make_move_iterator(pieces.begin()),
                           std::make_move_iterator(pieces.end()));
            at += 1 + pieces.size();
            continue;
        }
        if (size < kBlockMin && at + 1 < blocks_.size() &&
            size + blocks_[at + 1].recnos.size() <= kBlockMax) {
            Block& next = blocks_[at + 1];
            current.recnos.insert(current.recnos.end(), next.recnos.begin(), next.recnos.end());
            current.keys.insert(current.keys.end(), next.keys.begin(), next.keys.end());
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(at) + 1);
            continue;
        }
        // Past the changed block and the one after it, nothing more can have changed.
        if (at > block + 1) {
            break;
        }
        ++at;
    }
    ends_.resize(blocks_.size());
    for (std::size_t index = block > 0 ? block - 1 : 0; index < blocks_.size(); ++index) {
        ends_[index] = BlockStart(index) + blocks_[index].recnos.size();
    }
}

bool TagIndex::Apply(std::vector<Entry> removed, std::vector<Entry> added) {
    // Keys as the tag keeps them: at most the width, up to a NUL.
    for (auto* entries : {&removed, &added}) {
        for (auto& [key, record] : *entries) {
            key.resize(::strnlen(key.data(), std::min(key.size(), width_)));
        }
        std::sort(entries->begin(), entries->end(), EntryLess);
    }
    const auto holds = [this](std::size_t position, const Entry& entry) {
        return position < Size() && RecNoAt(position) == entry.second &&
               KeyAt(position) == entry.first;
    };
    // Removed from the last: the positions before a run stay where they are.
    for (std::size_t left = removed.size(); left > 0;) {
        const Entry& last = removed[left - 1];
        const std::size_t position = Locate(last.first, last.second);
        if (!holds(position, last)) {
            return false;
        }
        std::size_t run = 1;
        while (run < left && run <= position && holds(position - run, removed[left - 1 - run])) {
            ++run;
        }
        Erase(position - run + 1, run);
        left -= run;
    }
    // Added a run at a time: the entries that all go before the same existing one.
    for (std::size_t first = 0; first < added.size();) {
        const Entry& entry = added[first];
        const std::size_t position = Locate(entry.first, entry.second);
        if (holds(position, entry)) {
            return false;
        }
        std::size_t end = first + 1;
        const bool atEnd = position >= Size();
        const std::string_view nextKey = atEnd ? std::string_view() : KeyAt(position);
        const RecNo nextRecord = atEnd ? 0 : RecNoAt(position);
        while (end < added.size() &&
               (atEnd || Before(added[end].first, added[end].second, nextKey, nextRecord))) {
            if (!EntryLess(added[end - 1], added[end])) {
                return false; // the same entry twice
            }
            ++end;
        }
        Insert(position, std::span(added).subspan(first, end - first));
        first = end;
    }
    return true;
}

std::vector<RecNo> TagIndex::RecNos() const {
    std::vector<RecNo> recnos;
    recnos.reserve(Size());
    for (const Block& block : blocks_) {
        recnos.insert(recnos.end(), block.recnos.begin(), block.recnos.end());
    }
    return recnos;
}

void TagIndex::ForEachRun(
    const std::function<void(std::span<const RecNo>, std::span<const char>)>& visit) const {
    for (const Block& block : blocks_) {
        visit(block.recnos, block.keys);
    }
}

} // namespace quarvex::dbase
