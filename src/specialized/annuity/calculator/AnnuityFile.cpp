// The annuity file (*.aty): a block of 116 bytes (the signature "aty", version 1.0, the inputs,
// the results and the number of rows), then the rows, 68 bytes each.
#include "fieldkit/ChoiceCodes.h"
#include "framework/codec/FileHeader.h"
#include "framework/settings/ChoiceNames.h"
#include "specialized/annuity/calculator/TcbAnnuity.h"

namespace quarvex::engines {

namespace {

using calculators::ReadChoiceIndex;
using calculators::WriteChoiceIndex;
using framework::Choice;
using framework::Date;

const codec::FileHeader kHeader{"aty", 1, 0};
constexpr std::size_t kUnused = 12;
constexpr std::size_t kDayCapacity = 10;
constexpr std::size_t kRowCountAt = 112;

} // namespace

std::optional<framework::CalcBuffer::FileKind> TcbAnnuity::DataFile() const {
    return FileKind{"Annuity Schedule (*.aty)", "Annuity Schedule (*.aty)", "aty"};
}

void TcbAnnuity::WriteHeader(codec::RecordWriter& writer) const {
    const framework::DataRecord& data = Data();
    codec::WriteFileHeader(writer, kHeader);
    writer.WriteZeros(1);
    writer.WriteDouble(data.Get<double>(PV));
    writer.WriteDouble(data.Get<double>(Withdrawal));
    writer.WriteInt32(data.Get<Date>(StartDate).day);
    WriteChoiceIndex(writer, data, PmtMthd);
    WriteChoiceIndex(writer, data, PYR);
    WriteChoiceIndex(writer, data, CmpPYR);
    writer.WriteZeros(2);
    writer.WriteSingle(data.Get<float>(InflationRate));
    writer.WriteSingle(data.Get<float>(Rate));
    writer.WriteZeros(kUnused);
    writer.WriteDouble(data.Get<double>(TotalReturned));
    writer.WriteDouble(data.Get<double>(InterestEarned));
    writer.WriteDouble(data.Get<double>(NumPayments));
    writer.WriteSingle(data.Get<float>(TotalYears));
    writer.WriteInt32(data.Get<Date>(EndingDate).day);
    writer.WriteShortString(data.Get<std::string>(EndingDay), kDayCapacity);
    writer.WriteZeros(1);
    writer.WriteUInt32(static_cast<std::uint32_t>(RowCount()));
}

framework::DataRecord TcbAnnuity::ParseFile(std::span<const std::uint8_t> bytes) const {
    codec::RecordReader reader(bytes);
    codec::ExpectFileHeader(reader, kHeader);
    reader.Skip(1);
    framework::DataRecord record = Data();
    record.Set(PV, reader.ReadDouble());
    record.Set(Withdrawal, reader.ReadDouble());
    record.Set(StartDate, Date{reader.ReadInt32()});
    ReadChoiceIndex(reader, record, PmtMthd);
    ReadChoiceIndex(reader, record, PYR);
    ReadChoiceIndex(reader, record, CmpPYR);
    reader.Skip(2);
    record.Set(InflationRate, reader.ReadSingle());
    record.Set(Rate, reader.ReadSingle());
    reader.Skip(kUnused);
    record.Set(TotalReturned, reader.ReadDouble());
    record.Set(InterestEarned, reader.ReadDouble());
    record.Set(NumPayments, reader.ReadDouble());
    record.Set(TotalYears, reader.ReadSingle());
    record.Set(EndingDate, Date{reader.ReadInt32()});
    record.Set(EndingDay, reader.ReadShortString(kDayCapacity));
    // The status is not kept: it comes back with the next calculation.
    record.Set(Status, std::string());
    return record;
}

// The stored count, which must be no more than a payout can run for at the file's payment
// period; the size must then be exactly that of the rows.
std::size_t TcbAnnuity::RowsInFile(const framework::DataRecord& record,
                                   std::span<const std::uint8_t> bytes) const {
    codec::RecordReader reader(bytes);
    reader.Skip(kRowCountAt);
    const std::uint32_t count = reader.ReadUInt32();
    const int period = record.Get<Choice>(PYR).index;
    if (period < 0 || period >= static_cast<int>(framework::kPaymentFrequencyNames.size()) ||
        count > static_cast<std::uint32_t>(
                    TcoAnnuityBase::MostPeriods(static_cast<std::uint8_t>(period + 1)))) {
        throw codec::EDamagedFile();
    }
    return count;
}

} // namespace quarvex::engines
