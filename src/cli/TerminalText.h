#pragma once

#include <ostream>
#include <streambuf>
#include <string_view>

// What the command line writes reaches a terminal. A control character inside a text (an
// escape sequence typed into an argument and echoed back, a byte of a damaged file) is shown as
// its code, "\x1B" (C1 controls "\u009B"), never passed on for the terminal to act on; line
// feeds and tabs, which lay the output out, pass as they are.
namespace quarvex::cli {

// A text up to its first NUL: what follows a NUL is the padding of a fixed-size field, not
// text.
std::string_view UpToNul(std::string_view text);

// Passes everything written to it on to `target`, control characters escaped.
class TerminalSafeBuffer : public std::streambuf {
public:
    explicit TerminalSafeBuffer(std::streambuf* target) : target_(target) {}
    ~TerminalSafeBuffer() override;
    TerminalSafeBuffer(const TerminalSafeBuffer&) = delete;
    TerminalSafeBuffer& operator=(const TerminalSafeBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void Put(std::string_view text);
    void ReleaseHeldLead();

    std::streambuf* target_;
    // A 0xC2 byte written last: with the next byte it may be a C1 control (U+0080-U+009F).
    bool leadHeld_ = false;
};

// An output stream that writes to `target` through a TerminalSafeBuffer.
class TerminalSafeStream : public std::ostream {
public:
    explicit TerminalSafeStream(std::ostream& target)
        : std::ostream(nullptr), buffer_(target.rdbuf()) {
        rdbuf(&buffer_);
    }

private:
    TerminalSafeBuffer buffer_;
};

} // namespace quarvex::cli
