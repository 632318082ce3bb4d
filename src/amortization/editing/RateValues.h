#pragma once

#include "amortization/editing/ListedRows.h"
#include "amortization/editing/RangeCopies.h"
#include "amortization/schedule/TAmortSchedule.h"

#include <cstddef>
#include <vector>

namespace quarvex::amortization::editing {

enum class RateKind { Regular, Accrual };

// "Rate Values": the rates (or accrual rates) of a schedule's rows as a list of entries, one
// per row or one per calendar year from a start row. The schedule changes only in ApplyTo.
class RateValues {
public:
    // Raises EAnnualPeriod for more than 100 calendar years in annual mode.
    RateValues(const TAmortSchedule& schedule, AdjustMode mode, RateKind kind,
               std::size_t startRow = 1);

    AdjustMode Mode() const { return mode_; }
    RateKind Kind() const { return kind_; }
    std::size_t Count() const { return rows_.size(); }
    std::size_t RowOf(std::size_t entry) const { return rows_.at(entry); }
    long double Value(std::size_t entry) const { return values_.at(entry); }
    void SetValue(std::size_t entry, long double rate) { values_.at(entry) = rate; }
    // The accrual rate of entry i's row ("Accrued Rate Equals Rate" shows it in every entry).
    long double AccrualRateOf(std::size_t entry) const { return accrual_.at(entry); }

    // "Copy": entries first..last (numbered from 1) get the rate; a range outside 1..Count()
    // raises ERangeCopy ("Values are not with in the range").
    void Copy(const RateCopy& copy);

    // OK. Periodic: entry i's rate goes to its row; annual: to every row of its row's calendar
    // year. With `accrualEqualsRate` (regular rates only) each row written accrues at its new
    // rate too.
    void ApplyTo(TAmortSchedule& schedule, bool accrualEqualsRate) const;

private:
    AdjustMode mode_;
    RateKind kind_;
    std::vector<std::size_t> rows_;
    std::vector<long double> values_;
    std::vector<long double> accrual_;
};

} // namespace quarvex::amortization::editing
