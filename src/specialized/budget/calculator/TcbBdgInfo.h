#pragma once

#include "specialized/budget/BudgetCalendar.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvex::framework {
class RegIni;
}

namespace quarvex::engines::budget {

// What the monthly budget report prints, as the "Budget Account Information" dialog asks it
// beside the name block: which months and which figures.
struct TcbBdgInfo {
    enum class Range { CurrentMonth, Months, AllMonths };
    enum class What { Projected, Actual, Both };

    Range range = Range::CurrentMonth;
    int from = 1; // month numbers 1 to 12, for Range::Months
    int to = 12;
    What what = What::Projected;

    // "Invalid month range" for a range of months that is not one (a month outside 1 to 12, or
    // the last before the first); nothing otherwise.
    std::optional<std::string> Refusal() const;
    // The months printed (0-based), `current` being the month shown.
    std::vector<int> Months(int current) const;
    std::vector<BudgetType> Types() const;

    // The choices as the dialog keeps them between runs, under "Budget Account Information".
    void Save(framework::RegIni& store) const;
    // Choices not stored, or stored outside their lists, keep their present values.
    void Load(framework::RegIni& store);

    friend bool operator==(const TcbBdgInfo&, const TcbBdgInfo&) = default;
};

inline constexpr std::string_view kInvalidMonthRange = "Invalid month range";
inline constexpr std::string_view kBdgInfoKey = "Budget Account Information";

} // namespace quarvex::engines::budget
