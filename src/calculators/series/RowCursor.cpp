#include "calculators/series/RowCursor.h"

#include "framework/dates/DateArithmetic.h"

#include <algorithm>

namespace quarvex::calculators::series {

namespace {

// Whether `later` lies at least one calendar year after `earlier`.
bool AYearOrMoreApart(dates::DayNumber earlier, dates::DayNumber later) {
    const auto span = dates::DateDifference(earlier, later);
    return later > earlier && span && span->years >= 1;
}

} // namespace

RowCursor::RowCursor(const EditableRows& rows, std::size_t index) : rows_(rows) {
    GoTo(index);
}

void RowCursor::GoTo(std::size_t index) {
    index_ = rows_.Count() == 0 ? 0 : std::min(index, rows_.Count() - 1);
}

void RowCursor::Next(bool byYear) {
    if (!byYear) {
        GoTo(index_ + 1);
        return;
    }
    const dates::DayNumber from = rows_.Date(index_);
    for (std::size_t i = index_ + 1; i < rows_.Count(); ++i) {
        if (AYearOrMoreApart(from, rows_.Date(i))) {
            index_ = i;
            return;
        }
    }
}

void RowCursor::Prior(bool byYear) {
    if (!byYear) {
        index_ = index_ == 0 ? 0 : index_ - 1;
        return;
    }
    const dates::DayNumber from = rows_.Date(index_);
    for (std::size_t i = index_; i-- > 0;) {
        if (AYearOrMoreApart(rows_.Date(i), from)) {
            index_ = i;
            return;
        }
    }
}

std::vector<std::size_t> AnniversaryRows(const EditableRows& rows) {
    std::vector<std::size_t> listed;
    if (rows.Count() == 0) {
        return listed;
    }
    listed.push_back(0);
    for (std::size_t i = 1; i < rows.Count(); ++i) {
        if (AYearOrMoreApart(rows.Date(listed.back()), rows.Date(i))) {
            listed.push_back(i);
        }
    }
    return listed;
}

} // namespace quarvex::calculators::series
