#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The texts of the break-even advisor's steps. They are kept in the advisor's files with the
// values, as the steps show them.
namespace quarvex::engines::breakeven {

// The three lists of cost lines, in the order the advisor asks for them.
enum class CostList : std::uint8_t { Fixed, Variable, Unit };
inline constexpr std::array<CostList, 3> kCostLists = {CostList::Fixed, CostList::Variable,
                                                       CostList::Unit};
inline constexpr std::size_t kLinesPerList = 50;
// A line's description holds at most this many characters.
inline constexpr std::size_t kDescriptionCapacity = 25;

inline constexpr std::array<std::string_view, 5> kPriceExplanations = {
    "This Advisor will calculate the number of units of a product or service",
    "which need to be sold to simply break even.",
    "If you are selling a service, you can enter a rate per hour or day. The resulting break "
    "even point",
    "will be the number of hours or days which must be billed to break even.",
    "You may press [F1] any time for more detailed help."};
inline constexpr std::string_view kPricePrompt = "Enter the selling price per unit:";

inline constexpr std::array<std::string_view, 4> kResultsExplanations = {
    "A profit will be not be realized until the units sold exceed ",
    "the number of units needed to break even.",
    "If you are selling a service you can use the copy feature to copy the inputs ",
    "and results to the clipboard. Then you can paste them to a word processor to edit as "
    "needed."};

// What one list of cost lines is called where it shows.
struct CostListTexts {
    std::string_view name;         // of its lines on the command line: "Fixed.3.Amount"
    std::string_view lineNoun;     // a line as the field listing names it: "fixed cost"
    std::string_view newLine;      // the description a line starts with
    std::string_view prompt;       // above the lines
    std::string_view totalCaption; // beside the total under the lines
    std::array<std::string_view, 4> explanations;
    std::string_view heading;      // over the lines in the copied and printed results
    std::string_view printedTotal; // under them in print
};

inline constexpr CostListTexts kFixedTexts = {
    "Fixed",
    "fixed cost",
    "Fixed Costs?:",
    "Now, enter all fixed costs:",
    "Total fixed costs:",
    {"Fixed costs are those costs associated with expenses which must be paid. ",
     "Enter all expenses using a consistent base. If one expense is for a month, all expenses "
     "must be monthly.",
     "Please note that any values entered after a 0(Zero) value will be ignored.",
     "You may press [F1] for more information and examples of common'Fixed Costs'."},
    "Fixed Costs",
    "Total Fixed Costs"};

inline constexpr CostListTexts kVariableTexts = {
    "Variable",
    "variable cost",
    "Variable Costs?:",
    "Enter all variable costs:",
    "Total variable costs:",
    {"Variable costs are those costs associated with expenses",
     "which are more or less discretionary in nature.",
     "Please note that any values entered after a 0 (Zero) value will be ignored.",
     "You may press [F1] for an explanation of 'Variable Costs'."},
    "Variable Costs",
    "Total Variable Costs"};

inline constexpr CostListTexts kUnitTexts = {
    "Unit",
    "component cost",
    "Component Costs?:",
    "Enter all component costs:",
    "Total component costs:",
    {"If you are manufacturing a product, enter the cost of the components which go into "
     "making the item.",
     "Or if you are reselling products, enter your whole sale cost for the item or items.",
     "Please note that any values entered after a 0 (Zero) value will be ignored.",
     "You may press [F1] for an explanation of 'Unit Costs'."},
    "Component Costs",
    "Total Component Costs"};

constexpr const CostListTexts& TextsOf(CostList list) {
    switch (list) {
    case CostList::Fixed:
        return kFixedTexts;
    case CostList::Variable:
        return kVariableTexts;
    case CostList::Unit:
        break;
    }
    return kUnitTexts;
}

// The help topics of the advisor and of its steps.
inline constexpr int kHelpAdvisor = 9650;
inline constexpr int kHelpPrice = 9651;
inline constexpr std::array<int, 3> kHelpCostLists = {9652, 9653, 9654};
inline constexpr int kHelpResults = 9655;

} // namespace quarvex::engines::breakeven
