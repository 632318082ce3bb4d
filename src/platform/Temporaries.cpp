/*
 * Names the temporaries beside replaced files and removes those whose writers are gone.
 * AtomicTemporaryPattern builds the mkostemp pattern with the process number in it. TemporaryOwner
 * reads that number back from any of the three name forms. RemoveStaleTemporaries walks a folder
 * and unlinks an entry only when the entry's process no longer exists, the entry is a regular
 * file, and nobody holds a lock on it.
 */
#include "platform/Temporaries.h"

#include "platform/FileDescriptor.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace quarvex {

namespace {

constexpr std::string_view kAtomicMark = ".tmp-";
constexpr std::string_view kIndexMark = ".qix.tmp-";
constexpr std::string_view kPackMark = ".pack-";
constexpr std::size_t kRandomLength = 6; // mkostemp's XXXXXX
// The longest file name the pattern is allowed to produce, in bytes.
constexpr std::size_t kLongestFileName = 255;

// A process number as written in a name: digits without a leading zero, 0 when it is not one.
pid_t ProcessOf(std::string_view digits) {
    // At most nine digits keeps the sum within pid_t. A leading zero, "0" included, is not a form
    // std::to_string writes, so it is refused.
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

// The six characters mkostemp put in place of XXXXXX must be ASCII letters or digits.
bool IsRandomPart(std::string_view text) {
    if (text.size() != kRandomLength) {
        return false;
    }
    for (const char c : text) {
        const bool alphanumeric =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alphanumeric) {
            return false;
        }
    }
    return true;
}

// The PID after the last `mark` of ".NAME<mark>PID<tail>" with a NAME of one character at
// least; `tail` is what must follow the PID ("" or "-XXXXXX").
pid_t OwnerAfter(std::string_view name, std::string_view mark, bool randomTail) {
    // The last mark is used, so a NAME that itself contains the mark still parses. at < 2 requires
    // the dot and one NAME character. Example: ".settings.tmp-4217-aB3xYz" gives at 9 and rest
    // "4217-aB3xYz". The tail "aB3xYz" follows '-', so 7 characters are cut and "4217" reads as
    // 4217.
    const std::size_t at = name.rfind(mark);
    if (name.size() < 2 || name[0] != '.' || at == std::string_view::npos || at < 2) {
        return 0;
    }
    std::string_view rest = name.substr(at + mark.size());
    if (randomTail) {
        if (rest.size() < kRandomLength + 1 || rest[rest.size() - kRandomLength - 1] != '-' ||
            !IsRandomPart(rest.substr(rest.size() - kRandomLength))) {
            return 0;
        }
        rest.remove_suffix(kRandomLength + 1);
    }
    return ProcessOf(rest);
}

bool ProcessIsGone(pid_t process) {
    // Signal 0 only probes for the process. ESRCH alone counts as gone, so EPERM (another user's
    // process) keeps the file.
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

// Nobody holds it locked: its writer, wherever it runs, is done with it.
bool NobodyHoldsIt(const std::filesystem::path& file) {
    // O_NONBLOCK keeps a FIFO from stalling the open, and O_NOFOLLOW refuses a link. The probe
    // lock ends when fd closes on return.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    return fd.IsOpen() && ::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0;
}

} // namespace

std::string AtomicTemporaryPattern(std::string_view fileName, pid_t process) {
    const std::string tail =
        std::string(kAtomicMark) + std::to_string(process) + "-" + std::string(kRandomLength, 'X');
    // For process 4217 the tail ".tmp-4217-XXXXXX" is 16 characters, leaving room for 238 (255 - 1
    // - 16). A longer NAME is cut so the whole stays within 255.
    const std::size_t room = kLongestFileName - 1 - tail.size();
    return "." + std::string(fileName.substr(0, room)) + tail;
}

pid_t TemporaryOwner(std::string_view name) {
    // Only the atomic form must end in a random part. The other two end at the process number.
    if (const pid_t process = OwnerAfter(name, kAtomicMark, true)) {
        return process;
    }
    if (const pid_t process = OwnerAfter(name, kIndexMark, false)) {
        return process;
    }
    return OwnerAfter(name, kPackMark, false);
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that cannot be read, or an error while iterating, ends the walk silently.
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.empty() || name[0] != '.') {
            continue;
        }
        const pid_t process = TemporaryOwner(name);
        std::error_code kind;
        // The cheaper tests come first. The lock probe, which opens the file, runs last and only
        // on regular files.
        if (process > 0 && ProcessIsGone(process) && entry->is_regular_file(kind) &&
            NobodyHoldsIt(entry->path())) {
            ::unlink(entry->path().c_str());
        }
    }
}

} // namespace quarvex
