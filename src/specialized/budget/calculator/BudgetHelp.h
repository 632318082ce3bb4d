#pragma once

// The help pages of the budget calculator's window and dialogs.
namespace quarvex::engines::budget::help {

inline constexpr int kWindow = 9740;
inline constexpr int kIncomes = 9741;
inline constexpr int kExpenses = 9742;
inline constexpr int kPrompts = 9743;
inline constexpr int kInitialCash = 9744;
inline constexpr int kPrintDialog = 9745;
inline constexpr int kPromptFilePath = 9747;
inline constexpr int kNavigation = 9748;

} // namespace quarvex::engines::budget::help
