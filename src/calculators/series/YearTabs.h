#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// The year tabs above a schedule's grid: "All", then one tab per calendar year the rows fall
// in, captioned with the year's last two digits ("01", "02", ...).
namespace quarvex::calculators::series {

// The captions of the tabs after "All" for `years` calendar years from `firstYear`.
std::vector<std::string> YearTabCaptions(int firstYear, int years);

// The rows a tab shows: tab 0 every row, tab k the rows whose calendar-year counter is k.
struct TabRows {
    std::size_t first = 0;
    std::size_t end = 0; // one past the last
};
TabRows RowsOfTab(std::span<const int> yearCounters, int tab);

// Whether a schedule's calendar-year counters are those of its dates: 1 for the first row and
// then the same or one more from row to row.
bool CountersInStep(std::span<const int> yearCounters);

} // namespace quarvex::calculators::series
