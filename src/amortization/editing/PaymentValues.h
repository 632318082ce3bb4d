#pragma once

#include "amortization/editing/ListedRows.h"
#include "amortization/editing/RangeCopies.h"
#include "amortization/schedule/TAmortSchedule.h"

#include <cstddef>
#include <vector>

namespace quarvex::amortization::editing {

enum class PaymentKind { Regular, Extra };

// "Payment Values": the payments (or extra payments) of a schedule's rows as a list of
// entries, one per row or one per calendar year. The list works on its own values: the
// schedule changes only in ApplyTo, so a list closed without OK leaves every row and every
// flag as it was.
class PaymentValues {
public:
    // Raises EAnnualPeriod for more than 100 calendar years in annual mode.
    PaymentValues(const TAmortSchedule& schedule, AdjustMode mode, PaymentKind kind);

    AdjustMode Mode() const { return mode_; }
    PaymentKind Kind() const { return kind_; }
    std::size_t Count() const { return rows_.size(); }
    // The schedule row of entry i (0-based) and its value.
    std::size_t RowOf(std::size_t entry) const { return rows_.at(entry); }
    double Value(std::size_t entry) const { return values_.at(entry); }
    void SetValue(std::size_t entry, double value) { values_.at(entry) = value; }

    // "Copy": entries first..last (numbered from 1) get the copy's growing amounts; a range
    // outside 1..Count() raises ERangeCopy ("Values are not within the range").
    void Copy(const AmountCopy& copy);

    // OK. Extra payments: each entry's row gets its ExtraPmt. Regular payments: an entry that
    // differs from its row's payment becomes the payment of its row (annual mode: of every
    // row up to the next entry's, the last entry's up to the last row) and those rows keep it
    // through recalculations (CalcPmt cleared); rows of unchanged entries keep their payment
    // and their flag.
    void ApplyTo(TAmortSchedule& schedule) const;

private:
    AdjustMode mode_;
    PaymentKind kind_;
    std::vector<std::size_t> rows_;
    std::vector<double> values_;
};

} // namespace quarvex::amortization::editing
