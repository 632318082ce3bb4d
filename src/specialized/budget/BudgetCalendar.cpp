/*
 * Names the budget types and months, and steps a month index around the year. Every month here is
 * an index from 0 to 11.
 */
#include "specialized/budget/BudgetCalendar.h"

#include <array>

namespace quarvex::engines::budget {

namespace {

constexpr std::array<std::string_view, kMonthCount> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

} // namespace

std::string_view TypeName(BudgetType type) {
    return type == BudgetType::Projected ? "Projected" : "Actual";
}

std::string_view MonthName(int month) {
    // at() throws std::out_of_range for a month outside 0 to 11 instead of reading past the table.
    return kMonthNames.at(static_cast<std::size_t>(month));
}

std::string_view MonthShortName(int month) {
    return MonthName(month).substr(0, 3);
}

int PriorMonth(int month) {
    // Adding kMonthCount before subtracting keeps the dividend non-negative: month 0 gives 11 % 12
    // = 11, December.
    return (month + kMonthCount - 1) % kMonthCount;
}

int NextMonth(int month) {
    return (month + 1) % kMonthCount;
}

int SixMonthsAway(int month) {
    return month < 6 ? month + 6 : month - 6;
}

} // namespace quarvex::engines::budget
