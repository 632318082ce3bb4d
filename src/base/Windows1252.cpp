/*
 * Converts text between Windows-1252 bytes and UTF-8. Decoding maps each byte to a code point,
 * through the table for 0x80 to 0x9F and unchanged for every other byte, then encodes it as UTF-8,
 * so decoding cannot fail. Encoding walks the UTF-8 text one code point at a time with
 * NextCodePoint and maps each point back, either unchanged or by a search of the same table.
 * Utf8ToWindows1252 throws at the first point that fails, naming it through Describe.
 * IsStorableAsWindows1252 makes the same walk but answers false instead of throwing.
 */
#include "base/Windows1252.h"

#include "base/CodecErrors.h"

#include <array>
#include <cstdio>

namespace quarvex::codec {

namespace {

// The characters of bytes 0x80 to 0x9F; every other byte is the character of its number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// Picks one to four bytes by the size of the code point and does no range check of its own. For
// example, 0xE9 is below 0x800, so it becomes 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code point starting at text[at], advancing `at`; nullopt for a malformed sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char lead = byte(at);
    // A lead byte below 0x80 is a whole one-byte character.
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // The sequence length, the bits the lead byte carries, and the smallest code point that
    // needs this length (anything below is an overlong form).
    struct Form {
        unsigned char mask;
        unsigned char pattern;
        std::size_t length;
        char32_t lowest;
    };
    static constexpr std::array<Form, 3> kForms = {
        {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}}};
    const Form* form = nullptr;
    // The masks are disjoint, so at most one form matches. A continuation byte (10xxxxxx) or a
    // lead byte from 0xF8 up matches none and is refused.
    for (const Form& candidate : kForms) {
        if ((lead & candidate.mask) == candidate.pattern) {
            form = &candidate;
        }
    }
    if (form == nullptr) {
        return std::nullopt;
    }
    const std::size_t length = form->length;
    const char32_t lowest = form->lowest;
    // Keeps only the payload bits of the lead byte, the bits the mask leaves clear.
    char32_t c = lead & static_cast<unsigned char>(~form->mask);
    // A sequence cut off by the end of the text is refused before any byte past the end is read.
    if (text.size() - at < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // Refuses overlong forms (0xC0 0x80 decodes to 0, which is below 0x80), surrogates and values
    // above 0x10FFFF.
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    // `at` moves only on success. Both callers stop at a failure, so their loops always advance.
    at += length;
    return c;
}

std::string Describe(char32_t c) {
    std::array<char, 16> code{};
    // Writes at least four hex digits. Any code point that reaches here is at most 0x10FFFF, so
    // the buffer holds it.
    std::snprintf(code.data(), code.size(), "U+%04X", static_cast<unsigned>(c));
    std::string text;
    AppendUtf8(text, c);
    return "\"" + text + "\" (" + code.data() + ")";
}

} // namespace

char32_t Windows1252ToCodePoint(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
}

std::optional<unsigned char> CodePointToWindows1252(char32_t codePoint) {
    // Bytes below 0x80 and from 0xA0 to 0xFF stand for themselves. A code point from 0x80 to 0x9F
    // comes back only if the table holds it, at its own position.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    // Reserves only the minimum size, since a byte from 0x80 up becomes two or three UTF-8 bytes.
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        AppendUtf8(text, Windows1252ToCodePoint(static_cast<unsigned char>(byte)));
    }
    return text;
}

std::string Utf8ToWindows1252(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    // Each code point found gives exactly one output byte.
    for (std::size_t at = 0; at < text.size();) {
        const auto codePoint = NextCodePoint(text, at);
        if (!codePoint) {
            throw ENotStorable("The text is not valid UTF-8.");
        }
        const auto byte = CodePointToWindows1252(*codePoint);
        if (!byte) {
            throw ENotStorable("The character " + Describe(*codePoint) +
                               " cannot be saved in this file.");
        }
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

bool IsStorableAsWindows1252(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto codePoint = NextCodePoint(text, at);
        if (!codePoint || !CodePointToWindows1252(*codePoint)) {
            return false;
        }
    }
    return true;
}

} // namespace quarvex::codec
