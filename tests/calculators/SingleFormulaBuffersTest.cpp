/*
 * Tests three single-formula calculator buffers, each built on the fixture's context. The interest
 * buffer keeps its start date, day count and end date in step as fields change, and takes its rate
 * basis from local defaults or from global settings saved to the fixture's store. The
 * equivalent-rate buffer refuses a bad compounding choice without touching its inputs, and the
 * present value buffer returns the amount when no rate is set. The last test checks that every
 * calculator's compounding-period local default is index 6.
 */
#include "base/FinanceErrors.h"
#include "calculators/EquRate.h"
#include "calculators/Intrst.h"
#include "calculators/PreVal.h"
#include "framework/buffer/CalculatorController.h"
#include "framework/dates/Calendar.h"
#include "framework/settings/TbufGlobals.h"
#include "support/BufferFixture.h"

#include <gtest/gtest.h>

namespace quarvex::calculators {
namespace {

using framework::Choice;
using framework::Date;

// Each test gets a fresh fixture, whose context, clock, store and message log the buffers below
// use.
struct SingleFormulaTest : ::testing::Test {
    testing::BufferFixture fixture;
};

TEST_F(SingleFormulaTest, InterestDaysAndDatesMoveTogether) {
    TcbInterest interest(fixture.context);
    interest.InitData();
    // Edits go into form, and each FormFieldChanged call is handed form and the field just set, so
    // the dependent fields are worked out in form.
    framework::DataRecord form = interest.Data();
    const auto march1 = dates::DMYToDayNumber(1, 3, 2021);
    EXPECT_EQ(form.Get<Date>(TcbInterest::StartDate).day, fixture.clock.Today());
    form.Set(TcbInterest::StartDate, Date{march1});
    interest.FormFieldChanged(form, TcbInterest::StartDate);
    form.Set(TcbInterest::NumDays, std::int32_t{30});
    interest.FormFieldChanged(form, TcbInterest::NumDays);
    // 1 March plus 30 days gives 31 March 2021.
    EXPECT_EQ(form.Get<Date>(TcbInterest::EndDate).day, dates::DMYToDayNumber(31, 3, 2021));
    EXPECT_EQ(form.Get<std::string>(TcbInterest::EndDay), "Wednesday");

    form.Set(TcbInterest::EndDate, Date{dates::DMYToDayNumber(1, 4, 2021)});
    interest.FormFieldChanged(form, TcbInterest::EndDate);
    // From 1 March to the new end date of 1 April is 31 days.
    EXPECT_EQ(form.Get<std::int32_t>(TcbInterest::NumDays), 31);

    // Days below 1 count back from the end date.
    form.Set(TcbInterest::NumDays, std::int32_t{-10});
    interest.FormFieldChanged(form, TcbInterest::NumDays);
    // 1 April minus 10 days gives 22 March, and the count is stored as the positive 10.
    EXPECT_EQ(form.Get<Date>(TcbInterest::StartDate).day, dates::DMYToDayNumber(22, 3, 2021));
    EXPECT_EQ(form.Get<std::int32_t>(TcbInterest::NumDays), 10);
}

TEST_F(SingleFormulaTest, InterestRateBasisDefaultsMapByTheirDays) {
    TcbInterest interest(fixture.context);
    // Each pair is a local rate-basis choice and the RateBasis index it should produce: choices 0,
    // 2 and 3 give 0, and choices 1 and 4 give 1.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 1}};
    for (const auto& [basis, expected] : cases) {
        // Slot 2 of localDefaults is the rate-basis default.
        interest.Options().localDefaults[2] = Choice{basis};
        interest.UseLocalDefaults();
        EXPECT_EQ(interest.Data().Get<Choice>(TcbInterest::RateBasis).index, expected) << basis;
    }
    framework::TbufGlobals settings;
    settings.SetPublisherValues();
    settings.SetValue(framework::GlobalSetting::RateBasis, std::int32_t{4});
    // The global value 4 reaches the buffer only through the fixture's store, which
    // UseGlobalDefaults reads, and it gives index 1, as local choice 4 did.
    settings.SaveToRegistry(fixture.store);
    interest.UseGlobalDefaults();
    EXPECT_EQ(interest.Data().Get<Choice>(TcbInterest::RateBasis).index, 1);
}

TEST_F(SingleFormulaTest, EquivalentRateKeepsTheInputsOnABadCompounding) {
    TcbEquRate rates(fixture.context);
    rates.Data().Set(TcbEquRate::NominalRate, 9.5);
    rates.Data().Set(TcbEquRate::CmpPYR, Choice{11});
    // Compounding index 11 makes Calculate throw EFinance, and both inputs keep their values
    // afterwards.
    EXPECT_THROW(rates.Calculate(), engine::EFinance);
    EXPECT_EQ(rates.Data().Get<double>(TcbEquRate::NominalRate), 9.5);
    EXPECT_EQ(rates.Data().Get<Choice>(TcbEquRate::CmpPYR).index, 11);
}

TEST_F(SingleFormulaTest, PresentValueWithoutRateIsTheAmount) {
    TcbPreValAmt preval(fixture.context);
    preval.Data().Set(TcbPreValAmt::FV, 5000.0);
    preval.Data().Set(TcbPreValAmt::NumPmts, std::int16_t{12});
    preval.Data().Set(TcbPreValAmt::CmpPYR, Choice{11}); // even "Simple" needs no count here
    preval.Calculate();
    EXPECT_EQ(preval.Data().Get<double>(TcbPreValAmt::PVA), 5000.0);
    // No message was shown while calculating.
    EXPECT_TRUE(fixture.messages.shown.empty());
}

TEST_F(SingleFormulaTest, EveryCalculatorOpensOnMonthlyLocalDefaults) {
    for (const auto& [stem, make] : std::vector<
             std::pair<const char*, std::function<std::unique_ptr<framework::CalcBuffer>()>>>{
             {"interest",
              [&] {
                  return std::make_unique<TcbInterest>(fixture.context);
              }},
             {"equrate",
              [&] {
                  return std::make_unique<TcbEquRate>(fixture.context);
              }},
             {"preval",
              [&] {
                  return std::make_unique<TcbPreValAmt>(fixture.context);
              }},
         }) {
        const auto buffer = make();
        for (std::size_t i = 0; i < buffer->Spec().localDefaults.size(); ++i) {
            const auto& local = buffer->Spec().localDefaults[i];
            // Defaults are found by prompt text rather than position, so a buffer without this
            // prompt passes unchecked.
            if (local.prompt == "Compounding Perio&d?:") {
                EXPECT_EQ(std::get<Choice>(buffer->Options().localDefaults[i]).index, 6) << stem;
            }
        }
    }
}

} // namespace
} // namespace quarvex::calculators
