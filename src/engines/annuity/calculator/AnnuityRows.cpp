#include "engines/annuity/calculator/AnnuityRows.h"

#include "calculators/series/RowLimits.h"
#include "framework/codec/CodecErrors.h"

namespace quarvex::engines {

namespace {

using calculators::series::CellKind;
using calculators::series::EditRole;
using Row = TAnnuityRow;
constexpr std::size_t kLabelCapacity = 6;

} // namespace

std::span<const AnnuityRowTraits::Column<Row>> AnnuityRowTraits::Columns() {
    static const Column<Row> columns[] = {
        {{"Per/Yr", 55, CellKind::Label, "PerYrLabel"}},
        {{"Date", 75, CellKind::Date, "PayDate"}},
        {{"Withdrawal", 95, CellKind::Money, "Withdrawal"},
         [](const Row& r) {
             return r.Withdrawal;
         }},
        {{"Rate", 60, CellKind::Rate, "PeriodRate"},
         [](const Row& r) {
             return static_cast<double>(r.PeriodRate);
         }},
        {{"Interest Earned", 95, CellKind::Money, "PeriodInterest"},
         [](const Row& r) {
             return r.PeriodInterest;
         }},
        {{"Running Withdrawal", 105, CellKind::Money, "RunningWithdrawal"},
         [](const Row& r) {
             return r.RunningWithdrawal;
         }},
        {{"Running Interest", 95, CellKind::Money, "RunningInterest"},
         [](const Row& r) {
             return r.RunningInterest;
         }},
        {{"Balance", 105, CellKind::Money, "EndBalance"},
         [](const Row& r) {
             return r.EndBalance;
         }},
        {{"PV", 95, CellKind::Money, "WithdrawalPV"},
         [](const Row& r) {
             return r.WithdrawalPV;
         }},
    };
    return columns;
}

std::span<const AnnuityRowTraits::Detail<Row>> AnnuityRowTraits::Details() {
    static const Detail<Row> details[] = {
        {{"Period :", CellKind::Label}},
        {{"Date :", CellKind::Date}},
        {{"&Withdrawal  :", CellKind::Money, EditRole::Amount},
         [](const Row& r) {
             return r.Withdrawal;
         }},
        {{"Interest  :", CellKind::Money},
         [](const Row& r) {
             return r.PeriodInterest;
         }},
        {{"Rate ? (%) : ", CellKind::Rate, EditRole::Rate},
         [](const Row& r) {
             return static_cast<double>(r.PeriodRate);
         }},
        {{"Running Withdrawal : ", CellKind::Money},
         [](const Row& r) {
             return r.RunningWithdrawal;
         }},
        {{"Running Interest :", CellKind::Money},
         [](const Row& r) {
             return r.RunningInterest;
         }},
        {{"Balance :", CellKind::Money},
         [](const Row& r) {
             return r.EndBalance;
         }},
    };
    return details;
}

void AnnuityRowTraits::WriteRow(codec::RecordWriter& writer, const Row& row) {
    writer.WriteShortString(row.PerYrLabel, kLabelCapacity);
    writer.WriteZeros(1);
    writer.WriteInt32(row.PayDate);
    writer.WriteDouble(row.Withdrawal);
    writer.WriteDouble(row.PeriodInterest);
    writer.WriteSingle(row.PeriodRate);
    writer.WriteDouble(row.RunningWithdrawal);
    writer.WriteDouble(row.RunningInterest);
    writer.WriteDouble(row.EndBalance);
    writer.WriteDouble(row.WithdrawalPV);
    writer.WriteZeros(2);
    writer.WriteInt16(row.YearNo);
}

Row AnnuityRowTraits::ReadRow(codec::RecordReader& reader) {
    Row row;
    row.PerYrLabel = reader.ReadShortString(kLabelCapacity);
    reader.Skip(1);
    row.PayDate = reader.ReadInt32();
    row.Withdrawal = reader.ReadDouble();
    row.PeriodInterest = reader.ReadDouble();
    row.PeriodRate = reader.ReadSingle();
    row.RunningWithdrawal = reader.ReadDouble();
    row.RunningInterest = reader.ReadDouble();
    row.EndBalance = reader.ReadDouble();
    row.WithdrawalPV = reader.ReadDouble();
    reader.Skip(2);
    row.YearNo = reader.ReadInt16();
    return row;
}

void AnnuityRowTraits::RequireSound(const Row& row, std::size_t number) {
    if (row.Withdrawal < 0) {
        throw codec::EDamagedFile();
    }
    // A withdrawal grows with inflation past what the period's field takes as typed (a large
    // sum at a high rate withdraws more than 999,999,999.99 a month in its later years): a
    // withdrawal is held to what a calculation can work out.
    calculators::series::RequireWorkedOut({row.Withdrawal, row.PeriodInterest,
                                           row.RunningWithdrawal, row.RunningInterest,
                                           row.EndBalance, row.WithdrawalPV});
    calculators::series::RequireRowRate(row.PeriodRate, "Rate", number);
}

} // namespace quarvex::engines
