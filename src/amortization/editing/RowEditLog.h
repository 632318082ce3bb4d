#pragma once

#include "amortization/schedule/TAmortSchedule.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

// The row edits a user made to a schedule, kept apart from the rows themselves, so that a loan
// whose amount, rate or dates are corrected after rows were edited can keep its extra
// payments, typed payments and rate changes in the schedule of the corrected inputs.
namespace quarvex::amortization::editing {

class RowEditLog {
public:
    // Notes what an editing dialog changed: every editable field that differs between the
    // rows before and after it, rows matched by payment number. What a recalculation derives
    // is never noted, as only the dialog's own changes are compared.
    void Note(const TAmortSchedule& before, const TAmortSchedule& after);

    // Writes the noted edits into a schedule calculated afresh, rows matched by payment
    // number; a rate typed into a row that accrues at its rate moves its accrual rate too.
    // Rows the schedule does not have are left out. Returns how many rows took an edit; the
    // caller recalculates them.
    std::size_t ApplyTo(TAmortSchedule& fresh) const;

    bool Empty() const { return edits_.empty(); }
    void Clear() { edits_.clear(); }

private:
    struct Edit {
        std::optional<double> pmt;
        std::optional<bool> calcPmt;
        std::optional<double> extraPmt;
        std::optional<long double> rate;
        std::optional<long double> accrualRt;
        std::optional<double> advance;
    };
    std::map<std::int32_t, Edit> edits_;
};

} // namespace quarvex::amortization::editing
