// The purchasing-power file: after the header, the captions of the five fields (256 bytes
// each), the initial amount, the two years and the two results (1312 bytes in all), then one
// 16-byte line per year from the first to the last: its label (a short string of 5) and its
// rate as an 80-bit extended real.

#include "engines/business/calculator/TcbPurPwr.h"

#include "engines/business/BusinessErrors.h"
#include "engines/business/calculator/TextSlots.h"
#include "framework/codec/CodecErrors.h"
#include "framework/codec/FileHeader.h"

namespace quarvex::engines {

namespace {

constexpr std::size_t kLabelCapacity = 5;
constexpr std::size_t kRecordSize = 5 * slots::kTextSize + 8 + 4 + 4 + 8 + 8;
constexpr std::size_t kLineSize = kLabelCapacity + 1 + 10;

} // namespace

std::vector<std::uint8_t> TcbPurPwr::FileBytes() const {
    const framework::DataRecord& data = Data();
    // Nothing is written that the file's reader would refuse: a line for each year.
    if (const auto problem =
            RangeProblem(data.Get<std::int32_t>(FirstYear), data.Get<std::int32_t>(LastYear))) {
        throw EBusiness(*problem);
    }
    if (!YearsInStep(data)) {
        throw EBusiness(kYearsOutOfStep);
    }
    codec::RecordWriter writer;
    codec::WriteFileHeader(writer, {DataFile()->extension, 1, 0});
    for (std::size_t field = 0; field < data.Size(); ++field) {
        slots::WriteText(writer, data.Prompt(field));
    }
    writer.WriteDouble(data.Get<double>(InitialAmount));
    writer.WriteInt32(data.Get<std::int32_t>(FirstYear));
    writer.WriteInt32(data.Get<std::int32_t>(LastYear));
    writer.WriteDouble(data.Get<double>(EqualValue));
    writer.WriteDouble(data.Get<double>(ActualValue));
    for (const framework::RecordLine& line : data.Lines()) {
        writer.WriteShortString(line.texts.at(0), kLabelCapacity);
        writer.WriteExtended(std::get<long double>(line.values.at(0)));
    }
    return writer.Take();
}

framework::DataRecord TcbPurPwr::ParseFile(std::span<const std::uint8_t> bytes) const {
    codec::RecordReader reader(bytes);
    codec::ExpectFileHeader(reader, {DataFile()->extension, 1, 0});
    framework::DataRecord record = Data();
    for (std::size_t field = 0; field < record.Size(); ++field) {
        record.SetPrompt(field, slots::ReadText(reader));
    }
    record.Set(InitialAmount, reader.ReadDouble());
    const std::int32_t first = reader.ReadInt32();
    const std::int32_t last = reader.ReadInt32();
    record.Set(FirstYear, first);
    record.Set(LastYear, last);
    record.Set(EqualValue, reader.ReadDouble());
    record.Set(ActualValue, reader.ReadDouble());
    if (RangeProblem(first, last) ||
        bytes.size() != codec::kFileHeaderSize + kRecordSize +
                            kLineSize * static_cast<std::size_t>(last - first + 1)) {
        throw codec::EDamagedFile();
    }
    // The labels follow the years; those in the file are only checked.
    RebuildYears(record);
    for (framework::RecordLine& line : record.Lines()) {
        reader.ReadShortString(kLabelCapacity);
        line.values.at(0) = reader.ReadExtended();
    }
    RequireHoldableLines(record);
    return record;
}

} // namespace quarvex::engines
