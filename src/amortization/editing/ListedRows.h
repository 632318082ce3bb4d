#pragma once

#include "amortization/schedule/TAmortSchedule.h"
#include "base/Exception.h"

#include <cstddef>
#include <string>
#include <vector>

// The rows a list of payments or rates shows, one entry each.
namespace quarvex::amortization::editing {

enum class AdjustMode { Periodic, Annual };

// At most this many calendar years are adjusted annually.
inline constexpr std::size_t kMostAnnualEntries = 100;

// An annual list longer than kMostAnnualEntries ("Annual Period exceeds the range").
class EAnnualPeriod : public Exception {
public:
    EAnnualPeriod();
};

// Periodic: every row from 1 to the last. Annual: `start` (at least row 1), then every later
// row whose calendar year differs from the row before it; raises EAnnualPeriod beyond
// kMostAnnualEntries entries.
std::vector<std::size_t> ListedRows(const TAmortSchedule& schedule, AdjustMode mode,
                                    std::size_t start = 1);

// The rows of the same calendar year as row `row`.
struct RowSpan {
    std::size_t first = 0;
    std::size_t end = 0; // one past the last
};
RowSpan CalendarYearOf(const std::vector<TTransRec>& rows, std::size_t row);

// An entry's label: the row's "13/02" padded with blanks, then its date as mm/dd/yyyy.
std::string EntryLabel(const TTransRec& row);

} // namespace quarvex::amortization::editing
