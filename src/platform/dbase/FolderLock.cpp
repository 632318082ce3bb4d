/*
 * Keeps counts of nested shared and exclusive holds over a single flock on the folder's directory
 * descriptor. Only the first hold and the last release change the OS lock. An exclusive hold
 * cannot begin while a shared hold is counted. When the last exclusive hold ends while shared
 * holds remain, the lock drops to shared.
 */
#include "platform/dbase/FolderLock.h"

#include "base/CodecErrors.h"
#include "platform/dbase/DbaseErrors.h"
#include "platform/dbase/Flock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace quarvex::dbase {

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds timeout)
    : folder_(folder), timeout_(timeout) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        throw codec::EFileAccess("Cannot open the data folder \"" + folder.string() + "\": " +
                                 std::error_code(errno, std::generic_category()).message() + ".");
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void FolderLock::Acquire(int operation) {
    const std::string what = "the data folder \"" + folder_.string() + "\"";
    // A timeout is reported as ETableInUse; other flock errors arrive as EFileAccess from
    // FlockWithin.
    if (!FlockWithin(fd_, operation, timeout_, what.c_str())) {
        throw ETableInUse("The tables in \"" + folder_.string() +
                          "\" are being changed by another program; please try again in a "
                          "moment.");
    }
}

void FolderLock::LockShared() {
    // A shared request made inside an exclusive hold is only counted, since the exclusive flock
    // already covers it.
    if (shared_ == 0 && exclusive_ == 0) {
        Acquire(LOCK_SH);
    }
    ++shared_;
}

void FolderLock::UnlockShared() {
    // The OS lock is released only when both counts reach zero.
    if (--shared_ == 0 && exclusive_ == 0) {
        ::flock(fd_, LOCK_UN);
    }
}

void FolderLock::LockExclusive() {
    if (exclusive_ == 0) {
        if (shared_ > 0) {
            // Moving from shared to exclusive could let another program change the tables in
            // between, so it is refused.
            throw EInvalidRequest("A change of the tables cannot begin while they are being read.");
        }
        Acquire(LOCK_EX);
    }
    ++exclusive_;
}

void FolderLock::UnlockExclusive() {
    if (--exclusive_ > 0) {
        return;
    }
    if (shared_ > 0) {
        // A read that began inside the change outlives it: keep the folder locked for it.
        ::flock(fd_, LOCK_SH);
    } else {
        ::flock(fd_, LOCK_UN);
    }
}

} // namespace quarvex::dbase
