// The present-value file (*.pvs): a header of 60 bytes (the signature "PVS", version 1.0, the
// inputs and results but the total of the cash flows), then NumPmts rows of 48 bytes.
#include "calculators/series/SeriesFields.h"
#include "calculators/series/TcbPVSeries.h"
#include "fieldkit/ChoiceCodes.h"
#include "framework/codec/FileHeader.h"

namespace quarvex::calculators::series {

namespace {

using framework::Date;

const codec::FileHeader kHeader{"PVS", 1, 0};

} // namespace

std::optional<framework::CalcBuffer::FileKind> TcbPVSeries::DataFile() const {
    return FileKind{"PV of a Series (*.pvs)", "PV of a Series (*.pvs)", "pvs"};
}

void TcbPVSeries::FileTaken() {
    Data().Set(TotCF, Rows().back().RunningAmount);
}

void TcbPVSeries::RequireSavable() const {
    RequireRowsOfHeader(RowCount(), Data().Get<std::int16_t>(NumPmts));
}

void TcbPVSeries::WriteHeader(codec::RecordWriter& writer) const {
    const framework::DataRecord& data = Data();
    codec::WriteFileHeader(writer, kHeader);
    writer.WriteZeros(1);
    writer.WriteDouble(data.Get<double>(CashFlowAmount));
    writer.WriteInt16(data.Get<std::int16_t>(NumPmts));
    writer.WriteZeros(2);
    writer.WriteInt32(data.Get<Date>(StartDate).day);
    WriteChoiceIndex(writer, data, PYR);
    WriteChoiceIndex(writer, data, CmpPYR);
    writer.WriteSingle(data.Get<float>(Rate));
    writer.WriteDouble(data.Get<double>(PV));
    writer.WriteDouble(static_cast<double>(data.Get<float>(TotalYears)));
}

framework::DataRecord TcbPVSeries::ParseFile(std::span<const std::uint8_t> bytes) const {
    codec::RecordReader reader(bytes);
    codec::ExpectFileHeader(reader, kHeader);
    reader.Skip(1);
    framework::DataRecord record = Data();
    record.Set(CashFlowAmount, reader.ReadDouble());
    record.Set(NumPmts, reader.ReadInt16());
    reader.Skip(2);
    record.Set(StartDate, Date{reader.ReadInt32()});
    ReadChoiceIndex(reader, record, PYR);
    ReadChoiceIndex(reader, record, CmpPYR);
    record.Set(Rate, reader.ReadSingle());
    record.Set(PV, reader.ReadDouble());
    record.Set(TotalYears, static_cast<float>(reader.ReadDouble()));
    return record;
}

std::size_t TcbPVSeries::RowsInFile(const framework::DataRecord& record,
                                    std::span<const std::uint8_t>) const {
    return PeriodsInFile(record.Get<std::int16_t>(NumPmts));
}

} // namespace quarvex::calculators::series
