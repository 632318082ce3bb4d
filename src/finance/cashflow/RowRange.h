#pragma once

#include "base/Exception.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

// Range copies of a schedule's rows: one value written into rows first to last (numbered from
// 1, both included), an amount growing by a percentage from one row to the next. The copy
// dialogs ask for the value and the range; the schedules of every calculator that offers them
// apply it here, so that a range reaching past the last row is refused the same way everywhere.
namespace quarvex::editing {

// An amount copied over a range: rows first..last get value, value × (1 + increase / 100), ...
struct AmountCopy {
    double value = 0;
    double increase = 0; // percent, from one row to the next
    int first = 1;
    int last = 1;
};

// A rate copied over a range: every row of first..last gets the same rate.
struct RateCopy {
    long double rate = 0; // annual, percent
    int first = 1;
    int last = 1;
};

// A range that does not lie within the rows: nothing was written. The message is the caller's.
class ERangeCopy : public Exception {
public:
    using Exception::Exception;
};

// What a period's copy buttons say of a range outside the rows; amounts and rates word it
// differently.
inline constexpr std::string_view kAmountsOutsideRows = "Values are not with in the range";
inline constexpr std::string_view kRatesOutsideRows = "Values are not within the range.";

// Whether 1 <= first <= last <= lastRow.
constexpr bool RangeFits(int first, int last, int lastRow) {
    return 1 <= first && first <= last && last <= lastRow;
}

// Raises ERangeCopy(outsideMessage) unless RangeFits.
void CheckRange(int first, int last, int lastRow, std::string_view outsideMessage);

// The largest amount a copy writes: what a money field shows ("$###,###,###.##").
inline constexpr double kLargestCopiedAmount = 999999999.99;
inline constexpr std::string_view kCopyGrowsTooLarge =
    "The amount grows beyond $999,999,999.99 within the range.";

// The amounts of a copy, one per row of its range, each to the cent. Raises
// ERangeCopy(kCopyGrowsTooLarge) when one would exceed kLargestCopiedAmount.
std::vector<double> CopiedAmounts(const AmountCopy& copy);

// How a schedule numbers its rows: an amortization schedule starts with the row numbered 0 (its
// opening row, never copied into), so that row k is rows[k]; a schedule of periodic flows
// starts with row 1 in rows[0].
enum class FirstRowNumber { Zero = 0, One = 1 };

// Writes a copy into the rows numbered first..last through write(row, amount); lastRow is the
// highest number a copy may reach. Raises ERangeCopy(outsideMessage) and writes nothing when
// the range does not fit.
template <class Row, class Write>
void CopyAmount(std::vector<Row>& rows, int lastRow, const AmountCopy& copy,
                std::string_view outsideMessage, Write write,
                FirstRowNumber numbering = FirstRowNumber::Zero) {
    CheckRange(copy.first, copy.last, lastRow, outsideMessage);
    const std::vector<double> amounts = CopiedAmounts(copy);
    const int offset = static_cast<int>(numbering);
    for (int k = copy.first; k <= copy.last; ++k) {
        write(rows.at(static_cast<std::size_t>(k - offset)),
              amounts[static_cast<std::size_t>(k - copy.first)]);
    }
}

template <class Row, class Write>
void CopyRate(std::vector<Row>& rows, int lastRow, const RateCopy& copy,
              std::string_view outsideMessage, Write write,
              FirstRowNumber numbering = FirstRowNumber::Zero) {
    CheckRange(copy.first, copy.last, lastRow, outsideMessage);
    const int offset = static_cast<int>(numbering);
    for (int k = copy.first; k <= copy.last; ++k) {
        write(rows.at(static_cast<std::size_t>(k - offset)), copy.rate);
    }
}

} // namespace quarvex::editing
