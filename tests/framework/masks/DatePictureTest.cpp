/*
 * Tests DatePicture, built from a picture of mm, dd and yy or yyyy fields with separators. It
 * formats DateParts (day, month, year) in the picture's order and parses typed text back. Parsing
 * takes any of several separators, missing leading zeros, blanks around the date and runs of
 * digits with no separators at all. Blank text is read as no date, and two-digit years fall in a
 * hundred-year window from an epoch, 1980 unless given. Errors name the picture, or the 1600 to
 * 3999 range when only the year is out. AcceptsPartial judges text still being typed, and pictures
 * that are not dates throw EBadPicture.
 */
#include "framework/masks/DatePicture.h"

#include <gtest/gtest.h>

namespace quarvex::masks {
namespace {

TEST(DatePicture, ShowsDatesInThePicturesOrder) {
    // DateParts holds day, month, year, so {7, 3, 2025} is the 7th of month 3, shown as 03/07/2025
    // under mm/dd/yyyy.
    const DateParts date{7, 3, 2025};
    EXPECT_EQ(DatePicture("mm/dd/yyyy").Format(date), "03/07/2025");
    EXPECT_EQ(DatePicture("mm/dd/yy").Format(date), "03/07/25");
    // Upper-case field letters act like lower-case ones.
    EXPECT_EQ(DatePicture("MM/DD/yy").Format(date), "03/07/25");
    EXPECT_EQ(DatePicture("dd.mm.yyyy").Format(date), "07.03.2025");
    EXPECT_EQ(DatePicture("yyyy-mm-dd").Format(date), "2025-03-07");
    EXPECT_EQ(DatePicture("mm/dd/yy").Format(DateParts{1, 1, 2000}), "01/01/00");
    EXPECT_EQ(DatePicture("mm/dd/yyyy").Format(DateParts{1, 1, 1600}), "01/01/1600");
    // Both a missing date and one that does not exist, such as the 30th of month 2, format as
    // empty text.
    EXPECT_EQ(DatePicture("mm/dd/yyyy").Format(std::nullopt), "");
    EXPECT_EQ(DatePicture("mm/dd/yyyy").Format(DateParts{30, 2, 2024}), "");
}

TEST(DatePicture, ReadsDatesAsUsersTypeThem) {
    const DatePicture us("mm/dd/yyyy");
    // Without separators the digits are split by the picture's field widths: "03072025" reads as
    // 03|07|2025. Six digits read as 03|07|25 with a two-digit year. A one-digit year "5" is also
    // windowed, to 2005.
    const struct {
        const char* text;
        DateParts date;
    } cases[] = {
        {"03/07/2025", {7, 3, 2025}},
        {"3/7/2025", {7, 3, 2025}},
        {" 3-7-2025 ", {7, 3, 2025}},
        {"3.7.25", {7, 3, 2025}},
        {"03072025", {7, 3, 2025}},
        {"030725", {7, 3, 2025}},
        {"3 7 2025", {7, 3, 2025}},
        {"2/29/2024", {29, 2, 2024}},
        {"2/29/2000", {29, 2, 2000}},
        {"1/1/1600", {1, 1, 1600}},
        {"12/31/3999", {31, 12, 3999}},
        // Two-digit years fall in the window 1980 to 2079.
        {"1/1/79", {1, 1, 2079}},
        {"1/1/80", {1, 1, 1980}},
        {"1/1/00", {1, 1, 2000}},
        {"1/1/5", {1, 1, 2005}},
    };
    for (const auto& c : cases) {
        const auto parsed = us.Parse(c.text);
        // Parse returns an optional of an optional. The outer one holds a value on success, and
        // the inner one is empty for blank input, hence the double dereference.
        ASSERT_TRUE(parsed.Ok()) << "\"" << c.text << "\": " << parsed.error;
        ASSERT_TRUE(parsed.value->has_value()) << c.text;
        EXPECT_EQ(**parsed.value, c.date) << "\"" << c.text << "\"";
    }
    // A dd.mm picture reads the first field as the day, and yyyy-mm-dd accepts one-digit month and
    // day.
    EXPECT_EQ(*DatePicture("dd.mm.yyyy").Parse("07.03.2025").value, (DateParts{7, 3, 2025}));
    EXPECT_EQ(*DatePicture("yyyy-mm-dd").Parse("2025-3-7").value, (DateParts{7, 3, 2025}));
    EXPECT_EQ(*DatePicture("mm/dd/yy").Parse("030725").value, (DateParts{7, 3, 2025}));
}

TEST(DatePicture, ReadsBlankAsNoDate) {
    const auto parsed = DatePicture("mm/dd/yyyy").Parse("   ");
    ASSERT_TRUE(parsed.Ok());
    // Blank input is a success holding no date, not an error.
    EXPECT_FALSE(parsed.value->has_value());
}

TEST(DatePicture, RefusesDatesThatDoNotExist) {
    const DatePicture us("mm/dd/yyyy");
    // Each text fails by day, month, year width or field count. "0307202" has seven digits, which
    // fits neither the eight-digit nor the six-digit split.
    for (const char* text :
         {"2/29/2023", "2/29/1900", "2/30/2024", "4/31/2024", "13/1/2024", "0/1/2024", "1/0/2024",
          "1/32/2024", "1/1/202", "1/1", "1/1/2024/1", "1//2024", "/1/1/2024", "a/b/c", "1/1/2024x",
          "0307202", "123/1/2024"}) {
        const auto parsed = us.Parse(text);
        EXPECT_FALSE(parsed.Ok()) << "\"" << text << "\"";
        // The error quotes the picture text itself, as the dd.mm.yyyy case below confirms.
        EXPECT_EQ(parsed.error, "Enter a valid date as mm/dd/yyyy.") << "\"" << text << "\"";
    }
    EXPECT_EQ(DatePicture("dd.mm.yyyy").Parse("31.04.2024").error,
              "Enter a valid date as dd.mm.yyyy.");
}

// A date of a year the calendar does not hold is refused naming the years it holds, not the
// picture its text followed.
TEST(DatePicture, RefusesYearsOutsideTheCalendarNamingTheRange) {
    // The range is written in each picture's own order and separators, always with four-digit
    // years. "1/1/0005" keeps its four digits as year 5 rather than windowing, and a yy picture
    // still reads "4000" as a full year.
    const struct {
        const char* picture;
        const char* text;
        const char* error;
    } cases[] = {
        {"mm/dd/yyyy", "1/1/1599", "Enter a date from 01/01/1600 to 12/31/3999."},
        {"mm/dd/yyyy", "12/31/4000", "Enter a date from 01/01/1600 to 12/31/3999."},
        {"mm/dd/yyyy", "1/1/0005", "Enter a date from 01/01/1600 to 12/31/3999."},
        {"dd.mm.yyyy", "01.01.9999", "Enter a date from 01.01.1600 to 31.12.3999."},
        {"yyyy-mm-dd", "4000-01-01", "Enter a date from 1600-01-01 to 3999-12-31."},
        {"mm/dd/yy", "1/1/4000", "Enter a date from 01/01/1600 to 12/31/3999."},
    };
    for (const auto& c : cases) {
        const auto parsed = DatePicture(c.picture).Parse(c.text);
        EXPECT_FALSE(parsed.Ok()) << c.text;
        EXPECT_EQ(parsed.error, c.error) << c.text;
    }
    // Both calendar bounds are inclusive.
    EXPECT_TRUE(DatePicture("mm/dd/yyyy").Parse("12/31/3999").Ok());
    EXPECT_TRUE(DatePicture("mm/dd/yyyy").Parse("01/01/1600").Ok());
}

TEST(DatePicture, UsesTheGivenEpoch) {
    // Epoch 1950 gives the window 1950 to 2049, so 49 maps to 2049 and 50 to 1950.
    const DatePicture picture("mm/dd/yy", 1950);
    EXPECT_EQ((*picture.Parse("1/1/49").value)->year, 2049);
    EXPECT_EQ((*picture.Parse("1/1/50").value)->year, 1950);
}

TEST(DatePicture, ReadsBackWhatItShows) {
    for (const char* text : {"mm/dd/yyyy", "dd.mm.yyyy", "yyyy-mm-dd", "mm/dd/yy", "dd-mm-yy"}) {
        const DatePicture picture(text);
        // The dates sit at both edges of the 1980 window, plus a leap day, so the two-digit
        // pictures round-trip too.
        for (const DateParts date : {DateParts{1, 1, 1980}, DateParts{31, 12, 2079},
                                     DateParts{29, 2, 2000}, DateParts{15, 6, 2031}}) {
            const auto parsed = picture.Parse(picture.Format(date));
            ASSERT_TRUE(parsed.Ok()) << text << ": " << picture.Format(date);
            EXPECT_EQ(**parsed.value, date) << text << ": " << picture.Format(date);
        }
    }
}

TEST(DatePicture, AcceptsEveryKeystrokeOnTheWayToADate) {
    const DatePicture us("mm/dd/yyyy");
    // Every prefix of a valid date is accepted, including "0" as the start of a month, "1/0" as
    // the start of a day and a separatorless "12312024".
    for (const char* text : {"", "1", "12", "12/", "12/3", "12/31", "12/31/", "12/31/2", "12/31/20",
                             "12/31/202", "12/31/2024", "0", "1/", "1/0", "123", "12312024"}) {
        EXPECT_TRUE(us.AcceptsPartial(text)) << "\"" << text << "\"";
    }
    // These texts cannot be completed into a date: month 13 or 00, day 32, a doubled or leading
    // separator, a fifth year digit or a ninth digit overall.
    for (const char* text : {"13/", "12//", "/", "12/32", "00", "0/", "12/31/20245", "12/31/2024/",
                             "123/", "1/1/202/", "a", "123120245"}) {
        EXPECT_FALSE(us.AcceptsPartial(text)) << "\"" << text << "\"";
    }
}

TEST(DatePicture, RefusesPicturesThatAreNotDates) {
    // Refused pictures include single-letter fields, a repeated month, three or five y's, trailing
    // characters, an extra field and a numeric picture.
    for (const char* picture : {"", "mm/dd", "mm/mm/yyyy", "mm/dd/yyy", "m/d/yyyy", "mm/dd/yyyyy",
                                "mm/dd/yyyyx", "mm/dd/yyyy/mm", "##/##/####"}) {
        EXPECT_THROW(DatePicture{picture}, EBadPicture) << picture;
    }
}

TEST(IsValidDate, FollowsTheCalendarRules) {
    // 2400 is divisible by 400, so it is a leap year, while 2100 is not. 3999-12-31 is the last
    // valid day, and month 6 has no 31st.
    EXPECT_TRUE(IsValidDate({29, 2, 2400}));
    EXPECT_FALSE(IsValidDate({29, 2, 2100}));
    EXPECT_TRUE(IsValidDate({31, 12, 3999}));
    EXPECT_FALSE(IsValidDate({1, 1, 4000}));
    EXPECT_FALSE(IsValidDate({31, 12, 1599}));
    EXPECT_FALSE(IsValidDate({31, 6, 2024}));
}

} // namespace
} // namespace quarvex::masks
