#pragma once

#include "framework/buffer/CalculatorSpec.h"

#include <span>
#include <string_view>

// The fields and the definition the series calculators share.
namespace quarvex::calculators::series {

// The most rows a future-value or present-value schedule has: four digits of periods.
inline constexpr int kMostPeriods = 9999;
inline constexpr std::string_view kTwoPeriodsAtLeast = "Total Periods Should be Greater Than 1 ";

// The number of periods ("i,iii", up to kMostPeriods).
framework::FieldSpec PeriodsField(std::string_view prompt);
// A date that starts as today; the same as a result.
framework::FieldSpec StartDateField(std::string_view control, std::string_view prompt, int help);
framework::FieldSpec ResultDateField(std::string_view control, std::string_view prompt, int help);
// A number of years, a result ("####.####").
framework::FieldSpec YearsField(std::string_view control, std::string_view prompt, int help);
// The option "Use for &Starting Date?:" ("Today", "Last entered date", "First this month",
// "First next month"), "First this month" at first.
framework::LocalDefaultSpec StartingDateDefault(int help);

struct SchedulePieces {
    std::string_view stem;
    std::string_view name;
    int helpTopic;
    std::span<const framework::FieldSpec> fields;
    std::span<const framework::LocalDefaultSpec> locals;
    std::span<const framework::GlobalDefaultSpec> globals;
    bool sharesLastCalculation;
};
// A schedule calculator: two windows of its own, the --csv switch.
framework::CalculatorSpec ScheduleSpec(const SchedulePieces& pieces);

// Declines a calculation of fewer than two periods with kTwoPeriodsAtLeast.
void RequireTwoPeriods(int periods);

// A file's header counts its rows in the number of periods: the schedule must have been
// calculated for them before it is saved.
void RequireRowsOfHeader(std::size_t rows, int periods);
// The rows of a file whose header counts `periods`; codec::EDamagedFile for fewer than two
// or more than kMostPeriods.
std::size_t PeriodsInFile(int periods);

} // namespace quarvex::calculators::series
