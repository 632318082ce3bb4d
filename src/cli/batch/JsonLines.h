#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// JSON Lines: one JSON object a line, its members NAME: VALUE with VALUE a string, a number,
// true, false or null.
namespace quarvex::cli::batch {

struct JsonScalar {
    enum class Kind { String, Number, True, False, Null };
    Kind kind = Kind::Null;
    // A string's text, unescaped; a number as written ("100000.50", "1e3").
    std::string text;
};

struct JsonObject {
    std::vector<std::pair<std::string, JsonScalar>> members;
};

// The object a line holds; the reason when it holds none (not JSON, not an object, a member
// that is an object or an array, a name given twice).
struct ParsedJsonLine {
    JsonObject object;
    std::string fault;
};
ParsedJsonLine ParseJsonLine(std::string_view line);

// The lines of a file, each without its line end ("\n" or "\r\n").
class TextLines {
public:
    // Reads from `file`, which stays open and is the caller's.
    explicit TextLines(std::FILE* file);

    // The next line and its number from 1; nothing at the end of the input.
    std::optional<std::pair<std::size_t, std::string>> Next();

private:
    std::FILE* file_;
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    std::size_t line_ = 0;
};

} // namespace quarvex::cli::batch
