#include "amortization/editing/ListedRows.h"

#include "amortization/editing/EditingTexts.h"
#include "framework/dates/DateText.h"

#include <algorithm>

namespace quarvex::amortization::editing {

namespace {

int YearOf(const TTransRec& row) {
    return dates::DayNumberToDMY(row.TransDate).year;
}

// The label column is as wide as the longest label ("Init/1", "1234/40").
constexpr std::size_t kLabelWidth = 9;

} // namespace

EAnnualPeriod::EAnnualPeriod() : Exception(std::string(kAnnualPeriodExceeds)) {}

std::vector<std::size_t> ListedRows(const TAmortSchedule& schedule, AdjustMode mode,
                                    std::size_t start) {
    const auto& rows = schedule.Records();
    std::vector<std::size_t> listed;
    if (rows.size() < 2) {
        return listed;
    }
    start = std::clamp<std::size_t>(start, 1, rows.size() - 1);
    if (mode == AdjustMode::Periodic) {
        for (std::size_t i = 1; i < rows.size(); ++i) {
            listed.push_back(i);
        }
        return listed;
    }
    listed.push_back(start);
    for (std::size_t i = start + 1; i < rows.size(); ++i) {
        if (YearOf(rows[i]) != YearOf(rows[i - 1])) {
            if (listed.size() == kMostAnnualEntries) {
                throw EAnnualPeriod();
            }
            listed.push_back(i);
        }
    }
    return listed;
}

RowSpan CalendarYearOf(const std::vector<TTransRec>& rows, std::size_t row) {
    const int year = YearOf(rows.at(row));
    RowSpan span{row, row + 1};
    while (span.first > 0 && YearOf(rows[span.first - 1]) == year) {
        --span.first;
    }
    while (span.end < rows.size() && YearOf(rows[span.end]) == year) {
        ++span.end;
    }
    return span;
}

std::string EntryLabel(const TTransRec& row) {
    std::string label = row.PmtNoYr;
    label.resize(std::max(kLabelWidth, label.size() + 1), ' ');
    return label + dates::FormatUsDate(row.TransDate);
}

} // namespace quarvex::amortization::editing
