#pragma once

#include "platform/dbase/TagIndex.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// The index cache: a table's tags saved beside it ("Trans.dbf" → "Trans.qix") so that opening
// a large table does not read every record to rebuild them. The file holds the tags whole as
// of one state of the table (the base), then the changes of the tags made by each commit
// since, appended in order: saving a loan adds its few entries to the file and never writes
// the file anew. When the changes have grown larger than the base, the next commit writes
// the whole file afresh, so reading it never costs more than twice the base.
//
// The cache is only a copy: it is used when the state its last change leads to matches the
// table exactly (the stamp: file identity, size, modification and change times, our change
// counter, record count) and every part's checksum holds, and is rebuilt from the records
// otherwise. It is therefore written without flushing, and a cache that is lost, stale,
// damaged or cut short in the middle of a change costs one rebuild, never a wrong answer.
//
// Layout, little-endian: "QVIDX002", the base's stamp, u32 tag count, per tag (text
// expression, u16 key width, u32 entries, the record numbers, the keys padded to the width),
// u64 checksum of all before it; then per change: u32 length of its body, the body (stamp
// before, stamp after, per tag of the base: u32 count and the entries removed, u32 count and
// the entries added, each entry a u32 record number and its padded key), u64 checksum of the
// body.
namespace quarvex::dbase {

struct TableStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    std::uint32_t changeCounter = 0;
    std::uint32_t recordCount = 0;
    friend bool operator==(const TableStamp&, const TableStamp&) = default;
};

// What a table knows of its cache file from its last read or write of it: the state of the
// table it holds, and where its bytes end, so that a change can be appended after them.
struct IndexCacheState {
    bool holds = false;       // the file, up to `length`, holds the tags as of `stamp`
    bool sameTags = false;    // its base has exactly the table's tags, in their order
    TableStamp stamp;         // the state of the table the file holds
    std::uint64_t device = 0; // the file's identity: another program may have replaced it
    std::uint64_t inode = 0;
    std::uint64_t length = 0;     // its base and changes
    std::uint64_t baseLength = 0; // its base alone
};

// The change of one tag made by a commit.
struct TagChange {
    std::vector<TagIndex::Entry> removed;
    std::vector<TagIndex::Entry> added;
};

std::filesystem::path IndexCachePath(const std::filesystem::path& table);

// Writes the tags whole (temporary file, then rename); errors are ignored, as the cache is a
// copy (`state` then no longer holds anything).
void WriteIndexCache(const std::filesystem::path& table, const TableStamp& stamp,
                     const std::vector<TagIndex*>& tags, IndexCacheState& state);

// Appends the change of every tag (in the order of `tags`) that took the table from `from`
// to `to`. When the file does not hold `from` as `state` knows it, or the changes would grow
// larger than the base, the tags as they now stand are written whole instead. Call with the
// folder held exclusively, so that no other program reads or writes the file meanwhile.
void AppendIndexChange(const std::filesystem::path& table, const TableStamp& from,
                       const TableStamp& to, const std::vector<TagIndex*>& tags,
                       const std::vector<TagChange>& changes, IndexCacheState& state);

// Removes the temporary files of cache writes whose process is gone (a program killed while
// writing one leaves it behind): ".NAME.qix.tmp-PID" with no live process PID. Those of live
// processes are left alone, as is anything else; errors are ignored.
void RemoveStaleIndexTemporaries(const std::filesystem::path& folder);

// Fills the tags from the cache when its base holds every one of them and its changes lead
// to exactly this stamp. The tags are left in any state when it does not.
bool ReadIndexCache(const std::filesystem::path& table, const TableStamp& stamp,
                    const std::vector<TagIndex*>& tags, IndexCacheState& state);

} // namespace quarvex::dbase
