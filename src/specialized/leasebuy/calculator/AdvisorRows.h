#pragma once

#include "framework/buffer/BufferContext.h"
#include "framework/buffer/CalculatorSpec.h"
#include "specialized/advisors/NarrativeText.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the two advisors' buffers share in their fields and their copied and printed results.
namespace quarvex::engines::advisor_rows {

// The command-line switch that prints the advisor's further report (the cash-flow table).
inline constexpr std::string_view kMoreFlag = "more";
std::span<const framework::OutputFlagSpec> MoreFlag();

// A yes/no field: a "No", "Yes" list, "No" at first.
framework::FieldSpec YesNo(std::string_view control, std::string_view prompt, int help);
// A yes/no row, "Y" or "N" after the caption.
framework::OutputRow Flag(std::size_t field, int width);
// A section's heading line; sections after the first begin with a blank line when copied.
framework::OutputRow Heading(std::string_view text, bool first);

// The entry a list field shows; empty when it shows none.
std::string ChoiceText(const framework::DataRecord& data, std::size_t field);

// Amounts and percentages of a narrative as the user's fields show them: the money and rate
// pictures in their design form, written with the country's conventions (which place the
// currency symbol and choose the separators).
advisors::NarrativeNumbers Numbers(const framework::BufferContext& context);

// Memo lines as copied: a blank line, then each line with "\r\n"; nothing for no lines.
std::string CopiedMemo(const std::vector<std::string>& lines);

} // namespace quarvex::engines::advisor_rows
