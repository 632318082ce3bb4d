#include "cli/TerminalText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quarvex::cli {
namespace {

// What reaches the terminal when the pieces are written one after the other.
std::string Shown(const std::vector<std::string>& pieces) {
    std::ostringstream target;
    {
        TerminalSafeStream stream(target);
        for (const std::string& piece : pieces) {
            stream << piece;
        }
    }
    return target.str();
}

TEST(TerminalText, ControlCharactersAreShownAsTheirCodes) {
    const struct {
        std::vector<std::string> written;
        std::string shown;
    } cases[] = {
        {{"Rent\t$3,000.00\n"}, "Rent\t$3,000.00\n"},
        {{"\x1b[2J"}, "\\x1B[2J"},
        {{std::string("A\0B", 3)}, "A\\x00B"},
        {{"bell\x07", "\r", "\x7f"}, "bell\\x07\\x0D\\x7F"},
        // UTF-8 text passes whole; U+009B (a control introducing sequences) does not.
        {{"Léman ¢5 €"}, "Léman ¢5 €"},
        {{"\xc2\x9b"
          "2J"},
         "\\u009B2J"},
        // Its two bytes written apart, or a lead byte last of all.
        {{"x\xc2", "\x9b", "y"}, "x\\u009By"},
        {{"x\xc2", "\xa2"}, "x\xc2\xa2"},
        {{"x\xc2"}, "x\xc2"},
        {{"\xc2\xc2\x85"}, "\xc2\\u0085"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(c.written), c.shown) << c.shown;
    }
}

TEST(TerminalText, ATextEndsAtItsFirstNul) {
    EXPECT_EQ(UpToNul(std::string("Rent\0\0\0xyz", 11)), "Rent");
    EXPECT_EQ(UpToNul("Rent"), "Rent");
    EXPECT_EQ(UpToNul(std::string("\0Rent", 5)), "");
}

} // namespace
} // namespace quarvex::cli
