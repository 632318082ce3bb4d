/*
 * Describes the present-value schedule row for the grid, the period detail and the file. Columns
 * and Details return static tables; each numeric entry reads its value through a lambda. The
 * adjusted amount is the only value with an edit role, so this schedule has no editable rate.
 * WriteRow and ReadRow share one layout and padding. RequireSound range-checks the amount and
 * checks the three worked-out values of a row read from a file.
 */
#include "calculators/series/PVRows.h"

#include "calculators/series/RowLimits.h"

namespace quarvex::calculators::series {

namespace {

using Row = engine::TPVRow;
// Labels keep at most five characters in the file.
constexpr std::size_t kLabelCapacity = 5;

} // namespace

std::span<const Column<Row>> PVRowTraits::Columns() {
    // Grid columns in display order, each with its width and the name of the row member it shows.
    static const Column<Row> columns[] = {
        {{"Per/Yr", 65, CellKind::Label, "Label"}},
        {{"Date", 85, CellKind::Date, "Date"}},
        {{"Adjusted Amount", 95, CellKind::Money, "Amount"},
         [](const Row& r) {
             return r.Amount;
         }},
        {{"Running Amount", 95, CellKind::Money, "RunningAmount"},
         [](const Row& r) {
             return r.RunningAmount;
         }},
        {{"PV of Deposit", 95, CellKind::Money, "PV"},
         [](const Row& r) {
             return r.PV;
         }},
        {{"Running PV", 100, CellKind::Money, "RunningPV"},
         [](const Row& r) {
             return r.RunningPV;
         }},
    };
    return columns;
}

std::span<const Detail<Row>> PVRowTraits::Details() {
    // The detail order puts Running PV before Present Value, unlike the grid.
    static const Detail<Row> details[] = {
        {{"Period:", CellKind::Label}},
        {{"Date:", CellKind::Date}},
        {{"&Amount?:", CellKind::Money, EditRole::Amount},
         [](const Row& r) {
             return r.Amount;
         }},
        {{"Running Amount:", CellKind::Money},
         [](const Row& r) {
             return r.RunningAmount;
         }},
        {{"Running PV :($)", CellKind::Money},
         [](const Row& r) {
             return r.RunningPV;
         }},
        {{"Present &Value:", CellKind::Money},
         [](const Row& r) {
             return r.PV;
         }},
    };
    return details;
}

void PVRowTraits::WriteRow(codec::RecordWriter& writer, const Row& row) {
    // A label longer than its place ("100/09") is rebuilt from the rows when the file is read.
    writer.WriteShortString(row.Label.substr(0, kLabelCapacity), kLabelCapacity);
    // Padding, skipped by ReadRow at the same place.
    writer.WriteZeros(2);
    writer.WriteInt32(row.Date);
    writer.WriteDouble(row.Amount);
    writer.WriteDouble(row.RunningAmount);
    writer.WriteDouble(row.PV);
    writer.WriteDouble(row.RunningPV);
    writer.WriteInt16(row.Year);
    // Trailing padding at the end of the record. ReadRow skips it too, so the next row starts at
    // the right offset.
    writer.WriteZeros(2);
}

// Must mirror WriteRow field for field, including both runs of padding.
Row PVRowTraits::ReadRow(codec::RecordReader& reader) {
    Row row;
    row.Label = reader.ReadShortString(kLabelCapacity);
    reader.Skip(2);
    row.Date = reader.ReadInt32();
    row.Amount = reader.ReadDouble();
    row.RunningAmount = reader.ReadDouble();
    row.PV = reader.ReadDouble();
    row.RunningPV = reader.ReadDouble();
    row.Year = reader.ReadInt16();
    reader.Skip(2);
    return row;
}

void PVRowTraits::RequireSound(const Row& row, std::size_t number) {
    // The error names the grid's "Adjusted Amount" column and the row number.
    RequireRowAmount(row.Amount, "Adjusted Amount", number);
    RequireWorkedOut({row.RunningAmount, row.PV, row.RunningPV});
}

} // namespace quarvex::calculators::series
