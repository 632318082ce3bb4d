// The file of the gross-profit and weighted-average calculators: after the header, the texts
// of the fifty lines (four slots of 256 bytes each), their values (18 bytes each), the
// captions of the results (256 bytes each) and the results' values.
//
// The lines do not lie in their own order: the first seven come first, then lines 9 to 50,
// and line 8 last, in the texts as in the values. Line 1's slots hold its three prompts
// before its number; every other line's hold its number first.

#include "specialized/business/calculator/TcbCostLines.h"

#include "base/CodecErrors.h"
#include "framework/codec/FileHeader.h"
#include "specialized/business/calculator/TextSlots.h"

namespace quarvex::engines {

namespace {

using framework::DataRecord;
using framework::FieldType;
using framework::RecordLine;

constexpr std::size_t kLineValuesSize = 2 + 8 + 8;

// The line (0-based) at place `place` of the file's order.
std::size_t LineAt(std::size_t place) {
    constexpr std::size_t kLine8 = 7;
    if (place < kLine8) {
        return place;
    }
    return place == TcbCostLines::kLines - 1 ? kLine8 : place + 1;
}

// The order of a line's four texts in its slots.
std::array<std::size_t, 4> SlotOrder(std::size_t place) {
    using T = TcbCostLines::Text;
    if (place == 0) {
        return {T::QtyPrompt, T::CostPrompt, T::PricePrompt, T::Number};
    }
    return {T::Number, T::QtyPrompt, T::CostPrompt, T::PricePrompt};
}

std::size_t ResultSize(FieldType type) {
    return type == FieldType::Int32 ? 4 : 8;
}

} // namespace

std::vector<std::uint8_t> TcbCostLines::FileBytes() const {
    const DataRecord& data = Data();
    codec::RecordWriter writer;
    codec::WriteFileHeader(writer, {DataFile()->extension, 1, 0});
    for (std::size_t place = 0; place < kLines; ++place) {
        const RecordLine& line = data.Lines().at(LineAt(place));
        for (const std::size_t text : SlotOrder(place)) {
            slots::WriteText(writer, line.texts.at(text));
        }
    }
    for (std::size_t place = 0; place < kLines; ++place) {
        const RecordLine& line = data.Lines().at(LineAt(place));
        writer.WriteInt16(std::get<std::int16_t>(line.values.at(Qty)));
        writer.WriteDouble(std::get<double>(line.values.at(Cost)));
        writer.WriteDouble(std::get<double>(line.values.at(Price)));
    }
    for (std::size_t field = 0; field < data.Size(); ++field) {
        slots::WriteText(writer, data.Prompt(field));
    }
    for (const std::size_t field : shape_.fileOrder) {
        if (data.Spec(field).type == FieldType::Int32) {
            writer.WriteInt32(data.Get<std::int32_t>(field));
        } else {
            writer.WriteDouble(data.Get<double>(field));
        }
    }
    return writer.Take();
}

DataRecord TcbCostLines::ParseFile(std::span<const std::uint8_t> bytes) const {
    DataRecord record = Data();
    std::size_t size = codec::kFileHeaderSize + kLines * (4 * slots::kTextSize + kLineValuesSize) +
                       record.Size() * slots::kTextSize;
    for (const std::size_t field : shape_.fileOrder) {
        size += ResultSize(record.Spec(field).type);
    }
    codec::RecordReader reader(bytes);
    codec::ExpectFileHeader(reader, {DataFile()->extension, 1, 0});
    if (bytes.size() != size) {
        throw codec::EDamagedFile();
    }
    std::vector<RecordLine> lines(kLines);
    for (std::size_t place = 0; place < kLines; ++place) {
        RecordLine& line = lines[LineAt(place)];
        line.texts.resize(4);
        for (const std::size_t text : SlotOrder(place)) {
            line.texts[text] = slots::ReadText(reader);
        }
    }
    for (std::size_t place = 0; place < kLines; ++place) {
        RecordLine& line = lines[LineAt(place)];
        const std::int16_t quantity = reader.ReadInt16();
        const double cost = reader.ReadDouble();
        const double price = reader.ReadDouble();
        line.values = {quantity, cost, price};
    }
    record.Lines() = std::move(lines);
    for (std::size_t field = 0; field < record.Size(); ++field) {
        record.SetPrompt(field, slots::ReadText(reader));
    }
    for (const std::size_t field : shape_.fileOrder) {
        if (record.Spec(field).type == FieldType::Int32) {
            record.Set(field, reader.ReadInt32());
        } else {
            record.Set(field, reader.ReadDouble());
        }
    }
    RequireHoldableLines(record);
    return record;
}

} // namespace quarvex::engines
