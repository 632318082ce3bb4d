/*
 * Builds percentage fields, and checks that their values lie from 0 to 100 before a calculation
 * uses them.
 */
#include "fieldkit/PercentageFields.h"

#include "fieldkit/FieldKit.h"
#include "framework/buffer/CalcBuffer.h"

namespace quarvex::calculators {

framework::FieldSpec PercentageField(std::string_view control, std::string_view prompt,
                                     int helpContext) {
    return kit::Real(control, prompt, framework::FieldType::Single, kPercentageMask,
                     framework::MaskKind::None, helpContext);
}

void RequirePercentages(const framework::DataRecord& data,
                        std::initializer_list<std::size_t> fields) {
    for (const std::size_t field : fields) {
        const double percent = framework::AsDouble(data.Value(field));
        // The test is written negated so that a NaN value fails it too; 0 and 100 both pass.
        if (!(percent >= 0 && percent <= 100)) {
            std::string caption = framework::Caption(data.Prompt(field));
            // Only one trailing colon is dropped, so the prompt reads as the start of the error
            // message.
            if (!caption.empty() && caption.back() == ':') {
                caption.pop_back();
            }
            throw framework::EBadArgument(caption + " takes a percentage from 0 to 100.");
        }
    }
}

} // namespace quarvex::calculators
