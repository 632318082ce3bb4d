#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

// The temporary files our writes make beside the file they replace. Each name carries the
// process that made it, so that what a killed program left behind (a temporary can be as
// large as the table being packed) can be told from what a running one is still writing:
//   ".NAME.tmp-PID-XXXXXX"   a file being replaced atomically (AtomicFile.h)
//   ".NAME.qix.tmp-PID"      an index cache being written
//   ".NAME.pack-PID"         a table being packed
namespace quarvex {

// The pattern of an atomic replacement's temporary, for mkostemp: ".NAME.tmp-PID-XXXXXX",
// with NAME shortened when the whole would be longer than a file name may be.
std::string AtomicTemporaryPattern(std::string_view fileName, pid_t process);

// The process that made a temporary of one of the forms above; 0 for any other name.
pid_t TemporaryOwner(std::string_view name);

// Removes from `folder` the temporaries of the forms above whose process is gone and that no
// one holds locked (a writer holds its temporary locked, so that a program on another machine
// sharing the folder, whose process numbers are not ours, keeps its own). A process that
// cannot be signalled for want of permission is alive (another user's). Everything else is
// left alone; errors are ignored, as nothing depends on the removal.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

} // namespace quarvex
