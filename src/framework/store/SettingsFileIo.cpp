/*
 * Reads, stamps, locks and safely replaces the settings file, and moves a damaged one aside,
 * turning each system failure into an ERegIni whose message names the file and gives the system's
 * reason. ReadWholeFile returns the text together with a FileStamp, and StampOf can take a fresh
 * stamp later so that the two compare with operator==. ExclusiveLock holds an flock on a separate
 * lock file from construction to destruction. ReplaceFileAtomically hands the write to the
 * platform routine and turns each EFileReplace step into its own message. SetAside renames a
 * damaged file to a ".corrupt" name that no earlier copy uses.
 */
#include "framework/store/SettingsFileIo.h"

#include "framework/store/ERegIni.h"
#include "platform/AtomicFile.h"
#include "platform/FileDescriptor.h"
#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quarvex::framework::settings_file {

namespace {

// Turns an errno value into the standard library's text for it.
std::string SystemReason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Messages take the form: what "file": reason.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file, int error) {
    throw ERegIni(what + " \"" + file.string() + "\": " + SystemReason(error) + ".");
}

// The nanosecond part of the modification time is kept, so two saves within the same second still
// give different stamps.
FileStamp StampFromStat(const struct stat& info) {
    FileStamp stamp;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = info.st_mtim;
    return stamp;
}

} // namespace

// timespec has no ==, so its seconds and nanoseconds are compared one by one.
bool FileStamp::operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

// A missing file, or a missing folder on its path (ENOENT, ENOTDIR), means there are no settings
// yet and gives nullopt. Every other failure throws.
std::optional<FileContent> ReadWholeFile(const std::filesystem::path& file) {
    RegularFile opened = OpenRegularFile(file, O_RDONLY);
    // A folder, FIFO or device under the name is reported as a fault, not treated as absence.
    if (opened.notRegular) {
        throw ERegIni("The settings could not be read from \"" + file.string() +
                      "\": " + kNotRegularFileReason + ".");
    }
    if (!opened.IsOpen()) {
        if (opened.error == ENOENT || opened.error == ENOTDIR) {
            return std::nullopt;
        }
        Fail("The settings could not be read from", file, opened.error);
    }
    const FileDescriptor& fd = opened.fd;
    const struct stat& info = opened.status;
    FileContent content;
    content.stamp = StampFromStat(info);
    // The size from fstat only sizes the reservation. The loop reads to end of file, so a file
    // that grew or shrank since is read as it now is.
    content.text.reserve(static_cast<std::size_t>(info.st_size));
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer.data(), buffer.size());
        if (got < 0) {
            // A read interrupted by a signal is retried instead of failing.
            if (errno == EINTR) {
                continue;
            }
            Fail("The settings could not be read from", file, errno);
        }
        if (got == 0) {
            break;
        }
        content.text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return content;
}

// Any stat failure gives nullopt, not only a missing file. stat follows links, so the file it
// stamps is the same one ReadWholeFile opens.
std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return StampFromStat(info);
}

// Errors from creating the folders are ignored, because open below reports them.
ExclusiveLock::ExclusiveLock(const std::filesystem::path& lockFile) {
    std::error_code ignored;
    std::filesystem::create_directories(lockFile.parent_path(), ignored);
    FileDescriptor fd(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (fd.Get() < 0) {
        Fail("The settings lock could not be opened", lockFile, errno);
    }
    // Blocks until no other holder has the lock. An interrupted wait is retried.
    while (::flock(fd.Get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            Fail("The settings lock could not be taken", lockFile, errno);
        }
    }
    // Released from the FileDescriptor so that its destructor does not close it. The lock then
    // lasts until ~ExclusiveLock closes descriptor_.
    descriptor_ = fd.Release();
}

ExclusiveLock::~ExclusiveLock() {
    ::close(descriptor_); // closing the descriptor releases the lock
}

void ReplaceFileAtomically(const std::filesystem::path& target, std::string_view text,
                           const BeforeReplaceHook& beforeReplace) {
    try {
        quarvex::ReplaceFileAtomically(target, std::span<const char>(text.data(), text.size()),
                                       MissingFolder::Create, beforeReplace);
    } catch (const EFileReplace& failure) {
        const std::filesystem::path folder = target.parent_path();
        // Fail never returns, so no case falls into the next. The two steps that concern the
        // folder name the folder, and Write names the target.
        switch (failure.FailedStep()) {
        case EFileReplace::Step::CreateFolder:
            Fail("The settings folder could not be created", folder, failure.Error());
        case EFileReplace::Step::CreateTemporary:
            Fail("The settings could not be saved in", folder, failure.Error());
        case EFileReplace::Step::Write:
            Fail("The settings could not be written to", target, failure.Error());
        case EFileReplace::Step::Replace:
            // Replace leaves the switch and reaches the Fail below.
            break;
        case EFileReplace::Step::NotRegular:
            // NotRegular carries error 0, so the reason comes from Reason() instead of an errno
            // text.
            throw ERegIni("The settings could not be written to \"" + target.string() +
                          "\": " + failure.Reason() + ".");
        }
        Fail("The settings file could not be replaced", target, failure.Error());
    }
}

// Names tried in order: file.corrupt, file.2.corrupt, up to file.999.corrupt. The name taken is
// returned.
std::filesystem::path SetAside(const std::filesystem::path& file) {
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::filesystem::path aside = file;
        aside += attempt == 1 ? ".corrupt" : "." + std::to_string(attempt) + ".corrupt";
        // link() never replaces an existing file, so an earlier copy is never lost.
        if (::link(file.c_str(), aside.c_str()) == 0) {
            // If the original cannot be removed, the new link is undone so the damaged file keeps
            // only its own name.
            if (::unlink(file.c_str()) != 0) {
                const int error = errno;
                ::unlink(aside.c_str());
                Fail("The damaged settings file could not be moved aside", file, error);
            }
            return aside;
        }
        // EEXIST means that name is taken, so the next number is tried.
        if (errno != EEXIST) {
            // Some file systems have no hard links: fall back to a checked rename.
            if (errno != EPERM && errno != ENOTSUP) {
                Fail("The damaged settings file could not be moved aside", file, errno);
            }
            // rename would overwrite, so an existing name is skipped first. A failed check counts
            // as absent.
            std::error_code exists;
            if (std::filesystem::exists(aside, exists)) {
                continue;
            }
            if (::rename(file.c_str(), aside.c_str()) != 0) {
                Fail("The damaged settings file could not be moved aside", file, errno);
            }
            return aside;
        }
    }
    // Reached only when all 999 names are already taken.
    throw ERegIni("The damaged settings file \"" + file.string() +
                  "\" could not be moved aside: too many earlier copies.");
}

} // namespace quarvex::framework::settings_file
