#include "platform/dbase/IndexCacheView.h"

#include "platform/dbase/FileIo.h"

#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvex::dbase {

namespace {

constexpr std::uint64_t kMaxCacheSize = 1ull << 32;

std::string_view Trimmed(const std::string& key, std::size_t width) {
    return std::string_view(key.data(), ::strnlen(key.data(), std::min(key.size(), width)));
}

} // namespace

IndexCacheView::IndexCacheView(int fd, CacheHeader header, std::vector<TagIndex*> matched)
    : fd_(fd), header_(std::move(header)), matched_(std::move(matched)), stamp_(header_.stamp) {}

IndexCacheView::~IndexCacheView() {
    ::close(fd_);
}

std::unique_ptr<IndexCacheView> IndexCacheView::Open(const std::filesystem::path& table,
                                                     const TableStamp& stamp,
                                                     const std::vector<TagIndex*>& tags,
                                                     IndexCacheState& state) {
    state = IndexCacheState{};
    const std::filesystem::path path = IndexCachePath(table);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat status {};
    std::vector<std::uint8_t> start(kCacheHeaderProbe);
    std::optional<std::uint64_t> headerLength;
    try {
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            static_cast<std::uint64_t>(status.st_size) < kMaxCacheSize &&
            ReadAt(fd, 0, start, path)) {
            headerLength = CacheHeaderLength(start);
        }
        if (headerLength && *headerLength <= static_cast<std::uint64_t>(status.st_size)) {
            start.resize(*headerLength);
            if (!ReadAt(fd, 0, start, path)) {
                headerLength.reset();
            }
        }
    } catch (...) {
        headerLength.reset();
    }
    auto header = headerLength ? DecodeCacheHeader(start) : std::nullopt;
    auto matched = header ? MatchCacheTags(*header, tags) : std::nullopt;
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (!matched || header->baseEnd > size) {
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<IndexCacheView> view(
        new IndexCacheView(fd, std::move(*header), std::move(*matched)));
    view->path_ = path;
    view->asked_ = tags;
    view->changeBytes_.resize(size - view->header_.baseEnd);
    try {
        if (!ReadAt(fd, view->header_.baseEnd, view->changeBytes_, path)) {
            return nullptr;
        }
    } catch (...) {
        return nullptr;
    }
    auto changes = SplitCacheChanges(view->changeBytes_, view->header_);
    if (!changes) {
        return nullptr;
    }
    view->changes_ = std::move(*changes);
    view->stamp_ = view->changes_.empty() ? view->header_.stamp : view->changes_.back().to;
    if (view->stamp_ != stamp) {
        return nullptr;
    }
    state.holds = true;
    state.sameTags = view->matched_ == tags;
    state.stamp = stamp;
    state.device = static_cast<std::uint64_t>(status.st_dev);
    state.inode = static_cast<std::uint64_t>(status.st_ino);
    state.baseLength = view->header_.baseEnd;
    state.length = state.baseLength + (view->changes_.empty() ? 0 : view->changes_.back().end);
    return view;
}

const IndexCacheView::Block* IndexCacheView::Load(std::size_t tag, std::size_t block) {
    const auto key = std::make_pair(tag, block);
    if (const auto found = blocks_.find(key); found != blocks_.end()) {
        return &found->second;
    }
    const CacheTag& shape = header_.tags[tag];
    const std::size_t entries = shape.EntriesOfBlock(block);
    const std::uint64_t offset = shape.BlockOffset(block);
    std::vector<std::uint8_t> bytes(shape.BlockBytes(entries));
    Block read;
    try {
        if (offset + bytes.size() > header_.baseEnd || !ReadAt(fd_, offset, bytes, path_) ||
            !DecodeCacheBlock(bytes, entries, shape.width, header_.stamp.recordCount, read.recnos,
                              read.keys)) {
            return nullptr;
        }
    } catch (...) {
        return nullptr;
    }
    return &blocks_.emplace(key, std::move(read)).first->second;
}

std::optional<std::vector<RecNo>> IndexCacheView::BaseRecords(std::size_t tag,
                                                              std::string_view key) {
    const CacheTag& shape = header_.tags[tag];
    const auto keyAt = [&shape](const Block& block, std::size_t at) {
        const char* text = block.keys.data() + at * shape.width;
        return std::string_view(text, ::strnlen(text, shape.width));
    };
    // The first block whose last key is not below the key holds the first entry with it.
    std::size_t low = 0;
    std::size_t high = shape.Blocks();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const Block* block = Load(tag, middle);
        if (block == nullptr) {
            return std::nullopt;
        }
        if (keyAt(*block, block->recnos.size() - 1) < key) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    std::vector<RecNo> records;
    for (std::size_t index = low; index < shape.Blocks(); ++index) {
        const Block* block = Load(tag, index);
        if (block == nullptr) {
            return std::nullopt;
        }
        for (std::size_t at = 0; at < block->recnos.size(); ++at) {
            const std::string_view entry = keyAt(*block, at);
            if (entry > key) {
                return records;
            }
            if (entry == key) {
                records.push_back(block->recnos[at]);
            }
        }
    }
    return records;
}

std::optional<std::vector<RecNo>> IndexCacheView::RecordsWithKey(const TagIndex& tag,
                                                                 std::string_view key) {
    std::size_t place = matched_.size();
    for (std::size_t at = 0; at < matched_.size(); ++at) {
        if (matched_[at] == &tag) {
            place = at;
        }
    }
    if (place == matched_.size()) {
        return std::nullopt;
    }
    if (key.size() > header_.tags[place].width || key.find('\0') != std::string_view::npos) {
        return std::vector<RecNo>{}; // longer than any key the tag keeps
    }
    const auto base = BaseRecords(place, key);
    if (!base) {
        return std::nullopt;
    }
    // The changes since the base, in order: each removes only what is there and adds only
    // what is not.
    std::set<RecNo> present(base->begin(), base->end());
    bool consistent = true;
    const std::size_t width = header_.tags[place].width;
    const auto apply = [&](std::string_view entryKey, RecNo record, bool adding) {
        if (entryKey == key) {
            consistent =
                consistent && (adding ? present.insert(record).second : present.erase(record) == 1);
        }
    };
    const std::string padded = PaddedCacheKey(key, width);
    for (const CacheChangeLists& change : changes_) {
        const auto& [removed, added] = change.entries[place];
        for (const bool adding : {false, true}) {
            const auto found = CacheEntriesWithKey(adding ? added : removed, width, padded);
            for (std::size_t at = 0; at < found.size(); at += 4 + width) {
                apply(key, CacheEntryRecord(found.subspan(at)), adding);
            }
        }
    }
    for (const auto& commit : taken_) {
        for (const auto& [entryKey, record] : commit[place].removed) {
            apply(Trimmed(entryKey, width), record, false);
        }
        for (const auto& [entryKey, record] : commit[place].added) {
            apply(Trimmed(entryKey, width), record, true);
        }
    }
    if (!consistent) {
        return std::nullopt;
    }
    return std::vector<RecNo>(present.begin(), present.end());
}

void IndexCacheView::Take(const std::vector<TagChange>& changes, const TableStamp& to) {
    std::vector<TagChange> byPlace(matched_.size());
    for (std::size_t place = 0; place < matched_.size(); ++place) {
        for (std::size_t at = 0; at < changes.size(); ++at) {
            if (matched_[place] != nullptr && matched_[place] == asked_[at]) {
                byPlace[place] = changes[at];
            }
        }
    }
    taken_.push_back(std::move(byPlace));
    stamp_ = to;
}

} // namespace quarvex::dbase
