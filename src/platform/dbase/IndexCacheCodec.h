#pragma once

#include "platform/dbase/IndexCache.h"
#include "platform/dbase/TagChangeSum.h"
#include "platform/dbase/TagIndex.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The bytes of the index cache (IndexCache.h gives the layout): its header, the blocks of
// entries of its base, and the changes appended after them.
namespace quarvex::dbase {

// Entries per block of the base; the last block of a tag may hold fewer.
inline constexpr std::size_t kCacheBlockEntries = 512;

struct CacheTag {
    std::string expression;
    std::size_t width = 0;
    std::uint32_t entries = 0;
    std::uint64_t firstBlock = 0; // where its first block begins in the file
    std::size_t Blocks() const { return (entries + kCacheBlockEntries - 1) / kCacheBlockEntries; }
    std::size_t EntriesOfBlock(std::size_t block) const {
        return std::min(kCacheBlockEntries, entries - block * kCacheBlockEntries);
    }
    std::uint64_t BlockBytes(std::size_t entries) const { return entries * (4 + width) + 8; }
    std::uint64_t BlockOffset(std::size_t block) const {
        return firstBlock + block * BlockBytes(kCacheBlockEntries);
    }
};

struct CacheHeader {
    TableStamp stamp;
    std::vector<CacheTag> tags;
    std::uint64_t baseEnd = 0; // where the changes begin
};

std::vector<std::uint8_t> EncodeCacheBase(const TableStamp& stamp,
                                          const std::vector<TagIndex*>& tags);

// The encoded size of a change, without encoding it.
std::uint64_t CacheChangeSize(const std::vector<TagIndex*>& tags,
                              const std::vector<TagChange>& changes);
std::vector<std::uint8_t> EncodeCacheChange(const TableStamp& from, const TableStamp& to,
                                            const std::vector<TagIndex*>& tags,
                                            const std::vector<TagChange>& changes);

// How many bytes from the start of the file hold the header (and its checksum): known from
// the first kCacheHeaderProbe bytes; nullopt when they are not the start of a cache.
inline constexpr std::size_t kCacheHeaderProbe = 12;
std::optional<std::uint64_t> CacheHeaderLength(std::span<const std::uint8_t> start);
// The header from the start of the file (at least CacheHeaderLength bytes).
std::optional<CacheHeader> DecodeCacheHeader(std::span<const std::uint8_t> start);

// One block of a tag's entries; false when its checksum does not hold or a record number is
// not one of the table's.
bool DecodeCacheBlock(std::span<const std::uint8_t> bytes, std::size_t entries, std::size_t width,
                      std::uint32_t recordCount, std::vector<RecNo>& recnos,
                      std::vector<char>& keys);

// One change after the base as the file has it: the states it leads from and to, and per
// tag of the header the entries it removes and adds, each a u32 record number and the key
// padded to the tag's width, in the tag's order, as they stand in the bytes.
struct CacheChangeLists {
    TableStamp from;
    TableStamp to;
    std::vector<std::pair<std::span<const std::uint8_t>, std::span<const std::uint8_t>>> entries;
    std::uint64_t end = 0; // where it ends, from the start of the changes
};
// The changes after the base (`changes` begins at the header's baseEnd), while they read
// whole and follow one another from the base's state; nullopt when one reads whole but not as
// a change of these tags.
std::optional<std::vector<CacheChangeLists>>
SplitCacheChanges(std::span<const std::uint8_t> changes, const CacheHeader& header);
RecNo CacheEntryRecord(std::span<const std::uint8_t> entry);
std::string_view CacheEntryKey(std::span<const std::uint8_t> entry, std::size_t width);
TagIndex::Entry CacheEntry(std::span<const std::uint8_t> entry, std::size_t width);
// A key padded to the width as the cache stores it (a key with a NUL ends there).
std::string PaddedCacheKey(std::string_view key, std::size_t width);
// The entries with this padded key in a list of a change (which is in the tag's order).
std::span<const std::uint8_t> CacheEntriesWithKey(std::span<const std::uint8_t> list,
                                                  std::size_t width, std::string_view padded);

// The same changes summed per tag of the header.
struct CacheChanges {
    TableStamp stamp; // the state they lead to
    std::uint64_t length = 0;
    std::vector<TagChangeSum> sums;
};
std::optional<CacheChanges> DecodeCacheChanges(std::span<const std::uint8_t> changes,
                                               const CacheHeader& header);

// The tags of `tags` by their place in the header (nullptr: a tag of the file that is not
// asked for); nullopt when one asked for is not in the file.
std::optional<std::vector<TagIndex*>> MatchCacheTags(const CacheHeader& header,
                                                     const std::vector<TagIndex*>& tags);

// What the whole cache holds once read into the tags.
struct DecodedCache {
    TableStamp stamp;
    bool sameTags = false; // its base has exactly the tags asked for, in their order
    std::uint64_t baseLength = 0;
    std::uint64_t length = 0;
};

// Fills the tags from the base and the changes after it. Nullopt when the base is not whole,
// lacks a tag asked for, or the changes do not fit the tags (the tags are then left in any
// state).
std::optional<DecodedCache> DecodeCache(std::span<const std::uint8_t> bytes,
                                        const std::vector<TagIndex*>& tags);

} // namespace quarvex::dbase
