// Moving through a schedule's rows in the period detail, and the anniversaries the annual
// lists show.
#include "calculators/series/RowCursor.h"
#include "calculators/series/SeriesFixture.h"
#include "calculators/series/TcbFV.h"

namespace quarvex::calculators::series {
namespace {

using framework::Choice;
using framework::Date;
using testing::SeriesTest;

struct CursorTest : SeriesTest<TcbFV> {
    std::unique_ptr<EditableRows> Rows(std::int16_t periods, int payment = 5) {
        auto& d = buffer.Data();
        d.Set(TcbFV::PV, 1000.0);
        d.Set(TcbFV::NumPmts, periods);
        d.Set(TcbFV::Rate, 6.0f);
        d.Set(TcbFV::Deposit, 100.0);
        d.Set(TcbFV::PYR, Choice{payment});
        d.Set(TcbFV::StartingDate, Date{dates::DMYToDayNumber(15, 3, 2001)});
        buffer.Calculate();
        return buffer.EditRows();
    }
};

TEST_F(CursorTest, MovingByYearGoesToTheAnniversaryOrStays) {
    const auto rows = Rows(24);
    RowCursor cursor(*rows, 2); // row 3
    cursor.Next(true);
    EXPECT_EQ(cursor.Index(), 14u); // row 15
    cursor.Prior(true);
    EXPECT_EQ(cursor.Index(), 2u);
    cursor.Prior(true); // no row a year before row 3
    EXPECT_EQ(cursor.Index(), 2u);
    cursor.GoTo(19); // row 20 of 24: no row a year later
    cursor.Next(true);
    EXPECT_EQ(cursor.Index(), 19u);
    cursor.GoTo(99);
    EXPECT_EQ(cursor.Index(), 23u);
    cursor.Next(false);
    EXPECT_EQ(cursor.Index(), 23u);
    cursor.GoTo(0);
    cursor.Prior(false);
    EXPECT_EQ(cursor.Index(), 0u);
}

TEST_F(CursorTest, WeeklyRowsMoveToTheFirstRowAYearOn) {
    // 52 weeks are 364 days: row 54 (21 March 2002) is the first a year or more after row 1.
    const auto rows = Rows(60, 1);
    RowCursor cursor(*rows, 0);
    cursor.Next(true);
    EXPECT_EQ(cursor.Index(), 53u);
    EXPECT_EQ(AnniversaryRows(*rows), (std::vector<std::size_t>{0, 53}));
}

TEST_F(CursorTest, TheAnnualListShowsEachAnniversaryAndWritesOnlyItsRow) {
    const auto rows = Rows(36);
    const std::vector<std::size_t> listed = AnniversaryRows(*rows);
    EXPECT_EQ(listed, (std::vector<std::size_t>{0, 12, 24}));
    rows->SetAmount(listed[1], 250);
    buffer.TakeEdits(*rows);
    for (std::size_t row = 0; row < buffer.Rows().size(); ++row) {
        EXPECT_EQ(buffer.Rows()[row].Deposit, row == 12 ? 250 : 100) << row;
    }
}

} // namespace
} // namespace quarvex::calculators::series
