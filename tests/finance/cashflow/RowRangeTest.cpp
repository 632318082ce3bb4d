#include "finance/cashflow/RowRange.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarvex::editing {
namespace {

struct Row {
    double amount = -1;
};

// Five rows numbered 1 to 5 after the row numbered 0.
std::vector<Row> SixRows() {
    return std::vector<Row>(6);
}

void WriteAmount(Row& row, double amount) {
    row.amount = amount;
}

TEST(RowRange, AcceptsOnlyRangesWithinTheRows) {
    const struct {
        int first, last;
        bool fits;
    } cases[] = {
        {1, 5, true},   {3, 3, true},
        {5, 5, true},   {0, 5, false}, // the row numbered 0 is never copied into
        {1, 6, false},                 // one past the last row
        {6, 6, false},                 // the index equal to the row count
        {4, 2, false},                 // backwards
        {-1, 2, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RangeFits(c.first, c.last, 5), c.fits) << c.first << ".." << c.last;
        std::vector<Row> rows = SixRows();
        const AmountCopy copy{100, 0, c.first, c.last};
        if (c.fits) {
            CopyAmount(rows, 5, copy, "outside", WriteAmount);
            EXPECT_EQ(rows[static_cast<std::size_t>(c.last)].amount, 100);
        } else {
            try {
                CopyAmount(rows, 5, copy, "outside", WriteAmount);
                ADD_FAILURE() << "a range of " << c.first << ".." << c.last << " was copied";
            } catch (const ERangeCopy& refused) {
                EXPECT_EQ(refused.Message(), "outside");
            }
            for (const Row& row : rows) {
                EXPECT_EQ(row.amount, -1) << "a refused copy wrote a row";
            }
        }
    }
}

TEST(RowRange, SchedulesWhoseFirstRowIsNumberedOneCopyIntoEveryRow) {
    // Four rows numbered 1 to 4 in rows[0..3]: row 1 may be copied into, row 5 does not exist.
    std::vector<Row> rows(4);
    CopyAmount(rows, 4, {100, 10, 1, 4}, "outside", WriteAmount, FirstRowNumber::One);
    EXPECT_EQ(rows[0].amount, 100);
    EXPECT_EQ(rows[3].amount, 133.1);
    std::vector<Row> untouched(4);
    EXPECT_THROW(
        CopyAmount(untouched, 4, {100, 0, 2, 5}, "outside", WriteAmount, FirstRowNumber::One),
        ERangeCopy);
    EXPECT_EQ(untouched[1].amount, -1);
}

TEST(RowRange, AmountsGrowFromRowToRowAndStayWholeCents) {
    // 100 growing by 2.5 % a row: 100, 102.50, 105.0625 -> 105.06, 107.689... -> 107.69.
    const std::vector<double> amounts = CopiedAmounts({100, 2.5, 2, 5});
    EXPECT_EQ(amounts, (std::vector<double>{100, 102.5, 105.06, 107.69}));
    // The growth runs on the unrounded amount: 10 growing 10 % a row reaches 16.1051 -> 16.11
    // in its sixth row, where growing the rounded 14.64 would give 16.10.
    EXPECT_EQ(CopiedAmounts({10, 10, 1, 6}),
              (std::vector<double>{10, 11, 12.1, 13.31, 14.64, 16.11}));
}

TEST(RowRange, AnAmountGrowingPastWhatARowShowsIsRefused) {
    std::vector<Row> rows(2001);
    EXPECT_THROW(CopyAmount(rows, 2000, {1000000, 99.99, 1, 2000}, "outside", WriteAmount),
                 ERangeCopy);
    EXPECT_EQ(rows[1].amount, -1);
}

TEST(RowRange, RatesGoUnchangedIntoEveryRowOfTheRange) {
    struct RateRow {
        long double rate = 0;
    };
    std::vector<RateRow> rows(4);
    CopyRate(rows, 3, {7.25L, 2, 3}, "outside",
             [](RateRow& r, long double rate) { r.rate = rate; });
    EXPECT_EQ(rows[1].rate, 0);
    EXPECT_EQ(rows[2].rate, 7.25L);
    EXPECT_EQ(rows[3].rate, 7.25L);
}

} // namespace
} // namespace quarvex::editing
