#pragma once

#include "platform/FileDescriptor.h"

#include <filesystem>
#include <sys/stat.h>

namespace quarvex {

// An existing file opened only when it is a regular one. Opening a FIFO for reading waits
// until something writes into it, and opening a device may do more than open it, so the kind
// is checked before the file is opened, and again on what was opened (the name may have been
// replaced in between): a file that is not a regular one is never waited on.
struct RegularFile {
    FileDescriptor fd;       // open when the file is a regular one
    int error = 0;           // the system's error number when it could not be opened
    bool notRegular = false; // it exists but is a folder, FIFO, device or socket
    struct stat status {};   // of the file opened

    bool IsOpen() const { return fd.IsOpen(); }
};

// `flags` are those of open(2) for an existing file (O_RDONLY, O_RDWR); the descriptor is
// closed on exec and blocks as usual once it is open.
RegularFile OpenRegularFile(const std::filesystem::path& path, int flags);

// The text for a file that is not a regular one, as the messages that name a file say it.
inline constexpr const char* kNotRegularFileReason = "it is not a regular file";

} // namespace quarvex
