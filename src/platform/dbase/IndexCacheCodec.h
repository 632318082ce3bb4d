#pragma once

#include "platform/dbase/IndexCache.h"
#include "platform/dbase/TagIndex.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The bytes of the index cache (IndexCache.h gives the layout): its base, the tags whole, and
// the changes appended after it.
namespace quarvex::dbase {

std::vector<std::uint8_t> EncodeCacheBase(const TableStamp& stamp,
                                          const std::vector<TagIndex*>& tags);

std::vector<std::uint8_t> EncodeCacheChange(const TableStamp& from, const TableStamp& to,
                                            const std::vector<TagIndex*>& tags,
                                            const std::vector<TagChange>& changes);

// What the cache holds once read: the state of the table it leads to and where its last
// whole change ends.
struct DecodedCache {
    TableStamp stamp;
    bool sameTags = false; // its base has exactly the tags asked for, in their order
    std::uint64_t baseLength = 0;
    std::uint64_t length = 0;
};

// Fills the tags from the base and the changes after it, each change read while it is whole
// and follows the one before; the tags of the base that are not asked for are passed over.
// Nullopt when the base is not whole, lacks a tag asked for, or the changes do not fit the
// tags (the tags are then left in any state).
std::optional<DecodedCache> DecodeCache(std::span<const std::uint8_t> bytes,
                                        const std::vector<TagIndex*>& tags);

} // namespace quarvex::dbase
