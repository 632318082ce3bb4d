#include "specialized/advisors/NarrativeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvex::advisors {
namespace {

using Lines = std::vector<std::string>;

struct WrapCase {
    const char* name;
    std::string paragraph;
    std::size_t width;
    Lines expected;
};

class WrapParagraphTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapParagraphTest, BreaksAtTheLastBlankThatFits) {
    EXPECT_EQ(WrapParagraph(GetParam().paragraph, GetParam().width), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapParagraphTest,
    testing::Values(
        WrapCase{"FitsWhole", "one two", 10, {"one two"}},
        // "one two three": "one two" (7) fits in 10, "three" does not; the blank is dropped.
        WrapCase{"BreaksBetweenWords", "one two three", 10, {"one two", "three"}},
        // A line of exactly the width is full: "abcde fghij" is 5 + 1 + 5 = 11 > 10.
        WrapCase{"ExactWidthFills", "abcdefghij klm", 10, {"abcdefghij", "klm"}},
        WrapCase{"BlankAtTheWidthBreaks", "abcd efghi jkl", 10, {"abcd efghi", "jkl"}},
        // The indent stays on the first line only; the run of blanks at the break goes.
        WrapCase{"IndentKept", "     First, your loan", 12, {"     First,", "your loan"}},
        WrapCase{"InnerRunsKept", "another  12 in", 20, {"another  12 in"}},
        WrapCase{"RunAtBreakDropped", "aaaa    bbbb", 6, {"aaaa", "bbbb"}},
        // A word longer than the line is cut at the width and goes on on the next line.
        WrapCase{"LongWordCut", "ab abcdefghijklmnop q", 6, {"ab", "abcdef", "ghijkl", "mnop q"}},
        WrapCase{"IndentBeforeLongWordCut", "   abcdefgh", 5, {"   ab", "cdefg", "h"}},
        WrapCase{"TrailingBlanksGo", "end. ", 10, {"end."}},
        WrapCase{"EmptyGivesNoLines", "", 10, {}}, WrapCase{"BlanksGiveNoLines", "     ", 10, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WrapParagraph, AdvisorSentenceAtEightyFiveColumns) {
    // Counted by hand: "payment" ends exactly at column 85, so it stays on the first line.
    const std::string sentence =
        "     First, your Monthly payment for loan 1 will be $7,318.36 and the Monthly payment "
        "for loan 2 will be $7,691.28.";
    const Lines expected = {
        "     First, your Monthly payment for loan 1 will be $7,318.36 and the Monthly payment",
        "for loan 2 will be $7,691.28."};
    EXPECT_EQ(expected[0].size(), kNarrativeWidth);
    EXPECT_EQ(WrapParagraph(sentence), expected);
}

TEST(WrapParagraph, EveryCharacterButBreakBlanksSurvives) {
    std::string paragraph = "     ";
    for (int i = 0; i < 60; ++i) {
        paragraph += "word" + std::to_string(i) + (i % 7 == 0 ? "  " : " ");
    }
    const Lines lines = WrapParagraph(paragraph);
    std::string rejoined;
    for (const auto& line : lines) {
        EXPECT_LE(line.size(), kNarrativeWidth);
        EXPECT_NE(line.back(), ' ');
        rejoined += line;
    }
    std::string withoutBlanks;
    for (const char c : paragraph) {
        if (c != ' ') {
            withoutBlanks += c;
        }
    }
    std::erase(rejoined, ' ');
    EXPECT_EQ(rejoined, withoutBlanks);
}

TEST(AppendParagraph, EachParagraphIsFollowedByABlankLine) {
    Lines memo = {"Points Advisor Values"};
    AppendParagraph(memo, "one two three", 10);
    AppendParagraph(memo, "", 10);
    EXPECT_EQ(memo, (Lines{"Points Advisor Values", "one two", "three", "", ""}));
    EXPECT_EQ(JoinLines(memo, "\r\n"), "Points Advisor Values\r\none two\r\nthree\r\n\r\n");
}

TEST(NarrativeNumbers, MoneyAndPercentShowAsTheFieldsShowThem) {
    const NarrativeNumbers us(masks::TMasks::ForCountry(1), masks::ConventionsForCountry(1));
    EXPECT_EQ(us.Money(1234.5), "$1,234.50");
    EXPECT_EQ(us.Money(1100000), "$1,100,000.00");
    EXPECT_EQ(us.Money(0.005), "$0.01"); // halves away from zero
    EXPECT_EQ(us.Money(-1260), "($1,260.00)");
    EXPECT_EQ(us.Percent(7.125, 4), "7.1250");
    EXPECT_EQ(us.Percent(7.125, 2), "7.13");
    EXPECT_EQ(us.Percent(75, 0), "75");
    EXPECT_EQ(us.Percent(7.5, 9), "7.5000"); // never more decimals than the mask has

    const NarrativeNumbers de(masks::TMasks::ForCountry(49), masks::ConventionsForCountry(49));
    EXPECT_EQ(de.Money(1234.5), "1.234,50 €");
    EXPECT_EQ(de.Percent(7.125, 2), "7,13");
}

} // namespace
} // namespace quarvex::advisors
