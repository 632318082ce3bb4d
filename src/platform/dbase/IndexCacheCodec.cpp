#include "platform/dbase/IndexCacheCodec.h"

#include "platform/dbase/Bytes.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace quarvex::dbase {

namespace {

constexpr std::string_view kMagic = "QVIDX003";
constexpr std::size_t kStampBytes = 5 * 8 + 2 * 4;

void PutStamp(ByteSink& sink, const TableStamp& stamp) {
    sink.U64(stamp.device);
    sink.U64(stamp.inode);
    sink.U64(stamp.size);
    sink.U64(static_cast<std::uint64_t>(stamp.modifiedNs));
    sink.U64(static_cast<std::uint64_t>(stamp.changedNs));
    sink.U32(stamp.changeCounter);
    sink.U32(stamp.recordCount);
}

std::optional<TableStamp> GetStamp(ByteSource& source) {
    TableStamp stamp;
    const auto device = source.U64();
    const auto inode = source.U64();
    const auto size = source.U64();
    const auto modified = source.U64();
    const auto changed = source.U64();
    const auto counter = source.U32();
    const auto records = source.U32();
    if (!records) {
        return std::nullopt;
    }
    stamp.device = *device;
    stamp.inode = *inode;
    stamp.size = *size;
    stamp.modifiedNs = static_cast<std::int64_t>(*modified);
    stamp.changedNs = static_cast<std::int64_t>(*changed);
    stamp.changeCounter = *counter;
    stamp.recordCount = *records;
    return stamp;
}

// A list of entries of a change, in the order of the tag: a lookup finds a key's entries in
// it by a binary search.
void PutEntries(ByteSink& sink, const std::vector<TagIndex::Entry>& entries, std::size_t width) {
    std::vector<std::pair<std::string, RecNo>> padded;
    padded.reserve(entries.size());
    for (const auto& [key, record] : entries) {
        padded.emplace_back(PaddedCacheKey(key, width), record);
    }
    std::sort(padded.begin(), padded.end());
    sink.U32(static_cast<std::uint32_t>(padded.size()));
    for (const auto& [key, record] : padded) {
        sink.U32(record);
        sink.Raw(key);
    }
}

int CompareEntries(std::span<const std::uint8_t> left, std::span<const std::uint8_t> right,
                   std::size_t width) {
    if (const int keys = std::memcmp(left.data() + 4, right.data() + 4, width); keys != 0) {
        return keys;
    }
    const RecNo first = CacheEntryRecord(left);
    const RecNo second = CacheEntryRecord(right);
    return first < second ? -1 : first > second ? 1 : 0;
}

// One list of entries of a change as it stands in the bytes; nullopt when it does not read,
// is not in the tag's order or names a record the table does not have.
std::optional<std::span<const std::uint8_t>> TakeEntries(ByteSource& source, std::size_t width,
                                                         std::uint32_t recordCount) {
    const auto count = source.U32();
    if (!count || *count > source.Remaining() / (4 + width)) {
        return std::nullopt;
    }
    const auto bytes = source.Take(std::size_t{*count} * (4 + width));
    for (std::size_t at = 0; at < bytes->size(); at += 4 + width) {
        const RecNo record = CacheEntryRecord(bytes->subspan(at));
        if (record == 0 || record > recordCount ||
            (at > 0 &&
             CompareEntries(bytes->subspan(at - 4 - width), bytes->subspan(at), width) >= 0)) {
            return std::nullopt;
        }
    }
    return bytes;
}

std::span<const std::uint8_t> AsBytes(std::span<const RecNo> recnos) {
    return {reinterpret_cast<const std::uint8_t*>(recnos.data()), recnos.size() * sizeof(RecNo)};
}

std::span<const std::uint8_t> AsBytes(std::span<const char> keys) {
    return {reinterpret_cast<const std::uint8_t*>(keys.data()), keys.size()};
}

// Whether every record of the table has at most one entry in the tag, as the records give
// it one key each.
bool EachRecordOnce(const TagIndex& tag, std::uint32_t recordCount) {
    std::vector<bool> seen(std::size_t{recordCount} + 1, false);
    bool once = true;
    tag.ForEachRun([&](std::span<const RecNo> recnos, std::span<const char>) {
        for (const RecNo record : recnos) {
            once = once && record <= recordCount && !seen[record];
            if (once) {
                seen[record] = true;
            }
        }
    });
    return once;
}

} // namespace

std::vector<std::uint8_t> EncodeCacheBase(const TableStamp& stamp,
                                          const std::vector<TagIndex*>& tags) {
    // The header first, with the places of the blocks that follow it.
    std::uint64_t headerLength = 4 + kStampBytes + 4 + 8;
    for (const TagIndex* tag : tags) {
        headerLength += 2 + tag->Expression().Canonical().size() + 2 + 4 + 8;
    }
    std::uint64_t offset = kMagic.size() + headerLength + 8;
    ByteSink header;
    header.Raw(kMagic);
    header.U32(static_cast<std::uint32_t>(headerLength));
    PutStamp(header, stamp);
    header.U32(static_cast<std::uint32_t>(tags.size()));
    for (const TagIndex* tag : tags) {
        CacheTag shape{tag->Expression().Canonical(), tag->Expression().Width(),
                       static_cast<std::uint32_t>(tag->Size()), offset};
        header.Text(shape.expression);
        header.U16(static_cast<std::uint16_t>(shape.width));
        header.U32(shape.entries);
        header.U64(shape.firstBlock);
        offset += shape.entries * (4 + shape.width) + shape.Blocks() * 8;
    }
    header.U64(offset); // the end of the base
    header.U64(WideChecksum(header.Bytes()));

    // The blocks: each tag's entries a block at a time, each block checked by its own sum.
    std::vector<std::uint8_t> bytes = std::move(header.Bytes());
    bytes.reserve(offset);
    std::vector<RecNo> recnos;
    std::vector<char> keys;
    for (const TagIndex* tag : tags) {
        const std::size_t width = tag->Expression().Width();
        recnos.clear();
        keys.clear();
        const auto flush = [&](std::size_t count) {
            const std::size_t start = bytes.size();
            const auto recnoBytes = AsBytes(std::span<const RecNo>(recnos).first(count));
            const auto keyBytes = AsBytes(std::span<const char>(keys).first(count * width));
            bytes.insert(bytes.end(), recnoBytes.begin(), recnoBytes.end());
            bytes.insert(bytes.end(), keyBytes.begin(), keyBytes.end());
            ByteSink sum;
            sum.U64(WideChecksum(std::span(bytes).subspan(start)));
            bytes.insert(bytes.end(), sum.Bytes().begin(), sum.Bytes().end());
            recnos.erase(recnos.begin(), recnos.begin() + static_cast<std::ptrdiff_t>(count));
            keys.erase(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(count * width));
        };
        tag->ForEachRun([&](std::span<const RecNo> run, std::span<const char> runKeys) {
            recnos.insert(recnos.end(), run.begin(), run.end());
            keys.insert(keys.end(), runKeys.begin(), runKeys.end());
            while (recnos.size() >= kCacheBlockEntries) {
                flush(kCacheBlockEntries);
            }
        });
        if (!recnos.empty()) {
            flush(recnos.size());
        }
    }
    return bytes;
}

std::uint64_t CacheChangeSize(const std::vector<TagIndex*>& tags,
                              const std::vector<TagChange>& changes) {
    std::uint64_t size = 4 + 2 * kStampBytes + 8;
    for (std::size_t at = 0; at < tags.size(); ++at) {
        const std::size_t entry = 4 + tags[at]->Expression().Width();
        size += 8 + entry * (changes[at].removed.size() + changes[at].added.size());
    }
    return size;
}

std::vector<std::uint8_t> EncodeCacheChange(const TableStamp& from, const TableStamp& to,
                                            const std::vector<TagIndex*>& tags,
                                            const std::vector<TagChange>& changes) {
    ByteSink body;
    PutStamp(body, from);
    PutStamp(body, to);
    for (std::size_t at = 0; at < tags.size(); ++at) {
        const std::size_t width = tags[at]->Expression().Width();
        PutEntries(body, changes[at].removed, width);
        PutEntries(body, changes[at].added, width);
    }
    ByteSink sink;
    sink.U32(static_cast<std::uint32_t>(body.Bytes().size()));
    sink.Raw(body.Bytes());
    sink.U64(WideChecksum(body.Bytes()));
    return std::move(sink.Bytes());
}

std::optional<std::uint64_t> CacheHeaderLength(std::span<const std::uint8_t> start) {
    if (start.size() < kCacheHeaderProbe ||
        std::memcmp(start.data(), kMagic.data(), kMagic.size()) != 0) {
        return std::nullopt;
    }
    ByteSource source(start.subspan(kMagic.size()));
    return kMagic.size() + *source.U32() + 8;
}

std::optional<CacheHeader> DecodeCacheHeader(std::span<const std::uint8_t> start) {
    const auto length = CacheHeaderLength(start);
    if (!length || *length > start.size()) {
        return std::nullopt;
    }
    const auto body = start.subspan(kMagic.size(), *length - kMagic.size() - 8);
    ByteSource sum(start.subspan(*length - 8, 8));
    if (sum.U64() != WideChecksum(start.first(*length - 8))) {
        return std::nullopt;
    }
    ByteSource source(body);
    source.U32();
    CacheHeader header;
    const auto stamp = GetStamp(source);
    const auto count = source.U32();
    if (!stamp || !count) {
        return std::nullopt;
    }
    header.stamp = *stamp;
    for (std::uint32_t index = 0; index < *count; ++index) {
        const auto expression = source.Text();
        const auto width = source.U16();
        const auto entries = source.U32();
        const auto first = source.U64();
        if (!expression || !width || !entries || !first || *width == 0 ||
            *entries > stamp->recordCount) {
            return std::nullopt;
        }
        header.tags.push_back(CacheTag{*expression, *width, *entries, *first});
    }
    const auto end = source.U64();
    if (!end) {
        return std::nullopt;
    }
    header.baseEnd = *end;
    // Every tag's blocks lie between the header and the end of the base.
    for (const CacheTag& tag : header.tags) {
        const std::uint64_t bytes = std::uint64_t{tag.entries} * (4 + tag.width) + tag.Blocks() * 8;
        if (tag.firstBlock < *length || tag.firstBlock > header.baseEnd ||
            bytes > header.baseEnd - tag.firstBlock) {
            return std::nullopt;
        }
    }
    return header;
}

bool DecodeCacheBlock(std::span<const std::uint8_t> bytes, std::size_t entries, std::size_t width,
                      std::uint32_t recordCount, std::vector<RecNo>& recnos,
                      std::vector<char>& keys) {
    const std::size_t body = entries * (4 + width);
    if (bytes.size() != body + 8) {
        return false;
    }
    ByteSource sum(bytes.subspan(body));
    if (sum.U64() != WideChecksum(bytes.first(body))) {
        return false;
    }
    const std::size_t at = recnos.size();
    recnos.resize(at + entries);
    std::memcpy(recnos.data() + at, bytes.data(), entries * sizeof(RecNo));
    for (std::size_t index = at; index < recnos.size(); ++index) {
        if (recnos[index] == 0 || recnos[index] > recordCount) {
            return false;
        }
    }
    const auto* text = reinterpret_cast<const char*>(bytes.data() + entries * sizeof(RecNo));
    keys.insert(keys.end(), text, text + entries * width);
    return true;
}

std::optional<std::vector<CacheChangeLists>>
SplitCacheChanges(std::span<const std::uint8_t> changes, const CacheHeader& header) {
    std::vector<CacheChangeLists> split;
    TableStamp reached = header.stamp;
    std::uint64_t at = 0;
    for (;;) {
        ByteSource change(changes.subspan(at));
        const auto length = change.U32();
        const auto body = length ? change.Take(*length) : std::nullopt;
        const auto bodySum = body ? change.U64() : std::nullopt;
        if (!bodySum || *bodySum != WideChecksum(*body)) {
            break;
        }
        ByteSource fields(*body);
        const auto from = GetStamp(fields);
        const auto to = GetStamp(fields);
        if (!from || !to || *from != reached) {
            break;
        }
        CacheChangeLists lists{*from, *to, {}, at + change.Position()};
        for (const CacheTag& tag : header.tags) {
            const auto removed = TakeEntries(fields, tag.width, from->recordCount);
            const auto added =
                removed ? TakeEntries(fields, tag.width, to->recordCount) : std::nullopt;
            if (!added) {
                return std::nullopt; // a change that reads whole but not as one: not ours
            }
            lists.entries.emplace_back(*removed, *added);
        }
        reached = *to;
        at = lists.end;
        split.push_back(std::move(lists));
    }
    return split;
}

std::optional<CacheChanges> DecodeCacheChanges(std::span<const std::uint8_t> changes,
                                               const CacheHeader& header) {
    const auto split = SplitCacheChanges(changes, header);
    if (!split) {
        return std::nullopt;
    }
    CacheChanges decoded;
    decoded.stamp = split->empty() ? header.stamp : split->back().to;
    decoded.length = split->empty() ? 0 : split->back().end;
    decoded.sums.resize(header.tags.size());
    for (const CacheChangeLists& change : *split) {
        for (std::size_t at = 0; at < header.tags.size(); ++at) {
            const std::size_t width = header.tags[at].width;
            const auto& [removed, added] = change.entries[at];
            for (std::size_t entry = 0; entry < removed.size(); entry += 4 + width) {
                if (!decoded.sums[at].Remove(CacheEntry(removed.subspan(entry), width))) {
                    return std::nullopt;
                }
            }
            for (std::size_t entry = 0; entry < added.size(); entry += 4 + width) {
                if (!decoded.sums[at].Add(CacheEntry(added.subspan(entry), width))) {
                    return std::nullopt;
                }
            }
        }
    }
    return decoded;
}

RecNo CacheEntryRecord(std::span<const std::uint8_t> entry) {
    return static_cast<RecNo>(entry[0] | entry[1] << 8 | entry[2] << 16 |
                              static_cast<RecNo>(entry[3]) << 24);
}

std::string_view CacheEntryKey(std::span<const std::uint8_t> entry, std::size_t width) {
    const auto* text = reinterpret_cast<const char*>(entry.data() + 4);
    return std::string_view(text, ::strnlen(text, width));
}

std::string PaddedCacheKey(std::string_view key, std::size_t width) {
    std::string padded(width, '\0');
    key = key.substr(0, ::strnlen(key.data(), std::min(key.size(), width)));
    padded.replace(0, key.size(), key);
    return padded;
}

std::span<const std::uint8_t> CacheEntriesWithKey(std::span<const std::uint8_t> list,
                                                  std::size_t width, std::string_view padded) {
    const std::size_t entry = 4 + width;
    const auto compare = [&](std::size_t index) {
        return std::memcmp(list.data() + index * entry + 4, padded.data(), width);
    };
    std::size_t low = 0;
    std::size_t high = list.size() / entry;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (compare(middle) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    std::size_t end = low;
    while (end < list.size() / entry && compare(end) == 0) {
        ++end;
    }
    return list.subspan(low * entry, (end - low) * entry);
}

TagIndex::Entry CacheEntry(std::span<const std::uint8_t> entry, std::size_t width) {
    return {std::string(CacheEntryKey(entry, width)), CacheEntryRecord(entry)};
}

std::optional<std::vector<TagIndex*>> MatchCacheTags(const CacheHeader& header,
                                                     const std::vector<TagIndex*>& tags) {
    std::vector<TagIndex*> matched(header.tags.size(), nullptr);
    for (TagIndex* tag : tags) {
        bool found = false;
        for (std::size_t at = 0; at < header.tags.size() && !found; ++at) {
            found = matched[at] == nullptr &&
                    header.tags[at].expression == tag->Expression().Canonical() &&
                    header.tags[at].width == tag->Expression().Width();
            if (found) {
                matched[at] = tag;
            }
        }
        if (!found) {
            return std::nullopt;
        }
    }
    return matched;
}

std::optional<DecodedCache> DecodeCache(std::span<const std::uint8_t> bytes,
                                        const std::vector<TagIndex*>& tags) {
    const auto header = DecodeCacheHeader(bytes);
    const auto matched = header ? MatchCacheTags(*header, tags) : std::nullopt;
    if (!matched || header->baseEnd > bytes.size()) {
        return std::nullopt;
    }
    for (std::size_t at = 0; at < header->tags.size(); ++at) {
        const CacheTag& shape = header->tags[at];
        TagIndex* tag = (*matched)[at];
        if (tag == nullptr) {
            continue;
        }
        tag->Clear();
        for (std::size_t block = 0; block < shape.Blocks(); ++block) {
            const std::size_t entries = shape.EntriesOfBlock(block);
            std::vector<RecNo> recnos;
            std::vector<char> keys;
            if (!DecodeCacheBlock(
                    bytes.subspan(shape.BlockOffset(block), shape.BlockBytes(entries)), entries,
                    shape.width, header->stamp.recordCount, recnos, keys)) {
                return std::nullopt;
            }
            tag->AppendSorted(std::move(recnos), std::move(keys));
        }
    }
    auto changes = DecodeCacheChanges(bytes.subspan(header->baseEnd), *header);
    if (!changes) {
        return std::nullopt;
    }
    for (std::size_t at = 0; at < header->tags.size(); ++at) {
        if (TagIndex* tag = (*matched)[at]) {
            TagChange change = changes->sums[at].Sum();
            if (!tag->Apply(std::move(change.removed), std::move(change.added)) ||
                !EachRecordOnce(*tag, changes->stamp.recordCount)) {
                return std::nullopt;
            }
        }
    }
    DecodedCache decoded;
    decoded.stamp = changes->stamp;
    decoded.baseLength = header->baseEnd;
    decoded.length = header->baseEnd + changes->length;
    decoded.sameTags = *matched == tags;
    return decoded;
}

} // namespace quarvex::dbase
