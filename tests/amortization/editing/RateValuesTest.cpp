#include "amortization/editing/RateValues.h"
#include "EditingLoans.h"
#include "amortization/editing/EditingTexts.h"

#include <gtest/gtest.h>

namespace quarvex::amortization::testing {
namespace {

using editing::AdjustMode;
using editing::RateKind;
using editing::RateValues;

TEST(RateValues, AnAnnualRateAlsoChangesTheRowsOfItsYearBeforeTheStartRow) {
    // Payments on the 1st from February 2024: row 11 is December 2024, row 18 July 2025.
    EditedLoan loan = CalculatedLoan("n=36");
    RateValues list(loan.schedule, AdjustMode::Annual, RateKind::Regular, 18);
    ASSERT_EQ(list.Count(), 3u); // from July 2025, then 2026 and 2027
    EXPECT_EQ(list.RowOf(0), 18u);
    EXPECT_EQ(list.RowOf(1), 24u);
    list.SetValue(0, 12);
    list.ApplyTo(loan.schedule, false);
    for (std::size_t k = 1; k <= 36; ++k) {
        const bool in2025 = k >= 12 && k <= 23;
        EXPECT_EQ(loan.Row(k).Rate, in2025 ? 12.0L : 10.0L) << k;
        EXPECT_EQ(loan.Row(k).AccrualRt, 10.0L) << k;
    }
    loan.Recalculate();
    ExpectScheduleIdentities(loan.schedule, true, "12 % in 2025");
}

TEST(RateValues, PeriodicEntriesGoToTheirRowsWithTheAccrualRateWhenKeptEqual) {
    EditedLoan loan = CalculatedLoan();
    RateValues list(loan.schedule, AdjustMode::Periodic, RateKind::Regular);
    ASSERT_EQ(list.Count(), 12u);
    list.Copy({8.5L, 6, 12});
    list.ApplyTo(loan.schedule, true);
    EXPECT_EQ(loan.Row(5).Rate, 10.0L);
    EXPECT_EQ(loan.Row(6).Rate, 8.5L);
    EXPECT_EQ(loan.Row(12).AccrualRt, 8.5L);
    loan.Recalculate();
    ExpectScheduleIdentities(loan.schedule, true, "8.5 % from row 6");
}

TEST(RateValues, AccrualRatesLeaveTheRatesAlone) {
    EditedLoan loan = CalculatedLoan();
    RateValues list(loan.schedule, AdjustMode::Periodic, RateKind::Accrual);
    list.SetValue(2, 11);
    list.ApplyTo(loan.schedule, true); // the check box belongs to the regular kind only
    EXPECT_EQ(loan.Row(3).AccrualRt, 11.0L);
    EXPECT_EQ(loan.Row(3).Rate, 10.0L);
}

TEST(RateValues, CopyRefusesARangeOutsideTheEntries) {
    const EditedLoan loan = CalculatedLoan();
    RateValues list(loan.schedule, AdjustMode::Periodic, RateKind::Regular);
    try {
        list.Copy({9, 12, 13});
        ADD_FAILURE() << "the range reached past the last entry";
    } catch (const editing::ERangeCopy& refused) {
        EXPECT_EQ(refused.Message(), editing::kRateListOutside);
    }
    EXPECT_EQ(list.Value(11), 10.0L);
}

} // namespace
} // namespace quarvex::amortization::testing
