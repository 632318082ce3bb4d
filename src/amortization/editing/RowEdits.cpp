#include "amortization/editing/RowEdits.h"

#include "amortization/calculator/ArgumentWords.h"
#include "amortization/editing/EditingTexts.h"
#include "amortization/editing/PeriodDetail.h"
#include "framework/buffer/CalcBuffer.h"
#include "framework/buffer/RowArgument.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quarvex::amortization::editing {

namespace {

using framework::EBadArgument;

// The fields an argument may edit, in the order of RowField.
constexpr std::array<std::string_view, 6> kFieldNames = {"Pmt",       "ExtraPmt", "Rate",
                                                         "AccrualRt", "CalcPmt",  "Advance"};

constexpr double kLargestRowAmount = 999999999.99; // "$###,###,###.##"
constexpr double kLargestRowRate = 99.9999;        // "##.####"

void CheckRow(int row, int lastRow, std::string_view outsideMessage) {
    if (row < 0 || row > lastRow) {
        throw ERangeCopy(std::string(outsideMessage));
    }
}

bool IsRate(RowField field) {
    return field == RowField::Rate || field == RowField::AccrualRt;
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

std::optional<RowEdit> ParseRowEdit(std::string_view name, std::string_view value) {
    const auto argument = framework::ParseRowArgument(name, kFieldNames);
    if (!argument) {
        return std::nullopt;
    }
    RowEdit edit;
    edit.first = argument->first;
    edit.last = argument->last;
    edit.range = argument->range;
    edit.field = static_cast<RowField>(argument->field);
    if (edit.field == RowField::CalcPmt) {
        edit.flag = Switch(name, value);
    } else if (IsRate(edit.field)) {
        // As typed into the row's rate field.
        edit.rate = TypedRate(
            static_cast<float>(framework::RowArgumentNumber(name, value, 0, kLargestRowRate)));
    } else {
        edit.amount = framework::RowArgumentNumber(name, value, 0, kLargestRowAmount);
    }
    return edit;
}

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
