#include "calculators/series/PVRows.h"

#include "calculators/series/RowLimits.h"

namespace quarvex::calculators::series {

namespace {

using Row = engine::TPVRow;
using Slot = RowSlot<Row>;

constexpr Column<Row> kColumns[] = {
    {{"Per/Yr", 65, CellKind::Label, "Label"}},
    {{"Date", 85, CellKind::Date, "Date"}},
    {{"Adjusted Amount", 95, CellKind::Money, "Amount"}, &Row::Amount},
    {{"Running Amount", 95, CellKind::Money, "RunningAmount"}, &Row::RunningAmount},
    {{"PV of Deposit", 95, CellKind::Money, "PV"}, &Row::PV},
    {{"Running PV", 100, CellKind::Money, "RunningPV"}, &Row::RunningPV},
};

constexpr Detail<Row> kDetails[] = {
    {{"Period:", CellKind::Label}},
    {{"Date:", CellKind::Date}},
    {{"&Amount?:", CellKind::Money, EditRole::Amount}, &Row::Amount},
    {{"Running Amount:", CellKind::Money}, &Row::RunningAmount},
    {{"Running PV :($)", CellKind::Money}, &Row::RunningPV},
    {{"Present &Value:", CellKind::Money}, &Row::PV},
};

constexpr Slot kSlots[] = {
    {Slot::Label{&Row::Label, 5}},
    {Slot::Zeros{2}},
    {&Row::Date},
    {&Row::Amount},
    {&Row::RunningAmount},
    {&Row::PV},
    {&Row::RunningPV},
    {&Row::Year},
    {Slot::Zeros{2}},
};

// An amount the window cannot show (codec::EValueOutOfRange naming the row).
void RequireSound(const Row& row, std::size_t number) {
    RequireRowAmount(row.Amount, "Adjusted Amount", number);
    RequireWorkedOut({row.RunningAmount, row.PV, row.RunningPV});
}

} // namespace

template <> const RowShape<Row>& ShapeOf<Row>() {
    static const RowShape<Row> shape{
        .label = &Row::Label,
        .padYear = true,
        .date = &Row::Date,
        .year = &Row::Year,
        .amount = &Row::Amount,
        .amountName = "Amount",
        .rate = {},
        .rateName = "",
        .columns = kColumns,
        .details = kDetails,
        .fileSlots = kSlots,
        .requireSound = RequireSound,
    };
    return shape;
}

} // namespace quarvex::calculators::series
