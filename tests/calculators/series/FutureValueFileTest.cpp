// The future-value file (*.fv): its bytes, and files refused whole.
#include "calculators/series/SeriesFixture.h"
#include "calculators/series/TcbFV.h"
#include "framework/codec/Extended80.h"
#include "framework/dates/Calendar.h"

namespace quarvex::calculators::series {
namespace {

using framework::Choice;
using framework::Date;
using testing::ByteBuilder;
using testing::Bytes;
using testing::SeriesTest;

struct FVFileTest : SeriesTest<TcbFV> {
    const dates::DayNumber start = dates::DMYToDayNumber(1, 1, 2001);

    // 1 000 plus 100 a month at 12 %, 36 months from 1 January 2001, 25 % tax, 3 % inflation.
    void Calculate36() {
        auto& d = buffer.Data();
        d.Set(TcbFV::PV, 1000.0);
        d.Set(TcbFV::NumPmts, std::int16_t{36});
        d.Set(TcbFV::Rate, 12.0f);
        d.Set(TcbFV::Deposit, 100.0);
        d.Set(TcbFV::StartingDate, Date{start});
        d.Set(TcbFV::StartingDay, std::string("Monday"));
        d.Set(TcbFV::MarginalTaxRate, 25.0f);
        d.Set(TcbFV::InflationRate, 3.0f);
        d.Set(TcbFV::RateBasis, Choice{2});
        buffer.Calculate();
    }
};

TEST_F(FVFileTest, TheHeaderAndEveryRowLieWhereTheFileKeepsThem) {
    Calculate36();
    const Bytes bytes = SavedBytes();
    ASSERT_EQ(bytes.size(), 140u + 36u * 92u); // 3452 bytes
    const auto& d = buffer.Data();
    ByteBuilder header;
    header.Short("FV", 16).Raw(1, 1).Raw(0, 1).Zeros(1);
    header.Double(1000).Int16(36).Zeros(2).Single(25).Single(3).Int32(start);
    header.Int16(0).Int16(5).Int16(6).Zeros(2); // arrears, monthly, compounded monthly
    header.Double(100).Single(12).Int16(2).Short("Monday", 15).Zeros(2);
    header.Double(d.Get<double>(TcbFV::FV)).Double(d.Get<double>(TcbFV::Principal));
    header.Double(d.Get<double>(TcbFV::Gain)).Single(d.Get<float>(TcbFV::Term));
    header.Int32(d.Get<Date>(TcbFV::EndingDate).day);
    header.Double(d.Get<double>(TcbFV::TaxesPaid)).Double(d.Get<double>(TcbFV::InflationLoss));
    header.Double(d.Get<double>(TcbFV::RealFV));
    ASSERT_EQ(header.bytes.size(), 140u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 140), header.bytes);

    const engine::TFVRow& r = buffer.Rows()[12];
    ByteBuilder row;
    row.Short("13/2", 5).Zeros(2).Int32(r.Date).Double(r.Deposit).Double(r.Interest);
    row.Extended(12).Zeros(2).Double(r.RunningAmount).Double(r.RunningInterest).Double(r.FV);
    row.Double(r.Tax).Double(r.Inflation).Double(r.RealFV).Raw(6, 1).Raw(6, 1).Int16(2);
    ASSERT_EQ(row.bytes.size(), 92u);
    const auto at = bytes.begin() + 140 + 12 * 92;
    EXPECT_EQ(Bytes(at, at + 92), row.bytes);
}

TEST_F(FVFileTest, AFileReadBackGivesTheSameInputsRowsAndBytes) {
    Calculate36();
    auto rows = buffer.EditRows();
    rows->SetAmount(5, 777); // an edited row travels with the file
    buffer.TakeEdits(*rows);
    const Bytes saved = SavedBytes();
    const auto before = buffer.Data();

    TcbFV other(fixture.context);
    other.InitData();
    ASSERT_TRUE(other.ReadDataFile(Written(saved)));
    EXPECT_TRUE(other.Data() == before);
    EXPECT_EQ(other.Rows()[5].Deposit, 777);
    EXPECT_EQ(other.FileBytes(), saved);
    other.Calculate(); // the inputs are those of the rows: the edit stays
    EXPECT_EQ(other.Rows()[5].Deposit, 777);
}

// A ten-year monthly plan: from row 109 on a label ("109/10") is longer than the five
// characters of its place in the file. What fits is kept there, and the labels are made again
// from the rows' places and dates when the file is read.
TEST_F(FVFileTest, ALongScheduleSavesAndItsLabelsAreMadeAgainWhenRead) {
    Calculate36();
    buffer.Data().Set(TcbFV::NumPmts, std::int16_t{120});
    buffer.Calculate();
    ASSERT_EQ(buffer.Rows()[108].Label, "109/10");
    const Bytes saved = SavedBytes();
    ASSERT_EQ(saved.size(), 140u + 120u * 92u);
    EXPECT_EQ(testing::ShortStringAt(saved, 140 + 107 * 92), "108/9");
    EXPECT_EQ(testing::ShortStringAt(saved, 140 + 108 * 92), "109/1");
    EXPECT_EQ(testing::ShortStringAt(saved, 140 + 119 * 92), "120/1");

    TcbFV other(fixture.context);
    other.InitData();
    ASSERT_TRUE(other.ReadDataFile(Written(saved)));
    EXPECT_TRUE(fixture.messages.shown.empty());
    EXPECT_EQ(other.CellText(108, 0), "109/10");
    EXPECT_EQ(other.CellText(119, 0), "120/10");
    EXPECT_EQ(other.Rows()[119].FV, buffer.Rows()[119].FV);
    EXPECT_EQ(other.FileBytes(), saved);
}

TEST_F(FVFileTest, TheStartingDayIsTheStartingDatesWhateverTheFileSays) {
    Calculate36();
    Bytes bytes = SavedBytes();
    const std::string stored = std::string(1, '\x08') + "Blursday"; // a day that is none
    std::copy(stored.begin(), stored.end(), bytes.begin() + 66);
    TcbFV other(fixture.context);
    other.InitData();
    ASSERT_TRUE(other.ReadDataFile(Written(bytes)));
    EXPECT_EQ(other.Data().Get<std::string>(TcbFV::StartingDay), "Monday"); // 1 January 2001
}

TEST_F(FVFileTest, ADamagedFileIsRefusedWithNothingChanged) {
    Calculate36();
    const Bytes good = SavedBytes();
    Bytes pvs = good;
    pvs[0] = 3;
    pvs[1] = 'P';
    pvs[2] = 'V';
    pvs[3] = 'S';
    Bytes version = good;
    version[17] = 2;
    Bytes onePeriod = good;
    testing::PutInt16(onePeriod, 28, 1);
    Bytes tooMany = good;
    testing::PutInt16(tooMany, 28, 10000);
    Bytes moreRows = good;
    testing::PutInt16(moreRows, 28, 37); // the header counts a row the file has not
    Bytes listIndex = good;
    testing::PutInt16(listIndex, 46, 10); // payment period past its list
    Bytes rowCode = good;
    rowCode[140 + 88] = 11; // a row's payment code past its list
    Bytes rowYear = good;
    testing::PutInt16(rowYear, 140 + 92 + 90, 3); // the second row skips a calendar year
    Bytes rowDate = good;
    testing::PutInt32(rowDate, 140 + 92 + 8, start); // the second row before the first
    Bytes shortFile(good.begin(), good.end() - 1);
    Bytes rate = good;
    testing::PutSingle(rate, 60, 150.0f);
    Bytes rowRate = good;
    const codec::ExtendedBytes extended = codec::EncodeExtended(150.0L);
    std::copy(extended.begin(), extended.end(), rowRate.begin() + 140 + 92 + 28);
    Bytes rowDeposit = good;
    testing::PutDouble(rowDeposit, 140 + 2 * 92 + 12, 1e12);
    Bytes rowInterest = good; // 301 digits in the grid: no calculation works that out
    testing::PutDouble(rowInterest, 140 + 3 * 92 + 20, 1e300);
    ExpectEachRefused({
        {"another kind", pvs},
        {"another version", version},
        {"one period", onePeriod},
        {"too many periods", tooMany, "Total Periods? (#):"},
        {"a rate", rate, "Annual Rate? (%):"},
        {"a row's rate", rowRate, "Rate"},
        {"a row's deposit", rowDeposit, "Amount"},
        {"a row's interest", rowInterest},
        {"a missing row", moreRows},
        {"a list index", listIndex},
        {"a row's code", rowCode},
        {"a row's year", rowYear},
        {"a row's date", rowDate},
        {"a short file", shortFile},
    });
}

TEST_F(FVFileTest, AScheduleNotYetCalculatedIsNotSaved) {
    buffer.Data().Set(TcbFV::NumPmts, std::int16_t{12});
    EXPECT_THROW(Saved(), Exception);
}

} // namespace
} // namespace quarvex::calculators::series
