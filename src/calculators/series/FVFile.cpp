// The future-value file (*.fv): a header of 140 bytes (the signature "FV", version 1.0, the
// inputs and results), then NumPmts rows of 92 bytes.
#include "calculators/series/SeriesFields.h"
#include "calculators/series/TcbFV.h"
#include "fieldkit/ChoiceCodes.h"
#include "framework/codec/FileHeader.h"

namespace quarvex::calculators::series {

namespace {

using framework::Date;
using F = TcbFV;

// Written first by WriteHeader and checked first by ParseFile, so a file without this signature
// and version is rejected before any field is read.
const codec::FileHeader kHeader{"FV", 1, 0};
// StartingDay is stored as a short string with room for 15 characters.
constexpr std::size_t kDayCapacity = 15;

} // namespace

// The file kind is named by its filter caption, its title and the extension "fv".
std::optional<framework::CalcBuffer::FileKind> TcbFV::DataFile() const {
    return FileKind{"FV Calculator (*.fv)", "FV Calculator (*.fv)", "fv"};
}

// RowsInFile takes the row count of a file from NumPmts, so a save is refused unless the
// schedule's rows agree with that header field.
void TcbFV::RequireSavable() const {
    RequireRowsOfHeader(RowCount(), Data().Get<std::int16_t>(NumPmts));
}

// Once a file's data is taken in, the weekday shown with the starting date is set again from that
// data.
void TcbFV::FileTaken() {
    ShowWeekday(Data());
}

// The order, widths and zero padding here must match ParseFile byte for byte. ParseFile skips each
// run of zeros written here.
void TcbFV::WriteHeader(codec::RecordWriter& writer) const {
    const framework::DataRecord& data = Data();
    codec::WriteFileHeader(writer, kHeader);
    writer.WriteZeros(1);
    writer.WriteDouble(data.Get<double>(PV));
    writer.WriteInt16(data.Get<std::int16_t>(NumPmts));
    writer.WriteZeros(2);
    writer.WriteSingle(data.Get<float>(MarginalTaxRate));
    writer.WriteSingle(data.Get<float>(InflationRate));
    // Dates are stored as their 4-byte day number.
    writer.WriteInt32(data.Get<Date>(StartingDate).day);
    // Lists are stored as the index of the chosen entry, not as its text.
    WriteChoiceIndex(writer, data, PmtMthd);
    WriteChoiceIndex(writer, data, PYR);
    WriteChoiceIndex(writer, data, CmpPYR);
    writer.WriteZeros(2);
    writer.WriteDouble(data.Get<double>(Deposit));
    writer.WriteSingle(data.Get<float>(Rate));
    WriteChoiceIndex(writer, data, RateBasis);
    writer.WriteShortString(data.Get<std::string>(StartingDay), kDayCapacity);
    writer.WriteZeros(2);
    writer.WriteDouble(data.Get<double>(FV));
    writer.WriteDouble(data.Get<double>(Principal));
    writer.WriteDouble(data.Get<double>(Gain));
    writer.WriteSingle(data.Get<float>(Term));
    writer.WriteInt32(data.Get<Date>(EndingDate).day);
    writer.WriteDouble(data.Get<double>(TaxesPaid));
    writer.WriteDouble(data.Get<double>(InflationLoss));
    writer.WriteDouble(data.Get<double>(RealFV));
}

// Reads exactly what WriteHeader writes, in the same order, skipping the same padding.
framework::DataRecord TcbFV::ParseFile(std::span<const std::uint8_t> bytes) const {
    codec::RecordReader reader(bytes);
    codec::ExpectFileHeader(reader, kHeader);
    reader.Skip(1);
    // Starts from a copy of the current record, so any field the header does not carry keeps its
    // present value.
    framework::DataRecord record = Data();
    record.Set(PV, reader.ReadDouble());
    record.Set(NumPmts, reader.ReadInt16());
    reader.Skip(2);
    record.Set(MarginalTaxRate, reader.ReadSingle());
    record.Set(InflationRate, reader.ReadSingle());
    // The stored day number is wrapped back into a Date.
    record.Set(StartingDate, Date{reader.ReadInt32()});
    ReadChoiceIndex(reader, record, PmtMthd);
    ReadChoiceIndex(reader, record, PYR);
    ReadChoiceIndex(reader, record, CmpPYR);
    reader.Skip(2);
    record.Set(Deposit, reader.ReadDouble());
    record.Set(Rate, reader.ReadSingle());
    ReadChoiceIndex(reader, record, RateBasis);
    record.Set(StartingDay, reader.ReadShortString(kDayCapacity));
    reader.Skip(2);
    record.Set(FV, reader.ReadDouble());
    record.Set(Principal, reader.ReadDouble());
    record.Set(Gain, reader.ReadDouble());
    record.Set(Term, reader.ReadSingle());
    record.Set(EndingDate, Date{reader.ReadInt32()});
    record.Set(TaxesPaid, reader.ReadDouble());
    record.Set(InflationLoss, reader.ReadDouble());
    record.Set(RealFV, reader.ReadDouble());
    return record;
}

// The bytes are not looked at: the row count comes only from NumPmts.
std::size_t TcbFV::RowsInFile(const framework::DataRecord& record,
                              std::span<const std::uint8_t>) const {
    return PeriodsInFile(record.Get<std::int16_t>(NumPmts));
}

} // namespace quarvex::calculators::series
