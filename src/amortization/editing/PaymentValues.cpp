#include "amortization/editing/PaymentValues.h"

#include "amortization/editing/EditingTexts.h"
#include "amortization/schedule/Money.h"

namespace quarvex::amortization::editing {

PaymentValues::PaymentValues(const TAmortSchedule& schedule, AdjustMode mode, PaymentKind kind)
    : mode_(mode), kind_(kind), rows_(ListedRows(schedule, mode)) {
    values_.reserve(rows_.size());
    for (const std::size_t row : rows_) {
        const TTransRec& r = schedule[row];
        values_.push_back(kind == PaymentKind::Regular ? r.Pmt : r.ExtraPmt);
    }
}

void PaymentValues::Copy(const AmountCopy& copy) {
    CheckRange(copy.first, copy.last, static_cast<int>(Count()), kPaymentListOutside);
    const std::vector<double> amounts = CopiedAmounts(copy);
    for (std::size_t k = 0; k < amounts.size(); ++k) {
        values_[static_cast<std::size_t>(copy.first - 1) + k] = amounts[k];
    }
}

void PaymentValues::ApplyTo(TAmortSchedule& schedule) const {
    auto& rows = schedule.Records();
    for (std::size_t entry = 0; entry < rows_.size(); ++entry) {
        const std::size_t row = rows_[entry];
        if (row >= rows.size()) {
            return;
        }
        const double value = TypedCents(values_[entry]);
        if (kind_ == PaymentKind::Extra) {
            rows[row].ExtraPmt = value;
            continue;
        }
        if (value == rows[row].Pmt) {
            continue;
        }
        const std::size_t end = mode_ == AdjustMode::Periodic ? row + 1
                                : entry + 1 < rows_.size()    ? rows_[entry + 1]
                                                              : rows.size();
        for (std::size_t i = row; i < end && i < rows.size(); ++i) {
            rows[i].Pmt = value;
            rows[i].CalcPmt = false;
        }
    }
}

} // namespace quarvex::amortization::editing
