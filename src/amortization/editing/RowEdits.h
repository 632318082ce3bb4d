#pragma once

#include "amortization/schedule/TAmortSchedule.h"

#include <optional>
#include <string>
#include <string_view>

// Row edits written as arguments, "Row.N.FIELD=VALUE" or "Row.N-M.FIELD=VALUE": the command
// line's way of doing what Period Details and its copy buttons do.
namespace quarvex::amortization::editing {

enum class RowField { Pmt, ExtraPmt, Rate, AccrualRt, CalcPmt, Advance };

struct RowEdit {
    int first = 0;
    int last = 0;
    bool range = false; // N-M: as a copy button writes it; N: as the row's fields are typed
    RowField field = RowField::Pmt;
    double amount = 0;    // Pmt, ExtraPmt, Advance
    long double rate = 0; // Rate, AccrualRt
    bool flag = false;    // CalcPmt
};

// The edit of an argument, or nullopt when the name does not start with "Row." (any case).
// Raises framework::EBadArgument for a malformed name or a value the field cannot hold: an
// amount from 0 to 999,999,999.99, a rate from 0 to 99.9999, CalcPmt yes or no.
std::optional<RowEdit> ParseRowEdit(std::string_view name, std::string_view value);

// Applies an edit as the window writes it: a payment typed clears the row's "Calculate
// Payment this Period"; a rate typed into a row that accrues at its rate changes both; a
// range is copied as the copy buttons copy it (rows 1 to the last). A row or range outside
// the schedule raises ERangeCopy with the window's text and changes nothing.
void ApplyRowEdit(TAmortSchedule& schedule, const RowEdit& edit);

} // namespace quarvex::amortization::editing
