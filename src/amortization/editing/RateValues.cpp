#include "amortization/editing/RateValues.h"

#include "amortization/editing/EditableFields.h"
#include "amortization/editing/EditingTexts.h"

namespace quarvex::amortization::editing {

RateValues::RateValues(const TAmortSchedule& schedule, AdjustMode mode, RateKind kind,
                       std::size_t startRow)
    : mode_(mode), kind_(kind), rows_(ListedRows(schedule, mode, startRow)) {
    values_.reserve(rows_.size());
    accrual_.reserve(rows_.size());
    for (const std::size_t row : rows_) {
        const TTransRec& r = schedule[row];
        values_.push_back(kind == RateKind::Regular ? r.Rate : r.AccrualRt);
        accrual_.push_back(r.AccrualRt);
    }
}

void RateValues::Copy(const RateCopy& copy) {
    CheckRange(copy.first, copy.last, static_cast<int>(Count()), kRateListOutside);
    const long double rate = TypedRate(static_cast<float>(copy.rate));
    for (int k = copy.first; k <= copy.last; ++k) {
        values_[static_cast<std::size_t>(k - 1)] = rate;
    }
}

void RateValues::ApplyTo(TAmortSchedule& schedule, bool accrualEqualsRate) const {
    auto& rows = schedule.Records();
    const bool alsoAccrual = kind_ == RateKind::Regular && accrualEqualsRate;
    for (std::size_t entry = 0; entry < rows_.size(); ++entry) {
        if (rows_[entry] >= rows.size()) {
            return;
        }
        const RowSpan span = mode_ == AdjustMode::Periodic ? RowSpan{rows_[entry], rows_[entry] + 1}
                                                           : CalendarYearOf(rows, rows_[entry]);
        for (std::size_t i = span.first; i < span.end; ++i) {
            if (kind_ == RateKind::Regular) {
                rows[i].Rate = values_[entry];
            } else {
                rows[i].AccrualRt = values_[entry];
            }
            if (alsoAccrual) {
                rows[i].AccrualRt = values_[entry];
            }
        }
    }
}

} // namespace quarvex::amortization::editing
