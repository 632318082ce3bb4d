/*
 * Helpers shared by the advisors' file readers. ReadWhole checks the header and the exact record
 * length, lets the caller's reader fill a copy of the current record, and then checks what that
 * copy holds, so a failure leaves the shown inputs as they were.
 */
#include "engines/leasebuy/calculator/AdvisorFiles.h"

#include "framework/buffer/HoldableRecord.h"
#include "framework/codec/CodecErrors.h"

namespace quarvex::engines::advisor_files {

bool ReadFlag(codec::RecordReader& reader) {
    const std::uint8_t flag = reader.ReadByte();
    if (flag > 1) {
        throw codec::EDamagedFile();
    }
    return flag == 1;
}

framework::DataRecord
ReadWhole(std::span<const std::uint8_t> bytes, const codec::FileHeader& header,
          std::size_t recordSize, const framework::DataRecord& current,
          const std::function<void(codec::RecordReader&, framework::DataRecord&)>& read) {
    codec::RecordReader reader(bytes);
    codec::ExpectFileHeader(reader, header);
    // A record one byte short or one byte over counts as damaged, even under a good header.
    if (reader.Remaining() != recordSize) {
        throw codec::EDamagedFile();
    }
    framework::DataRecord record = current;
    read(reader, record);
    framework::RequireHoldable(record);
    return record;
}

} // namespace quarvex::engines::advisor_files
