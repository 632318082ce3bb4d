#include "amortization/editing/EditableFields.h"

#include "amortization/flexible/AccrualRates.h"

#include <algorithm>
#include <cmath>

namespace quarvex::amortization::editing {

namespace {

// Rates are shown to four decimals: closer than that, the two rates read the same.
constexpr long double kSameRate = 0.0001L;

} // namespace

EditableFields EditableOf(const TTransRec& row) {
    return {row.Pmt, row.CalcPmt, row.ExtraPmt, row.Rate, row.AccrualRt, row.Advance};
}

void SetEditable(TTransRec& row, const EditableFields& fields) {
    row.Pmt = fields.Pmt;
    row.CalcPmt = fields.CalcPmt;
    row.ExtraPmt = fields.ExtraPmt;
    row.Rate = fields.Rate;
    row.AccrualRt = fields.AccrualRt;
    row.Advance = fields.Advance;
}

long double TypedRate(float typed) {
    return RateOfSingle(typed);
}

bool AccrualEqualsRate(const TTransRec& row) {
    return std::fabs(row.Rate - row.AccrualRt) < kSameRate;
}

void WriteEditable(const std::vector<TTransRec>& edited, TAmortSchedule& schedule) {
    auto& rows = schedule.Records();
    const std::size_t count = std::min(edited.size(), rows.size());
    for (std::size_t i = 0; i < count; ++i) {
        SetEditable(rows[i], EditableOf(edited[i]));
    }
}

} // namespace quarvex::amortization::editing
