#include "cli/CliServices.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvex::cli {
namespace {

// Copied text ends its lines with "\r\n" and message texts break lines with "\r"; a terminal
// gets "\n" for either, and every other character as it was.
TEST(AsLines, EveryLineEndBecomesOneLineFeed) {
    const struct {
        std::string text;
        std::string lines;
    } cases[] = {
        {"", ""},
        {"no line end", "no line end"},
        {"a\r\nb\r\n", "a\nb\n"},
        {"one\rtwo\r\rthree", "one\ntwo\n\nthree"},
        {"\r\n\r\n", "\n\n"},
        {"ends in\r", "ends in\n"},
        {"\r\r\nx\n\ny", "\n\nx\n\ny"},
        {"1,2024-03-16,1\r\n" + std::string(5000, 'x') + "\r\nlast",
         "1,2024-03-16,1\n" + std::string(5000, 'x') + "\nlast"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AsLines(c.text), c.lines) << c.text;
        EXPECT_EQ(AsLines(std::string(c.text)), c.lines) << c.text;
    }
}

} // namespace
} // namespace quarvex::cli
