#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The categories of a household budget: six incomes and thirty-one expenses in six groups. A
// category's index is its place in the budget's amounts: the incomes 0 to 5, then the expenses
// 6 to 36 in the order of their record.
namespace quarvex::engines::budget {

inline constexpr std::size_t kIncomeCount = 6;
inline constexpr std::size_t kExpenseCount = 31;
inline constexpr std::size_t kCategoryCount = kIncomeCount + kExpenseCount;
// The longest prompt a category takes, in characters.
inline constexpr std::size_t kPromptCapacity = 30;

using IncomeAmounts = std::array<double, kIncomeCount>;
using ExpenseAmounts = std::array<double, kExpenseCount>;

// Places within the income and within the expense record.
inline constexpr std::size_t kLoanAdvances = 5;
inline constexpr std::size_t kSavings = 30;

enum class ExpenseGroup : std::size_t {
    Shelter,
    Transportation,
    Health,
    FoodClothing,
    Recreation,
    Other
};
inline constexpr std::size_t kGroupCount = 6;

// The expenses of a group: its first place in the expense record and how many follow.
struct GroupRange {
    std::size_t first;
    std::size_t count;
};
inline constexpr std::array<GroupRange, kGroupCount> kExpenseGroups = {
    {{0, 7}, {7, 5}, {12, 4}, {16, 3}, {19, 6}, {25, 6}}};

// The category index of an expense's place in the expense record.
constexpr std::size_t ExpenseIndex(std::size_t place) {
    return kIncomeCount + place;
}
constexpr bool IsIncome(std::size_t category) {
    return category < kIncomeCount;
}

struct Category {
    std::string_view control; // the entry field: "oedSalaries"
    std::string_view prompt;  // the default prompt: "S&alaries?:"
};

// The 37 categories by index.
const std::array<Category, kCategoryCount>& Categories();

// The headings of the groups as the window and the reports show them, in ExpenseGroup order.
const std::array<std::string_view, kGroupCount>& GroupHeadings();

// The categories in the order their prompts are kept in budget files: the incomes, the
// shelter and transportation expenses, health in the order "Medicines", "Doctor", "Personal
// Grooming", "Health Insurance", then food, recreation and the other expenses.
const std::array<std::size_t, kCategoryCount>& FilePromptOrder();

} // namespace quarvex::engines::budget
