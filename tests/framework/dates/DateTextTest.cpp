/*
 * Tests the conversion of day numbers to ISO text (yyyy-mm-dd) and US text (mm/dd/yyyy or
 * mm/dd/yy), and back. Parsing is strict: exactly the digit counts and separators of one form, no
 * blanks around them, and a real calendar day from kFirstDay to kLastDay, otherwise kNoDate.
 * Two-digit US years are placed by YearInWindow into the hundred years that start at an epoch
 * year. FaultOfIsoDate tells why an ISO text fails, and its answer must agree with ParseIsoDate.
 */
#include "framework/dates/DateText.h"
#include "DateTestSupport.h"

#include <gtest/gtest.h>

namespace quarvex::dates {
namespace {

using testing::Show;
using testing::Ymd;

TEST(DateText, TwoDigitYearsReadFrom1980To2079) {
    const struct {
        int yy, epoch, year;
    } cases[] = {
        {79, 1980, 2079}, {80, 1980, 1980}, {0, 1980, 2000}, {99, 1980, 1999},
        {49, 1950, 2049}, {50, 1950, 1950}, {100, 1980, -1}, {-1, 1980, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(YearInWindow(c.yy, c.epoch), c.year) << c.yy << " from " << c.epoch;
    }
    // ParseUsDate applies the 1980 window to a two-digit year.
    EXPECT_EQ(ParseUsDate("12/31/79"), Ymd(2079, 12, 31));
    EXPECT_EQ(ParseUsDate("01/01/80"), Ymd(1980, 1, 1));
}

// Each row gives both parsers' results for one text, so a text valid in one form must be kNoDate
// in the other. 1900 is not a leap year, being a century not divisible by 400. The US form needs
// two-digit month and day, so "2/29/2000" fails. Any blank, newline, sign or wrong separator fails
// too.
TEST(DateText, ReadsOnlyWellFormedExistingDates) {
    const struct {
        const char* text;
        DayNumber iso, us;
    } cases[] = {
        {"2001-01-16", Ymd(2001, 1, 16), kNoDate},
        {"01/16/2001", kNoDate, Ymd(2001, 1, 16)},
        {"01/16/01", kNoDate, Ymd(2001, 1, 16)},
        {"1600-01-01", kFirstDay, kNoDate},
        {"3999-12-31", kLastDay, kNoDate},
        {"12/31/3999", kNoDate, kLastDay},
        {"02/29/2000", kNoDate, Ymd(2000, 2, 29)},
        {"2000-02-29", Ymd(2000, 2, 29), kNoDate},
        {"02/29/1900", kNoDate, kNoDate},
        {"2001-02-29", kNoDate, kNoDate},
        {"4000-01-01", kNoDate, kNoDate},
        {"1599-12-31", kNoDate, kNoDate},
        {"13/01/2000", kNoDate, kNoDate},
        {"00/10/2000", kNoDate, kNoDate},
        {"2001-1-16", kNoDate, kNoDate},
        {"2/29/2000", kNoDate, kNoDate},
        {"2001/01/16", kNoDate, kNoDate},
        {"01-16-2001", kNoDate, kNoDate},
        {"20010116", kNoDate, kNoDate},
        {" 2001-01-16", kNoDate, kNoDate},
        {"2001-01-16 ", kNoDate, kNoDate},
        {"01/16/2001\n", kNoDate, kNoDate},
        {"+1/16/2001", kNoDate, kNoDate},
        {"01/16/-001", kNoDate, kNoDate},
        {"-001-01-16", kNoDate, kNoDate},
        {"01/16/200", kNoDate, kNoDate},
        {"0x/16/2001", kNoDate, kNoDate},
        {"", kNoDate, kNoDate},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseIsoDate(c.text), c.iso)
            << '"' << c.text << "\": got " << Show(ParseIsoDate(c.text));
        EXPECT_EQ(ParseUsDate(c.text), c.us)
            << '"' << c.text << "\": got " << Show(ParseUsDate(c.text));
    }
}

TEST(DateText, Writes) {
    EXPECT_EQ(FormatIsoDate(Ymd(2001, 1, 16)), "2001-01-16");
    EXPECT_EQ(FormatUsDate(Ymd(2001, 1, 16)), "01/16/2001");
    // YearDigits::Two keeps only the last two digits of the year.
    EXPECT_EQ(FormatUsDate(Ymd(2001, 1, 16), YearDigits::Two), "01/16/01");
    // kFirstDay is 1600-01-01, so it shows as "01/01/00", which would read back as 2000. Two-digit
    // text round-trips only inside the window.
    EXPECT_EQ(FormatUsDate(kFirstDay, YearDigits::Two), "01/01/00");
    // Day numbers outside the calendar, whether kNoDate or one past kLastDay, format as empty
    // text.
    EXPECT_EQ(FormatIsoDate(kNoDate), "");
    EXPECT_EQ(FormatUsDate(kLastDay + 1), "");
}

TEST(DateText, EveryDateReadsBackAsWritten) {
    // Every day of the 2400 calendar years is written and read back in both forms. ASSERT stops at
    // the first mismatch rather than reporting thousands.
    for (DayNumber date = kFirstDay; date <= kLastDay; ++date) {
        ASSERT_EQ(ParseIsoDate(FormatIsoDate(date)), date) << FormatIsoDate(date);
        ASSERT_EQ(ParseUsDate(FormatUsDate(date)), date) << FormatUsDate(date);
    }
    // The two-digit round trip is checked only over 1980 to 2079, the only years that form can
    // hold under the default window.
    for (DayNumber date = Ymd(1980, 1, 1); date <= Ymd(2079, 12, 31); ++date) {
        const std::string text = FormatUsDate(date, YearDigits::Two);
        ASSERT_EQ(ParseUsDate(text), date) << text;
    }
}

// The expected faults show the order of checks. The form comes first ("-001-01-16" is NotTheForm),
// then the year range ("0000-00-00" and "9999-99-99" are OutsideYears despite their bad month and
// day), then whether the day exists.
TEST(DateText, SaysWhyATextIsNotADate) {
    const struct {
        const char* text;
        IsoDateFault fault;
    } cases[] = {
        {"2001-01-16", IsoDateFault::None},         {"1600-01-01", IsoDateFault::None},
        {"3999-12-31", IsoDateFault::None},         {"4000-01-01", IsoDateFault::OutsideYears},
        {"1599-12-31", IsoDateFault::OutsideYears}, {"0000-00-00", IsoDateFault::OutsideYears},
        {"9999-99-99", IsoDateFault::OutsideYears}, {"2001-02-29", IsoDateFault::NoSuchDay},
        {"2000-13-01", IsoDateFault::NoSuchDay},    {"2000-04-31", IsoDateFault::NoSuchDay},
        {"2000-01-00", IsoDateFault::NoSuchDay},    {"01/16/2001", IsoDateFault::NotTheForm},
        {"2001-1-16", IsoDateFault::NotTheForm},    {"-001-01-16", IsoDateFault::NotTheForm},
        {"2001-01-16 ", IsoDateFault::NotTheForm},  {"", IsoDateFault::NotTheForm},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FaultOfIsoDate(c.text), c.fault) << c.text;
        // ParseIsoDate succeeds exactly when FaultOfIsoDate reports None.
        EXPECT_EQ(ParseIsoDate(c.text) != kNoDate, c.fault == IsoDateFault::None) << c.text;
    }
}

} // namespace
} // namespace quarvex::dates
