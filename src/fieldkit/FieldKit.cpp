/*
 * Builds the field, local-default, calculator and output-row specs that calculators list in their
 * tables. Field builders set type, mask, mask kind and a zero publisher's value of the matching
 * type. The four loan choices are List fields with fixed help contexts and publisher's indexes,
 * and their local defaults copy those specs under the options page's control names. Row builders
 * turn a caption width and value conversions into a paired copy format and print format.
 */
#include "fieldkit/FieldKit.h"

#include "framework/settings/ChoiceNames.h"

namespace quarvex::calculators::kit {

using framework::Choice;
using framework::FieldType;
using framework::MaskKind;

FieldSpec Money(std::string_view control, std::string_view prompt, int helpContext,
                FieldRole role) {
    // The positional order is control, prompt, type, role, design mask, mask kind, list items,
    // help context and publisher's value; every FieldSpec builder here follows it.
    return {control,         prompt, FieldType::Double, role, kMoneyMask,
            MaskKind::Money, {},     helpContext,       0.0};
}

FieldSpec Rate(std::string_view control, std::string_view prompt, int helpContext, FieldRole role) {
    // The publisher's value is a float zero, so it matches FieldType::Single.
    return {control,        prompt, FieldType::Single, role, kRateMask,
            MaskKind::Rate, {},     helpContext,       0.0f};
}

FieldSpec Count(std::string_view control, std::string_view prompt, int helpContext,
                FieldRole role) {
    // Zero is given as std::int16_t, so the stored value matches FieldType::Int16.
    return {control,         prompt, FieldType::Int16, role,           kCountMask,
            MaskKind::Count, {},     helpContext,      std::int16_t{0}};
}

FieldSpec Real(std::string_view control, std::string_view prompt, FieldType type,
               std::string_view mask, MaskKind kind, int helpContext, FieldRole role) {
    // The publisher's value comes from framework::ZeroValue(type) rather than a fixed literal,
    // because the caller chooses the type.
    return {control, prompt, type, role, mask, kind, {}, helpContext, framework::ZeroValue(type)};
}

FieldSpec List(std::string_view control, std::string_view prompt, framework::ListItems items,
               int helpContext, int publisherIndex) {
    // List fields are always inputs with no mask, and publisherIndex becomes the publisher's value
    // as a Choice, a position in `items`.
    return {control,        prompt, FieldType::Choice, FieldRole::Input,      {},
            MaskKind::None, items,  helpContext,       Choice{publisherIndex}};
}

FieldSpec Text(std::string_view control, std::string_view prompt, FieldRole role) {
    // Text fields get help context 0 and an empty string as their publisher's value, whichever
    // role they have.
    return {control, prompt, FieldType::Text, role, {}, MaskKind::None, {}, 0, std::string()};
}

FieldSpec DateField(std::string_view control, std::string_view prompt, int helpContext) {
    // Dates use the fixed picture mm/dd/yyyy and a default-constructed Date as their publisher's
    // value.
    return {control,        prompt, FieldType::Date, FieldRole::Input, "mm/dd/yyyy",
            MaskKind::Date, {},     helpContext,     framework::Date{}};
}

FieldSpec PaymentPeriod() {
    // Position 5 of the payment-frequency list is Monthly, the same as PaymentFrequency::Monthly.
    return List("cbxPYR", "Payme&nt Period?:", framework::kPaymentFrequencyNames, 127, 5);
}

FieldSpec Compounding() {
    // Position 6 of the compounding list is Monthly, since Compounding places Continuous at 0.
    return List("cbxCmpPYR", "Compounding Perio&d?:", framework::kCompoundingNames, 13, 6);
}

FieldSpec PaymentTiming() {
    // Position 0 is Arrears here, and Normal for AmortMethod below.
    return List("cbxPmtMthd", "Payment &Method?:", framework::kPaymentTimingNames, 17, 0);
}

FieldSpec AmortMethod() {
    return List("cbxAmortMthd", "Amorti&zing Method?:", framework::kAmortMethodNames, 12, 0);
}

LocalDefaultSpec DefaultOf(const FieldSpec& field, std::size_t target) {
    // The field's control and prompt are kept as they are; the Default* builders below replace
    // only the control afterwards. The field's role is not carried over.
    return {field.control,     field.prompt,         field.type,
            field.designMask,  field.maskKind,       field.list,
            field.helpContext, field.publisherValue, target};
}

LocalDefaultSpec PromptFileOption(std::string_view control, int helpContext,
                                  LocalDefaultSpec::FileChoice file) {
    // The option fills no field (kNoTarget), and the file kind is set after construction, outside
    // the nine values given here.
    LocalDefaultSpec option{control,
                            "&Prompt File Path:",
                            framework::FieldType::Text,
                            {},
                            framework::MaskKind::None,
                            {},
                            helpContext,
                            std::string(),
                            LocalDefaultSpec::kNoTarget};
    option.file = file;
    return option;
}

namespace {

// The options page's control of a local default: "cbxPYR" becomes "cbxDefaultPYR".
LocalDefaultSpec Renamed(LocalDefaultSpec local, std::string_view control) {
    local.control = control;
    return local;
}

} // namespace

LocalDefaultSpec DefaultPaymentPeriod(std::size_t target) {
    // The default keeps PaymentPeriod's prompt, list and help context, so the option offers the
    // same choices as the calculator's field.
    return Renamed(DefaultOf(PaymentPeriod(), target), "cbxDefaultPYR");
}

LocalDefaultSpec DefaultCompounding(std::size_t target) {
    return Renamed(DefaultOf(Compounding(), target), "cbxDefaultCmpPYR");
}

LocalDefaultSpec DefaultPaymentTiming(std::size_t target) {
    return Renamed(DefaultOf(PaymentTiming(), target), "cbxDefaultPmtMthd");
}

LocalDefaultSpec DefaultAmortMethod(std::size_t target) {
    return Renamed(DefaultOf(AmortMethod(), target), "cbxDefaultAmortMthd");
}

LocalDefaultSpec DefaultRate(std::size_t target, std::string_view prompt) {
    // The default rate always uses help context 9 and the rate mask; only its prompt can change.
    return Renamed(DefaultOf(Rate("oedRate", prompt, 9), target), "oedDefaultRate");
}

std::array<LocalDefaultSpec, 5> LoanLocalDefaults(const LoanFields& fields) {
    // Each default targets the matching LoanFields member, so a calculator names its field indexes
    // once for both this array and LoanLocalDefaults.
    return {DefaultAmortMethod(fields.amortMthd), DefaultPaymentTiming(fields.pmtMthd),
            DefaultCompounding(fields.cmpPYR), DefaultPaymentPeriod(fields.pyr),
            DefaultRate(fields.rate)};
}

std::array<framework::GlobalDefaultSpec, 5> LoanGlobalDefaults(const LoanFields& fields) {
    using framework::GlobalSetting;
    // These are the same five fields in the same order as LoanLocalDefaults, each paired with the
    // global setting that fills it.
    return {{{GlobalSetting::AmortizingMethod, fields.amortMthd},
             {GlobalSetting::PaymentMethod, fields.pmtMthd},
             {GlobalSetting::CompoundingPeriod, fields.cmpPYR},
             {GlobalSetting::PaymentPeriod, fields.pyr},
             {GlobalSetting::AnnualRate, fields.rate}}};
}

framework::CalculatorSpec OwnWindowSpec(std::string_view stem, std::string_view name, int helpTopic,
                                        std::span<const FieldSpec> fields,
                                        std::span<const LocalDefaultSpec> locals,
                                        std::span<const framework::GlobalDefaultSpec> globals) {
    // Every spec built here allows two instances and has no shared output rows or note.
    return {
        .stem = stem,
        .name = name,
        .maxInstances = 2,
        .helpTopic = helpTopic,
        .fields = fields,
        .localDefaults = locals,
        .globalDefaults = globals,
        .rows = {},
        .note = {},
        .needsOwnWindow = true,
    };
}

OutputRow Row(std::size_t field, int width, std::string_view copyValue,
              std::string_view printValue) {
    // Example: with width 30 the caption is "%-30s", so MoneyRow copies as "%-30s %16.2m\r\n" and
    // prints as "\t%-30s\t%16.2m".
    const std::string caption = "%-" + std::to_string(width) + "s";
    return {field, caption + " " + std::string(copyValue) + "\r\n",
            "\t" + caption + "\t" + std::string(printValue)};
}

OutputRow MoneyRow(std::size_t field, int width) {
    return Row(field, width, "%16.2m", "%16.2m");
}

OutputRow CountRow(std::size_t field, int width) {
    return Row(field, width, "%16d", "%16d");
}

OutputRow ListRow(std::size_t field, int width) {
    // The printed list value has no width, so the choice name follows the tab unpadded.
    return Row(field, width, "%16s", "%s");
}

OutputRow NumberRow(std::size_t field, int width) {
    return Row(field, width, "%16.2n", "%16.4n");
}

OutputRow FixedRow(std::size_t field, int width) {
    return Row(field, width, "%16f", "%16f");
}

OutputRow Captioned(OutputRow row, std::string caption) {
    row.caption = std::move(caption);
    return row;
}

} // namespace quarvex::calculators::kit
