/*
 * Keeps a cache of a table's tag indexes in a file beside it with the .qix extension.
 * WriteIndexCache writes a whole base into a per-process temporary and renames it over the cache.
 * AppendIndexChange adds change records to the end while the file is still the one last seen and
 * the additions stay within a quarter of the base. ReadIndexCache loads the cache and records
 * which file it read. IndexCacheState carries this between calls. Every failure returns false or
 * leaves holds unset instead of throwing, so a missing cache only leads to a rebuild.
 */
#include "platform/dbase/IndexCache.h"

#include "platform/RegularFile.h"
#include "platform/dbase/FileIo.h"
#include "platform/dbase/IndexCacheCodec.h"

#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvex::dbase {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
// Cache files of 4 GiB (2^32 bytes) or more are not read.
constexpr std::uint64_t kMaxCacheSize = 1ull << 32;

std::filesystem::path TemporaryPath(const std::filesystem::path& cache, pid_t process) {
    // "loans.qix" becomes ".loans.qix.tmp-" followed by the process id, so programs writing at the
    // same time never share a temporary.
    return cache.parent_path() / ("." + cache.filename().string() + std::string(kTemporaryMark) +
                                  std::to_string(process));
}

// The cache file as last read or written: its identity and size.
bool SameFile(const struct stat& status, const IndexCacheState& state) {
    return static_cast<std::uint64_t>(status.st_dev) == state.device &&
           static_cast<std::uint64_t>(status.st_ino) == state.inode &&
           static_cast<std::uint64_t>(status.st_size) == state.length;
}

} // namespace

std::filesystem::path IndexCachePath(const std::filesystem::path& table) {
    std::filesystem::path cache = table;
    cache.replace_extension(".qix");
    return cache;
}

void WriteIndexCache(const std::filesystem::path& table, const TableStamp& stamp,
                     const std::vector<TagIndex*>& tags, IndexCacheState& state) {
    // The state is cleared first, so every early return leaves no cache recorded.
    state = IndexCacheState{};
    const std::vector<std::uint8_t> bytes = EncodeCacheBase(stamp, tags);
    const std::filesystem::path path = IndexCachePath(table);
    const std::filesystem::path temporary = TemporaryPath(path, ::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return;
    }
    bool written = true;
    try {
        WriteAt(fd, 0, bytes, temporary);
    } catch (...) {
        written = false;
    }
    struct stat status {};
    // Identity is taken before close, from the very file that rename puts in place.
    written = ::fstat(fd, &status) == 0 && written;
    written = ::close(fd) == 0 && written;
    // rename replaces the cache in one step, so readers see either the old file or the new one. On
    // failure the temporary is removed.
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return;
    }
    state.holds = true;
    state.sameTags = true;
    state.stamp = stamp;
    state.device = static_cast<std::uint64_t>(status.st_dev);
    state.inode = static_cast<std::uint64_t>(status.st_ino);
    state.length = bytes.size();
    state.baseLength = bytes.size();
}

bool IndexCacheTakes(const IndexCacheState& state, const TableStamp& from, std::uint64_t size) {
    // Appends are allowed only onto the stamp the cache already reflects, and only while the total
    // appended stays within a quarter of the base. With a base of 1000 and length 1150, a change
    // of 100 fits (250 ≤ 250) but one of 101 does not.
    return state.holds && state.sameTags && state.stamp == from &&
           state.length - state.baseLength + size <= state.baseLength / 4;
}

bool AppendIndexChange(const std::filesystem::path& table, const TableStamp& from,
                       const TableStamp& to, const std::vector<TagIndex*>& tags,
                       const std::vector<TagChange>& changes, IndexCacheState& state) {
    const std::vector<std::uint8_t> change = EncodeCacheChange(from, to, tags, changes);
    if (!IndexCacheTakes(state, from, change.size())) {
        return false;
    }
    const std::filesystem::path path = IndexCachePath(table);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    struct stat status {};
    // A different device, inode or size means the file was replaced or changed since this state
    // was taken, so nothing is appended.
    if (fd < 0 || ::fstat(fd, &status) != 0 || !SameFile(status, state)) {
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    bool written = true;
    try {
        WriteAt(fd, state.length, change, path);
    } catch (...) {
        written = false;
        // Cut off what was written of it; a part left behind would only cost a rebuild.
        if (::ftruncate(fd, static_cast<off_t>(state.length)) != 0) {
            // A tail that could not be cut off leaves the file unknown, and clearing holds makes
            // the next append refuse.
            state.holds = false;
        }
    }
    ::close(fd);
    if (!written) {
        return false;
    }
    state.stamp = to;
    state.length += change.size();
    return true;
}

bool ReadIndexCache(const std::filesystem::path& table, const TableStamp& stamp,
                    const std::vector<TagIndex*>& tags, IndexCacheState& state) {
    state = IndexCacheState{};
    const std::filesystem::path path = IndexCachePath(table);
    const RegularFile file = OpenRegularFile(path, O_RDONLY);
    if (!file.IsOpen()) {
        return false;
    }
    const struct stat& status = file.status;
    std::vector<std::uint8_t> bytes;
    // The size is checked before the buffer is sized from it.
    bool read = static_cast<std::uint64_t>(status.st_size) < kMaxCacheSize;
    if (read) {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        try {
            read = ReadAt(file.fd.Get(), 0, bytes, path);
        } catch (...) {
            read = false;
        }
    }
    if (!read) {
        return false;
    }

    const auto decoded = DecodeCache(bytes, tags);
    // A cache built for another table stamp is stale and is not used.
    if (!decoded || decoded->stamp != stamp) {
        return false;
    }
    state.holds = true;
    // When the decoded tags differ from the open ones, sameTags stays false and IndexCacheTakes
    // refuses appends.
    state.sameTags = decoded->sameTags;
    state.stamp = stamp;
    state.device = static_cast<std::uint64_t>(status.st_dev);
    state.inode = static_cast<std::uint64_t>(status.st_ino);
    state.length = decoded->length;
    state.baseLength = decoded->baseLength;
    return true;
}

} // namespace quarvex::dbase
