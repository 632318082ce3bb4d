#include "amortization/summary/ScheduleSummary.h"
#include "EditingLoans.h"
#include "amortization/EAmort.h"
#include "amortization/summary/SummaryText.h"

#include <gtest/gtest.h>

namespace quarvex::amortization::testing {
namespace {

using summary::SummaryFigures;
using summary::SummaryRequest;

struct Summarised {
    EditedLoan loan;
    TAmortSchedule comparison;

    SummaryFigures Through(SummaryRequest request) const {
        return summary::Summarize(loan.schedule, comparison, InterestBasis::Ordinary, request,
                                  TestClock());
    }
};

// The loan of the words with the edits made, recalculated, and its comparison schedule.
Summarised Summarise(
    const std::string& words, const std::function<void(EditedLoan&)>& edit = [](EditedLoan&) {}) {
    Summarised s{CalculatedLoan(words), {}};
    edit(s.loan);
    s.loan.Recalculate();
    s.comparison = summary::ComparisonSchedule(s.loan.inputs, s.loan.schedule, TestContext());
    return s;
}

SummaryRequest ByPeriod(std::uint16_t period, double discount = 0, double tax = 0) {
    return {period, 0, discount, tax, false};
}

TEST(ScheduleSummary, AnExtraPaymentSavesInterestWorkedOutByHand) {
    // 10 000 at 10 % over 12 months, 879.16 a month, with 1 000 more in month 2: the loan ends
    // in month 11 with 673.50, its interest 465.10 instead of 549.89 (each month's interest
    // the balance x 10 % / 12 to the cent).
    const Summarised s = Summarise("", [](EditedLoan& loan) { loan.Row(2).ExtraPmt = 1000; });
    ExpectScheduleIdentities(s.loan.schedule, true, "extra payment");
    const SummaryFigures all = s.Through(ByPeriod(12, 6, 28));
    EXPECT_EQ(all.Period, 11) << "a period past the end summarises the last row";
    EXPECT_DOUBLE_EQ(all.RemainingBalance, 0);
    EXPECT_DOUBLE_EQ(all.InterestAfter, 465.10);
    EXPECT_DOUBLE_EQ(all.InterestBefore, 549.89);
    EXPECT_DOUBLE_EQ(all.InterestSaved, 84.79);
    EXPECT_DOUBLE_EQ(all.TotalExtraPmts, 1000);
    EXPECT_DOUBLE_EQ(all.TotalPmts, 10 * 879.16 + 673.50 - 1000 * 0);
    EXPECT_DOUBLE_EQ(all.TotalPrincipal, 10000);
    // 28 % bracket: 0.28 x 465.10 = 130.228.
    EXPECT_DOUBLE_EQ(all.TaxesSaved, 130.23);
    EXPECT_DOUBLE_EQ(all.NetInterestAfterTaxes, 334.87);

    // The 1 000 of month 2 grows nine months at 0.5 % to month 11: FV(0.5%, 9, 0, -1000).
    EXPECT_DOUBLE_EQ(all.ExtraPmtsFV.value, 1045.91);
    // Through month 6 at 6 %: four months, FV(0.5%, 4, 0, -1000) = 1 020.15.
    const SummaryFigures six = s.Through(ByPeriod(6, 6));
    EXPECT_EQ(six.ExtraPmtsFV.failure, "");
    EXPECT_DOUBLE_EQ(six.ExtraPmtsFV.value, 1020.15);
    EXPECT_EQ(six.Date, Day(2024, 7, 1));
}

TEST(ScheduleSummary, NoExtraPaymentsSaveNothing) {
    const Summarised s = Summarise("");
    const SummaryFigures figures = s.Through(ByPeriod(12, 6));
    EXPECT_DOUBLE_EQ(figures.InterestSaved, 0);
    EXPECT_DOUBLE_EQ(figures.ExtraPmtsFV.value, 0);
    EXPECT_EQ(figures.ExtraPmtsFV.failure, "");
    EXPECT_DOUBLE_EQ(figures.InterestAfter, 549.89);
}

TEST(ScheduleSummary, FuturePaymentsAreDiscountedToTheRow) {
    const Summarised s = Summarise("");
    // Rows 7 to 12: five payments of 879.16 and a last of 879.13, at 1 % a month.
    const SummaryFigures at12 = s.Through(ByPeriod(6, 12));
    EXPECT_DOUBLE_EQ(at12.FuturePmtsPV.value, 5095.12);
    // At 0 % they are their plain sum.
    const SummaryFigures at0 = s.Through(ByPeriod(6, 0));
    EXPECT_EQ(at0.FuturePmtsPV.failure, "");
    EXPECT_DOUBLE_EQ(at0.FuturePmtsPV.value, 5274.93);
    // After the last payment nothing is left.
    EXPECT_DOUBLE_EQ(s.Through(ByPeriod(12, 12)).FuturePmtsPV.value, 0);
}

TEST(ScheduleSummary, ASkippedPaymentAheadIsDiscountedAsNothing) {
    // Month 8 is skipped: the last payment carries it, 1 787.96.
    const Summarised s = Summarise("", [](EditedLoan& loan) {
        loan.Row(8).Pmt = 0;
        loan.Row(8).CalcPmt = false;
    });
    ExpectScheduleIdentities(s.loan.schedule, true, "skipped payment");
    EXPECT_DOUBLE_EQ(s.loan.schedule[12].Pmt, 1787.96);
    const SummaryFigures figures = s.Through(ByPeriod(6, 12));
    EXPECT_EQ(figures.FuturePmtsPV.failure, "");
    EXPECT_DOUBLE_EQ(figures.FuturePmtsPV.value, 5089.44);
    // The row after the summary skips its payment: a series starting with nothing.
    const SummaryFigures seven = s.Through(ByPeriod(7, 12));
    EXPECT_EQ(seven.FuturePmtsPV.failure, "");
    EXPECT_DOUBLE_EQ(seven.FuturePmtsPV.value, 4261.18);
}

TEST(ScheduleSummary, ASeriesThatCannotBeWorkedOutShowsWhyInsteadOfZero) {
    Summarised s = Summarise("");
    for (TTransRec& row : s.loan.schedule.Records()) {
        row.PmtFreq = 0; // no frequency of the list
    }
    const SummaryFigures figures = s.Through(ByPeriod(6, 12));
    EXPECT_NE(figures.FuturePmtsPV.failure, "");
    EXPECT_NE(figures.ExtraPmtsFV.failure, "");
    EXPECT_EQ(summary::SummaryResults(figures)[10].amount, nullptr);
    EXPECT_EQ(summary::SummaryResults(figures)[10].failure, figures.FuturePmtsPV.failure);
}

TEST(ScheduleSummary, ByDateBeforeTheFirstPaymentIsTheAmountWithItsInterestSoFar) {
    const Summarised s = Summarise("");
    SummaryRequest request;
    // 15 of the 30 days of the first period: 10 000 x ((1 + 10 % / 12) ^ (15 / 30) - 1) = 41.58.
    request.Date = Day(2024, 1, 16);
    request.DiscountRate = 5;
    const SummaryFigures figures = s.Through(request);
    EXPECT_EQ(figures.Period, 0);
    EXPECT_DOUBLE_EQ(figures.RemainingBalance, 10041.58);
    EXPECT_DOUBLE_EQ(figures.ExtraPmtsFV.value, 0);
    EXPECT_EQ(figures.ExtraPmtsFV.failure, "");
    EXPECT_DOUBLE_EQ(figures.TotalPmts, 0);

    request.Date = Day(2023, 12, 31);
    try {
        s.Through(request);
        ADD_FAILURE() << "a date before the loan";
    } catch (const EAmort& refused) {
        EXPECT_EQ(refused.Message(), "Date is before start of loan.");
    }
}

TEST(ScheduleSummary, ComparisonKeepsTheRateChangesButNotThePaymentEdits) {
    const Summarised s = Summarise("", [](EditedLoan& loan) {
        for (std::size_t k = 6; k <= 12; ++k) {
            loan.Row(k).Rate = 12;
            loan.Row(k).AccrualRt = 12;
        }
        loan.Row(3).Pmt = 2000;
        loan.Row(3).CalcPmt = false;
    });
    ASSERT_GE(s.comparison.Records().size(), 7u);
    EXPECT_EQ(s.comparison[6].Rate, 12.0L);
    EXPECT_EQ(s.comparison[3].Pmt, 879.16);
    ExpectScheduleIdentities(s.comparison, true, "comparison");
}

TEST(ScheduleSummary, CopyTextLaysOutTheFigures) {
    const Summarised s = Summarise("", [](EditedLoan& loan) { loan.Row(2).ExtraPmt = 1000; });
    const SummaryRequest request = ByPeriod(12, 6, 28);
    const std::string text =
        summary::SummaryCopyText(request, s.Through(request), masks::NumberConventions{});
    EXPECT_EQ(text.substr(0, 35), "\t\tAmortization Schedule Summary\r\n\r\n");
    EXPECT_NE(text.find("\tPeriod ('0' if by Date)?:Date\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(10, ' ') + "11" + std::string(21, ' ') + "12/01/2024\r\n\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(SummaryLine("Tax Bracket ? (%):", "28.00") + "\r\n\r\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find(SummaryLine("Interest Saved Due to Extra Pmts:", "$84.79") + "\r\n"),
              std::string::npos)
        << text;
}

} // namespace
} // namespace quarvex::amortization::testing
