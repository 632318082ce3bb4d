#pragma once

#include "framework/buffer/DataRecord.h"

#include <cstddef>
#include <cstdint>

namespace quarvex::codec {
class RecordReader;
class RecordWriter;
} // namespace quarvex::codec

namespace quarvex::calculators {

// The code of a list field, as the engines take it.
inline std::uint8_t CodeOf(const framework::DataRecord& data, std::size_t field) {
    return static_cast<std::uint8_t>(data.Get<framework::Choice>(field).index);
}

// A list field as the calculators' data files keep it among their fields: its position in its
// list, 16 bits. What is read is checked with the rest of the record.
void WriteChoiceIndex(codec::RecordWriter& writer, const framework::DataRecord& data,
                      std::size_t field);
void ReadChoiceIndex(codec::RecordReader& reader, framework::DataRecord& into, std::size_t field);

// Raises "Unsupported compounding period for this calculator." for "Continuous" and "Simple".
void RefuseContinuousAndSimple(std::uint8_t compoundingCode);

} // namespace quarvex::calculators
