/*
 * Drives SampleBuffer through the CalcBuffer machinery, using the fixture's store, clipboard and
 * printer. Input fields are saved under their prompt text in the calculator's key. Options are
 * saved under those prompts, or under flag names, prefixed with Default. Loading checks each
 * stored value against its field's type, range and mask. A value that does not fit leaves the
 * field as it was and is recorded, with its name and reason, in IgnoredStoredValues. Reports pile
 * up across LoadLast, LoadOptions and UseGlobalDefaults until InitData clears them, and opening
 * values, copying and printing follow the options and the calculator's row table.
 */
#include "framework/buffer/SampleCalculator.h"
#include "framework/settings/TbufGlobals.h"
#include "framework/store/RegIni.h"
#include "support/BufferFixture.h"

#include <gtest/gtest.h>

namespace quarvex::framework {
namespace {

using testing::BufferFixture;
using testing::SampleBuffer;

// StoreKey() equals this key; the global settings sit one level up, at its parent key.
constexpr const char* kKey = "Software\\Kelvarn Software\\Quarvex!\\Sample Calculator";

struct CalcBufferTest : ::testing::Test {
    BufferFixture fixture;
    // Built from the fixture's context, so its store, clipboard and print calls reach the
    // fixture's objects.
    SampleBuffer buffer{fixture.context};

    // Writes one failing value of each kind under the last-entry names, plus a rate whose name
    // differs only in letter case, which still loads.
    void StoreValuesThatDoNotFit() {
        fixture.store.SetCurSubKey(kKey);
        fixture.store.WriteInteger("Payme&nt Period?:", 42);   // outside the list
        fixture.store.WriteInteger("Count? (#):", 40000);      // beyond 16 bits
        fixture.store.WriteText("&Amount?:", "lots");          // a text for a number
        fixture.store.WriteInteger("&Start Date?:", 99999999); // outside the calendar
        fixture.store.WriteReal("annual &RATE? (%):", 6.5);    // names match in any case
    }
};

// Amount is changed first, so the 100 read back shows that InitData restored the initial value
// from the field table.
TEST_F(CalcBufferTest, InitDataGivesPromptsAndPublishersValues) {
    buffer.Data().Set(SampleBuffer::Amount, 5.0);
    buffer.InitData();
    EXPECT_EQ(buffer.Data().Get<double>(SampleBuffer::Amount), 100.0);
    EXPECT_EQ(buffer.Data().Get<std::int16_t>(SampleBuffer::Count), 3);
    EXPECT_EQ(buffer.Data().Get<Choice>(SampleBuffer::Period).index, 5);
    EXPECT_EQ(buffer.Data().Prompt(SampleBuffer::Amount), "&Amount?:");
    EXPECT_EQ(buffer.StoreKey(), kKey);
}

// Single and double fields are stored as reals; the int16, the choice index and the date's day
// number as integers; and text as text. The result field Total is left out.
TEST_F(CalcBufferTest, LastCalculationIsStoredUnderThePromptsInItsKinds) {
    buffer.Data().Set(SampleBuffer::Amount, 1234.5);
    buffer.Data().Set(SampleBuffer::Count, std::int16_t{12345});
    buffer.Data().Set(SampleBuffer::Rate, 7.125f);
    buffer.Data().Set(SampleBuffer::Period, Choice{1});
    buffer.Data().Set(SampleBuffer::Start, Date{150000});
    buffer.Data().Set(SampleBuffer::Note, std::string("café \"x\""));
    buffer.Data().Set(SampleBuffer::Total, 99.0);
    buffer.SaveLast();

    RegIni reopened = fixture.Reopen();
    reopened.SetCurSubKey(kKey);
    const std::pair<const char*, RegValueKind> kinds[] = {
        {"&Amount?:", RegValueKind::Real},          {"Count? (#):", RegValueKind::Integer},
        {"Annual &Rate? (%):", RegValueKind::Real}, {"Payme&nt Period?:", RegValueKind::Integer},
        {"&Start Date?:", RegValueKind::Integer},   {"&Note:", RegValueKind::Text},
    };
    for (const auto& [name, kind] : kinds) {
        EXPECT_EQ(reopened.ValueKind(name), kind) << name;
    }
    EXPECT_FALSE(reopened.ValueExists("Total:")) << "results are not stored";
    // 7.125 is exact in a float, so the real read back equals it with no rounding.
    EXPECT_EQ(reopened.ReadReal("Annual &Rate? (%):", 0), 7.125);

    SampleBuffer other(fixture.context);
    // A fresh buffer shows that LoadLast restores each field in its own type, including the
    // quoted, accented note.
    other.LoadLast();
    EXPECT_EQ(other.Data().Get<double>(SampleBuffer::Amount), 1234.5);
    EXPECT_EQ(other.Data().Get<std::int16_t>(SampleBuffer::Count), 12345);
    EXPECT_EQ(other.Data().Get<float>(SampleBuffer::Rate), 7.125f);
    EXPECT_EQ(other.Data().Get<Choice>(SampleBuffer::Period).index, 1);
    EXPECT_EQ(other.Data().Get<Date>(SampleBuffer::Start).day, 150000);
    EXPECT_EQ(other.Data().Get<std::string>(SampleBuffer::Note), "café \"x\"");
}

// Each refused value leaves the field as construction set it: choice 5, count 3, amount 100 and an
// empty date with day -1. The rate name written in other letter case is still matched and gives
// 6.5.
TEST_F(CalcBufferTest, StoredValuesThatDoNotFitLeaveTheFieldAsItWas) {
    StoreValuesThatDoNotFit();
    buffer.LoadLast();
    EXPECT_EQ(buffer.Data().Get<Choice>(SampleBuffer::Period).index, 5);
    EXPECT_EQ(buffer.Data().Get<std::int16_t>(SampleBuffer::Count), 3);
    EXPECT_EQ(buffer.Data().Get<double>(SampleBuffer::Amount), 100.0);
    EXPECT_EQ(buffer.Data().Get<Date>(SampleBuffer::Start).day, -1);
    EXPECT_EQ(buffer.Data().Get<float>(SampleBuffer::Rate), 6.5f);
}

// Reports come in field-table order for LoadLast, then for the options, each under the stored name
// as written.
TEST_F(CalcBufferTest, StoredValuesLeftAsideAreReportedWithTheReason) {
    StoreValuesThatDoNotFit(); // the rate fits: it is not reported
    fixture.store.WriteText("DefaultAnnual &Rate? (%):", "six");
    buffer.LoadLast();
    buffer.LoadOptions();
    std::vector<std::pair<std::string, std::string>> reported;
    for (const IgnoredStoredValue& ignored : buffer.IgnoredStoredValues()) {
        reported.emplace_back(ignored.name, ignored.reason);
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"&Amount?:", "the text \"lots\" is not a finite number"},
        {"Count? (#):", "40000 is not a whole number from -32768 to 32767"},
        {"Payme&nt Period?:", "42 is not an index of its list, from 0 to 9"},
        {"&Start Date?:", "99999999 is not a day of the calendar"},
        {"DefaultAnnual &Rate? (%):", "the text \"six\" is not a number within the range of a "
                                      "single-precision real"},
    };
    EXPECT_EQ(reported, expected);
    // A new start forgets them.
    buffer.InitData();
    EXPECT_TRUE(buffer.IgnoredStoredValues().empty());
}

// A stored value of the field's type that its window could not show (a loan of 5e12 where
// the mask holds 999,999,999.99) is left aside and reported, from the last entry, the local
// defaults and the global settings alike; one at the very edge is taken, a single's edge as the
// single it is.
TEST_F(CalcBufferTest, StoredValuesBeyondTheFieldsMaskAreLeftAsideAndReported) {
    // All four values go to the calculator's key: three under last-entry names and one under the
    // local default rate name.
    fixture.store.SetCurSubKey(kKey);
    fixture.store.WriteReal("&Amount?:", 5e12);
    fixture.store.WriteReal("Annual &Rate? (%):", 150);
    fixture.store.WriteInteger("Count? (#):", -99999);
    fixture.store.WriteReal("DefaultAnnual &Rate? (%):", -1e308);
    buffer.LoadLast();
    buffer.LoadOptions();
    // Amount and count keep their constructed values and the rate keeps 0. The count fails the
    // int16 check before any mask check, so its reason names the whole-number range.
    EXPECT_EQ(buffer.Data().Get<double>(SampleBuffer::Amount), 100.0);
    EXPECT_EQ(buffer.Data().Get<float>(SampleBuffer::Rate), 0.0f);
    EXPECT_EQ(buffer.Data().Get<std::int16_t>(SampleBuffer::Count), 3);
    // localDefaults[1] is the rate, the second entry of the local default table.
    EXPECT_EQ(std::get<float>(buffer.Options().localDefaults[1]), 0.0f);

    fixture.store.SetCurSubKey("Software\\Kelvarn Software\\Quarvex!");
    fixture.store.WriteReal("Annual &Rate? (%):", 100);
    // Global settings are read from the parent key; 100 exceeds the rate mask's 99.9999, so the
    // rate stays 0 and a fifth report is added.
    buffer.UseGlobalDefaults();
    EXPECT_EQ(buffer.Data().Get<float>(SampleBuffer::Rate), 0.0f);

    std::vector<std::pair<std::string, std::string>> reported;
    for (const IgnoredStoredValue& ignored : buffer.IgnoredStoredValues()) {
        reported.emplace_back(ignored.name, ignored.reason);
    }
    // The mask $###,###,###.## allows nine integer digits and two decimals, hence ±999,999,999.99;
    // ##.#### gives ±99.9999.
    const std::string money = " is out of range: Enter a number from -999,999,999.99 to "
                              "999,999,999.99.";
    const std::string rate = " is out of range: Enter a number from -99.9999 to 99.9999.";
    // Reports keep call order: LoadLast's three in field order, then LoadOptions' default rate,
    // then UseGlobalDefaults' rate.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"&Amount?:", "5e+12" + money},
        {"Count? (#):", "-99999 is not a whole number from -32768 to 32767"},
        {"Annual &Rate? (%):", "150" + rate},
        {"DefaultAnnual &Rate? (%):", "-1e+308 is not a number within the range of a "
                                      "single-precision real"},
        {"Annual &Rate? (%):", "100" + rate},
    };
    EXPECT_EQ(reported, expected);

    // The edges themselves are the field's: taken without a word.
    fixture.store.SetCurSubKey(kKey);
    fixture.store.WriteReal("&Amount?:", -999999999.99);
    fixture.store.WriteFloat("Annual &Rate? (%):", 99.9999f);
    fixture.store.WriteInteger("Count? (#):", 32767);
    // As a real, -99.9999 is read into the nearest float, which is what the last check compares
    // with.
    fixture.store.WriteReal("DefaultAnnual &Rate? (%):", -99.9999);
    // InitData clears the earlier reports, so the loop below sees only those from these loads.
    buffer.InitData();
    buffer.LoadLast();
    buffer.LoadOptions();
    for (const IgnoredStoredValue& ignored : buffer.IgnoredStoredValues()) {
        ADD_FAILURE() << ignored.name << ": " << ignored.reason;
    }
    EXPECT_EQ(buffer.Data().Get<double>(SampleBuffer::Amount), -999999999.99);
    EXPECT_EQ(buffer.Data().Get<float>(SampleBuffer::Rate), 99.9999f);
    EXPECT_EQ(buffer.Data().Get<std::int16_t>(SampleBuffer::Count), 32767);
    EXPECT_EQ(std::get<float>(buffer.Options().localDefaults[1]), -99.9999f);
}

// Local defaults are stored under Default plus the prompt, in the field's kind, and each flag as
// an integer 0 or 1 under Default plus its name.
TEST_F(CalcBufferTest, OptionsAreStoredUnderDefaultAndTheFlagNames) {
    buffer.Options().localDefaults[0] = Choice{7};
    buffer.Options().localDefaults[1] = 8.25f;
    buffer.Options().flags = OptionFlags{.local = true,
                                         .global = false,
                                         .publisher = false,
                                         .lastCalculation = false,
                                         .defaults = true};
    buffer.SaveOptions();

    RegIni reopened = fixture.Reopen();
    reopened.SetCurSubKey(kKey);
    EXPECT_EQ(reopened.ReadInteger("DefaultPayme&nt Period?:", -1), 7);
    EXPECT_EQ(reopened.ReadReal("DefaultAnnual &Rate? (%):", -1), 8.25);
    const std::pair<const char*, int> flags[] = {{"DefaultLast entered calculation", 0},
                                                 {"DefaultDefaults", 1},
                                                 {"DefaultLocal", 1},
                                                 {"DefaultGlobal", 0},
                                                 {"DefaultPublisher's", 0}};
    for (const auto& [name, value] : flags) {
        EXPECT_EQ(reopened.ValueKind(name), RegValueKind::Integer) << name;
        EXPECT_EQ(reopened.ReadInteger(name, -1), value) << name;
    }

    SampleBuffer other(fixture.context);
    other.LoadOptions();
    // Reading the options into a fresh buffer must give back equal defaults and flags.
    EXPECT_EQ(other.Options(), buffer.Options());
}

// The flags form two groups in which one choice is kept: last entry or defaults, and local, global
// or publisher's. When several are set by hand, last entry wins over defaults and local wins over
// global.
TEST_F(CalcBufferTest, FlagsEditedByHandStillMakeOneChoiceEach) {
    fixture.store.SetCurSubKey(kKey);
    fixture.store.WriteInteger("DefaultLast entered calculation", 1);
    fixture.store.WriteInteger("DefaultDefaults", 1);
    fixture.store.WriteInteger("DefaultLocal", 1);
    fixture.store.WriteInteger("DefaultGlobal", 1);
    buffer.LoadOptions();
    const OptionFlags& flags = buffer.Options().flags;
    EXPECT_TRUE(flags.lastCalculation);
    EXPECT_FALSE(flags.defaults);
    EXPECT_TRUE(flags.local);
    EXPECT_FALSE(flags.global);
    EXPECT_FALSE(flags.publisher);
}

TEST_F(CalcBufferTest, LocalAndGlobalDefaultsFillTheirFields) {
    // UseLocalDefaults copies each local default into the field its table entry names: the choice
    // into Period and the float into Rate.
    buffer.Options().localDefaults = {Choice{2}, 4.5f};
    buffer.UseLocalDefaults();
    EXPECT_EQ(buffer.Data().Get<Choice>(SampleBuffer::Period).index, 2);
    EXPECT_EQ(buffer.Data().Get<float>(SampleBuffer::Rate), 4.5f);

    TbufGlobals settings;
    settings.SetPublisherValues();
    settings.SetValue(GlobalSetting::AnnualRate, 7.5f);
    settings.SetValue(GlobalSetting::PaymentPeriod, std::int32_t{7});
    // The settings are saved to the fixture's store, from which UseGlobalDefaults reads the two
    // settings that the global table maps to Rate and Period.
    settings.SaveToRegistry(fixture.store);
    buffer.UseGlobalDefaults();
    EXPECT_EQ(buffer.Data().Get<float>(SampleBuffer::Rate), 7.5f);
    EXPECT_EQ(buffer.Data().Get<Choice>(SampleBuffer::Period).index, 7);
}

TEST_F(CalcBufferTest, OpeningValuesFollowTheOptions) {
    buffer.Data().Set(SampleBuffer::Amount, 555.0);
    buffer.SaveLast();
    buffer.InitData();
    buffer.Options().localDefaults = {Choice{9}, 3.0f};

    // Value-initialised flags make UseOpeningValues load the last entry, restoring the 555 saved
    // above.
    buffer.Options().flags = OptionFlags{};
    buffer.UseOpeningValues();
    EXPECT_EQ(buffer.Data().Get<double>(SampleBuffer::Amount), 555.0) << "last entered";

    buffer.InitData();
    buffer.Options().flags = OptionFlags{.local = true,
                                         .global = false,
                                         .publisher = false,
                                         .lastCalculation = false,
                                         .defaults = true};
    // With defaults and local set, the last entry is not read, so Amount keeps InitData's 100 and
    // Period takes the local 9.
    buffer.UseOpeningValues();
    EXPECT_EQ(buffer.Data().Get<double>(SampleBuffer::Amount), 100.0);
    EXPECT_EQ(buffer.Data().Get<Choice>(SampleBuffer::Period).index, 9) << "local";

    buffer.InitData();
    buffer.Options().flags.local = false;
    buffer.Options().flags.publisher = true;
    buffer.UseOpeningValues();
    // With publisher's chosen, Period gets the field table's initial Choice{5} rather than the
    // local 9.
    EXPECT_EQ(buffer.Data().Get<Choice>(SampleBuffer::Period).index, 5) << "publisher's";
}

TEST_F(CalcBufferTest, CopyAndPrintRowsComeFromTheTable) {
    buffer.SetTitle("Sample Calculator 1");
    buffer.Data().Set(SampleBuffer::Amount, 1234.5);
    buffer.Data().Set(SampleBuffer::Rate, 7.125f);
    buffer.Data().Set(SampleBuffer::Start, Date{dates::DMYToDayNumber(4, 7, 2021)});
    buffer.Calculate();
    // Copy rows print each prompt without its ampersand, padded to 24, then the value
    // right-aligned in 16 with two decimals, so the rate 7.125 shows as 7.13. The result row uses
    // its own label, and Calculate gives 1234.5 × 3 = 3703.5.
    EXPECT_EQ(buffer.CopyText(), "Sample Calculator 1\r\n\r\n"
                                 "Amount?:                        $1,234.50\r\n"
                                 "Count? (#):                             3\r\n"
                                 "Annual Rate? (%):                    7.13\r\n"
                                 "Payment Period?:                  Monthly\r\n"
                                 "Start Date?:                   07/04/2021\r\n"
                                 "Grand Total:                    $3,703.50\r\n");
    // Print rows are tab-separated and show the rate with four decimals; the note has no row, so
    // there are six.
    const auto rows = buffer.PrintRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[2], "\tAnnual Rate? (%):       \t          7.1250");
    EXPECT_EQ(rows[3], "\tPayment Period?:        \tMonthly");

    buffer.CopyToClipboard();
    EXPECT_EQ(fixture.clipboard.Last(), buffer.CopyText());
    // Printing reaches the fixture's printer, which records the title and each printed line.
    EXPECT_TRUE(buffer.Print());
    EXPECT_EQ(fixture.printing.titles.back(), "Sample Calculator 1");
    EXPECT_EQ(fixture.printing.canvas.printed.back().text, rows.back());
}

TEST_F(CalcBufferTest, RecordsRefuseValuesOfAnotherType) {
    // Count holds an int16, so a double is refused rather than converted.
    EXPECT_THROW(buffer.Data().SetValue(SampleBuffer::Count, FieldValue(2.5)),
                 std::invalid_argument);
}

} // namespace
} // namespace quarvex::framework
