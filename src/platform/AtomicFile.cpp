#include "platform/AtomicFile.h"

#include "platform/FileDescriptor.h"
#include "platform/RegularFile.h"
#include "platform/Temporaries.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvex {

namespace {

std::string ReasonFor(EFileReplace::Step step, int error) {
    return step == EFileReplace::Step::NotRegular ? kNotRegularFileReason : std::strerror(error);
}

std::string Describe(EFileReplace::Step step, int error, const std::filesystem::path& path) {
    const char* what = "replace";
    switch (step) {
    case EFileReplace::Step::CreateFolder:
        what = "create the folder of";
        break;
    case EFileReplace::Step::CreateTemporary:
        what = "create a temporary file beside";
        break;
    case EFileReplace::Step::Write:
        what = "write";
        break;
    case EFileReplace::Step::Replace:
    case EFileReplace::Step::NotRegular:
        break;
    }
    return std::string("Could not ") + what + " \"" + path.string() +
           "\": " + ReasonFor(step, error);
}

// Removes the temporary file unless it became the target.
struct Temporary {
    std::filesystem::path path;
    bool renamed = false;
    ~Temporary() {
        if (!path.empty() && !renamed) {
            ::unlink(path.c_str());
        }
    }
};

int WriteAll(int fd, std::span<const char> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

// The file a write to `target` replaces: the one at the end of its symbolic links, if any.
std::filesystem::path WrittenPath(const std::filesystem::path& target) {
    std::filesystem::path path = target;
    // As many links as the system itself follows before it gives up (ELOOP).
    for (int links = 0; links < 40; ++links) {
        std::error_code error;
        const auto status = std::filesystem::symlink_status(path, error);
        if (error || !std::filesystem::is_symlink(status)) {
            return path;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) {
            return path;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

} // namespace

EFileReplace::EFileReplace(Step step, int error, const std::filesystem::path& path)
    : Exception(Describe(step, error, path)), step_(step), error_(error) {}

std::string EFileReplace::Reason() const {
    return ReasonFor(step_, error_);
}

void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen()) {
        ::fsync(fd.Get());
    }
}

void ReplaceFileAtomically(const std::filesystem::path& requested, std::span<const char> bytes,
                           MissingFolder missingFolder, const BeforeReplaceHook& beforeReplace) {
    using Step = EFileReplace::Step;
    // A symbolic link stays: the file it points to is replaced, as editors do.
    const std::filesystem::path target = WrittenPath(requested);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    if (missingFolder == MissingFolder::Create) {
        std::error_code created;
        std::filesystem::create_directories(folder, created);
        if (created) {
            throw EFileReplace(Step::CreateFolder, created.value(), target);
        }
    }
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        // A folder, FIFO or device under that name is the user's, not a file to replace.
        throw EFileReplace(Step::NotRegular, 0, requested);
    }
    RemoveStaleTemporaries(folder);
    std::string pattern =
        (folder / AtomicTemporaryPattern(target.filename().string(), ::getpid())).string();
    FileDescriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!fd.IsOpen()) {
        throw EFileReplace(Step::CreateTemporary, errno, requested);
    }
    Temporary temporary{pattern};
    // Held until it has its final name (through a second descriptor, as the first is closed
    // before the rename to learn of late write errors): RemoveStaleTemporaries leaves a
    // locked temporary alone.
    ::flock(fd.Get(), LOCK_EX | LOCK_NB);
    const FileDescriptor lock(::dup(fd.Get()));
    if (exists) {
        ::fchmod(fd.Get(), existing.st_mode & 07777);
    } else {
        // mkostemp makes the file private; a new file gets the usual permissions.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd.Get(), 0666 & ~mask);
    }
    if (const int error = WriteAll(fd.Get(), bytes); error != 0) {
        throw EFileReplace(Step::Write, error, requested);
    }
    if (::fsync(fd.Get()) != 0 || fd.Close() != 0) {
        throw EFileReplace(Step::Write, errno, requested);
    }
    if (beforeReplace) {
        beforeReplace(temporary.path);
    }
    if (::rename(temporary.path.c_str(), target.c_str()) != 0) {
        throw EFileReplace(Step::Replace, errno, requested);
    }
    temporary.renamed = true;
    SyncFolder(folder);
}

} // namespace quarvex
