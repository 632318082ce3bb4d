#include "specialized/annuity/calculator/AnnuityRows.h"

#include "base/CodecErrors.h"
#include "calculators/series/RowLimits.h"

namespace quarvex::calculators::series {

namespace {

using Row = engines::TAnnuityRow;
using Slot = RowSlot<Row>;

constexpr Column<Row> kColumns[] = {
    {{"Per/Yr", 55, CellKind::Label, "PerYrLabel"}},
    {{"Date", 75, CellKind::Date, "PayDate"}},
    {{"Withdrawal", 95, CellKind::Money, "Withdrawal"}, &Row::Withdrawal},
    {{"Rate", 60, CellKind::Rate, "PeriodRate"}, &Row::PeriodRate},
    {{"Interest Earned", 95, CellKind::Money, "PeriodInterest"}, &Row::PeriodInterest},
    {{"Running Withdrawal", 105, CellKind::Money, "RunningWithdrawal"}, &Row::RunningWithdrawal},
    {{"Running Interest", 95, CellKind::Money, "RunningInterest"}, &Row::RunningInterest},
    {{"Balance", 105, CellKind::Money, "EndBalance"}, &Row::EndBalance},
    {{"PV", 95, CellKind::Money, "WithdrawalPV"}, &Row::WithdrawalPV},
};

constexpr Detail<Row> kDetails[] = {
    {{"Period :", CellKind::Label}},
    {{"Date :", CellKind::Date}},
    {{"&Withdrawal  :", CellKind::Money, EditRole::Amount}, &Row::Withdrawal},
    {{"Interest  :", CellKind::Money}, &Row::PeriodInterest},
    {{"Rate ? (%) : ", CellKind::Rate, EditRole::Rate}, &Row::PeriodRate},
    {{"Running Withdrawal : ", CellKind::Money}, &Row::RunningWithdrawal},
    {{"Running Interest :", CellKind::Money}, &Row::RunningInterest},
    {{"Balance :", CellKind::Money}, &Row::EndBalance},
};

constexpr Slot kSlots[] = {
    {Slot::Label{&Row::PerYrLabel, 6}},
    {Slot::Zeros{1}},
    {&Row::PayDate},
    {&Row::Withdrawal},
    {&Row::PeriodInterest},
    {&Row::PeriodRate},
    {&Row::RunningWithdrawal},
    {&Row::RunningInterest},
    {&Row::EndBalance},
    {&Row::WithdrawalPV},
    {Slot::Zeros{2}},
    {&Row::YearNo},
};

// A withdrawal below zero or a figure no calculation works out (codec::EDamagedFile), a rate
// the window cannot show (codec::EValueOutOfRange naming the row).
void RequireSound(const Row& row, std::size_t number) {
    if (row.Withdrawal < 0) {
        throw codec::EDamagedFile();
    }
    // A withdrawal grows with inflation past what the period's field takes as typed (a large
    // sum at a high rate withdraws more than 999,999,999.99 a month in its later years): a
    // withdrawal is held to what a calculation can work out.
    RequireWorkedOut({row.Withdrawal, row.PeriodInterest, row.RunningWithdrawal,
                      row.RunningInterest, row.EndBalance, row.WithdrawalPV});
    RequireRowRate(row.PeriodRate, "Rate", number);
}

} // namespace

template <> const RowShape<Row>& ShapeOf<Row>() {
    static const RowShape<Row> shape{
        .label = &Row::PerYrLabel,
        .padYear = false,
        .date = &Row::PayDate,
        .year = &Row::YearNo,
        .amount = &Row::Withdrawal,
        .amountName = "Withdrawal",
        .rate = &Row::PeriodRate,
        .rateName = "Rate",
        .columns = kColumns,
        .details = kDetails,
        .fileSlots = kSlots,
        .requireSound = RequireSound,
    };
    return shape;
}

} // namespace quarvex::calculators::series
