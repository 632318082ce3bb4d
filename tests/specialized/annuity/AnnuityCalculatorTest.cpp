// The annuity payout calculator: its results and status, the row edits worked out again, and
// its file (*.aty).
#include "calculators/series/SeriesFixture.h"
#include "cli/arguments/ArgumentGrammar.h"
#include "framework/dates/Calendar.h"
#include "specialized/annuity/calculator/TcbAnnuity.h"

namespace quarvex::engines {
namespace {

using calculators::series::testing::ByteBuilder;
using calculators::series::testing::Bytes;
using calculators::series::testing::SeriesTest;
using framework::Choice;
using framework::Date;
using A = TcbAnnuity;

struct AnnuityTest : SeriesTest<TcbAnnuity> {
    const dates::DayNumber start = dates::DMYToDayNumber(1, 1, 2001);

    void Fill(double pv, double withdrawal, float rate, float inflation = 0) {
        auto& d = buffer.Data();
        d.Set(A::PV, pv);
        d.Set(A::Withdrawal, withdrawal);
        d.Set(A::StartDate, Date{start});
        d.Set(A::Rate, rate);
        d.Set(A::InflationRate, inflation);
    }
};

TEST_F(AnnuityTest, TheResultsOfAPayoutAtNoInterest) {
    Fill(100000, 1000, 0);
    buffer.Calculate();
    const auto& d = buffer.Data();
    EXPECT_EQ(d.Get<double>(A::NumPayments), 100);
    EXPECT_EQ(d.Get<double>(A::TotalReturned), 100000);
    EXPECT_EQ(d.Get<double>(A::InterestEarned), 0);
    EXPECT_NEAR(d.Get<float>(A::TotalYears), 8.3333, 0.00005);
    EXPECT_EQ(d.Get<Date>(A::EndingDate).day, dates::DMYToDayNumber(1, 4, 2009));
    EXPECT_EQ(d.Get<std::string>(A::EndingDay), "Wednesday");
    EXPECT_EQ(d.Get<std::string>(A::Status), "");
    EXPECT_EQ(buffer.YearTabs().size(), 9u); // 2001 to 2009
}

TEST_F(AnnuityTest, AGrowingBalanceSaysSoInItsStatusAndCopy) {
    Fill(100000, 100, 12);
    buffer.Calculate();
    EXPECT_EQ(buffer.Data().Get<std::string>(A::Status), "ANNUITY LASTS BEYOND MAXIMUM TERM!!");
    EXPECT_EQ(buffer.RowCount(), 373u);
    EXPECT_NE(buffer.CopyText().find("ANNUITY LASTS BEYOND MAXIMUM TERM!!\r\n"), std::string::npos);
}

TEST_F(AnnuityTest, EditedWithdrawalsAreWorkedOutAgainAndKeptByCalc) {
    Fill(100000, 1000, 0);
    buffer.Calculate();
    auto rows = buffer.EditRows();
    rows->CopyAmount({2000, 0, 1, 10}); // the first ten months take 2 000
    buffer.TakeEdits(*rows);
    EXPECT_EQ(buffer.Data().Get<double>(A::NumPayments), 90); // 20 000 + 80 x 1 000
    buffer.Calculate();
    EXPECT_EQ(buffer.Data().Get<double>(A::NumPayments), 90);
    EXPECT_EQ(buffer.Rows()[9].Withdrawal, 2000);
}

TEST_F(AnnuityTest, RowArgumentsEditAfterTheCalculation) {
    Fill(100000, 1000, 0);
    cli::GiveArgument(buffer, "Row.1-10.Withdrawal", "2000");
    cli::GiveArgument(buffer, "row.3.rate", "12");
    EXPECT_THROW(cli::GiveArgument(buffer, "Row.3.Deposit", "1"), framework::EBadArgument);
    buffer.Calculate();
    EXPECT_EQ(buffer.Rows()[2].PeriodRate, 12);
    EXPECT_GT(buffer.Rows()[2].PeriodInterest, 0);
    EXPECT_EQ(buffer.Rows()[9].Withdrawal, 2000);
    EXPECT_EQ(buffer.Rows()[10].Withdrawal, 1000);
}

TEST_F(AnnuityTest, TheFileHoldsTheBlockThenEveryPeriod) {
    Fill(10000, 500, 6, 3);
    buffer.Data().Set(A::PmtMthd, Choice{1});
    buffer.Calculate();
    const Bytes bytes = SavedBytes();
    const std::size_t rows = buffer.RowCount();
    ASSERT_EQ(bytes.size(), 116 + rows * 68);
    const auto& d = buffer.Data();
    ByteBuilder block;
    block.Short("aty", 16).Raw(1, 1).Raw(0, 1).Zeros(1);
    block.Double(10000).Double(500).Int32(start).Int16(1).Int16(5).Int16(6).Zeros(2);
    block.Single(3).Single(6).Zeros(12);
    block.Double(d.Get<double>(A::TotalReturned)).Double(d.Get<double>(A::InterestEarned));
    block.Double(d.Get<double>(A::NumPayments)).Single(d.Get<float>(A::TotalYears));
    block.Int32(d.Get<Date>(A::EndingDate).day).Short(d.Get<std::string>(A::EndingDay), 10);
    block.Zeros(1).Raw(rows, 4);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 116), block.bytes);
    const TAnnuityRow& r = buffer.Rows()[12];
    ByteBuilder row;
    row.Short("13/2", 6).Zeros(1).Int32(r.PayDate).Double(r.Withdrawal).Double(r.PeriodInterest);
    row.Single(6).Double(r.RunningWithdrawal).Double(r.RunningInterest).Double(r.EndBalance);
    row.Double(r.WithdrawalPV).Zeros(2).Int16(2);
    const auto at = bytes.begin() + 116 + 12 * 68;
    EXPECT_EQ(Bytes(at, at + 68), row.bytes);

    TcbAnnuity other(fixture.context);
    other.InitData();
    ASSERT_TRUE(other.ReadDataFile(Written(bytes)));
    EXPECT_TRUE(other.Data() == buffer.Data());
    EXPECT_EQ(other.FileBytes(), bytes);
}

TEST_F(AnnuityTest, TheStoredRowCountIsBoundByTheFileAndTheLongestPayout) {
    Fill(100000, 100, 12); // 373 monthly periods, the most there can be
    buffer.Calculate();
    const Bytes good = SavedBytes();
    Bytes more = good;
    calculators::series::testing::PutInt32(more, 112, 374);
    Bytes huge = good;
    calculators::series::testing::PutInt32(huge, 112, 0x7fffffff);
    Bytes beyond = good; // 374 rows, one more than a monthly payout runs for
    beyond.insert(beyond.end(), good.end() - 68, good.end());
    calculators::series::testing::PutInt32(beyond, 112, 374);
    Bytes status = good;

    TcbAnnuity other(fixture.context);
    other.InitData();
    const auto before = other.Data();
    for (const Bytes& bytes : {more, huge, beyond}) {
        EXPECT_FALSE(other.ReadDataFile(Written(bytes)));
        EXPECT_TRUE(other.Data() == before);
        EXPECT_FALSE(other.HasSchedule());
    }
    ASSERT_TRUE(other.ReadDataFile(Written(status)));
    EXPECT_EQ(other.RowCount(), 373u);
    EXPECT_EQ(other.Data().Get<std::string>(A::Status), ""); // not kept in the file
}

TEST_F(AnnuityTest, ADamagedFileIsRefusedWithNothingChanged) {
    Fill(10000, 500, 6, 3);
    buffer.Calculate();
    const Bytes good = SavedBytes();
    const auto rows = static_cast<std::int32_t>(buffer.RowCount());
    ASSERT_GT(rows, 12);
    using calculators::series::testing::PutInt16;
    using calculators::series::testing::PutInt32;
    Bytes signature = good;
    signature[1] = 'b';
    Bytes version = good;
    version[18] = 1;
    Bytes timing = good;
    PutInt16(timing, 40, 2); // past "Advance"
    Bytes period = good;
    PutInt16(period, 42, 10); // past "Annually"
    Bytes compounding = good;
    PutInt16(compounding, 44, 12); // past "Simple"
    Bytes startDate = good;
    PutInt32(startDate, 36, -1); // no day
    Bytes withdrawal = good;     // the third period withdraws -1
    ByteBuilder minusOne;
    minusOne.Double(-1);
    std::copy(minusOne.bytes.begin(), minusOne.bytes.end(), withdrawal.begin() + 116 + 2 * 68 + 12);
    Bytes rowDate = good;
    PutInt32(rowDate, 116 + 68 + 8, start); // the second period on the first's day
    Bytes rowYear = good;
    PutInt16(rowYear, 116 + 12 * 68 + 66, 3); // January 2002 skips a calendar year
    Bytes fewerRows = good;
    PutInt32(fewerRows, 112, rows - 1);
    const Bytes shortFile(good.begin(), good.end() - 1);
    Bytes inflation = good;
    calculators::series::testing::PutSingle(inflation, 48, -100.0f);
    Bytes rowRate = good;
    calculators::series::testing::PutSingle(rowRate, 116 + 4 * 68 + 28, 100.0f);
    Bytes rowWithdrawal = good;
    calculators::series::testing::PutDouble(rowWithdrawal, 116 + 12, 1e300);
    ExpectEachRefused({
        {"an inflation rate", inflation, "Inflation Rate? (%):"},
        {"a period's rate", rowRate, "Rate"},
        {"a period's withdrawal", rowWithdrawal},
        {"another kind", signature},
        {"another version", version},
        {"a timing", timing},
        {"a payment period", period},
        {"a compounding", compounding},
        {"a starting date", startDate},
        {"a withdrawal", withdrawal},
        {"a period's date", rowDate},
        {"a period's year", rowYear},
        {"a row more than counted", fewerRows},
        {"a short file", shortFile},
    });
    TcbAnnuity other(fixture.context);
    other.InitData();
    EXPECT_TRUE(other.ReadDataFile(Written(good)));
}

} // namespace
} // namespace quarvex::engines
