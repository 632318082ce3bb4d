/*
 * Describes the budget calculator to the framework. It declares a money field for each category,
 * then three result fields for the totals, one prompt-file option, the "all-months" output flag
 * and three reports. Definition builds the spec once in function-local statics, so every call
 * returns the same object. The arrays that the spec is given live for the whole run.
 */
#include "specialized/budget/calculator/BudgetHelp.h"
#include "specialized/budget/calculator/TcbBudget.h"

#include "fieldkit/FieldKit.h"

namespace quarvex::engines::budget {

namespace {

using calculators::kit::Money;
using framework::FieldRole;
using framework::FieldSpec;

// The first kCategoryCount slots hold the categories in index order. The three extra slots are
// filled through TcbBudget's TotalExpenses, TotalIncome and Surplus indexes.
std::array<FieldSpec, kCategoryCount + 3> MakeFields() {
    std::array<FieldSpec, kCategoryCount + 3> fields;
    for (std::size_t i = 0; i < kCategoryCount; ++i) {
        const Category& category = Categories()[i];
        // Income categories point to the incomes help page and all others to the expenses page.
        fields[i] = Money(category.control, category.prompt,
                          IsIncome(i) ? help::kIncomes : help::kExpenses);
    }
    fields[TcbBudget::TotalExpenses] =
        Money("oedTotalExpenses", "Total Expenses:", help::kExpenses, FieldRole::Result);
    fields[TcbBudget::TotalIncome] =
        Money("oedTotalIncome", "Total Income for", help::kIncomes, FieldRole::Result);
    // The surplus result shares the incomes help page.
    fields[TcbBudget::Surplus] =
        Money("oedSurplus", "Surplus or Deficit This Period:", help::kIncomes, FieldRole::Result);
    return fields;
}

} // namespace

const framework::CalculatorSpec& TcbBudget::Definition() {
    static const auto fields = MakeFields();
    static const framework::LocalDefaultSpec locals[] = {
        calculators::kit::PromptFileOption("oedPromptFilePath", help::kPromptFilePath,
                                           {"Budget Calculator Prompts (*.bdp)", "bdp"}),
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
    // The lambda runs once: OwnWindowSpec builds the base from the fields and local options, and
    // the flags and reports are attached to it afterwards.
    static const framework::CalculatorSpec spec = [] {
        framework::CalculatorSpec made = calculators::kit::OwnWindowSpec(
            "budget", "Budget Calculator", help::kWindow, fields, locals, {});
        made.outputFlags = flags;
        made.reports = reports;
        return made;
    }();
    return spec;
}

} // namespace quarvex::engines::budget
