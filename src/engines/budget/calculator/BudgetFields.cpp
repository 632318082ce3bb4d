#include "engines/budget/calculator/BudgetHelp.h"
#include "engines/budget/calculator/TcbBudget.h"

#include "calculators/FieldKit.h"

namespace quarvex::engines::budget {

namespace {

using calculators::kit::Money;
using framework::FieldRole;
using framework::FieldSpec;

std::array<FieldSpec, kCategoryCount + 3> MakeFields() {
    std::array<FieldSpec, kCategoryCount + 3> fields;
    for (std::size_t i = 0; i < kCategoryCount; ++i) {
        const Category& category = Categories()[i];
        fields[i] = Money(category.control, category.prompt,
                          IsIncome(i) ? help::kIncomes : help::kExpenses);
    }
    fields[TcbBudget::TotalExpenses] =
        Money("oedTotalExpenses", "Total Expenses:", help::kExpenses, FieldRole::Result);
    fields[TcbBudget::TotalIncome] =
        Money("oedTotalIncome", "Total Income for", help::kIncomes, FieldRole::Result);
    fields[TcbBudget::Surplus] =
        Money("oedSurplus", "Surplus or Deficit This Period:", help::kIncomes, FieldRole::Result);
    return fields;
}

} // namespace

const framework::CalculatorSpec& TcbBudget::Definition() {
    static const auto fields = MakeFields();
    static const framework::LocalDefaultSpec locals[] = {
        {"oedPromptFilePath",
         "&Prompt File Path:",
         framework::FieldType::Text,
         {},
         framework::MaskKind::None,
         {},
         help::kPromptFilePath,
         std::string(),
         framework::LocalDefaultSpec::kNoTarget,
         nullptr,
         0,
         {"Budget Calculator Prompts (*.bdp)", "bdp"}},
    };
    static const framework::OutputFlagSpec flags[] = {
        {"all-months", "prints every month of the type shown instead of the month shown", true},
    };
    static const framework::ReportSpec reports[] = {
        {"monthly", "the monthly budget: Months=current|all|N|N-M and PrintWhat="
                    "projected|actual|both choose what it holds"},
        {"cashflows", "the cash flows of the type shown (Type=projected|actual) from its "
                      "initial cash (InitialCash.TYPE=)"},
        {"analysis", "the year's income and expense analysis, actual against projected"},
    };
    static const framework::CalculatorSpec spec = {
        .stem = "budget",
        .name = "Budget Calculator",
        .maxInstances = 2,
        .helpTopic = help::kWindow,
        .optionsHelpTopic = 301,
        .fields = fields,
        .localDefaults = locals,
        .globalDefaults = {},
        .rows = {},
        .needsOwnWindow = true,
        .outputFlags = flags,
        .reports = reports,
    };
    return spec;
}

} // namespace quarvex::engines::budget
