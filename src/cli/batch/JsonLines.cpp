/*
 * Parses one line of JSON Lines into a flat object, and splits a file into numbered lines.
 * JsonReader walks the text with one position, at_: each Read... leaves it just past what it read
 * and throws Fault at the first byte that does not fit. ParseJsonLine catches that Fault and turns
 * it into the line's fault text. TextLines reads the file in 64 KiB blocks and hands out each line
 * without its LF or CRLF, carrying a line that crosses a block over into the next read.
 */
#include "cli/batch/JsonLines.h"

#include <cstring>

namespace quarvex::cli::batch {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// A reading of one line, position by position; every Read... raises Fault at the first byte
// that does not fit.
class JsonReader {
public:
    struct Fault {
        std::string what;
    };

    explicit JsonReader(std::string_view text) : text_(text) {}

    // Members keep the order they have on the line; an empty object {} gives none.
    JsonObject ReadObject() {
        JsonObject object;
        SkipBlanks();
        Expect('{');
        SkipBlanks();
        if (Peek() == '}') {
            ++at_;
        } else {
            for (;;) {
                SkipBlanks();
                std::string name = ReadString();
                // Each name is compared with every member read so far, so a repeated name faults
                // even when the two values agree.
                for (const auto& member : object.members) {
                    if (member.first == name) {
                        throw Fault{"the name \"" + name + "\" is given twice"};
                    }
                }
                SkipBlanks();
                Expect(':');
                SkipBlanks();
                object.members.emplace_back(std::move(name), ReadScalar());
                SkipBlanks();
                if (Peek() == ',') {
                    ++at_;
                    continue;
                }
                // Anything but a comma or a closing brace after a value faults here, so a missing
                // comma, or text such as trueX, is caught at this point.
                Expect('}');
                break;
            }
        }
        SkipBlanks();
        // Only blanks may follow the closing brace.
        if (at_ != text_.size()) {
            throw Fault{"more follows the object"};
        }
        return object;
    }

private:
    // Past the end Peek gives '\0', which no caller accepts as a token, so running off the text
    // shows up as the fault for whatever was expected.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    void SkipBlanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r')) {
            ++at_;
        }
    }

    void Expect(char c) {
        // The size check keeps the end, which Peek reports as '\0', from ever matching.
        if (Peek() != c || at_ >= text_.size()) {
            throw Fault{std::string("'") + c + "' expected at character " +
                        std::to_string(at_ + 1)};
        }
        ++at_;
    }

    bool Word(std::string_view word) {
        // substr stops at the end of the text, so a shorter rest simply does not match.
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    // Strings come first, objects and lists are refused, and then the three words are tried.
    // Anything else goes to ReadNumber, whose fault covers text that is no JSON value at all. null
    // keeps an empty text.
    JsonScalar ReadScalar() {
        const char c = Peek();
        if (c == '"') {
            return {JsonScalar::Kind::String, ReadString()};
        }
        if (c == '{' || c == '[') {
            throw Fault{"a value is an object or a list; give numbers, texts, true, false or "
                        "null"};
        }
        if (Word("true")) {
            return {JsonScalar::Kind::True, "true"};
        }
        if (Word("false")) {
            return {JsonScalar::Kind::False, "false"};
        }
        if (Word("null")) {
            return {JsonScalar::Kind::Null, ""};
        }
        return {JsonScalar::Kind::Number, ReadNumber()};
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // Follows JSON's number grammar and returns the text as written, so 1e3 stays 1e3 and
    // 100000.50 keeps its last zero. A leading plus or a leading point fails at the first digits()
    // call.
    std::string ReadNumber() {
        const std::size_t start = at_;
        if (Peek() == '-') {
            ++at_;
        }
        const auto digits = [this] {
            const std::size_t from = at_;
            while (Digit(Peek()) && at_ < text_.size()) {
                ++at_;
            }
            return at_ > from;
        };
        // A leading zero may only be the whole integer part. at_ - start counts the minus too, so
        // -012 spans 4 characters against the 2 allowed and faults, while 0 and -0 pass.
        const bool leadingZero = Peek() == '0';
        if (!digits() || (leadingZero && at_ - start > (text_[start] == '-' ? 2u : 1u))) {
            throw Fault{"a value at character " + std::to_string(start + 1) + " is no JSON value"};
        }
        if (Peek() == '.') {
            ++at_;
            if (!digits()) {
                throw Fault{"a number at character " + std::to_string(start + 1) +
                            " has no digits after its point"};
            }
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') {
                ++at_;
            }
            if (!digits()) {
                throw Fault{"a number at character " + std::to_string(start + 1) +
                            " has no digits in its exponent"};
            }
        }
        return std::string(text_.substr(start, at_ - start));
    }

    // Each of the four characters is consumed even when it is not hex. Past the end, Peek's '\0'
    // faults like any other non-hex character. Example: 00e9 gives 0xE9.
    unsigned ReadHex4() {
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            ++at_;
            value <<= 4;
            if (Digit(c)) {
                value |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                throw Fault{"a \\u escape takes four hexadecimal digits"};
            }
        }
        return value;
    }

    // Writes one to four UTF-8 bytes, chosen by the code's range. For example, 0xE9 is below
    // 0x800, so it gives 0xC0|3 = C3 and then 0x80|0x29 = A9.
    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    unsigned ReadEscapedCode() {
        unsigned code = ReadHex4();
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!Word("\\u")) {
                throw Fault{"a \\u escape of a surrogate stands alone"};
            }
            const unsigned low = ReadHex4();
            if (low < 0xDC00 || low > 0xDFFF) {
                throw Fault{"a \\u escape of a surrogate stands alone"};
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            throw Fault{"a \\u escape of a surrogate stands alone"};
        }
        return code;
    }

    std::string ReadString() {
        Expect('"');
        std::string out;
        for (;;) {
            if (at_ >= text_.size()) {
                throw Fault{"a text is not closed"};
            }
            // Bytes from 0x80 up are copied as they stand, so UTF-8 in the text passes through
            // unchanged.
            const char c = text_[at_++];
            if (c == '"') {
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                throw Fault{"a text holds a control character; write it as an escape"};
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash at the very end reads Peek's '\0' and faults as an unknown escape.
            const char e = Peek();
            ++at_;
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u':
                AppendUtf8(out, ReadEscapedCode());
                break;
            default:
                throw Fault{"a text holds an unknown escape"};
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

// On a fault the object is empty, and the fault text begins with "not a JSON object: ".
ParsedJsonLine ParseJsonLine(std::string_view line) {
    try {
        return {JsonReader(line).ReadObject(), {}};
    } catch (const JsonReader::Fault& fault) {
        return {{}, "not a JSON object: " + fault.what};
    }
}

TextLines::TextLines(std::FILE* file) : file_(file), buffer_(kBufferSize) {}

// Lines are found with memchr in the buffered block. A block with no LF is appended whole and the
// loop reads on, so a line may be longer than the buffer.
std::optional<std::pair<std::size_t, std::string>> TextLines::Next() {
    std::string line;
    bool any = false;
    for (;;) {
        if (at_ == end_) {
            end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
            at_ = 0;
            if (end_ == 0) {
                break;
            }
        }
        any = true;
        const char* start = buffer_.data() + at_;
        const void* found = std::memchr(start, '\n', end_ - at_);
        if (found == nullptr) {
            line.append(start, end_ - at_);
            at_ = end_;
            continue;
        }
        const auto length = static_cast<std::size_t>(static_cast<const char*>(found) - start);
        line.append(start, length);
        at_ += length + 1;
        // Only one CR just before the LF is stripped; a CR anywhere else stays in the line.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // line_ starts at 0, so the first line is numbered 1. Empty lines are returned as empty
        // strings, not skipped.
        return std::make_pair(++line_, std::move(line));
    }
    // any is false only when this call read nothing. So input that ends in LF gives no extra empty
    // line, while a last line without LF is still returned.
    if (!any && line.empty()) {
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return std::make_pair(++line_, std::move(line));
}

} // namespace quarvex::cli::batch
