#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

// An output of a batch, written as the cases are done, however many there are. A file is put
// in place whole: the text goes to a temporary file beside it, which replaces the file only
// when Commit has written it out to the disk, so that a failed run (a full disk, an
// interruption) leaves the file that was there as it was and no half-written one. "-" is the
// standard output (the stream given), written as the text comes; so is a device or a named
// pipe (/dev/null, a FIFO another program reads), which a file must not replace.
namespace quarvex::cli::batch {

class StreamedFile {
public:
    // Raises EFileReplace when the temporary file cannot be made (no such folder, no right to
    // write there).
    StreamedFile(const std::filesystem::path& target, std::ostream& standardOutput);
    ~StreamedFile();
    StreamedFile(const StreamedFile&) = delete;
    StreamedFile& operator=(const StreamedFile&) = delete;

    // Raises EFileReplace when the text cannot be written.
    void Write(std::string_view text);
    // Puts the file in place; raises EFileReplace when it cannot.
    void Commit();

private:
    void Flush();
    void Put(std::string_view text);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::ostream* standard_ = nullptr;
    int descriptor_ = -1;
    std::string pending_;
};

} // namespace quarvex::cli::batch
