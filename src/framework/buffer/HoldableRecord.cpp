#include "framework/buffer/HoldableRecord.h"

#include "base/CodecErrors.h"
#include "framework/buffer/FieldRange.h"
#include "framework/buffer/FieldStorage.h"
#include "framework/dates/Calendar.h"

#include <cmath>

namespace quarvex::framework {

void RequireHoldable(const DataRecord& record, HoldableRules rules) {
    for (std::size_t i = 0; i < record.Size(); ++i) {
        const FieldSpec& spec = record.Spec(i);
        const FieldValue& value = record.Value(i);
        if (rules.inputsOnly && spec.IsResult()) {
            // A result is worked out again, so any figure will do, but one that is not a
            // number could never be written back: the file is damaged.
            if (!std::isfinite(AsDouble(value))) {
                throw codec::EDamagedFile();
            }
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
