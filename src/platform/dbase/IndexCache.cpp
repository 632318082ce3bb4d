#include "platform/dbase/IndexCache.h"

#include "platform/dbase/FileIo.h"
#include "platform/dbase/IndexCacheCodec.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quarvex::dbase {

namespace {

constexpr std::string_view kCacheExtension = ".qix";
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::uint64_t kMaxCacheSize = 1ull << 32;

std::filesystem::path TemporaryPath(const std::filesystem::path& cache, pid_t process) {
    return cache.parent_path() / ("." + cache.filename().string() + std::string(kTemporaryMark) +
                                  std::to_string(process));
}

// The process of a temporary named ".NAME.qix.tmp-PID", or 0 when the name is not one.
pid_t TemporaryOwner(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (name.size() < 2 || name[0] != '.' || mark == std::string_view::npos ||
        mark <= 1 + kCacheExtension.size() ||
        name.substr(mark - kCacheExtension.size(), kCacheExtension.size()) != kCacheExtension) {
        return 0;
    }
    const std::string_view digits = name.substr(mark + kTemporaryMark.size());
    if (digits.empty() || digits.size() > 9 || digits[0] == '0') {
        return 0;
    }
    pid_t process = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return 0;
        }
        process = process * 10 + (c - '0');
    }
    return process;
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
    written = ::fstat(fd, &status) == 0 && written;
    written = ::close(fd) == 0 && written;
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

void RemoveStaleIndexTemporaries(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t process = TemporaryOwner(entry->path().filename().string());
        // A process that cannot be signalled for want of permission is alive (another user's).
        if (process > 0 && ::kill(process, 0) != 0 && errno == ESRCH) {
            ::unlink(entry->path().c_str());
        }
    }
}

bool ReadIndexCache(const std::filesystem::path& table, const TableStamp& stamp,
                    const std::vector<TagIndex*>& tags, IndexCacheState& state) {
    state = IndexCacheState{};
    const std::filesystem::path path = IndexCachePath(table);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    struct stat status {};
    bool read = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                static_cast<std::uint64_t>(status.st_size) < kMaxCacheSize;
    if (read) {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        try {
            read = ReadAt(fd, 0, bytes, path);
        } catch (...) {
            read = false;
        }
    }
    ::close(fd);
    if (!read) {
        return false;
    }

    const auto decoded = DecodeCache(bytes, tags);
    if (!decoded || decoded->stamp != stamp) {
        return false;
    }
    state.holds = true;
    state.sameTags = decoded->sameTags;
    state.stamp = stamp;
    state.device = static_cast<std::uint64_t>(status.st_dev);
    state.inode = static_cast<std::uint64_t>(status.st_ino);
    state.length = decoded->length;
    state.baseLength = decoded->baseLength;
    return true;
}

} // namespace quarvex::dbase
