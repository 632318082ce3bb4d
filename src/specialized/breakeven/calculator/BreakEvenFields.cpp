// The break-even advisor's field table. The 300 fields of the cost lines are made once, from
// the lists' names, when the table is first asked for.
#include "fieldkit/FieldKit.h"
#include "specialized/breakeven/calculator/TcbBreakEven.h"

#include <deque>

namespace quarvex::engines {

namespace {

using framework::FieldRole;
using framework::FieldSpec;
using B = TcbBreakEven;
namespace kit = calculators::kit;

constexpr std::string_view kFixedMask = "##.####";

// The names and prompts of the cost lines' fields; a deque keeps each text where it is while
// more are added, so the field table can point into it.
std::deque<std::string>& Texts() {
    // emplace_back on a deque keeps earlier elements in place, so the string_views handed out by
    // Keep stay valid as more texts are added.
    static std::deque<std::string> texts;
    return texts;
}

std::string_view Keep(std::string text) {
    return Texts().emplace_back(std::move(text));
}

void AddCostLines(std::vector<FieldSpec>& fields, breakeven::CostList list) {
    const breakeven::CostListTexts& texts = breakeven::TextsOf(list);
    const int help = breakeven::kHelpCostLists[static_cast<std::size_t>(list)];
    for (std::size_t line = 1; line <= B::kLines; ++line) {
        const std::string number = std::to_string(line);
        const std::string stem = std::string(texts.name) + "." + number;
        FieldSpec description =
            kit::Text(Keep("oed" + stem + ".Desc"),
                      Keep("Description of " + std::string(texts.lineNoun) + " " + number + ":"),
                      FieldRole::Input);
        description.helpContext = help;
        description.publisherValue = std::string(texts.newLine);
        fields.push_back(description);
        fields.push_back(kit::Money(
            Keep("oed" + stem + ".Amount"),
            Keep("Amount of " + std::string(texts.lineNoun) + " " + number + ":"), help));
    }
}

// Field order is the price, then the cost lines of each list in kCostLists order, then the three
// totals, then the results. TotalField relies on the totals being added consecutively in list
// order.
std::vector<FieldSpec> MakeFields() {
    std::vector<FieldSpec> fields;
    fields.reserve(B::kFieldCount);
    fields.push_back(kit::Money("oedPrice", breakeven::kPricePrompt, breakeven::kHelpPrice));
    for (const breakeven::CostList list : breakeven::kCostLists) {
        AddCostLines(fields, list);
    }
    const auto result = FieldRole::Result;
    fields.push_back(kit::Money("oedTotalFixed", breakeven::kFixedTexts.totalCaption,
                                breakeven::kHelpCostLists[0], result));
    fields.push_back(kit::Money("oedTotalVariable", breakeven::kVariableTexts.totalCaption,
                                breakeven::kHelpCostLists[1], result));
    fields.push_back(kit::Money("oedTotalUnit", breakeven::kUnitTexts.totalCaption,
                                breakeven::kHelpCostLists[2], result));
    fields.push_back(
        kit::Real("oedUnits", "Units to Break Even  (#):", framework::FieldType::Double, kFixedMask,
                  framework::MaskKind::Rate, breakeven::kHelpResults, result));
    fields.push_back(
        kit::Money("oedSales", "Sales @ Break-Even:", breakeven::kHelpResults, result));
    fields.push_back(
        kit::Rate("oedFixedPct", "Fixed Costs as % of Sales:", breakeven::kHelpResults, result));
    fields.push_back(kit::Rate("oedVariablePct",
                               "Variable Costs as % of Sales:", breakeven::kHelpResults, result));
    fields.push_back(kit::Rate("oedMaterialPct",
                               "Material Costs as % of Sales:", breakeven::kHelpResults, result));
    return fields;
}

} // namespace

std::size_t TcbBreakEven::DescriptionField(CostList list, std::size_t line) {
    return FirstCostField + (static_cast<std::size_t>(list) * kLines + line) * 2;
}

std::size_t TcbBreakEven::AmountField(CostList list, std::size_t line) {
    return DescriptionField(list, line) + 1;
}

std::size_t TcbBreakEven::TotalField(CostList list) {
    return TotalFixed + static_cast<std::size_t>(list);
}

std::optional<TcbBreakEven::CostLine> TcbBreakEven::CostLineOf(std::size_t field) {
    if (field < FirstCostField || field >= TotalFixed) {
        return std::nullopt;
    }
    const std::size_t index = (field - FirstCostField) / 2;
    return CostLine{static_cast<CostList>(index / kLines), index % kLines,
                    (field - FirstCostField) % 2 == 1};
}

const framework::CalculatorSpec& TcbBreakEven::Definition() {
    // The spec refers to this vector, so both must be static and built only once.
    static const std::vector<FieldSpec> fields = MakeFields();
    // The advisor has no defaults of its own beside the publisher's values.
    static const framework::CalculatorSpec spec = kit::OwnWindowSpec(
        "breakeven", "Break Even Advisor", breakeven::kHelpAdvisor, fields, {}, {});
    return spec;
}

} // namespace quarvex::engines
