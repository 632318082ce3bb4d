/*
 * Describes the future-value schedule row for the grid, the period detail and the file. Columns
 * and Details return static tables. Each entry gives a caption and a cell kind, and every numeric
 * entry also has a lambda that reads its value from a row. Only the Amount and Rate details carry
 * edit roles, marking the deposit and the rate as the values the user may change. WriteRow and
 * ReadRow use one 92-byte layout in the same order with the same padding. RequireSound checks each
 * row read from a file before it is used.
 */
#include "calculators/series/FVRows.h"

#include "calculators/series/RowLimits.h"
#include "framework/codec/CodecErrors.h"

#include <cmath>

namespace quarvex::calculators::series {

namespace {

using Row = engine::TFVRow;
// Labels keep at most five characters in the file.
constexpr std::size_t kLabelCapacity = 5;

} // namespace

std::span<const Column<Row>> FVRowTraits::Columns() {
    // Columns appear in this order in the grid, each with its width and the name of the row member
    // it shows. The label and date columns need no reader lambda.
    static const Column<Row> columns[] = {
        {{"Per/Yr", 55, CellKind::Label, "Label"}},
        {{"Date", 75, CellKind::Date, "Date"}},
        {{"Amount", 100, CellKind::Money, "Deposit"},
         [](const Row& r) {
             return r.Deposit;
         }},
        {{"Interest", 100, CellKind::Money, "Interest"},
         [](const Row& r) {
             return r.Interest;
         }},
        {{"Rate", 65, CellKind::Rate, "Rate"},
         [](const Row& r) {
             return static_cast<double>(r.Rate);
         }},
        {{"Running Interest", 100, CellKind::Money, "RunningInterest"},
         [](const Row& r) {
             return r.RunningInterest;
         }},
        {{"Running Amount", 100, CellKind::Money, "RunningAmount"},
         [](const Row& r) {
             return r.RunningAmount;
         }},
        {{"Future Value", 100, CellKind::Money, "FV"},
         [](const Row& r) {
             return r.FV;
         }},
        {{"Taxes Paid", 100, CellKind::Money, "Tax"},
         [](const Row& r) {
             return r.Tax;
         }},
        {{"Inflation Loss", 100, CellKind::Money, "Inflation"},
         [](const Row& r) {
             return r.Inflation;
         }},
        {{"Net FV", 100, CellKind::Money, "RealFV"},
         [](const Row& r) {
             return r.RealFV;
         }},
    };
    return columns;
}

// The detail order differs from the grid's: Running Amount comes before Running Interest here.
std::span<const Detail<Row>> FVRowTraits::Details() {
    static const Detail<Row> details[] = {
        {{"Period:", CellKind::Label}},
        {{"Date:", CellKind::Date}},
        {{"&Amount?:", CellKind::Money, EditRole::Amount},
         [](const Row& r) {
             return r.Deposit;
         }},
        {{"Interest:", CellKind::Money},
         [](const Row& r) {
             return r.Interest;
         }},
        {{"&Rate? (%):", CellKind::Rate, EditRole::Rate},
         [](const Row& r) {
             return static_cast<double>(r.Rate);
         }},
        {{"Running Amount:", CellKind::Money},
         [](const Row& r) {
             return r.RunningAmount;
         }},
        {{"Running Interest:", CellKind::Money},
         [](const Row& r) {
             return r.RunningInterest;
         }},
        {{"Future Value:", CellKind::Money},
         [](const Row& r) {
             return r.FV;
         }},
        {{"Tax:", CellKind::Money},
         [](const Row& r) {
             return r.Tax;
         }},
        {{"Lost Purchasing Power:", CellKind::Money},
         [](const Row& r) {
             return r.Inflation;
         }},
        {{"Real Future Value:", CellKind::Money},
         [](const Row& r) {
             return r.RealFV;
         }},
    };
    return details;
}

void FVRowTraits::WriteRow(codec::RecordWriter& writer, const Row& row) {
    // A label longer than its place ("109/10") is rebuilt from the rows when the file is read.
    writer.WriteShortString(row.Label.substr(0, kLabelCapacity), kLabelCapacity);
    // Padding, skipped by ReadRow at the same place.
    writer.WriteZeros(2);
    writer.WriteInt32(row.Date);
    writer.WriteDouble(row.Deposit);
    writer.WriteDouble(row.Interest);
    // The rate is stored in extended precision and is followed by two bytes of padding.
    writer.WriteExtended(row.Rate);
    writer.WriteZeros(2);
    writer.WriteDouble(row.RunningAmount);
    writer.WriteDouble(row.RunningInterest);
    writer.WriteDouble(row.FV);
    writer.WriteDouble(row.Tax);
    writer.WriteDouble(row.Inflation);
    writer.WriteDouble(row.RealFV);
    // The payment and compounding codes take one byte each; RequireSound checks their ranges on
    // reading.
    writer.WriteByte(row.PmtCode);
    writer.WriteByte(row.CmpCode);
    writer.WriteInt16(row.Year);
}

// Any change to WriteRow's order or padding must be made here too, or every later field and row is
// read from the wrong offset.
Row FVRowTraits::ReadRow(codec::RecordReader& reader) {
    Row row;
    row.Label = reader.ReadShortString(kLabelCapacity);
    reader.Skip(2);
    row.Date = reader.ReadInt32();
    row.Deposit = reader.ReadDouble();
    row.Interest = reader.ReadDouble();
    row.Rate = reader.ReadExtended();
    reader.Skip(2);
    row.RunningAmount = reader.ReadDouble();
    row.RunningInterest = reader.ReadDouble();
    row.FV = reader.ReadDouble();
    row.Tax = reader.ReadDouble();
    row.Inflation = reader.ReadDouble();
    row.RealFV = reader.ReadDouble();
    row.PmtCode = reader.ReadByte();
    row.CmpCode = reader.ReadByte();
    row.Year = reader.ReadInt16();
    return row;
}

void FVRowTraits::RequireSound(const Row& row, std::size_t number) {
    // The highest compounding code accepted. CmpCode is unsigned, so 0 through 11 pass. The
    // payment code must lie in 1 through 10, so a PmtCode of 0 or 11 counts as damage.
    constexpr std::uint8_t kSimple = 11;
    // A rate that is NaN or infinite counts as damage to the file, not as a value out of range.
    // This check comes before the range check.
    if (row.PmtCode < 1 || row.PmtCode > 10 || row.CmpCode > kSimple ||
        !std::isfinite(static_cast<double>(row.Rate))) {
        throw codec::EDamagedFile();
    }
    // The deposit and the rate are range-checked one by one, and any error names the column and
    // the row number. The worked-out values are then checked together.
    RequireRowAmount(row.Deposit, "Amount", number);
    RequireRowRate(static_cast<double>(row.Rate), "Rate", number);
    RequireWorkedOut({row.Interest, row.RunningAmount, row.RunningInterest, row.FV, row.Tax,
                      row.Inflation, row.RealFV});
}

} // namespace quarvex::calculators::series
