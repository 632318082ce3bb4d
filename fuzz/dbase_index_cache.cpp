// Feeds arbitrary bytes to the index cache reader as the whole of a cache file: the header, the
// blocks of the base and the changes after it. A cache must be refused or read into tags that
// are in order (by key, then by record number), whose record numbers are those of the table
// the cache says it describes, each at most once in a tag: a damaged cache can cost a rebuild,
// never a tag that walks wrongly.
#include "platform/dbase/Bytes.h"
#include "platform/dbase/IndexCacheCodec.h"
#include "platform/dbase/Layout.h"
#include "platform/dbase/TagIndex.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

namespace {

using namespace quarvex::dbase;

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void CheckCache(std::span<const std::uint8_t> bytes) {
    static const Layout layout("Trans.dbf", {TextField("LOANNO", 9), TextField("NAME", 12)});
    TagIndex loans("LOANNO", TagExpression("LOANNO", layout));
    TagIndex names("NAME", TagExpression("UPPER(NAME)", layout));
    const auto decoded = DecodeCache(bytes, {&loans, &names});
    if (!decoded) {
        return;
    }
    Check(decoded->baseLength <= decoded->length && decoded->length <= bytes.size());
    for (const TagIndex* tag : {&loans, &names}) {
        std::set<RecNo> seen;
        for (std::size_t at = 0; at < tag->Size(); ++at) {
            const RecNo record = tag->RecNoAt(at);
            Check(record >= 1 && record <= decoded->stamp.recordCount);
            Check(seen.insert(record).second);
            if (at > 0) {
                const auto before = tag->KeyAt(at - 1);
                Check(before < tag->KeyAt(at) ||
                      (before == tag->KeyAt(at) && tag->RecNoAt(at - 1) < record));
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    CheckCache(bytes);
    // The header's checksum keeps nearly every input away from the reading of its fields: the
    // same bytes with that checksum made right reach it.
    const auto length = CacheHeaderLength(bytes);
    if (length && *length <= size && *length >= 16) {
        std::vector<std::uint8_t> patched(bytes.begin(), bytes.end());
        const std::uint64_t sum = WideChecksum(std::span(patched).first(*length - 8));
        for (std::size_t at = 0; at < 8; ++at) {
            patched[*length - 8 + at] = static_cast<std::uint8_t>(sum >> (8 * at));
        }
        CheckCache(patched);
    }
    return 0;
}
