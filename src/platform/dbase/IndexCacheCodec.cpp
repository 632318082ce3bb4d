#include "platform/dbase/IndexCacheCodec.h"

#include "platform/dbase/Bytes.h"
#include "platform/dbase/TagChangeSum.h"

#include <cstring>
#include <string>
#include <string_view>

namespace quarvex::dbase {

namespace {

constexpr std::string_view kMagic = "QVIDX002";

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

void PutEntries(ByteSink& sink, const std::vector<TagIndex::Entry>& entries, std::size_t width) {
    sink.U32(static_cast<std::uint32_t>(entries.size()));
    std::string padded;
    for (const auto& [key, record] : entries) {
        sink.U32(record);
        padded.assign(width, '\0');
        padded.replace(0, std::min(key.size(), width), key, 0, std::min(key.size(), width));
        sink.Raw(padded);
    }
}

// The entries of one list of a change; nullopt when they do not read or name a record the
// table does not have.
std::optional<std::vector<TagIndex::Entry>> GetEntries(ByteSource& source, std::size_t width,
                                                       std::uint32_t recordCount) {
    const auto count = source.U32();
    if (!count || *count > source.Remaining() / (4 + width)) {
        return std::nullopt;
    }
    std::vector<TagIndex::Entry> entries;
    entries.reserve(*count);
    for (std::uint32_t index = 0; index < *count; ++index) {
        const auto record = source.U32();
        const auto key = source.Take(width);
        if (!record || !key || *record == 0 || *record > recordCount) {
            return std::nullopt;
        }
        const char* text = reinterpret_cast<const char*>(key->data());
        entries.emplace_back(std::string(text, ::strnlen(text, width)), *record);
    }
    return entries;
}

// One tag of the base as the file has it, and the table's tag it fills (none: a tag of
// another program's).
struct BaseTag {
    std::size_t width = 0;
    TagIndex* tag = nullptr;
};

struct Base {
    TableStamp stamp;
    std::vector<BaseTag> tags; // in the order of the file
};

// Reads the base into the tags, or nullopt.
std::optional<Base> ReadBase(ByteSource& source, const std::vector<TagIndex*>& tags) {
    source.Take(kMagic.size());
    const auto baseStamp = GetStamp(source);
    const auto count = source.U32();
    if (!baseStamp || !count) {
        return std::nullopt;
    }
    Base base{*baseStamp, {}};
    std::vector<bool> filled(tags.size(), false);
    for (std::uint32_t index = 0; index < *count; ++index) {
        const auto expression = source.Text();
        const auto width = source.U16();
        const auto entries = source.U32();
        if (!entries || *entries > baseStamp->recordCount) {
            return std::nullopt;
        }
        const auto recnoBytes = source.Take(std::size_t{*entries} * sizeof(RecNo));
        const auto keyBytes = source.Take(std::size_t{*entries} * *width);
        if (!keyBytes) {
            return std::nullopt;
        }
        BaseTag read{*width, nullptr};
        for (std::size_t at = 0; at < tags.size(); ++at) {
            TagIndex& tag = *tags[at];
            if (filled[at] || tag.Expression().Canonical() != *expression ||
                tag.Expression().Width() != *width) {
                continue;
            }
            std::vector<RecNo> recnos(*entries);
            if (!recnos.empty()) { // an empty tag: no bytes, and memcpy must not see null
                std::memcpy(recnos.data(), recnoBytes->data(), recnoBytes->size());
            }
            for (const RecNo record : recnos) {
                if (record == 0 || record > baseStamp->recordCount) {
                    return std::nullopt;
                }
            }
            tag.AssignSorted(recnos, std::span(reinterpret_cast<const char*>(keyBytes->data()),
                                               keyBytes->size()));
            filled[at] = true;
            read.tag = &tag;
            break;
        }
        base.tags.push_back(read);
    }
    for (const bool done : filled) {
        if (!done) {
            return std::nullopt;
        }
    }
    return base;
}

} // namespace

std::vector<std::uint8_t> EncodeCacheBase(const TableStamp& stamp,
                                          const std::vector<TagIndex*>& tags) {
    ByteSink sink;
    sink.Raw(kMagic);
    PutStamp(sink, stamp);
    sink.U32(static_cast<std::uint32_t>(tags.size()));
    for (const TagIndex* tag : tags) {
        sink.Text(tag->Expression().Canonical());
        sink.U16(static_cast<std::uint16_t>(tag->Expression().Width()));
        sink.U32(static_cast<std::uint32_t>(tag->Size()));
        tag->ForEachRun([&sink](std::span<const RecNo> recnos, std::span<const char>) {
            sink.Raw(std::span(reinterpret_cast<const std::uint8_t*>(recnos.data()),
                               recnos.size() * sizeof(RecNo)));
        });
        tag->ForEachRun([&sink](std::span<const RecNo>, std::span<const char> keys) {
            sink.Raw(std::span(reinterpret_cast<const std::uint8_t*>(keys.data()), keys.size()));
        });
    }
    sink.U64(WideChecksum(sink.Bytes()));
    return std::move(sink.Bytes());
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

std::optional<DecodedCache> DecodeCache(std::span<const std::uint8_t> bytes,
                                        const std::vector<TagIndex*>& tags) {
    if (bytes.size() < kMagic.size() ||
        std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
        return std::nullopt;
    }
    // The base: everything up to its checksum.
    ByteSource probe(bytes);
    probe.Take(kMagic.size());
    GetStamp(probe);
    const auto count = probe.U32();
    for (std::uint32_t index = 0; count && index < *count; ++index) {
        probe.Text();
        const auto width = probe.U16();
        const auto entries = probe.U32();
        if (!entries || !probe.Take(std::size_t{*entries} * (sizeof(RecNo) + *width))) {
            return std::nullopt;
        }
    }
    const std::size_t baseLength = probe.Position();
    const auto sum = probe.U64();
    if (!count || !sum || *sum != WideChecksum(bytes.first(baseLength))) {
        return std::nullopt;
    }
    ByteSource source(bytes.first(baseLength));
    const auto base = ReadBase(source, tags);
    if (!base) {
        return std::nullopt;
    }

    // The changes since, while they read whole and follow one another, summed up per tag and
    // applied once.
    DecodedCache decoded;
    decoded.stamp = base->stamp;
    decoded.baseLength = probe.Position();
    decoded.length = decoded.baseLength;
    std::vector<TagChangeSum> sums(base->tags.size());
    for (;;) {
        ByteSource change(bytes.subspan(decoded.length));
        const auto length = change.U32();
        const auto body = length ? change.Take(*length) : std::nullopt;
        const auto bodySum = body ? change.U64() : std::nullopt;
        if (!bodySum || *bodySum != WideChecksum(*body)) {
            break;
        }
        ByteSource fields(*body);
        const auto from = GetStamp(fields);
        const auto to = GetStamp(fields);
        if (!from || !to || *from != decoded.stamp) {
            break;
        }
        for (std::size_t at = 0; at < base->tags.size(); ++at) {
            const BaseTag& tag = base->tags[at];
            auto removed = GetEntries(fields, tag.width, from->recordCount);
            auto added = removed ? GetEntries(fields, tag.width, to->recordCount) : std::nullopt;
            if (!added) {
                return std::nullopt; // a change that reads whole but not as one: not ours
            }
            if (tag.tag == nullptr) {
                continue;
            }
            for (auto& entry : *removed) {
                if (!sums[at].Remove(std::move(entry))) {
                    return std::nullopt;
                }
            }
            for (auto& entry : *added) {
                if (!sums[at].Add(std::move(entry))) {
                    return std::nullopt;
                }
            }
        }
        decoded.stamp = *to;
        decoded.length += change.Position();
    }
    for (std::size_t at = 0; at < base->tags.size(); ++at) {
        if (TagIndex* tag = base->tags[at].tag) {
            TagChange change = sums[at].Sum();
            if (!tag->Apply(std::move(change.removed), std::move(change.added))) {
                return std::nullopt;
            }
        }
    }
    decoded.sameTags = base->tags.size() == tags.size();
    for (std::size_t at = 0; decoded.sameTags && at < tags.size(); ++at) {
        decoded.sameTags = base->tags[at].tag == tags[at];
    }
    return decoded;
}

} // namespace quarvex::dbase
