#pragma once

#include "specialized/budget/BudgetYear.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The budget file (".bdg", and "Last.bdg" with the last entries) and the prompts file (".bdp"):
//   0      the common header, "Budget", version 1.0 (19 bytes)
//   19     the 37 prompts, short strings of 30 characters (31 bytes), in FilePromptOrder
//   1166   actual expenses, January to December: per month the total as a short string of 18
//          characters (19 bytes), one unused byte and the 31 amounts as doubles (268 bytes)
//   4382   projected expenses, the same
//   7598   actual incomes: per month the total income and the surplus or deficit as short
//          strings of 18 characters, two unused bytes and the 6 amounts as doubles (88 bytes)
//   8654   projected incomes, the same; 9710 bytes in all.
// A prompts file is the first 1166 bytes. Numbers are little-endian, texts Windows-1252.
namespace quarvex::engines::budget {

inline constexpr std::size_t kPromptsFileSize = 1166;
inline constexpr std::size_t kBudgetFileSize = 9710;
inline constexpr std::size_t kTotalCapacity = 18;

using BudgetPrompts = std::array<std::string, kCategoryCount>;

// What a file holds: the prompts by category, and the year unless it is a prompts file.
struct TBudgetFile {
    BudgetPrompts prompts;
    std::optional<TBudgetYear> year;
};

// The bytes of a budget file, or of a prompts file when `year` is null. Throws
// codec::ENotStorable for a prompt or total that does not fit its place.
std::vector<std::uint8_t> BudgetFileBytes(const BudgetPrompts& prompts, const TBudgetYear* year);

// Reads either kind of file, told apart by its size. Throws codec::EVersionMismatch for
// another signature or version and codec::EDamagedFile for another size or a text longer
// than its place.
TBudgetFile ReadBudgetFile(std::span<const std::uint8_t> bytes);

} // namespace quarvex::engines::budget
