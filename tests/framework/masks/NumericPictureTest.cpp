/*
 * Tests NumericPicture, which formats and parses numbers through a picture under a country's
 * NumberConventions. The picture holds digit places, a thousands and a decimal mark, and optional
 * currency places. The conventions supply the actual separator and currency text. Parse takes the
 * text, a ValueType and conventions, and returns a result whose value is set on success. Otherwise
 * the error gives the allowed range or the limit on decimals. That range is the narrower of the
 * picture's capacity and the type's limits, and AcceptsPartial judges text still being typed
 * against it. Formatting rounds to the picture's decimals, widens rather than cuts a value too
 * large for it, and shows "Error" for NaN or infinity.
 */
#include "framework/masks/NumericPicture.h"

#include "base/Rounding.h"
#include "framework/masks/TMasks.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace quarvex::masks {
namespace {

// The two conventions most tests use: the United States writes 1,234.50 and Germany 1.234,50, so
// the same picture reads swapped separators.
const NumberConventions kUnitedStates = ConventionsForCountry(1);
const NumberConventions kGermany = ConventionsForCountry(49);

// One row of the country table: the expected text for 1234.5 and -1234.5 through that country's
// money mask and conventions.
struct CountryMoney {
    std::uint16_t code;
    const char* positive; // 1234.5 through the country's money mask
    const char* negative; // -1234.5
};

// Every country of the money-mask table, and a few that keep the default mask.
const CountryMoney kCountryMoney[] = {
    {1, "$1,234.50", "($1,234.50)"},     {31, "€ 1.234,50", "€ -1.234,50"},
    {32, "1.234,50 €", "-1.234,50 €"},   {33, "1 234,50 €", "-1 234,50 €"},
    {34, "1.235 €", "-1.235 €"}, // the mask has no decimals
    {39, "1.235 €", "-1.235 €"},         {41, "CHF 1'234.50", "CHF -1'234.50"},
    {43, "€ 1.234,50", "€ -1.234,50"},   {45, "kr. 1.234,50", "kr. -1.234,50"},
    {46, "1 234,50 kr", "-1 234,50 kr"}, {47, "kr 1 234,50", "kr -1 234,50"},
    {49, "1.234,50 €", "-1.234,50 €"},   {55, "R$ 1.234,50", "-R$ 1.234,50"},
    {351, "1 234,50 €", "-1 234,50 €"},  {354, "1.234,50 kr.", "-1.234,50 kr."},
    {358, "1 234,50 €", "-1 234,50 €"},  {44, "£1,234.50", "-£1,234.50"},
    {61, "$1,234.50", "-$1,234.50"},     {81, "¥1,234.50", "-¥1,234.50"},
};

TEST(NumericPicture, ShowsMoneyThroughEachCountrysMask) {
    for (const auto& c : kCountryMoney) {
        const NumericPicture picture(MoneyMaskForCountry(c.code));
        const NumberConventions conventions = ConventionsForCountry(c.code);
        // The negative form comes from mask and conventions together: parentheses for code 1, and
        // a minus before the symbol or before the digits elsewhere. Masks without decimals show
        // 1234.5 as 1235.
        EXPECT_EQ(picture.Format(1234.5, conventions), c.positive) << "country " << c.code;
        EXPECT_EQ(picture.Format(-1234.5, conventions), c.negative) << "country " << c.code;
    }
}

TEST(NumericPicture, ReadsBackWhatItShowsForEveryCountry) {
    // Every value fits the narrowest of these masks, Portugal's "###,###.##CCCCC".
    const double values[] = {0.0, 0.01, -0.01, 1234.5, -1234.5, 7.125, 999999.99, -999999.99};
    for (const auto& c : kCountryMoney) {
        const NumericPicture picture(MoneyMaskForCountry(c.code));
        const NumberConventions conventions = ConventionsForCountry(c.code);
        for (const double value : values) {
            // The expected value is the input rounded to the picture's decimals, since the shown
            // text carries no more digits.
            const double expected = engine::RoundTo(picture.Decimals(), value);
            const std::string shown = picture.Format(value, conventions);
            const auto parsed = picture.Parse(shown, ValueType::Double, conventions);
            ASSERT_TRUE(parsed.Ok())
                << "country " << c.code << ": \"" << shown << "\" gave " << parsed.error;
            EXPECT_EQ(*parsed.value, expected) << "country " << c.code << ": \"" << shown << "\"";
            // The complete formatted text must also pass as a partial entry.
            EXPECT_TRUE(picture.AcceptsPartial(shown, ValueType::Double, conventions))
                << "country " << c.code << ": \"" << shown << "\"";
        }
    }
}

TEST(NumericPicture, RoundsToItsDecimals) {
    // 7.125 is exact in binary and rounds up to 7.13. 1.005 is stored slightly below the half, so
    // it shows as 1.00.
    EXPECT_EQ(NumericPicture("##.##").Format(7.125, kUnitedStates), "7.13");
    EXPECT_EQ(NumericPicture("##.####").Format(7.125, kUnitedStates), "7.1250");
    EXPECT_EQ(NumericPicture("##.##").Format(1.005, kUnitedStates), "1.00");
    // -0.001 rounds to zero and shows neither a minus nor parentheses.
    EXPECT_EQ(NumericPicture("$###,###,###.##").Format(-0.001, kUnitedStates), "$0.00");
    EXPECT_EQ(NumericPicture("##.####").Format(0.5, kGermany), "0,5000");
    // A thousands separator appears only where the picture has one.
    EXPECT_EQ(NumericPicture("ii,iii").Format(1234, kUnitedStates), "1,234");
    EXPECT_EQ(NumericPicture("iiii").Format(1234, kUnitedStates), "1234");
    EXPECT_EQ(NumericPicture("999,999").Format(360, kGermany), "360");
    // With eight decimals, 98.765432109 rounds at the ninth digit to 98.76543211.
    EXPECT_EQ(NumericPicture("$###,###,###.########").Format(98.765432109, kUnitedStates),
              "$98.76543211");
    // A bond yield in the long rate mask keeps all eleven decimals of an extended field.
    const NumericPicture longRate("##.###########");
    // With eleven decimals the Extended parse gives back exactly the literal formatted.
    EXPECT_EQ(longRate.Format(7.12345678901, kUnitedStates), "7.12345678901");
    EXPECT_EQ(*longRate.Parse("7.12345678901", ValueType::Extended, kUnitedStates).value,
              7.12345678901);
}

TEST(NumericPicture, ShowsAValueTooWideForItInFullAndNeverNan) {
    const NumericPicture money("$###,###,###.##");
    // 1e12 needs 13 whole digits against the picture's 9. It is shown in full, with the thousands
    // groups carried on.
    EXPECT_EQ(money.Format(1e12, kUnitedStates), "$1,000,000,000,000.00");
    EXPECT_EQ(NumericPicture("ii,iii").Format(1234567, kUnitedStates), "1,234,567");
    // NaN and infinities show "Error" instead of digits.
    EXPECT_EQ(money.Format(std::numeric_limits<double>::quiet_NaN(), kUnitedStates), "Error");
    EXPECT_EQ(money.Format(-std::numeric_limits<double>::infinity(), kUnitedStates), "Error");
}

TEST(NumericPicture, ReadsWhatUsersType) {
    const NumericPicture money("$###,###,###.##");
    // The currency symbol may stand before or after the number. A negative may use a minus on
    // either side of the symbol or parentheses. Leading zeros and surplus zero decimals
    // ("1.50000") are accepted, empty or blank text reads as 0, and an escaped leading byte
    // sequence and a trailing tab are trimmed as blanks.
    const struct {
        const char* text;
        double value;
    } accepted[] = {
        {"1234.5", 1234.5},
        {"1,234.50", 1234.5},
        {"$1,234.50", 1234.5},
        {"  $ 1,234.50  ", 1234.5},
        {"1234.5$", 1234.5},
        {"-1234.5", -1234.5},
        {"($1,234.50)", -1234.5},
        {"(1234.5)", -1234.5},
        {"-$1,234.50", -1234.5},
        {"$-1,234.50", -1234.5},
        {"+12", 12.0},
        {".5", 0.5},
        {"12.", 12.0},
        {"", 0.0},
        {"   ", 0.0},
        {"-0", 0.0},
        {"0001.50", 1.5},
        {"1.50000", 1.5},
        {"999,999,999.99", 999999999.99},
        {"-999,999,999.99", -999999999.99},
        {"\xC2\xA0"
         "12\t",
         12.0},
    };
    for (const auto& c : accepted) {
        const auto parsed = money.Parse(c.text, ValueType::Double, kUnitedStates);
        ASSERT_TRUE(parsed.Ok()) << "\"" << c.text << "\": " << parsed.error;
        EXPECT_EQ(*parsed.value, c.value) << "\"" << c.text << "\"";
        // The sign check requires "-0" to give a zero without its sign bit.
        EXPECT_EQ(std::signbit(*parsed.value), c.value < 0) << "\"" << c.text << "\"";
    }
}

TEST(NumericPicture, RefusesWhatIsNotANumberOfTheField) {
    const NumericPicture money("$###,###,###.##");
    // Nine whole digits and two decimals give the bounds ±999,999,999.99.
    const std::string range = "Enter a number from -999,999,999.99 to 999,999,999.99.";
    const struct {
        const char* text;
        // Each text breaks the form: a short or long thousands group, a stray sign or symbol,
        // unbalanced parentheses, a space that is not the US separator, or ten whole digits. Only
        // "1.234", well formed but with three decimals, gets the decimals message.
        std::string message;
    } refused[] = {
        {"1,23.5", range},
        {"12,34", range},
        {"1.2.3", range},
        {"abc", range},
        {"$", range},
        {"-", range},
        {"()", range},
        {"(-5)", range},
        {"--5", range},
        {"5-", range},
        {"$$5", range},
        {"1,234.50$$", range},
        {"(5", range},
        {"5)", range},
        {",5", range},
        {"1,,234", range},
        {"1,234,", range},
        {"1 234", range},
        {"1,000,000,000", range},
        {"-1,000,000,000", range},
        {"1.234", "Enter a number with at most 2 decimals."},
    };
    for (const auto& c : refused) {
        const auto parsed = money.Parse(c.text, ValueType::Double, kUnitedStates);
        // value_or(0) prints the wrongly accepted value when a case fails.
        EXPECT_FALSE(parsed.Ok()) << "\"" << c.text << "\" gave " << parsed.value.value_or(0);
        EXPECT_EQ(parsed.error, c.message) << "\"" << c.text << "\"";
    }
}

TEST(NumericPicture, TakesSeparatorsOnlyInTheirPlacesSoCountriesCannotBeConfused) {
    const NumericPicture money(MoneyMaskForCountry(49));
    // In Germany a point separates thousands: "1234.50" is not a number there.
    EXPECT_FALSE(money.Parse("1234.50", ValueType::Double, kGermany).Ok());
    // The German mask's range, written with German separators, shows seven whole digits.
    EXPECT_EQ(money.Parse("1234.50", ValueType::Double, kGermany).error,
              "Enter a number from -9.999.999,99 to 9.999.999,99.");
    EXPECT_EQ(*money.Parse("1.234,5", ValueType::Double, kGermany).value, 1234.5);
    EXPECT_EQ(*money.Parse("1234,5 €", ValueType::Double, kGermany).value, 1234.5);
    EXPECT_EQ(*money.Parse("€1.234,5", ValueType::Double, kGermany).value, 1234.5);
    // "1234.5" is refused as a partial too, since the four digits before the point are already too
    // many for a German thousands group.
    EXPECT_FALSE(money.AcceptsPartial("1234.5", ValueType::Double, kGermany));
    // A blank thousands separator may be typed as a no-break space too.
    const NumberConventions france = ConventionsForCountry(33);
    const NumericPicture french(MoneyMaskForCountry(33));
    // Both escaped byte sequences are taken in the French thousands position, with and without the
    // trailing symbol.
    EXPECT_EQ(*french
                   .Parse("1\xC2\xA0"
                          "234,5",
                          ValueType::Double, france)
                   .value,
              1234.5);
    EXPECT_EQ(*french
                   .Parse("1\xE2\x80\xAF"
                          "234,5 €",
                          ValueType::Double, france)
                   .value,
              1234.5);
}

TEST(NumericPicture, RefusesMoreDecimalsThanItShows) {
    const NumericPicture rate("##.####");
    // The decimals are counted without trailing zeros, so "7.12340" passes under four decimals
    // while "7.12345" does not. The message uses the singular "1 decimal" and "without decimals"
    // for zero.
    EXPECT_EQ(rate.Parse("7.12345", ValueType::Single, kUnitedStates).error,
              "Enter a number with at most 4 decimals.");
    EXPECT_EQ(*rate.Parse("7.12340", ValueType::Single, kUnitedStates).value, 7.1234);
    const NumericPicture spain(MoneyMaskForCountry(34));
    const NumberConventions spanish = ConventionsForCountry(34);
    EXPECT_EQ(spain.Parse("12,5", ValueType::Double, spanish).error,
              "Enter a number without decimals.");
    // Even a bare decimal mark with no digits is refused when the mask has no decimals.
    EXPECT_EQ(spain.Parse("12,", ValueType::Double, spanish).error,
              "Enter a number without decimals.");
    EXPECT_EQ(NumericPicture("#.#").Parse("0.25", ValueType::Double, kUnitedStates).error,
              "Enter a number with at most 1 decimal.");
}

TEST(NumericPicture, EnforcesTheRateCapacity) {
    const NumericPicture rate("##.####");
    // Two whole digits and four decimals cap the rate at ±99.9999. "123" is refused at once, since
    // no further keystroke can bring it into range.
    const auto parsed = rate.Parse("123.5", ValueType::Single, kUnitedStates);
    EXPECT_FALSE(parsed.Ok());
    EXPECT_EQ(parsed.error, "Enter a number from -99.9999 to 99.9999.");
    EXPECT_EQ(*rate.Parse("99.9999", ValueType::Single, kUnitedStates).value, 99.9999);
    EXPECT_EQ(*rate.Parse("-99.9999", ValueType::Single, kUnitedStates).value, -99.9999);
    EXPECT_FALSE(rate.AcceptsPartial("123", ValueType::Single, kUnitedStates));
}

// One type at its limits: lowest and highest must be accepted, while belowText and aboveText, each
// one past a limit, must be refused with message. The picture is wide enough that only the type
// decides.
struct TypeLimit {
    ValueType type;
    const char* picture;
    const char* lowest;    // accepted
    const char* highest;   // accepted
    const char* belowText; // refused
    const char* aboveText; // refused
    const char* message;
};

// Each type at its limits, through a picture wide enough not to be the limit.
const TypeLimit kTypeLimits[] = {
    {ValueType::Int16, "######", "-32768", "32767", "-32769", "32768",
     "Enter a whole number from -32768 to 32767."},
    {ValueType::Int32, "###,###,###,###", "-2,147,483,648", "2,147,483,647", "-2147483649",
     "2147483648", "Enter a whole number from -2,147,483,648 to 2,147,483,647."},
    {ValueType::UInt16, "######", "0", "65535", "-1", "65536",
     "Enter a whole number from 0 to 65535."},
    {ValueType::Byte, "####", "0", "255", "-1", "256", "Enter a whole number from 0 to 255."},
    {ValueType::Single, "########################################", // 40 digits
     "-340282346638528859811704183484516925440", "340282346638528859811704183484516925440",
     "-340282346638528859811704183484516925441", "340282346638528859811704183484516925441",
     "Enter a number from -340282346638528859811704183484516925440 to "
     "340282346638528859811704183484516925440."},
};

TEST(NumericPicture, HoldsEachTypeToItsRange) {
    for (const auto& c : kTypeLimits) {
        const NumericPicture picture(c.picture);
        for (const char* text : {c.lowest, c.highest}) {
            const auto parsed = picture.Parse(text, c.type, kUnitedStates);
            ASSERT_TRUE(parsed.Ok()) << c.picture << " \"" << text << "\": " << parsed.error;
            // A value at a limit must format back to exactly the text typed, including the Int32
            // separators.
            EXPECT_EQ(picture.Format(*parsed.value, kUnitedStates), text) << c.picture;
            EXPECT_TRUE(picture.AcceptsPartial(text, c.type, kUnitedStates)) << text;
        }
        for (const char* text : {c.belowText, c.aboveText}) {
            const auto parsed = picture.Parse(text, c.type, kUnitedStates);
            EXPECT_FALSE(parsed.Ok()) << c.picture << " \"" << text << "\"";
            EXPECT_EQ(parsed.error, c.message) << c.picture << " \"" << text << "\"";
            // Text beyond a type's limit is refused as a partial entry too, not only when
            // complete.
            EXPECT_FALSE(picture.AcceptsPartial(text, c.type, kUnitedStates)) << text;
        }
    }
}

TEST(NumericPicture, HoldsDoublesAndExtendedsToADoublesRange) {
    // 310 places exceed the 309 whole digits of DBL_MAX, so the type alone limits. A size of 309
    // also shows that no separators or decimals were added.
    const NumericPicture picture(std::string(310, '#'));
    const std::string largest = picture.Format(DBL_MAX, kUnitedStates);
    ASSERT_EQ(largest.size(), 309u);
    for (const ValueType type : {ValueType::Double, ValueType::Extended}) {
        EXPECT_EQ(*picture.Parse(largest, type, kUnitedStates).value, DBL_MAX);
        EXPECT_EQ(*picture.Parse("-" + largest, type, kUnitedStates).value, -DBL_MAX);
        // 2 followed by 308 zeros is 2e308, above DBL_MAX, which is about 1.8e308. Extended is
        // held to the same bound.
        const std::string tooLarge = "2" + std::string(308, '0');
        EXPECT_FALSE(picture.Parse(tooLarge, type, kUnitedStates).Ok());
        EXPECT_FALSE(picture.AcceptsPartial(tooLarge, type, kUnitedStates));
    }
}

// The range joins picture and type. Under "999,999" Int16 caps the top at 32,767, and the unsigned
// places make the bottom 0. "iii" caps at 999, and "####" is signed and fits inside Int16. Byte
// stays at 0 to 255 even though "###" has a sign. Separators appear in the message only when the
// picture has them.
TEST(NumericPicture, GivesTheRangeOfTypeAndPictureTogether) {
    const struct {
        const char* picture;
        ValueType type;
        const char* message;
    } cases[] = {
        {"999,999", ValueType::Int16, "Enter a whole number from 0 to 32,767."},
        {"ii,iii", ValueType::Int16, "Enter a whole number from 0 to 32,767."},
        {"iii", ValueType::Int16, "Enter a whole number from 0 to 999."},
        {"####", ValueType::Int16, "Enter a whole number from -9999 to 9999."},
        {"ii,iii,iii", ValueType::Int32, "Enter a whole number from 0 to 99,999,999."},
        {"##.##", ValueType::Single, "Enter a number from -99.99 to 99.99."},
        {"##.####", ValueType::Double, "Enter a number from -99.9999 to 99.9999."},
        {"$###,###,###.##", ValueType::Double,
         "Enter a number from -999,999,999.99 to 999,999,999.99."},
        {"###", ValueType::Byte, "Enter a whole number from 0 to 255."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumericPicture(c.picture).RangeMessage(c.type, kUnitedStates), c.message)
            << c.picture;
    }
    // The same range is worded with the German separators.
    EXPECT_EQ(NumericPicture("#,###,###.##CCC").RangeMessage(ValueType::Double, kGermany),
              "Enter a number from -9.999.999,99 to 9.999.999,99.");
}

TEST(NumericPicture, RefusesNegativesWherePictureOrTypeHasNoSign) {
    // "999,999" has no sign: "-5" and the first "-" or "(" are refused, yet "-0" passes as zero.
    // The signed "#####" still refuses "-" for UInt16, since that type has no sign.
    const NumericPicture count("999,999");
    EXPECT_EQ(count.Parse("-5", ValueType::Int16, kUnitedStates).error,
              "Enter a whole number from 0 to 32,767.");
    EXPECT_FALSE(count.AcceptsPartial("-", ValueType::Int16, kUnitedStates));
    EXPECT_FALSE(count.AcceptsPartial("(", ValueType::Int16, kUnitedStates));
    EXPECT_TRUE(count.Parse("-0", ValueType::Int16, kUnitedStates).Ok());
    const NumericPicture signedCount("#####");
    EXPECT_FALSE(signedCount.AcceptsPartial("-", ValueType::UInt16, kUnitedStates));
    EXPECT_TRUE(signedCount.AcceptsPartial("-", ValueType::Int16, kUnitedStates));
}

TEST(NumericPicture, RefusesDecimalsInWholeNumbers) {
    // A whole-number type answers a decimal point, even one with no digits after it, with the
    // range message, not the decimals message.
    const NumericPicture count("999,999");
    EXPECT_EQ(count.Parse("12.5", ValueType::Int16, kUnitedStates).error,
              "Enter a whole number from 0 to 32,767.");
    EXPECT_EQ(count.Parse("12.", ValueType::Int16, kUnitedStates).error,
              "Enter a whole number from 0 to 32,767.");
    EXPECT_FALSE(count.AcceptsPartial("12.", ValueType::Int16, kUnitedStates));
}

TEST(NumericPicture, AcceptsEveryKeystrokeOnTheWayToAValue) {
    const NumericPicture money("$###,###,###.##");
    const NumericPicture rate("##.####");
    const NumericPicture count("999,999");
    const struct {
        // The rows hold references to the pictures and conventions above, so the table lives only
        // within this test.
        const NumericPicture& picture;
        ValueType type;
        const NumberConventions& conventions;
        const char* text;
        bool accepted;
    } cases[] = {
        {money, ValueType::Double, kUnitedStates, "", true},
        {money, ValueType::Double, kUnitedStates, "-", true},
        {money, ValueType::Double, kUnitedStates, "(", true},
        {money, ValueType::Double, kUnitedStates, "($", true},
        {money, ValueType::Double, kUnitedStates, "($1,2", true},
        {money, ValueType::Double, kUnitedStates, "($1,234.5)", true},
        {money, ValueType::Double, kUnitedStates, "$", true},
        {money, ValueType::Double, kUnitedStates, "1,", true},
        {money, ValueType::Double, kUnitedStates, "1,2", true},
        {money, ValueType::Double, kUnitedStates, "1,234", true},
        {money, ValueType::Double, kUnitedStates, "1,2345", false},
        {money, ValueType::Double, kUnitedStates, "1,23.", false},
        {money, ValueType::Double, kUnitedStates, "1,234.", true},
        {money, ValueType::Double, kUnitedStates, "1,234.5", true},
        {money, ValueType::Double, kUnitedStates, "1,234.56", true},
        {money, ValueType::Double, kUnitedStates, "1,234.567", false},
        {money, ValueType::Double, kUnitedStates, "999999999", true},
        {money, ValueType::Double, kUnitedStates, "9999999999", false},
        {money, ValueType::Double, kUnitedStates, "abc", false},
        {money, ValueType::Double, kUnitedStates, "1.2.", false},
        {money, ValueType::Double, kUnitedStates, "--", false},
        {money, ValueType::Double, kUnitedStates, "(-", false},
        {money, ValueType::Double, kUnitedStates, "5$", true},
        {money, ValueType::Double, kUnitedStates, "5$$", false},
        {money, ValueType::Double, kGermany, "1.234,5", true},
        {money, ValueType::Double, kGermany, "1.23", true},
        {money, ValueType::Double, kGermany, "1,5 €", true},
        {rate, ValueType::Single, kUnitedStates, "12.3456", true},
        {rate, ValueType::Single, kUnitedStates, "12.34567", false},
        {rate, ValueType::Single, kUnitedStates, "-9", true},
        {rate, ValueType::Single, kUnitedStates, "100", false},
        {count, ValueType::Int16, kUnitedStates, "32767", true},
        {count, ValueType::Int16, kUnitedStates, "32768", false},
        {count, ValueType::Int16, kUnitedStates, "32,76", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.picture.AcceptsPartial(c.text, c.type, c.conventions), c.accepted)
            << c.picture.Text() << " \"" << c.text << "\"";
    }
    // Typing the currency symbol letter by letter.
    const NumberConventions denmark = ConventionsForCountry(45);
    const NumericPicture danish(MoneyMaskForCountry(45));
    for (const char* text : {"k", "kr", "kr.", "kr. 1", "1 k", "1 kr", "1 kr."}) {
        EXPECT_TRUE(danish.AcceptsPartial(text, ValueType::Double, denmark)) << text;
    }
    EXPECT_FALSE(danish.AcceptsPartial("x", ValueType::Double, denmark));
}

TEST(NumericPicture, RefusesPicturesItCannotUse) {
    // Refused pictures include those with no digit places, misplaced or repeated separators,
    // currency places on both sides or mixed, a date picture and other characters.
    for (const char* picture : {"", "$", "cc", "mm/dd/yyyy", "##.##.##", ",###", "###.#,#", "c###C",
                                "$###c", "999-999-9999", "#a#"}) {
        EXPECT_THROW(NumericPicture{picture}, EBadPicture) << picture;
    }
    // CheckSuits refuses decimal places for a whole-number type and any numeric picture for Date.
    // A trailing point with no decimal places suits Int32.
    EXPECT_THROW(NumericPicture("##.##").CheckSuits(ValueType::Int16), EBadPicture);
    EXPECT_THROW(NumericPicture("##").CheckSuits(ValueType::Date), EBadPicture);
    EXPECT_NO_THROW(NumericPicture("###,###,###.").CheckSuits(ValueType::Int32));
}

TEST(NumericPicture, KnowsItsShape) {
    // The German picture holds seven # whole places and two decimals, and the trailing CCC puts
    // the currency Right. A leading $ gives Local and a leading c gives Left. The 9 places of
    // "999,999" allow no sign.
    const NumericPicture germany("#,###,###.##CCC");
    EXPECT_EQ(germany.WholeDigits(), 7);
    EXPECT_EQ(germany.Decimals(), 2);
    EXPECT_TRUE(germany.AllowsSign());
    EXPECT_EQ(germany.Currency(), NumericPicture::CurrencyPlace::Right);
    EXPECT_EQ(NumericPicture("$###").Currency(), NumericPicture::CurrencyPlace::Local);
    EXPECT_EQ(NumericPicture("c###").Currency(), NumericPicture::CurrencyPlace::Left);
    EXPECT_FALSE(NumericPicture("999,999").AllowsSign());
}

} // namespace
} // namespace quarvex::masks
