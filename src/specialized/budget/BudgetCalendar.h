#pragma once

#include <cstdint>
#include <string_view>

// The months and the two kinds of figures of a budget year, and how the window moves between
// months. Months are numbered 0 (January) to 11 (December).
namespace quarvex::engines::budget {

inline constexpr int kMonthCount = 12;

enum class BudgetType : std::uint8_t { Projected = 0, Actual = 1 };
inline constexpr int kTypeCount = 2;

constexpr int TypeIndex(BudgetType type) {
    return static_cast<int>(type);
}
constexpr BudgetType OtherType(BudgetType type) {
    return type == BudgetType::Projected ? BudgetType::Actual : BudgetType::Projected;
}

std::string_view TypeName(BudgetType type); // "Projected", "Actual"
std::string_view MonthName(int month);      // "January"
std::string_view MonthShortName(int month); // "Jan"

// One month back or on, round the year: before January comes December, after December January.
int PriorMonth(int month);
int NextMonth(int month);
// Six months away, the same in both directions: March and September, June and December.
int SixMonthsAway(int month);

} // namespace quarvex::engines::budget
