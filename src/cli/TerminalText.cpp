#include "cli/TerminalText.h"

#include <cstdio>

namespace quarvex::cli {

namespace {

constexpr unsigned char kC1Lead = 0xC2; // UTF-8 of U+0080-U+00BF begins with it

bool IsControl(unsigned char byte) {
    return (byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F;
}

bool IsC1Trail(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F;
}

} // namespace

std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

TerminalSafeBuffer::~TerminalSafeBuffer() {
    sync();
}

void TerminalSafeBuffer::Put(std::string_view text) {
    target_->sputn(text.data(), static_cast<std::streamsize>(text.size()));
}

void TerminalSafeBuffer::ReleaseHeldLead() {
    if (leadHeld_) {
        leadHeld_ = false;
        target_->sputc(static_cast<char>(kC1Lead));
    }
}

std::streamsize TerminalSafeBuffer::xsputn(const char* text, std::streamsize count) {
    const std::string_view all(text, static_cast<std::size_t>(count));
    std::size_t clean = 0; // the start of the run not yet passed on
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto byte = static_cast<unsigned char>(all[i]);
        if (leadHeld_ && clean == i) {
            leadHeld_ = false;
            if (IsC1Trail(byte)) {
                char code[8];
                std::snprintf(code, sizeof code, "\\u%04X", byte); // C2 xx is U+00xx
                Put(code);
                clean = i + 1;
                continue;
            }
            target_->sputc(static_cast<char>(kC1Lead));
        }
        if (byte == kC1Lead) {
            Put(all.substr(clean, i - clean));
            leadHeld_ = true;
            clean = i + 1;
        } else if (IsControl(byte)) {
            Put(all.substr(clean, i - clean));
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            Put(code);
            clean = i + 1;
        }
    }
    Put(all.substr(clean));
    return count;
}

TerminalSafeBuffer::int_type TerminalSafeBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    const char one = traits_type::to_char_type(c);
    xsputn(&one, 1);
    return c;
}

int TerminalSafeBuffer::sync() {
    ReleaseHeldLead();
    return target_->pubsync();
}

} // namespace quarvex::cli
