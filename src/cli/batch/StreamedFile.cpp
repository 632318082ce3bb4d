#include "cli/batch/StreamedFile.h"

#include "platform/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvex::cli::batch {

namespace {

// Text is handed to the system in pieces of about this size.
constexpr std::size_t kPieceSize = 1 << 20;

using Step = EFileReplace::Step;

std::filesystem::path FolderOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

} // namespace

StreamedFile::StreamedFile(const std::filesystem::path& target, std::ostream& standardOutput)
    : target_(target) {
    if (target == "-") {
        standard_ = &standardOutput;
        return;
    }
    // A device or a pipe (/dev/null, a FIFO a program reads) is written to as it is: a file
    // put in its place would replace it.
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        descriptor_ = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor_ < 0) {
            throw EFileReplace(Step::CreateTemporary, errno, target);
        }
        return;
    }
    std::string pattern = (FolderOf(target) / ("." + target.filename().string() + ".XXXXXX"));
    descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        throw EFileReplace(Step::CreateTemporary, errno, target);
    }
    temporary_ = pattern;
    // The permissions of the file it replaces, or those a new file gets.
    if (::stat(target.c_str(), &existing) == 0) {
        ::fchmod(descriptor_, existing.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(descriptor_, 0666 & ~mask);
    }
}

StreamedFile::~StreamedFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
}

void StreamedFile::Write(std::string_view text) {
    if (pending_.size() + text.size() < kPieceSize) {
        pending_ += text;
        return;
    }
    // A large text (a piece of schedules) goes out as it is, without a copy.
    Flush();
    Put(text);
}

void StreamedFile::Flush() {
    Put(pending_);
    pending_.clear();
}

void StreamedFile::Put(std::string_view text) {
    if (standard_ != nullptr) {
        standard_->write(text.data(), static_cast<std::streamsize>(text.size()));
        standard_->flush();
        return;
    }
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t written = ::write(descriptor_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            throw EFileReplace(Step::Write, errno, target_);
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

void StreamedFile::Commit() {
    Flush();
    if (standard_ != nullptr) {
        return;
    }
    const int descriptor = std::exchange(descriptor_, -1);
    if (temporary_.empty()) {
        if (::close(descriptor) != 0) {
            throw EFileReplace(Step::Write, errno, target_);
        }
        return;
    }
    if (::fsync(descriptor) != 0 || ::close(descriptor) != 0) {
        throw EFileReplace(Step::Write, errno, target_);
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        throw EFileReplace(Step::Replace, errno, target_);
    }
    temporary_.clear();
    SyncFolder(FolderOf(target_));
}

} // namespace quarvex::cli::batch
