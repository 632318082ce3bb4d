// The future value schedule calculator: the schedule against the annuity formulas, taxes and
// inflation worked by hand, the year tabs, the row edits and the kept rows.
#include "calculators/series/SeriesFixture.h"
#include "calculators/series/TcbFV.h"
#include "finance/EngineTypes.h"
#include "framework/dates/Calendar.h"

#include <cmath>

namespace quarvex::calculators::series {
namespace {

using framework::Choice;
using framework::Date;
using testing::SeriesTest;

constexpr int kMonthly = 5; // payment period index
constexpr int kMonthlyCompounding = 6;
constexpr int kArrears = 0;
constexpr int kAdvance = 1;

struct FVTest : SeriesTest<TcbFV> {
    // 1 000 to start, 12 % a year, monthly, from 15 March 2001.
    void Fill(std::int16_t periods, double deposit = 0, int payment = kMonthly,
              int compounding = kMonthlyCompounding, int timing = kArrears) {
        auto& d = buffer.Data();
        d.Set(TcbFV::PV, 1000.0);
        d.Set(TcbFV::NumPmts, periods);
        d.Set(TcbFV::Rate, 12.0f);
        d.Set(TcbFV::Deposit, deposit);
        d.Set(TcbFV::StartingDate, Date{dates::DMYToDayNumber(15, 3, 2001)});
        d.Set(TcbFV::PYR, Choice{payment});
        d.Set(TcbFV::CmpPYR, Choice{compounding});
        d.Set(TcbFV::PmtMthd, Choice{timing});
    }
    std::vector<double> Deposits() const {
        std::vector<double> deposits;
        for (const auto& row : buffer.Rows()) {
            deposits.push_back(row.Deposit);
        }
        return deposits;
    }
};

TEST_F(FVTest, DepositsGrowAsTheAnnuityFormulasSayForEveryFrequencyAndTiming) {
    // 1 000 and 100 a period at 6 % for about two years, compounded as often as paid: FV =
    // 1000 (1+i)^n + 100 ((1+i)^n - 1) / i, times (1+i) on the deposits made at period starts
    // (computed outside the program). Each row is rounded to cents, so the schedule may stand
    // up to half a cent a row (grown to the end) from the formula. To the cent, the schedule
    // is that of a script that grows each row's balance exactly, to ten-thousandths (halves to
    // even), then to cents (halves up), as the future-value object keeps money.
    const struct {
        int payment;
        std::int16_t periods;
        double atEnds, atStarts;                   // the formula
        double scheduledAtEnds, scheduledAtStarts; // row by row, to the cent
    } cases[] = {
        {0, 730, 78681.3062, 78694.0548, 78681.31, 78694.07},
        {1, 104, 12170.3864, 12183.1283, 12170.41, 12183.08},
        {2, 52, 6645.4504, 6658.1845, 6645.46, 6658.17},
        {3, 48, 6220.4489, 6233.1817, 6220.46, 6233.18},
        {4, 26, 3882.8741, 3895.5927, 3882.88, 3895.60},
        {5, 24, 3670.3553, 3683.0713, 3670.34, 3683.09},
        {6, 12, 2395.0753, 2407.7578, 2395.07, 2407.76},
        {7, 8, 1969.7765, 1982.4258, 1969.78, 1982.43},
        {8, 4, 1543.8715, 1556.4224, 1543.87, 1556.42},
        {9, 2, 1329.6, 1341.96, 1329.60, 1341.96},
    };
    for (const auto& c : cases) {
        for (const int timing : {kArrears, kAdvance}) {
            Fill(c.periods, 100, c.payment, c.payment + 1, timing);
            buffer.Data().Set(TcbFV::Rate, 6.0f);
            buffer.Calculate();
            const double p = engine::kPeriodsPerYear[static_cast<std::size_t>(c.payment)];
            const double growth = std::pow(1 + 0.06 / p, c.periods);
            const bool advance = timing == kAdvance;
            const double fv = buffer.Data().Get<double>(TcbFV::FV);
            EXPECT_NEAR(fv, advance ? c.atStarts : c.atEnds, 0.005 * c.periods * growth)
                << "payment " << c.payment << " timing " << timing;
            EXPECT_DOUBLE_EQ(fv, advance ? c.scheduledAtStarts : c.scheduledAtEnds)
                << "payment " << c.payment << " timing " << timing;
            EXPECT_DOUBLE_EQ(buffer.Data().Get<double>(TcbFV::Principal), 1000 + 100.0 * c.periods);
            EXPECT_NEAR(buffer.Data().Get<float>(TcbFV::Term), c.periods / p, 1e-6);
        }
    }
}

TEST_F(FVTest, TaxesFallAtTheYearsEndAndInflationOnTheRealValue) {
    // 1 000 at 12 % monthly from 1 October 2001, six rows, 25 % tax, 12 % inflation (1 % a
    // month), worked by hand: the balances are 1010.00, 1020.10, 1030.30, 1040.60, 1051.01,
    // 1061.52; December's row (its next row falls in 2002) carries 25 % of the interest so far,
    // 7.575; the last row carries none. Inflation takes 1 % of the last real value: real values
    // 1010, 1010, 1002.525, 1002.79975, 1003.1817525, 1003.659934975.
    Fill(6);
    auto& d = buffer.Data();
    d.Set(TcbFV::StartingDate, Date{dates::DMYToDayNumber(1, 10, 2001)});
    d.Set(TcbFV::MarginalTaxRate, 25.0f);
    d.Set(TcbFV::InflationRate, 12.0f);
    buffer.Calculate();
    const auto& rows = buffer.Rows();
    EXPECT_DOUBLE_EQ(rows[2].Tax, 7.575);
    for (const std::size_t k : {0u, 1u, 3u, 4u, 5u}) {
        EXPECT_EQ(rows[k].Tax, 0) << k;
    }
    EXPECT_NEAR(rows[2].RealFV, 1002.525, 1e-9);
    EXPECT_NEAR(rows[5].RealFV, 1003.659934975, 1e-9);
    EXPECT_DOUBLE_EQ(d.Get<double>(TcbFV::FV), 1061.52);
    EXPECT_DOUBLE_EQ(d.Get<double>(TcbFV::TaxesPaid), 7.575);
    EXPECT_NEAR(d.Get<double>(TcbFV::InflationLoss), 50.285065025, 1e-9);
    EXPECT_NEAR(d.Get<double>(TcbFV::RealFV), 1003.659934975, 1e-9);
}

TEST_F(FVTest, YearTabsFollowTheCalendarYearsOfTheRows) {
    Fill(24);
    buffer.Calculate();
    EXPECT_EQ(buffer.YearTabs(), (std::vector<std::string>{"01", "02", "03"}));
    const TabRows all = buffer.RowsOfTab(0);
    EXPECT_EQ(all.first, 0u);
    EXPECT_EQ(all.end, 24u);
    const TabRows year2002 = buffer.RowsOfTab(2);
    EXPECT_EQ(year2002.end - year2002.first, 12u);
    EXPECT_EQ(buffer.CellText(year2002.first, 1), "01/15/2002");
    EXPECT_EQ(buffer.CellText(year2002.end - 1, 1), "12/15/2002");
    EXPECT_EQ(buffer.CellText(year2002.first, 0), "11/1");
}

TEST_F(FVTest, AnAmountCopiedWithAnIncreaseGrowsRowByRow) {
    Fill(24, 50);
    buffer.Calculate();
    auto rows = buffer.EditRows();
    rows->CopyAmount({100, 10, 5, 7});
    buffer.TakeEdits(*rows);
    const std::vector<double> deposits = Deposits();
    EXPECT_EQ(deposits[3], 50);
    EXPECT_EQ(deposits[4], 100);
    EXPECT_EQ(deposits[5], 110);
    EXPECT_EQ(deposits[6], 121);
    EXPECT_EQ(deposits[7], 50);
    EXPECT_DOUBLE_EQ(buffer.Data().Get<double>(TcbFV::Principal), 1000 + 50 * 21 + 331);
}

TEST_F(FVTest, ACopyReachingPastTheRowsIsRefusedAndWritesNothing) {
    Fill(24, 50);
    buffer.Calculate();
    auto rows = buffer.EditRows();
    const struct { int first, last; } outside[] = {{0, 5}, {20, 25}, {7, 5}, {-3, 2}};
    for (const auto& range : outside) {
        try {
            rows->CopyAmount({100, 0, range.first, range.last});
            ADD_FAILURE() << range.first << ".." << range.last;
        } catch (const editing::ERangeCopy& refused) {
            EXPECT_EQ(refused.Message(), "Values are not with in the range");
        }
        try {
            rows->CopyRate({5, range.first, range.last});
            ADD_FAILURE() << range.first << ".." << range.last;
        } catch (const editing::ERangeCopy& refused) {
            EXPECT_EQ(refused.Message(), "Values are not within the range.");
        }
    }
    for (std::size_t row = 0; row < rows->Count(); ++row) {
        EXPECT_EQ(rows->Amount(row), 50);
        EXPECT_EQ(rows->Rate(row), 12);
    }
}

TEST_F(FVTest, FewerThanTwoPeriodsAreDeclined) {
    for (const std::int16_t periods : {std::int16_t{0}, std::int16_t{1}}) {
        Fill(periods);
        try {
            buffer.Calculate();
            ADD_FAILURE() << periods;
        } catch (const framework::ECalculationDeclined& declined) {
            EXPECT_EQ(declined.Message(), "Total Periods Should be Greater Than 1 ");
        }
        EXPECT_FALSE(buffer.HasSchedule());
    }
}

TEST_F(FVTest, CalcKeepsTheRowEditsUntilAnInputChanges) {
    Fill(12, 100);
    buffer.Calculate();
    auto rows = buffer.EditRows();
    rows->SetRate(3, 5);
    rows->SetAmount(4, 400);
    buffer.TakeEdits(*rows);
    const double edited = buffer.Data().Get<double>(TcbFV::FV);

    buffer.Calculate(); // nothing changed: the edits stay
    EXPECT_EQ(buffer.Rows()[3].Rate, 5);
    EXPECT_EQ(buffer.Rows()[4].Deposit, 400);
    EXPECT_DOUBLE_EQ(buffer.Data().Get<double>(TcbFV::FV), edited);

    buffer.Data().Set(TcbFV::PV, 2000.0); // a changed input builds every row again
    buffer.Calculate();
    EXPECT_EQ(buffer.Rows()[3].Rate, 12);
    EXPECT_EQ(buffer.Rows()[4].Deposit, 100);
}

TEST_F(FVTest, ClearingTheDepositsLeavesTheStartingAmountAloneAndKeepsTheRates) {
    Fill(12, 100);
    buffer.Calculate();
    auto rows = buffer.EditRows();
    rows->SetRate(0, 6);
    buffer.TakeEdits(*rows);
    buffer.ClearAmounts();
    EXPECT_EQ(Deposits(), std::vector<double>(12, 0.0));
    EXPECT_EQ(buffer.Data().Get<double>(TcbFV::Deposit), 0);
    EXPECT_DOUBLE_EQ(buffer.Data().Get<double>(TcbFV::Principal), 1000);
    buffer.Calculate(); // the cleared deposit is the input now: the rows are kept
    EXPECT_EQ(buffer.Rows()[0].Rate, 6);
}

TEST_F(FVTest, FixedRatesGoIntoEveryRow) {
    Fill(12);
    buffer.Calculate();
    buffer.FillRates(6);
    for (const auto& row : buffer.Rows()) {
        EXPECT_EQ(row.Rate, 6);
    }
    // 1 000 at 0.5 % a month for 12 months, each row to the cent: 1061.68.
    EXPECT_DOUBLE_EQ(buffer.Data().Get<double>(TcbFV::FV), 1061.68);
}

TEST_F(FVTest, TheStartingDateNamesItsWeekdayAndFollowsTheLocalDefault) {
    framework::DataRecord form = buffer.Data();
    form.Set(TcbFV::StartingDate, Date{dates::DMYToDayNumber(15, 3, 2001)});
    buffer.FormFieldChanged(form, TcbFV::StartingDate);
    EXPECT_EQ(form.Get<std::string>(TcbFV::StartingDay), "Thursday");

    buffer.InitOptions();
    const struct {
        int choice;
        dates::DayNumber expected;
    } cases[] = {
        {0, dates::DMYToDayNumber(15, 3, 2021)}, // today, as the fixture's clock has it
        {2, dates::DMYToDayNumber(1, 3, 2021)},
        {3, dates::DMYToDayNumber(1, 4, 2021)},
        {1, dates::DMYToDayNumber(1, 4, 2021)}, // the last entered date stays
    };
    for (const auto& c : cases) {
        buffer.Options().localDefaults[TcbFV::kStartingDateDefault] = Choice{c.choice};
        buffer.UseLocalDefaults();
        EXPECT_EQ(buffer.Data().Get<Date>(TcbFV::StartingDate).day, c.expected) << c.choice;
    }
    EXPECT_EQ(buffer.Data().Get<std::string>(TcbFV::StartingDay), "Thursday");
}

} // namespace
} // namespace quarvex::calculators::series
