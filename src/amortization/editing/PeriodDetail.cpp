#include "amortization/editing/PeriodDetail.h"

#include "amortization/calculator/AmortCalcErrors.h"
#include "amortization/editing/EditingTexts.h"
#include "framework/dates/DateArithmetic.h"

#include <algorithm>

namespace quarvex::amortization::editing {

namespace {

// The copy dialog's rate, as typed, as the rows keep it.
RateCopy AsRowRate(RateCopy copy) {
    copy.rate = TypedRate(static_cast<float>(copy.rate));
    return copy;
}

bool OneYearApart(dates::DayNumber a, dates::DayNumber b) {
    const auto span = dates::DateDifference(a, b);
    return span && *span == dates::DateSpan{0, 0, 1};
}

} // namespace

PeriodDetail::PeriodDetail(const TAmortSchedule& schedule, std::size_t index)
    : rows_(schedule.Records()) {
    if (rows_.empty()) {
        throw ENotCalculated();
    }
    GoTo(index);
}

void PeriodDetail::Store(const EditableFields& shown) {
    SetEditable(rows_[index_], shown);
}

void PeriodDetail::Next(bool byYear) {
    if (!byYear) {
        index_ = std::min(index_ + 1, rows_.size() - 1);
        return;
    }
    const dates::DayNumber from = rows_[index_].TransDate;
    for (std::size_t i = index_ + 1; i < rows_.size(); ++i) {
        if (rows_[i].TransDate > from && OneYearApart(from, rows_[i].TransDate)) {
            index_ = i;
            return;
        }
    }
}

void PeriodDetail::Prior(bool byYear) {
    if (!byYear) {
        index_ = index_ == 0 ? 0 : index_ - 1;
        return;
    }
    const dates::DayNumber from = rows_[index_].TransDate;
    for (std::size_t i = index_; i-- > 0;) {
        if (rows_[i].TransDate < from && OneYearApart(rows_[i].TransDate, from)) {
            index_ = i;
            return;
        }
    }
}

void PeriodDetail::GoTo(std::size_t index) {
    index_ = std::min(index, rows_.size() - 1);
}

void PeriodDetail::CopyPayments(const AmountCopy& copy) {
    CopyAmount(rows_, LastRow(), copy, kDetailAmountOutside, [](TTransRec& row, double amount) {
        row.Pmt = amount;
        row.CalcPmt = false;
    });
}

void PeriodDetail::CopyExtraPayments(const AmountCopy& copy) {
    CopyAmount(rows_, LastRow(), copy, kDetailAmountOutside,
               [](TTransRec& row, double amount) { row.ExtraPmt = amount; });
}

void PeriodDetail::CopyAdvances(const AmountCopy& copy) {
    CopyAmount(rows_, LastRow(), copy, kDetailAmountOutside,
               [](TTransRec& row, double amount) { row.Advance = amount; });
}

void PeriodDetail::CopyRates(const RateCopy& typed, bool accrualEqualsRate) {
    const RateCopy copy = AsRowRate(typed);
    CopyRate(rows_, LastRow(), copy, kDetailRateOutside,
             [accrualEqualsRate](TTransRec& row, long double rate) {
                 row.Rate = rate;
                 if (accrualEqualsRate) {
                     row.AccrualRt = rate;
                 }
             });
}

void PeriodDetail::CopyAccrualRates(const RateCopy& typed) {
    CopyRate(rows_, LastRow(), AsRowRate(typed), kDetailRateOutside,
             [](TTransRec& row, long double rate) { row.AccrualRt = rate; });
}

} // namespace quarvex::amortization::editing
