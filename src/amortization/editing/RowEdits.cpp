#include "amortization/editing/RowEdits.h"

#include "amortization/editing/EditingTexts.h"
#include "amortization/editing/PeriodDetail.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quarvex::amortization::editing {

namespace {

void CheckRow(int row, int lastRow, std::string_view outsideMessage) {
    if (row < 0 || row > lastRow) {
        throw ERangeCopy(std::string(outsideMessage));
    }
}

// A single row, as typed into Period Details on that row.
void TypeIntoRow(PeriodDetail& detail, const RowEdit& edit) {
    EditableFields shown = EditableOf(detail.Current());
    switch (edit.field) {
    case RowField::Pmt:
        shown.Pmt = edit.amount;
        shown.CalcPmt = false;
        break;
    case RowField::ExtraPmt:
        shown.ExtraPmt = edit.amount;
        break;
    case RowField::Advance:
        shown.Advance = edit.amount;
        break;
    case RowField::Rate:
        if (AccrualEqualsRate(detail.Current())) {
            shown.AccrualRt = edit.rate;
        }
        shown.Rate = edit.rate;
        break;
    case RowField::AccrualRt:
        shown.AccrualRt = edit.rate;
        break;
    case RowField::CalcPmt:
        shown.CalcPmt = edit.flag;
        break;
    }
    detail.Store(shown);
}

// A range, as the copy button of the field copies it from Period Details on its first row.
void CopyOverRange(PeriodDetail& detail, const RowEdit& edit) {
    const AmountCopy amounts{edit.amount, 0, edit.first, edit.last};
    const RateCopy rates{edit.rate, edit.first, edit.last};
    switch (edit.field) {
    case RowField::Pmt:
        detail.CopyPayments(amounts);
        break;
    case RowField::ExtraPmt:
        detail.CopyExtraPayments(amounts);
        break;
    case RowField::Advance:
        detail.CopyAdvances(amounts);
        break;
    case RowField::Rate:
        detail.CopyRates(rates, AccrualEqualsRate(detail.Current()));
        break;
    case RowField::AccrualRt:
        detail.CopyAccrualRates(rates);
        break;
    case RowField::CalcPmt:
        // No copy button sets the flag: it is checked row by row.
        for (int row = edit.first; row <= edit.last; ++row) {
            detail.GoTo(static_cast<std::size_t>(row));
            TypeIntoRow(detail, edit);
        }
        break;
    }
}

} // namespace

void ApplyRowEdit(TAmortSchedule& schedule, const RowEdit& edit) {
    const std::string_view outside = IsRate(edit.field) ? kDetailRateOutside : kDetailAmountOutside;
    const int lastRow = schedule.Count() - 1;
    if (!edit.range) {
        CheckRow(edit.first, lastRow, outside);
    } else {
        CheckRange(edit.first, edit.last, lastRow, outside);
    }
    PeriodDetail detail(schedule, static_cast<std::size_t>(edit.first));
    if (edit.range) {
        CopyOverRange(detail, edit);
    } else {
        TypeIntoRow(detail, edit);
    }
    detail.WriteTo(schedule);
}

} // namespace quarvex::amortization::editing
