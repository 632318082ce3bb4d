#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>

namespace quarvex {

RegularFile OpenRegularFile(const std::filesystem::path& path, int flags) {
    RegularFile file;
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        file.error = errno;
        return file;
    }
    if (!S_ISREG(before.st_mode)) {
        file.notRegular = true;
        return file;
    }
    // Non-blocking while it opens: should a FIFO have taken the name since, opening it returns
    // at once and the check below refuses it.
    FileDescriptor fd(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        file.error = errno;
        return file;
    }
    if (::fstat(fd.Get(), &file.status) != 0) {
        file.error = errno;
        return file;
    }
    if (!S_ISREG(file.status.st_mode)) {
        file.notRegular = true;
        return file;
    }
    const int status = ::fcntl(fd.Get(), F_GETFL);
    if (status < 0 || ::fcntl(fd.Get(), F_SETFL, status & ~O_NONBLOCK) != 0) {
        file.error = errno;
        return file;
    }
    file.fd = std::move(fd);
    return file;
}

} // namespace quarvex
