#include "engines/leasebuy/calculator/AdvisorFiles.h"

#include "framework/buffer/FieldRange.h"
#include "framework/buffer/FieldStorage.h"
#include "framework/codec/CodecErrors.h"

namespace quarvex::engines::advisor_files {

namespace {

bool Holdable(const framework::DataRecord& record) {
    for (std::size_t i = 0; i < record.Size(); ++i) {
        const framework::FieldSpec& field = record.Spec(i);
        const framework::FieldValue& value = record.Value(i);
        if (!framework::FitsField(value, field.type, field.list) ||
            framework::OutsideFieldRange(field, value)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool ReadFlag(codec::RecordReader& reader) {
    const std::uint8_t flag = reader.ReadByte();
    if (flag > 1) {
        throw codec::EDamagedFile();
    }
    return flag == 1;
}

std::optional<framework::DataRecord>
ReadWhole(std::span<const std::uint8_t> bytes, const codec::FileHeader& header,
          std::size_t recordSize, const framework::DataRecord& current,
          const std::function<void(codec::RecordReader&, framework::DataRecord&)>& read) {
    try {
        codec::RecordReader reader(bytes);
        codec::ExpectFileHeader(reader, header);
        if (reader.Remaining() != recordSize) {
            return std::nullopt;
        }
        framework::DataRecord record = current;
        read(reader, record);
        if (Holdable(record)) {
            return record;
        }
    } catch (const Exception&) {
    }
    return std::nullopt;
}

} // namespace quarvex::engines::advisor_files
