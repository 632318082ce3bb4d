#include "amortization/editing/PeriodDetail.h"

#include "amortization/AmortCalcErrors.h"
#include "amortization/editing/EditingTexts.h"
#include "framework/dates/DateArithmetic.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace quarvex::amortization::editing {

namespace {

// The copy dialog's rate, as typed, as the rows keep it.
RateCopy AsRowRate(RateCopy copy) {
    copy.rate = TypedRate(static_cast<float>(copy.rate));
    return copy;
}

// The row a calendar year on from row `from` (back, with `forward` false): of the rows on that
// side, the one dated nearest the same day a year on. A monthly row is dated that very day;
// biweekly rows fall 364 days apart and rows moved off a weekend a day or two away, and still
// have their row a year on. None when that day lies past the last row (before the first) by
// half a period or more.
std::optional<std::size_t> RowAYearFrom(const std::vector<TTransRec>& rows, std::size_t from,
                                        bool forward) {
    const dates::DayNumber target =
        dates::AddMonthsClamped(rows[from].TransDate, 0, forward ? 1 : -1);
    const auto distance = [&](std::size_t i) {
        return std::abs(rows[i].TransDate - target);
    };
    const std::size_t first = forward ? from + 1 : 0;
    const std::size_t end = forward ? rows.size() : from;
    if (first >= end) {
        return std::nullopt;
    }
    std::size_t nearest = first;
    for (std::size_t i = first; i < end; ++i) {
        if (distance(i) < distance(nearest) || (forward && distance(i) == distance(nearest))) {
            nearest = i;
        }
    }
    // Past the rows: the outermost row is the year's only while the day is nearer to it than
    // to where a row after (before) it would fall.
    const std::size_t outermost = forward ? end - 1 : first;
    const bool beyond =
        forward ? target > rows[outermost].TransDate : target < rows[outermost].TransDate;
    if (nearest == outermost && beyond) {
        const std::size_t neighbour = forward ? outermost - 1 : outermost + 1;
        const int period = std::abs(rows[outermost].TransDate - rows[neighbour].TransDate);
        if (2 * distance(outermost) >= period) {
            return std::nullopt;
        }
    }
    return nearest;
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
    index_ = RowAYearFrom(rows_, index_, true).value_or(index_);
}

void PeriodDetail::Prior(bool byYear) {
    if (!byYear) {
        index_ = index_ == 0 ? 0 : index_ - 1;
        return;
    }
    index_ = RowAYearFrom(rows_, index_, false).value_or(index_);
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
