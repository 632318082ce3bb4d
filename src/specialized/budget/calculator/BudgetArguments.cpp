#include "specialized/budget/calculator/TcbBudget.h"

#include "framework/buffer/FieldRange.h"
#include "framework/buffer/NumberText.h"
#include "framework/store/RegKeyPath.h"

#include <cmath>

// The command line's arguments of the budget beyond the fields of the month shown.
namespace quarvex::engines::budget {

namespace {

using framework::EBadArgument;
using framework::SameName;

std::vector<std::string_view> SplitDots(std::string_view name) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t dot = name.find('.'); dot != std::string_view::npos;
         dot = name.find('.', start)) {
        parts.push_back(name.substr(start, dot - start));
        start = dot + 1;
    }
    parts.push_back(name.substr(start));
    return parts;
}

std::optional<int> WholeNumber(std::string_view text) {
    const auto number = framework::ParseNumberText(text);
    if (!number || std::trunc(*number) != *number || std::fabs(*number) > 1e6) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

// A month by its number (1 to 12), its name or its first three letters.
int ParseMonth(std::string_view text) {
    if (const auto number = WholeNumber(text); number && *number >= 1 && *number <= kMonthCount) {
        return *number - 1;
    }
    for (int month = 0; month < kMonthCount; ++month) {
        if (SameName(text, MonthName(month)) || SameName(text, MonthShortName(month))) {
            return month;
        }
    }
    throw EBadArgument("'" + std::string(text) +
                       "' is not a month: give 1 to 12, a month's name or its first three letters");
}

std::optional<BudgetType> TypeNamed(std::string_view text) {
    for (const BudgetType type : {BudgetType::Projected, BudgetType::Actual}) {
        if (SameName(text, TypeName(type)) || text == std::to_string(TypeIndex(type))) {
            return type;
        }
    }
    return std::nullopt;
}

BudgetType ParseType(std::string_view text) {
    if (const auto type = TypeNamed(text)) {
        return *type;
    }
    throw EBadArgument("'" + std::string(text) + "' is not a budget type: Projected or Actual");
}

// A money amount held to the range its entry field takes.
double ParseAmount(const framework::FieldSpec& field, std::string_view name,
                   std::string_view text) {
    const auto amount = framework::ParseNumberText(text);
    if (!amount) {
        throw EBadArgument(std::string(name) + " takes an amount, not '" + std::string(text) + "'");
    }
    if (const auto outside = framework::OutsideFieldRange(field, *amount)) {
        throw EBadArgument(std::string(name) + " is out of range, '" + std::string(text) +
                           "': " + *outside);
    }
    return *amount;
}

TcbBdgInfo::Range ParseRange(std::string_view text, TcbBdgInfo& choice) {
    if (SameName(text, "current")) {
        return TcbBdgInfo::Range::CurrentMonth;
    }
    if (SameName(text, "all")) {
        return TcbBdgInfo::Range::AllMonths;
    }
    const auto dash = text.find('-');
    const std::string_view from = text.substr(0, dash);
    const std::string_view to = dash == std::string_view::npos ? from : text.substr(dash + 1);
    choice.from = ParseMonth(from) + 1;
    choice.to = ParseMonth(to) + 1;
    if (const auto refusal =
            TcbBdgInfo{TcbBdgInfo::Range::Months, choice.from, choice.to}.Refusal()) {
        throw EBadArgument(*refusal + ": '" + std::string(text) + "'");
    }
    return TcbBdgInfo::Range::Months;
}

TcbBdgInfo::What ParseWhat(std::string_view text) {
    if (SameName(text, "both")) {
        return TcbBdgInfo::What::Both;
    }
    return ParseType(text) == BudgetType::Projected ? TcbBdgInfo::What::Projected
                                                    : TcbBdgInfo::What::Actual;
}

} // namespace

bool TcbBudget::TakeArgument(std::string_view name, std::string_view value) {
    const std::vector<std::string_view> parts = SplitDots(name);
    const auto category = [this](std::string_view text) {
        for (std::size_t i = 0; i < kCategoryCount; ++i) {
            if (SameName(Spec().fields[i].Name(), text)) {
                return i;
            }
        }
        throw EBadArgument("the budget has no category '" + std::string(text) + "'");
    };
    const auto& cash = Spec().fields[0];
    if (parts.size() == 1 && SameName(name, "Month")) {
        GoToMonth(ParseMonth(value));
    } else if (parts.size() == 1 && SameName(name, "Type")) {
        ShowType(ParseType(value));
    } else if (SameName(parts[0], "InitialCash") && parts.size() <= 2) {
        const BudgetType type = parts.size() == 2 ? ParseType(parts[1]) : type_;
        SetInitialCash(type, ParseAmount(cash, name, value));
    } else if (SameName(parts[0], "Prompt") && parts.size() == 2) {
        SetPrompt(category(parts[1]), value);
    } else if (parts.size() == 3 && TypeNamed(parts[0])) {
        const std::size_t index = category(parts[2]);
        SetAmount(*TypeNamed(parts[0]), ParseMonth(parts[1]), index,
                  ParseAmount(Spec().fields[index], name, value));
    } else if (parts.size() == 1 && SameName(name, "Months")) {
        printChoice_.range = ParseRange(value, printChoice_);
    } else if (parts.size() == 1 && SameName(name, "PrintWhat")) {
        printChoice_.what = ParseWhat(value);
    } else {
        return false;
    }
    return true;
}

std::vector<std::string> TcbBudget::ArgumentHelp() const {
    return {
        "Month\tthe month shown, 1 to 12 or its name; the fields above are its amounts",
        "Type\tthe figures shown: Projected or Actual",
        "TYPE.MONTH.CATEGORY\tan amount of any month: Actual.3.Groceries=450",
        "InitialCash.TYPE\tthe cash on hand at the start of the year, for the cash flows",
        "Prompt.CATEGORY\ta category's new name: Prompt.Salaries=\"&Wages?:\"",
        "Months\tthe months the monthly budget prints: current, all, N or N-M",
        "PrintWhat\tthe figures the monthly budget prints: projected, actual or both",
    };
}

} // namespace quarvex::engines::budget
