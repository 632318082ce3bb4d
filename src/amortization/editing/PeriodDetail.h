#pragma once

#include "amortization/editing/EditableFields.h"
#include "amortization/editing/RangeCopies.h"
#include "amortization/schedule/TAmortSchedule.h"

#include <cstddef>
#include <vector>

namespace quarvex::amortization::editing {

// "Period Details": a private copy of a schedule's rows, one of them shown at a time. The
// shown values are stored into the copy before every move and copy and at OK; only OK writes
// anything back, and then only the six editable fields.
class PeriodDetail {
public:
    // A schedule with no rows raises ENotCalculated; an index past its last row shows the
    // last row.
    PeriodDetail(const TAmortSchedule& schedule, std::size_t index);

    const std::vector<TTransRec>& Rows() const { return rows_; }
    const TTransRec& Current() const { return rows_[index_]; }
    std::size_t Index() const { return index_; }
    int LastRow() const { return static_cast<int>(rows_.size()) - 1; }

    // The values the window shows for the current row, into the copy.
    void Store(const EditableFields& shown);

    // One row on or back; by year, to the row dated nearest the same day a calendar year on
    // (back), staying when that day lies half a period or more past the last row (before the
    // first). Monthly rows a year apart fall on the day; biweekly rows, or rows moved off a
    // weekend, fall near it and still move by a year.
    void Next(bool byYear);
    void Prior(bool byYear);
    // Straight to a row (the last for an index past it).
    void GoTo(std::size_t index);

    // The copy buttons: rows first..last of the copy (1 <= first <= last <= LastRow(), else
    // ERangeCopy with the window's text and nothing changes).
    void CopyPayments(const AmountCopy& copy); // Pmt, and CalcPmt cleared
    void CopyExtraPayments(const AmountCopy& copy);
    void CopyAdvances(const AmountCopy& copy);
    // Rate, and AccrualRt too while the rates are kept equal.
    void CopyRates(const RateCopy& copy, bool accrualEqualsRate);
    void CopyAccrualRates(const RateCopy& copy);

    // OK: the six editable fields of every row of the copy into the schedule.
    void WriteTo(TAmortSchedule& schedule) const { WriteEditable(rows_, schedule); }

private:
    std::vector<TTransRec> rows_;
    std::size_t index_ = 0;
};

} // namespace quarvex::amortization::editing
