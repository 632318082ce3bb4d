#pragma once

#include "platform/dbase/TagIndex.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// The index cache: a table's tags saved beside it ("Trans.dbf" → "Trans.qix") so that opening
// a large table does not read every record to rebuild them. The file holds the tags whole as
// of one state of the table (the base), then the changes of the tags made by each commit
// since, appended in order: saving a loan adds its few entries to the file and never writes
// the file anew. When the changes have grown beyond a quarter of the base, the next commit
// writes the whole file afresh. The base is kept in blocks of entries, each with its own
// checksum, so that a lookup of one key reads the header, the changes and the few blocks
// around the key (IndexCacheView.h), not the whole file.
//
// The cache is only a copy: it is used when the state its last change leads to matches the
// table exactly (the stamp: file identity, size, modification and change times, our change
// counter, record count) and every part it reads has its checksum hold, and is rebuilt from
// the records otherwise. It is therefore written without flushing, and a cache that is lost,
// stale, damaged or cut short in the middle of a change costs one rebuild, never a wrong
// answer.
//
// Layout, little-endian: "QVIDX003", u32 length of the header after it; the header: the
// base's stamp, u32 tag count, per tag (text expression, u16 key width, u32 entries, u64
// offset of its first block), u64 offset of the end of the base; u64 checksum of all before
// it. Then per tag its blocks of 512 entries (the last one fewer): the record numbers (u32
// each), the keys padded to the width, u64 checksum of the block. Then per change: u32 length
// of its body, the body (stamp before, stamp after, per tag of the base: u32 count and the
// entries removed, u32 count and the entries added, each entry a u32 record number and its
// padded key), u64 checksum of the body.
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

// Whether the file, as `state` knows it, holds `from` and takes a change of `size` bytes
// (CacheChangeSize) after it: the changes after the base stay within a quarter of the base.
bool IndexCacheTakes(const IndexCacheState& state, const TableStamp& from, std::uint64_t size);

// Appends the change of every tag (in the order of `tags`) that took the table from `from`
// to `to`; false, with nothing written, when the file does not take it (IndexCacheTakes) or
// is not the file `state` knows: write the tags whole instead. Call with the folder held
// exclusively, so that no other program reads or writes the file meanwhile.
bool AppendIndexChange(const std::filesystem::path& table, const TableStamp& from,
                       const TableStamp& to, const std::vector<TagIndex*>& tags,
                       const std::vector<TagChange>& changes, IndexCacheState& state);

// Fills the tags from the cache when its base holds every one of them and its changes lead
// to exactly this stamp. The tags are left in any state when it does not.
bool ReadIndexCache(const std::filesystem::path& table, const TableStamp& stamp,
                    const std::vector<TagIndex*>& tags, IndexCacheState& state);

} // namespace quarvex::dbase
