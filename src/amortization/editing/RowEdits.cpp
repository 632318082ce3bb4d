#include "amortization/editing/RowEdits.h"

#include "amortization/calculator/ArgumentWords.h"
#include "amortization/editing/EditingTexts.h"
#include "amortization/editing/PeriodDetail.h"
#include "framework/buffer/CalcBuffer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quarvex::amortization::editing {

namespace {

using framework::EBadArgument;

struct FieldName {
    std::string_view name;
    RowField field;
};
constexpr std::array<FieldName, 6> kFields = {{{"Pmt", RowField::Pmt},
                                               {"ExtraPmt", RowField::ExtraPmt},
                                               {"Rate", RowField::Rate},
                                               {"AccrualRt", RowField::AccrualRt},
                                               {"CalcPmt", RowField::CalcPmt},
                                               {"Advance", RowField::Advance}}};

constexpr double kLargestRowAmount = 999999999.99; // "$###,###,###.##"
constexpr double kLargestRowRate = 99.9999;        // "##.####"

constexpr std::string_view kRowPrefix = "Row.";

EBadArgument BadName(std::string_view name) {
    return EBadArgument("a row edit is Row.N.FIELD or Row.N-M.FIELD with FIELD one of Pmt, "
                        "ExtraPmt, Rate, AccrualRt, CalcPmt, Advance; not '" +
                        std::string(name) + "'");
}

std::optional<int> RowNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

double Number(std::string_view name, std::string_view text, double largest) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value) || value < 0 || value > largest) {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%.4f", largest);
        throw EBadArgument(std::string(name) + " takes a number from 0 to " + limit + ", not '" +
                           std::string(text) + "'");
    }
    return value;
}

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
    if (name.size() < kRowPrefix.size() ||
        !SameName(name.substr(0, kRowPrefix.size()), kRowPrefix)) {
        return std::nullopt;
    }
    const std::string_view rest = name.substr(kRowPrefix.size());
    const auto dot = rest.find('.');
    if (dot == std::string_view::npos) {
        throw BadName(name);
    }
    const std::string_view rows = rest.substr(0, dot);
    const std::string_view field = rest.substr(dot + 1);
    RowEdit edit;
    const auto dash = rows.find('-');
    const auto first = RowNumber(rows.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : RowNumber(rows.substr(dash + 1));
    const auto known = std::find_if(kFields.begin(), kFields.end(), [field](const FieldName& f) {
        return SameName(f.name, field);
    });
    if (!first || !last || known == kFields.end()) {
        throw BadName(name);
    }
    edit.first = *first;
    edit.last = *last;
    edit.range = dash != std::string_view::npos;
    edit.field = known->field;
    if (edit.field == RowField::CalcPmt) {
        edit.flag = Switch(name, value);
    } else if (IsRate(edit.field)) {
        // As typed into the row's rate field.
        edit.rate = TypedRate(static_cast<float>(Number(name, value, kLargestRowRate)));
    } else {
        edit.amount = Number(name, value, kLargestRowAmount);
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
