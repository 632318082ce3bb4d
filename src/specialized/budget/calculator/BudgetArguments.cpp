/*
 * Declares the budget calculator's extra command-line arguments and applies each one as it is
 * given. Declarations builds the list from the calculator's definition, and Arguments keeps it in
 * a static. TakeArgument switches on the id each declaration carries and hands any other id to
 * CalcBuffer. Names with parts, such as Actual.3.Groceries, arrive with their parts as numbers in
 * argument.at, which TakeArgument reads by position.
 */
#include "specialized/budget/calculator/TcbBudget.h"

// The command line's arguments of the budget beyond the fields of the month shown.
namespace quarvex::engines::budget {

namespace {

using framework::ArgumentSpec;
using framework::NamePart;
using framework::ValueRule;

// The ids link each declaration to its case in TakeArgument. kInitialCash is shared by two
// declarations, one without a type part and one with it.
enum Argument : int { kMonth, kType, kInitialCash, kPrompt, kAmount, kMonths, kPrintWhat };

NamePart TypePart() {
    return {.kind = NamePart::Kind::Key,
            .text = "TYPE",
            .keys = {TypeName(BudgetType::Projected), TypeName(BudgetType::Actual)},
            .byIndex = true,
            .keysAre = "the budget's types are"};
}

// Key i is the name of spec.fields[i] and stands for category i, so the spec's first 37 fields
// must be the categories in index order. With withAmounts, each key also takes its field's value
// rule.
NamePart CategoryPart(const framework::CalculatorSpec& spec, bool withAmounts) {
    NamePart part{
        .kind = NamePart::Kind::Key, .text = "CATEGORY", .keysAre = "the budget's categories are"};
    for (std::size_t i = 0; i < kCategoryCount; ++i) {
        part.keys.push_back(spec.fields[i].Name());
        if (withAmounts) {
            part.keyValues.push_back(framework::FieldRule(spec.fields[i], "an amount"));
        }
    }
    return part;
}

ValueRule TypeRule() {
    return {.kind = ValueRule::Kind::Word,
            .words = {TypeName(BudgetType::Projected), TypeName(BudgetType::Actual)},
            .what = "Projected or Actual"};
}

std::vector<ArgumentSpec> Declarations(const framework::CalculatorSpec& spec) {
    // Both InitialCash forms check their value with the rule of field 0.
    const ValueRule cash = framework::FieldRule(spec.fields[0], "an amount");
    return {
        framework::NamedArgument(kMonth, "Month", {.kind = ValueRule::Kind::Month},
                                 "the month shown, 1 to 12 or its name; the fields above are its "
                                 "amounts"),
        framework::NamedArgument(kType, "Type", TypeRule(),
                                 "the figures shown: Projected or Actual"),
        {.id = kAmount,
         .name = {TypePart(),
                  {.kind = NamePart::Kind::Month, .text = "MONTH"},
                  CategoryPart(spec, true)},
         .help = "an amount of any month: Actual.3.Groceries=450"},
        framework::NamedArgument(kInitialCash, "InitialCash", cash,
                                 "the cash on hand at the start of the year of the type shown"),
        {.id = kInitialCash,
         .name = {{.kind = NamePart::Kind::Word, .text = "InitialCash"}, TypePart()},
         .value = cash,
         .help = "the cash on hand at the start of the year, for the cash flows"},
        {.id = kPrompt,
         .name = {{.kind = NamePart::Kind::Word, .text = "Prompt"}, CategoryPart(spec, false)},
         .value = {.kind = ValueRule::Kind::Text},
         .help = "a category's new name: Prompt.Salaries=\"&Wages?:\""},
        framework::NamedArgument(kMonths, "Months",
                                 {.kind = ValueRule::Kind::Months, .words = {"current", "all"}},
                                 "the months the monthly budget prints: current, all, N or N-M"),
        framework::NamedArgument(
            kPrintWhat, "PrintWhat",
            {.kind = ValueRule::Kind::Word,
             .words = {TypeName(BudgetType::Projected), TypeName(BudgetType::Actual), "both"},
             .what = "projected, actual or both"},
            "the figures the monthly budget prints: projected, actual or both"),
    };
}

// Any index other than Actual's gives Projected, so an unexpected index never throws here.
BudgetType TypeAt(std::int64_t index) {
    return index == TypeIndex(BudgetType::Actual) ? BudgetType::Actual : BudgetType::Projected;
}

double AmountOf(const framework::GivenArgument& argument) {
    return framework::AsDouble(std::get<framework::FieldValue>(argument.value));
}

} // namespace

std::span<const ArgumentSpec> TcbBudget::Arguments() const {
    // Built on the first call and kept for the rest of the program. The returned span points into
    // this static vector.
    static const std::vector<ArgumentSpec> arguments = Declarations(Definition());
    return arguments;
}

void TcbBudget::TakeArgument(const framework::GivenArgument& argument) {
    // at holds the numbers of the name's parts in order. For Actual.3.Groceries these are Actual's
    // type index, the month 3, and Groceries' category index.
    const auto& at = argument.at;
    switch (argument.id) {
    case kMonth:
        // The month is given as 1 to 12, but GoToMonth counts from 0, so 3 becomes 2, March.
        GoToMonth(static_cast<int>(std::get<std::int64_t>(argument.value)) - 1);
        return;
    case kType:
        ShowType(TypeAt(std::get<std::int64_t>(argument.value)));
        return;
    case kInitialCash:
        // A plain InitialCash has no name parts, so it sets the type shown in type_.
        // InitialCash.Actual gives its type in at[0].
        SetInitialCash(at.empty() ? type_ : TypeAt(at[0]), AmountOf(argument));
        return;
    case kPrompt:
        // at(0) is the category key's index, and the value is the prompt's new text.
        SetPrompt(static_cast<std::size_t>(at.at(0)), std::get<std::string>(argument.value));
        return;
    case kAmount:
        // at(1) is the month as written, hence the -1: Actual.3.Groceries=450 sets the actual
        // Groceries amount of month 2.
        SetAmount(TypeAt(at.at(0)), at.at(1) - 1, static_cast<std::size_t>(at.at(2)),
                  AmountOf(argument));
        return;
    case kMonths:
        // An N-M span arrives as a MonthSpan and is checked by Refusal before printChoice_
        // changes. A refused span throws with the span quoted, as in ": '4-6'".
        if (const auto* span = std::get_if<framework::MonthSpan>(&argument.value)) {
            const TcbBdgInfo chosen{TcbBdgInfo::Range::Months, span->first, span->last};
            if (const auto refusal = chosen.Refusal()) {
                throw framework::EBadArgument(*refusal + ": '" + std::to_string(span->first) + "-" +
                                              std::to_string(span->last) + "'");
            }
            // Only the range and its bounds are copied, so printChoice_.what keeps its setting.
            printChoice_.range = chosen.range;
            printChoice_.from = chosen.from;
            printChoice_.to = chosen.to;
        } else {
            // The words arrive as their index: 0, "current", selects the month shown, and any
            // other value selects all months.
            printChoice_.range = std::get<std::int64_t>(argument.value) == 0
                                     ? TcbBdgInfo::Range::CurrentMonth
                                     : TcbBdgInfo::Range::AllMonths;
        }
        return;
    case kPrintWhat:
        // The word's index is cast straight to What, so What's values must follow the order
        // projected, actual, both.
        printChoice_.what = static_cast<TcbBdgInfo::What>(std::get<std::int64_t>(argument.value));
        return;
    default:
        // Any id not declared in this file goes to CalcBuffer's handling.
        CalcBuffer::TakeArgument(argument);
    }
}

} // namespace quarvex::engines::budget
