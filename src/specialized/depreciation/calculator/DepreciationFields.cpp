/*
 * Builds the field specs and copied rows the depreciation calculators share. Each is a thin
 * wrapper over the field kit that fixes the control name, the stored type, the mask or the print
 * format.
 */
#include "specialized/depreciation/calculator/DepreciationFields.h"

#include "fieldkit/FieldKit.h"

#include <string>

namespace quarvex::engines::fields {

using framework::FieldRole;
using framework::FieldType;
using framework::MaskKind;

FieldSpec Asset(std::string_view prompt, std::string_view publisher) {
    FieldSpec field = calculators::kit::Text("oedAsset", prompt, FieldRole::Input);
    field.publisherValue = std::string(publisher);
    return field;
}

FieldSpec RecoveryPeriod(std::string_view prompt, std::string_view mask) {
    // No mask kind and help context 0, whichever calculator uses it.
    return calculators::kit::Real("oedRecoveryPeriod", prompt, FieldType::Single, mask,
                                  MaskKind::None, 0);
}

FieldSpec Percent(std::string_view control, std::string_view prompt, int helpContext,
                  std::int16_t publisher) {
    // Stored as a 16-bit integer with the three-digit picture.
    FieldSpec field = calculators::kit::Real(control, prompt, FieldType::Int16, kPercentMask,
                                             MaskKind::None, helpContext);
    field.publisherValue = publisher;
    return field;
}

FieldSpec InService(std::string_view prompt, int helpContext) {
    FieldSpec field = calculators::kit::DateField("oedInService", prompt, helpContext);
    field.startsToday = true;
    return field;
}

OutputRow AssetRow(std::size_t field, int width, int assetWidth) {
    // The same format fills both format arguments of Row; an asset width of 10 gives "%10s".
    const std::string value = "%" + std::to_string(assetWidth) + "s";
    return calculators::kit::Row(field, width, value, value);
}

OutputRow TextRow(std::size_t field, int width) {
    return calculators::kit::Row(field, width, "%16s", "%16s");
}

OutputRow PercentRow(std::size_t field, int width) {
    return calculators::kit::CountRow(field, width);
}

OutputRow NumberRow(std::size_t field, int width) {
    return calculators::kit::Row(field, width, "%16.2n", "%16.2n");
}

} // namespace quarvex::engines::fields
