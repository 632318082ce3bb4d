#pragma once

#include "platform/dbase/IndexCache.h"
#include "platform/dbase/IndexCacheCodec.h"
#include "platform/dbase/TagIndex.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace quarvex::dbase {

// The index cache of a table read for lookups of single keys, without reading its tags whole:
// the header and the changes after the base are read when the view opens, a block of the
// base only when a lookup needs it, each checked by its own sum. Saving or loading a loan
// thus reads the entries of that loan and a few blocks around them, however many loans the
// table holds. The view holds the file open: a cache written anew meanwhile (renamed over
// it) leaves the bytes it reads as they were.
class IndexCacheView {
public:
    // The view of the cache when its changes lead to `stamp` and it has every tag of `tags`;
    // null otherwise. Fills `state` as ReadIndexCache does.
    static std::unique_ptr<IndexCacheView> Open(const std::filesystem::path& table,
                                                const TableStamp& stamp,
                                                const std::vector<TagIndex*>& tags,
                                                IndexCacheState& state);
    ~IndexCacheView();
    IndexCacheView(const IndexCacheView&) = delete;
    IndexCacheView& operator=(const IndexCacheView&) = delete;

    const TableStamp& Stamp() const { return stamp_; }

    // The records whose key in `tag` (one of those given at Open) is exactly `key` (a key as
    // the tag keeps it), in record order; nullopt when the file does not read as it should.
    std::optional<std::vector<RecNo>> RecordsWithKey(const TagIndex& tag, std::string_view key);

    // Takes in the change of the tags (in the order given at Open) that took the table from
    // the view's state to `to`.
    void Take(const std::vector<TagChange>& changes, const TableStamp& to);

private:
    struct Block {
        std::vector<RecNo> recnos;
        std::vector<char> keys;
    };
    IndexCacheView(int fd, CacheHeader header, std::vector<TagIndex*> matched);
    const Block* Load(std::size_t tag, std::size_t block);
    std::optional<std::vector<RecNo>> BaseRecords(std::size_t tag, std::string_view key);

    int fd_;
    std::filesystem::path path_;
    CacheHeader header_;
    std::vector<TagIndex*> asked_;   // the tags given at Open, in their order
    std::vector<TagIndex*> matched_; // the tag asked for at each place of the header
    std::vector<std::uint8_t> changeBytes_;
    std::vector<CacheChangeLists> changes_;
    std::vector<std::vector<TagChange>> taken_; // changes taken in since, per header tag
    TableStamp stamp_;
    std::map<std::pair<std::size_t, std::size_t>, Block> blocks_;
};

} // namespace quarvex::dbase
