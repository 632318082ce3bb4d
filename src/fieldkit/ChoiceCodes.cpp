/*
 * Keeps list fields in data files as their 16-bit list positions, and refuses compounding codes
 * that have no count per year.
 */
#include "fieldkit/ChoiceCodes.h"

#include "finance/EngineTypes.h"
#include "finance/LoanErrors.h"
#include "framework/codec/RecordReader.h"
#include "framework/codec/RecordWriter.h"

namespace quarvex::calculators {

void WriteChoiceIndex(codec::RecordWriter& writer, const framework::DataRecord& data,
                      std::size_t field) {
    // The index is narrowed to 16 bits, and ReadChoiceIndex reads it back with ReadInt16.
    writer.WriteInt16(static_cast<std::int16_t>(data.Get<framework::Choice>(field).index));
}

void ReadChoiceIndex(codec::RecordReader& reader, framework::DataRecord& into, std::size_t field) {
    into.Set(field, framework::Choice{reader.ReadInt16()});
}

void RefuseContinuousAndSimple(std::uint8_t compoundingCode) {
    // CompoundingPerYear is empty for code 0 (Continuous) and for codes above 10, such as 11
    // (Simple), so both raise loan error 100.
    if (!engine::CompoundingPerYear(compoundingCode)) {
        engine::RaiseLoanError(engine::kLoanUnsupportedCompounding);
    }
}

} // namespace quarvex::calculators
