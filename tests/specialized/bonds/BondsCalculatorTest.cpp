/*
 * Drives the bond calculator buffer through its data record, options and stored values, with the
 * figures of the engine tests as expected results. The fixture builds a buffer on a context whose
 * today is 15 March 2021, calls InitData and gives it a title before each test. Tests set fields
 * on the record, call Calculate, then read the record, SolvedField, CopyText or PrintRows. Options
 * and last entries are saved to the fixture's store and read back, either through the fixture's
 * Reopen or by a second buffer built on the same context.
 */
#include "framework/settings/TbufGlobals.h"
#include "specialized/bonds/BondErrors.h"
#include "specialized/bonds/calculator/TcbBonds.h"
#include "support/BufferFixture.h"

#include <gtest/gtest.h>

namespace quarvex::engines {
namespace {

using framework::Choice;
using framework::Date;
using B = TcbBonds;

// Takes year, month, day and hands them to DMYToDayNumber in its day-first order, so the dates
// below read the way the expected figures are written.
dates::DayNumber Day(int year, int month, int day) {
    return dates::DMYToDayNumber(day, month, year);
}

// A fresh fixture and buffer for each test, so no option, store entry or solved field carries from
// one test to the next.
struct BondsCalculatorTest : ::testing::Test {
    testing::BufferFixture fixture; // today is 15 March 2021
    // Declared after the fixture because it is built from fixture.context, and members are
    // constructed in declaration order.
    TcbBonds buffer{fixture.context};

    BondsCalculatorTest() {
        // InitData fills the opening values that PublishersValuesAndInitialOptions checks; the
        // title set next is the first line CopyText writes.
        buffer.InitData();
        buffer.SetTitle("Bond Calculator 1");
    }

    // 6 % semiannual, 30/360, maturing 15 July 2030, settled 20 January 2025, not callable.
    void EnterJulyBond(double price, long double yield) {
        // Setting the call date to the settlement date makes the bond not callable. Whichever of
        // price and yield is passed as 0 is the unknown, so EnterJulyBond(0, 5.5) asks for the
        // price.
        framework::DataRecord& data = buffer.Data();
        data.Set(B::Price, price);
        data.Set(B::YieldToMaturity, yield);
        data.Set(B::CouponRate, 6.0f);
        data.Set(B::Settlement, Date{Day(2025, 1, 20)});
        data.Set(B::CallDate, Date{Day(2025, 1, 20)});
        data.Set(B::Maturity, Date{Day(2030, 7, 15)});
    }
};

TEST_F(BondsCalculatorTest, PublishersValuesAndInitialOptions) {
    const framework::DataRecord& data = buffer.Data();
    // Price and yield both open at zero, and SolvedField is -1 until something has been solved.
    EXPECT_EQ(data.Get<double>(B::Price), 0);
    EXPECT_EQ(data.Get<long double>(B::YieldToMaturity), 0);
    EXPECT_EQ(data.Get<float>(B::CouponRate), 5.0f);
    // Settled the three days to settlement after today, maturing a day later; no call date.
    EXPECT_EQ(data.Get<Date>(B::Settlement).day, Day(2021, 3, 18));
    EXPECT_EQ(data.Get<Date>(B::CallDate).day, dates::kNoDate);
    EXPECT_EQ(data.Get<Date>(B::Maturity).day, Day(2021, 3, 19));
    EXPECT_EQ(data.Get<double>(B::CallPrice), 100);
    EXPECT_EQ(data.Get<Choice>(B::CouponFrequency).index, 0);
    EXPECT_EQ(data.Get<Choice>(B::DayBasis).index, 0);
    const auto& locals = buffer.Options().localDefaults;
    EXPECT_EQ(locals[B::DefaultCouponRate], framework::FieldValue(5.0f)) << "within ##.####";
    EXPECT_EQ(locals[B::ParValue], framework::FieldValue(100.0));
    EXPECT_EQ(locals[B::DaysToSettlement], framework::FieldValue(std::int16_t{3}));
    EXPECT_EQ(buffer.SolvedField(), -1);
}

TEST_F(BondsCalculatorTest, OptionsAreStoredUnderDefaultAndTheirPrompts) {
    auto& locals = buffer.Options().localDefaults;
    locals[B::DefaultCouponRate] = 7.5f;
    locals[B::ParValue] = 1000.0;
    locals[B::DaysToSettlement] = std::int16_t{5};
    buffer.SaveOptions();
    framework::RegIni stored = fixture.Reopen();
    stored.SetCurSubKey(buffer.StoreKey());
    // Each option is stored under its prompt prefixed with "Default", not under a field name.
    EXPECT_EQ(stored.ReadReal("Default&Coupon Rate?(%):", 0), 7.5);
    EXPECT_EQ(stored.ReadReal("DefaultPar &Value?:", 0), 1000);
    EXPECT_EQ(stored.ReadInteger("DefaultDays to Settlement?:", 0), 5);
    EXPECT_EQ(buffer.StoreKey(), "Software\\Kelvarn Software\\Quarvex!\\Bond Calculator");
}

TEST_F(BondsCalculatorTest, LocalDefaultsDateTheBondFromToday) {
    auto& locals = buffer.Options().localDefaults;
    locals[B::DefaultCouponRate] = 7.5f;
    locals[B::DefaultCouponFrequency] = Choice{1};
    locals[B::DefaultDayBasis] = Choice{1};
    locals[B::DaysToSettlement] = std::int16_t{5};
    // This maturity is overwritten: UseLocalDefaults dates the bond from today, so 15 March plus 5
    // days settles on 20 March and matures on 21 March.
    buffer.Data().Set(B::Maturity, Date{Day(2030, 7, 15)});
    buffer.UseLocalDefaults();
    const framework::DataRecord& data = buffer.Data();
    EXPECT_EQ(data.Get<float>(B::CouponRate), 7.5f);
    EXPECT_EQ(data.Get<Choice>(B::CouponFrequency).index, 1);
    EXPECT_EQ(data.Get<Choice>(B::DayBasis).index, 1);
    EXPECT_EQ(data.Get<Date>(B::Settlement).day, Day(2021, 3, 20));
    EXPECT_EQ(data.Get<Date>(B::CallDate).day, dates::kNoDate);
    EXPECT_EQ(data.Get<Date>(B::Maturity).day, Day(2021, 3, 21));
}

TEST_F(BondsCalculatorTest, BondTypedWithoutACallIsCalculatedQuietly) {
    // The opening values, settled 18 March 2021, with a maturity and a price typed over them
    // and the call date left as it opened: no call, so no yield to call and no message, at a
    // discount or a premium. (A call date the day after settlement made every such
    // calculation search for a yield over one day, and fail.)
    framework::DataRecord& data = buffer.Data();
    data.Set(B::CouponRate, 6.0f);
    data.Set(B::Maturity, Date{Day(2026, 7, 15)});
    for (const double price : {95.5, 104.25}) {
        data.Set(B::Price, price);
        data.Set(B::YieldToMaturity, 0.0L);
        buffer.Calculate();
        EXPECT_EQ(data.Get<long double>(B::YieldToCall), 0);
        EXPECT_GT(data.Get<long double>(B::YieldToMaturity), 0);
    }
    EXPECT_TRUE(fixture.messages.shown.empty()) << fixture.messages.Texts().front();
    // The copied results show the call date as it is: empty (the label padded to 24, a
    // space, an empty value 21 wide).
    const std::string copied = buffer.CopyText();
    // "Call Date?:" is 11 characters, so padding the label to 24 takes 13 spaces; then one
    // separating space and 21 spaces for the empty value.
    const std::string emptyDate = "Call Date?:" + std::string(13 + 1 + 21, ' ') + "\r\n";
    EXPECT_NE(copied.find(emptyDate), std::string::npos) << copied;
}

TEST_F(BondsCalculatorTest, OpeningOnThePublishersValuesTakesTheStoredDaysToSettlement) {
    buffer.Options().localDefaults[B::DaysToSettlement] = std::int16_t{10};
    // Only the publisher values and defaults are chosen, yet the settlement below is 15 March plus
    // the stored 10 days, 25 March, not plus the publisher's 3.
    buffer.Options().flags = {.local = false,
                              .global = false,
                              .publisher = true,
                              .lastCalculation = false,
                              .defaults = true};
    buffer.SaveOptions();
    // The order matters: the options have to be loaded before UseOpeningValues reads the days to
    // settlement from them.
    TcbBonds opened(fixture.context);
    opened.InitData();
    opened.InitOptions();
    opened.LoadOptions();
    opened.UseOpeningValues();
    EXPECT_EQ(opened.Data().Get<Date>(B::Settlement).day, Day(2021, 3, 25));
}

TEST_F(BondsCalculatorTest, GlobalCompoundingIsAnnualOnlyWhenAnnual) {
    struct Case {
        std::int32_t compounding; // of the twelve global choices
        int expected;             // Semiannually, Annually
    };
    // Of the global compounding choices tried, only 10 is expected to give Annually (index 1); 9,
    // 6, 0 and 11 all give Semiannually (index 0).
    for (const Case& c : {Case{10, 1}, Case{9, 0}, Case{6, 0}, Case{0, 0}, Case{11, 0}}) {
        framework::TbufGlobals settings;
        settings.SetPublisherValues();
        settings.SetValue(framework::GlobalSetting::CompoundingPeriod, c.compounding);
        settings.SetValue(framework::GlobalSetting::DaysPerYear, std::int32_t{1});
        settings.SetValue(framework::GlobalSetting::AnnualRate, 8.25f);
        // Each case writes the globals to the fixture's store first, because UseGlobalDefaults is
        // expected to pick up what was just saved there.
        settings.SaveToRegistry(fixture.store);
        buffer.UseGlobalDefaults();
        EXPECT_EQ(buffer.Data().Get<Choice>(B::CouponFrequency).index, c.expected) << c.compounding;
        EXPECT_EQ(buffer.Data().Get<Choice>(B::DayBasis).index, 1);
        EXPECT_EQ(buffer.Data().Get<float>(B::CouponRate), 8.25f);
    }
}

TEST_F(BondsCalculatorTest, CopiedResults) {
    EnterJulyBond(0, 5.5);
    buffer.Calculate();
    EXPECT_EQ(buffer.SolvedField(), B::Price);
    // The price and accrual as worked outside the program (BondPricingTest), the durations
    // and convexity as in BondSensitivityTest.
    EXPECT_EQ(buffer.CopyText(), "Bond Calculator 1\r\n\r\n"
                                 "Current Price?:                  $102.33933798\r\n"
                                 "Yield-to-Maturity? (%):          5.50000000000\r\n"
                                 "Coupon Rate? (%):                       6.0000\r\n"
                                 "Settlement Date?:                   01/20/2025\r\n"
                                 "Call Date?:                         01/20/2025\r\n"
                                 "Maturity Date?:                     07/15/2030\r\n"
                                 "Call Price?:                           $100.00\r\n"
                                 "Compounding Period?:              Semiannually\r\n"
                                 "Days Per Year?:                        360/360\r\n"
                                 "Yield-to-Call (%):               0.00000000000\r\n"
                                 "Current Yield (%):               5.86284816621\r\n"
                                 "Accrued Interest:                  $0.08333333\r\n"
                                 "Macaulay Duration (Yrs):            4.76133424\r\n"
                                 "Modified Duration (Yrs):            4.63390194\r\n"
                                 "Convexity:                         25.68796467\r\n");
    const auto rows = buffer.PrintRows();
    // One row per field and no title, so 15 rows against the 17 lines copied. Each row is a tab,
    // the padded label, a tab, then the value padded to 21.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[0], "\tCurrent Price?:         \t        $102.33933798");
}

TEST_F(BondsCalculatorTest, CouponRateIsTakenAsTyped) {
    // 7.3 % is not a single-precision number: the price is that of 7.3 % itself (worked as
    // in BondPricingTest, at 5.5 % from 20 January 2025 to 15 July 2030).
    EnterJulyBond(0, 5.5);
    // A float 7.3 is about 2e-7 away from 7.3. At roughly five points of price per point of
    // coupon, that moves the price by about a millionth, far outside the 1e-9 allowed.
    buffer.Data().Set(B::CouponRate, 7.3f);
    buffer.Calculate();
    EXPECT_NEAR(buffer.Data().Get<double>(B::Price), 108.4242247283, 1e-9);
}

TEST_F(BondsCalculatorTest, UnknownIsSolvedAgainWithBothFilledIn) {
    EnterJulyBond(0, 5.5);
    buffer.Calculate();
    const double price = buffer.Data().Get<double>(B::Price);
    buffer.Data().Set(B::CouponRate, 7.0f);
    // With both price and yield filled in after the first calculation, the remembered unknown
    // decides, and the price is solved again for 7 %.
    buffer.Calculate();
    EXPECT_EQ(buffer.SolvedField(), B::Price);
    EXPECT_GT(buffer.Data().Get<double>(B::Price), price + 4);
    // Asked for the yield instead: its field is the one marked.
    buffer.Data().Set(B::YieldToMaturity, 0.0L);
    buffer.Data().Set(B::Price, 95.5);
    buffer.Data().Set(B::CouponRate, 6.0f);
    buffer.Calculate();
    EXPECT_EQ(buffer.SolvedField(), B::YieldToMaturity);
    EXPECT_NEAR(static_cast<double>(buffer.Data().Get<long double>(B::YieldToMaturity)),
                7.0016464781, 1e-9);
}

TEST_F(BondsCalculatorTest, RefusalsLeaveTheRecordAsTyped) {
    // A price that comes to zero, and two unknowns.
    EnterJulyBond(0, 99);
    buffer.Data().Set(B::CouponRate, 0.0f);
    buffer.Data().Set(B::Settlement, Date{Day(2021, 3, 15)});
    buffer.Data().Set(B::CallDate, Date{Day(2021, 3, 15)});
    buffer.Data().Set(B::Maturity, Date{Day(3999, 12, 15)});
    // A result field is also set so that the comparison below shows results too are left as typed
    // after the refusal.
    buffer.Data().Set(B::CurrentYield, 1.5L);
    const framework::DataRecord typed = buffer.Data();
    EXPECT_THROW(buffer.Calculate(), bonds::EZeroPrice);
    // EZeroPrice is thrown without changing the record in any way.
    EXPECT_EQ(buffer.Data(), typed);
    buffer.Data().Set(B::YieldToMaturity, 0.0L);
    // Price and yield both zero are two unknowns: the refusal also clears the remembered solved
    // field.
    EXPECT_THROW(buffer.Calculate(), bonds::ETooManyUnknowns);
    EXPECT_EQ(buffer.SolvedField(), -1);
}

TEST_F(BondsCalculatorTest, ParValueOptionIsTheRedemption) {
    buffer.Options().localDefaults[B::ParValue] = 1000.0;
    EnterJulyBond(0, 5.5);
    buffer.Data().Set(B::CallPrice, 1000.0);
    buffer.Calculate();
    // A par of 1,000 is used as the redemption, so the price is ten times the per-100 price of
    // 102.3393379788, and the accrual is ten times 0.0833333333.
    EXPECT_NEAR(buffer.Data().Get<double>(B::Price), 1023.393379788, 1e-8);
    EXPECT_NEAR(buffer.Data().Get<double>(B::AccruedInterest), 0.8333333333, 1e-9);
}

TEST_F(BondsCalculatorTest, LeavingADateKeepsTheCallWithinMaturity) {
    framework::DataRecord form = buffer.Data();
    form.Set(B::CallDate, Date{Day(2027, 7, 15)});
    form.Set(B::Maturity, Date{Day(2030, 7, 15)});
    // A maturity before the call date brings the call date to it.
    form.Set(B::Maturity, Date{Day(2026, 1, 15)});
    // FormFieldLeft changes the form it is given, not the buffer's record, so the checks read the
    // form.
    buffer.FormFieldLeft(form, B::Maturity);
    EXPECT_EQ(form.Get<Date>(B::CallDate).day, Day(2026, 1, 15));
    // A call date after maturity takes the maturity date along.
    form.Set(B::CallDate, Date{Day(2028, 1, 15)});
    // Here it is the maturity that moves, up to the later call date, rather than the call date
    // being pulled back.
    buffer.FormFieldLeft(form, B::CallDate);
    EXPECT_EQ(form.Get<Date>(B::Maturity).day, Day(2028, 1, 15));
    // Within maturity, or another field left, nothing moves.
    form.Set(B::CallDate, Date{Day(2027, 1, 15)});
    buffer.FormFieldLeft(form, B::CallDate);
    buffer.FormFieldLeft(form, B::Settlement);
    EXPECT_EQ(form.Get<Date>(B::Maturity).day, Day(2028, 1, 15));
    EXPECT_EQ(form.Get<Date>(B::CallDate).day, Day(2027, 1, 15));
}

TEST_F(BondsCalculatorTest, LastEntriesComeBackWhole) {
    // With no call date: it comes back empty, as stored, and is not refused.
    EnterJulyBond(0, 5.5);
    buffer.Data().Set(B::CallDate, Date{dates::kNoDate});
    buffer.Calculate();
    buffer.SaveLast();
    TcbBonds reopened(fixture.context);
    reopened.InitData();
    reopened.LoadLast();
    // Any stored value that LoadLast set aside is reported with its name and reason, so an empty
    // call date taken for bad data shows up here.
    for (const auto& ignored : reopened.IgnoredStoredValues()) {
        ADD_FAILURE() << ignored.name << ": " << ignored.reason;
    }
    // Only the fields before YieldToCall in the field order are compared: the entered fields, not
    // the results.
    for (std::size_t field = 0; field < B::YieldToCall; ++field) {
        EXPECT_EQ(reopened.Data().Value(field), buffer.Data().Value(field)) << field;
    }
    EXPECT_EQ(reopened.Data().Get<Date>(B::CallDate).day, dates::kNoDate);
}

} // namespace
} // namespace quarvex::engines
