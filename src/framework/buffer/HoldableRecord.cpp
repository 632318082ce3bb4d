#include "framework/buffer/HoldableRecord.h"

#include "framework/buffer/FieldRange.h"
#include "framework/buffer/FieldStorage.h"
#include "framework/codec/CodecErrors.h"
#include "framework/dates/Calendar.h"

namespace quarvex::framework {

void RequireHoldable(const DataRecord& record, HoldableRules rules) {
    for (std::size_t i = 0; i < record.Size(); ++i) {
        const FieldSpec& spec = record.Spec(i);
        const FieldValue& value = record.Value(i);
        if (rules.inputsOnly && spec.IsResult()) {
            continue;
        }
        const auto* date = std::get_if<Date>(&value);
        if (!FitsField(value, spec.type, spec.list) ||
            (rules.daysRequired && date != nullptr && date->day == dates::kNoDate)) {
            throw codec::EDamagedFile();
        }
        RequireInFieldRange(spec, value);
    }
}

} // namespace quarvex::framework
