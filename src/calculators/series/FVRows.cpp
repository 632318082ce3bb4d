#include "calculators/series/FVRows.h"

#include "base/CodecErrors.h"
#include "calculators/series/RowLimits.h"

#include <cmath>

namespace quarvex::calculators::series {

namespace {

using Row = engine::TFVRow;
using Slot = RowSlot<Row>;

constexpr Column<Row> kColumns[] = {
    {{"Per/Yr", 55, CellKind::Label, "Label"}},
    {{"Date", 75, CellKind::Date, "Date"}},
    {{"Amount", 100, CellKind::Money, "Deposit"}, &Row::Deposit},
    {{"Interest", 100, CellKind::Money, "Interest"}, &Row::Interest},
    {{"Rate", 65, CellKind::Rate, "Rate"}, &Row::Rate},
    {{"Running Interest", 100, CellKind::Money, "RunningInterest"}, &Row::RunningInterest},
    {{"Running Amount", 100, CellKind::Money, "RunningAmount"}, &Row::RunningAmount},
    {{"Future Value", 100, CellKind::Money, "FV"}, &Row::FV},
    {{"Taxes Paid", 100, CellKind::Money, "Tax"}, &Row::Tax},
    {{"Inflation Loss", 100, CellKind::Money, "Inflation"}, &Row::Inflation},
    {{"Net FV", 100, CellKind::Money, "RealFV"}, &Row::RealFV},
};

constexpr Detail<Row> kDetails[] = {
    {{"Period:", CellKind::Label}},
    {{"Date:", CellKind::Date}},
    {{"&Amount?:", CellKind::Money, EditRole::Amount}, &Row::Deposit},
    {{"Interest:", CellKind::Money}, &Row::Interest},
    {{"&Rate? (%):", CellKind::Rate, EditRole::Rate}, &Row::Rate},
    {{"Running Amount:", CellKind::Money}, &Row::RunningAmount},
    {{"Running Interest:", CellKind::Money}, &Row::RunningInterest},
    {{"Future Value:", CellKind::Money}, &Row::FV},
    {{"Tax:", CellKind::Money}, &Row::Tax},
    {{"Lost Purchasing Power:", CellKind::Money}, &Row::Inflation},
    {{"Real Future Value:", CellKind::Money}, &Row::RealFV},
};

constexpr Slot kSlots[] = {
    {Slot::Label{&Row::Label, 5}},
    {Slot::Zeros{2}},
    {&Row::Date},
    {&Row::Deposit},
    {&Row::Interest},
    {&Row::Rate},
    {Slot::Zeros{2}},
    {&Row::RunningAmount},
    {&Row::RunningInterest},
    {&Row::FV},
    {&Row::Tax},
    {&Row::Inflation},
    {&Row::RealFV},
    {&Row::PmtCode},
    {&Row::CmpCode},
    {&Row::Year},
};

// A code outside its list (codec::EDamagedFile), a deposit or a rate the window cannot show
// (codec::EValueOutOfRange naming the row).
void RequireSound(const Row& row, std::size_t number) {
    constexpr std::uint8_t kSimple = 11;
    if (row.PmtCode < 1 || row.PmtCode > 10 || row.CmpCode > kSimple ||
        !std::isfinite(static_cast<double>(row.Rate))) {
        throw codec::EDamagedFile();
    }
    RequireRowAmount(row.Deposit, "Amount", number);
    RequireRowRate(static_cast<double>(row.Rate), "Rate", number);
    RequireWorkedOut({row.Interest, row.RunningAmount, row.RunningInterest, row.FV, row.Tax,
                      row.Inflation, row.RealFV});
}

} // namespace

template <> const RowShape<Row>& ShapeOf<Row>() {
    static const RowShape<Row> shape{
        .label = &Row::Label,
        .padYear = false,
        .date = &Row::Date,
        .year = &Row::Year,
        .amount = &Row::Deposit,
        .amountName = "Deposit",
        .rate = &Row::Rate,
        .rateName = "Rate",
        .columns = kColumns,
        .details = kDetails,
        .fileSlots = kSlots,
        .requireSound = RequireSound,
    };
    return shape;
}

} // namespace quarvex::calculators::series
