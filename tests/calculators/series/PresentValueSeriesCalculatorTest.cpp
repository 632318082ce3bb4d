// The present value of a series: the schedule against the annuity formula, its row edits and
// its file (*.pvs).
#include "calculators/series/SeriesFixture.h"
#include "calculators/series/TcbPVSeries.h"
#include "framework/dates/Calendar.h"

#include <cmath>
#include <limits>

namespace quarvex::calculators::series {
namespace {

using framework::Choice;
using framework::Date;
using testing::ByteBuilder;
using testing::Bytes;
using testing::SeriesTest;

// Fixture for the present value series buffer, giving the buffer, its rows and the save and read
// helpers.
struct PVTest : SeriesTest<TcbPVSeries> {
    // 15 March 2001, used by Fill and by the byte checks of the file's start date.
    const dates::DayNumber start = dates::DMYToDayNumber(15, 3, 2001);

    // Defaults are 100 a period at 12 %, payment index 5 compounded at index 6, which the first
    // test treats as monthly.
    void Fill(std::int16_t periods, float rate = 12, int payment = 5, int compounding = 6) {
        auto& d = buffer.Data();
        d.Set(TcbPVSeries::CashFlowAmount, 100.0);
        d.Set(TcbPVSeries::NumPmts, periods);
        d.Set(TcbPVSeries::Rate, rate);
        d.Set(TcbPVSeries::PYR, Choice{payment});
        d.Set(TcbPVSeries::CmpPYR, Choice{compounding});
        d.Set(TcbPVSeries::StartDate, Date{start});
    }
};

TEST_F(PVTest, TwelveMonthlyFlowsOfOneHundredAtTwelvePercent) {
    Fill(12);
    buffer.Calculate();
    // The first flow is discounted one month: 100 / 1.01 = 99.0099, shown as "99.01".
    EXPECT_EQ(buffer.CellText(0, 4), "99.01");
    EXPECT_EQ(buffer.CellText(0, 0), "1/01");
    // 100 (1 - 1.01^-12) / 0.01 = 1125.5077, so 1125.51 to the cent.
    EXPECT_NEAR(buffer.Data().Get<double>(TcbPVSeries::PV), 1125.51, 0.005);
    EXPECT_DOUBLE_EQ(buffer.Data().Get<double>(TcbPVSeries::TotCF), 1200);
    // Twelve monthly periods make one year.
    EXPECT_FLOAT_EQ(buffer.Data().Get<float>(TcbPVSeries::TotalYears), 1);
}

TEST_F(PVTest, TheSeriesIsWorthWhatTheAnnuityFormulaSaysForEveryFrequency) {
    // 100 a period at 6 %, compounded as often as paid, for about two years: PV = 100 (1 -
    // (1+i)^-n) / i (computed outside the program).
    const struct {
        int payment;
        std::int16_t periods;
        double pv;
    } cases[] = {
        {0, 730, 68784.7467}, {1, 104, 9794.9112}, {2, 52, 4894.8007}, {3, 48, 4517.8695},
        {4, 26, 2444.7513},   {5, 24, 2256.2866},  {6, 12, 1125.5077}, {7, 8, 748.5925},
        {8, 4, 371.7098},     {9, 2, 183.3393},
    };
    for (const auto& c : cases) {
        // Each case compounds at the index one past its payment index.
        Fill(c.periods, 6, c.payment, c.payment + 1);
        buffer.Calculate();
        // The tolerance is half a unit in the table's fourth decimal.
        EXPECT_NEAR(buffer.Data().Get<double>(TcbPVSeries::PV), c.pv, 0.00005)
            << "payment " << c.payment;
    }
}

TEST_F(PVTest, AnEditedAmountIsDiscountedInItsRowAndResetCashFlowUndoesIt) {
    Fill(12);
    buffer.Calculate();
    auto rows = buffer.EditRows();
    rows->SetAmount(11, 1100); // the twelfth flow: 1000 more, discounted 12 months
    buffer.TakeEdits(*rows);
    // The extra 1000 in month 12 adds 1000 / 1.01^12, about 887.45.
    EXPECT_NEAR(buffer.Data().Get<double>(TcbPVSeries::PV), 1125.51 + 1000 / std::pow(1.01, 12),
                0.005);
    // Eleven flows of 100 plus 1100 gives 2200.
    EXPECT_DOUBLE_EQ(buffer.Data().Get<double>(TcbPVSeries::TotCF), 2200);
    // Setting every amount back to 100 restores the original present value.
    buffer.FillAmounts(100);
    EXPECT_NEAR(buffer.Data().Get<double>(TcbPVSeries::PV), 1125.51, 0.005);
}

TEST_F(PVTest, AStartingDateThatIsNoneIsAnError) {
    Fill(12);
    // With no start date the calculation fails with "Invalid Date" and leaves no schedule.
    buffer.Data().Set(TcbPVSeries::StartDate, Date{dates::kNoDate});
    try {
        buffer.Calculate();
        ADD_FAILURE();
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Invalid Date");
    }
    EXPECT_FALSE(buffer.HasSchedule());
}

TEST_F(PVTest, TheFileKeepsTheHeaderAndTheRowsAndTheTotalComesBackFromThem) {
    Fill(36);
    buffer.Calculate();
    const Bytes bytes = SavedBytes();
    // A 60-byte header plus 48 bytes a row: 60 + 1728 = 1788.
    ASSERT_EQ(bytes.size(), 60u + 36u * 48u); // 1788 bytes
    const auto& d = buffer.Data();
    ByteBuilder header;
    header.Short("PVS", 16).Raw(1, 1).Raw(0, 1).Zeros(1);
    // The amount sits at offset 20, the period count at 28, the start date at 32, the payment and
    // compounding indexes at 36 and 38, and the rate at 40.
    header.Double(100).Int16(36).Zeros(2).Int32(start).Int16(5).Int16(6).Single(12);
    // The present value is at offset 44, and the total years, 36 months = 3.0, at 52.
    header.Double(d.Get<double>(TcbPVSeries::PV)).Double(3.0);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 60), header.bytes);
    const engine::TPVRow& r = buffer.Rows()[12];
    ByteBuilder row;
    // Row 12 holds its amount of 100 and 1300, the sum of the first 13 flows.
    row.Short("13/02", 5).Zeros(2).Int32(r.Date).Double(100).Double(1300).Double(r.PV);
    row.Double(r.RunningPV).Int16(2).Zeros(2);
    const auto at = bytes.begin() + 60 + 12 * 48;
    EXPECT_EQ(Bytes(at, at + 48), row.bytes);

    TcbPVSeries other(fixture.context);
    other.InitData();
    ASSERT_TRUE(other.ReadDataFile(Written(bytes)));
    EXPECT_TRUE(other.Data() == buffer.Data());
    // The total of 36 flows of 100 is not in the header and is worked out again from the rows.
    EXPECT_DOUBLE_EQ(other.Data().Get<double>(TcbPVSeries::TotCF), 3600);
    EXPECT_EQ(other.FileBytes(), bytes);
}

// Ten years of monthly flows: row 100's label ("100/09") does not fit the file's five
// characters; the labels are made again from the rows when the file is read.
TEST_F(PVTest, ALongSeriesSavesAndItsLabelsAreMadeAgainWhenRead) {
    Fill(120);
    buffer.Calculate();
    ASSERT_EQ(buffer.CellText(99, 0), "100/09");
    const Bytes saved = SavedBytes();
    ASSERT_EQ(saved.size(), 60u + 120u * 48u);
    EXPECT_EQ(testing::ShortStringAt(saved, 60 + 98 * 48), "99/09");
    // Only the first five characters of "100/09" are stored, and reading rebuilds the full label.
    EXPECT_EQ(testing::ShortStringAt(saved, 60 + 99 * 48), "100/0");

    TcbPVSeries other(fixture.context);
    other.InitData();
    ASSERT_TRUE(other.ReadDataFile(Written(saved)));
    EXPECT_EQ(other.CellText(99, 0), "100/09");
    EXPECT_EQ(other.CellText(119, 0), "120/10");
    // After the round trip both the data and the saved bytes match the original.
    EXPECT_TRUE(other.Data() == buffer.Data());
    EXPECT_EQ(other.FileBytes(), saved);
}

// Each variant changes one thing in a good file, and every one must be refused. Some cases also
// name a field prompt.
TEST_F(PVTest, AFileOfAnotherKindOrShortOfRowsChangesNothing) {
    Fill(36);
    buffer.Calculate();
    const Bytes good = SavedBytes();
    Bytes fv = good;
    // The leading length byte of the stored kind name drops from 3 to 2, so it no longer reads as
    // this file kind.
    fv[0] = 2;
    // The header still counts 36 rows, but the last is cut off.
    Bytes shortOfRows(good.begin(), good.end() - 48);
    Bytes minor = good;
    // Offset 18 is the second header byte after the kind name, normally 0.
    minor[18] = 1;
    Bytes compounding = good;
    testing::PutInt16(compounding, 38, 12); // past "Simple"
    Bytes onePeriod = good;
    testing::PutInt16(onePeriod, 28, 1);
    Bytes rowDate = good;
    testing::PutInt32(rowDate, 60 + 2 * 48 + 8, start); // the third row on the first's day
    Bytes amount = good;
    // A minus one trillion periodic amount at offset 20 is refused against the "Periodic Amount?:"
    // field.
    testing::PutDouble(amount, 20, -1e12);
    Bytes rowAmount = good;
    testing::PutDouble(rowAmount, 60 + 4 * 48 + 12, 1e15);
    // Results are worked out again, but one that is not a number could not be saved again.
    Bytes presentValue = good;
    // Infinity in the stored present value and NaN in the total years are refused, even though
    // both results are worked out again.
    testing::PutDouble(presentValue, 44, std::numeric_limits<double>::infinity());
    Bytes totalYears = good;
    testing::PutDouble(totalYears, 52, std::numeric_limits<double>::quiet_NaN());
    ExpectEachRefused({
        {"another kind", fv},
        {"a missing row", shortOfRows},
        {"another version", minor},
        {"a compounding", compounding},
        {"one period", onePeriod},
        {"a row's date", rowDate},
        {"an amount", amount, "Periodic Amount?:"},
        {"a row's amount", rowAmount, "Adjusted Amount"},
        {"a present value", presentValue},
        {"total years", totalYears},
    });
}

} // namespace
} // namespace quarvex::calculators::series
