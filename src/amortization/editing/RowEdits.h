#pragma once

#include "amortization/schedule/TAmortSchedule.h"

#include <array>
#include <string_view>

// Row edits given as arguments, "Row.N.FIELD=VALUE" or "Row.N-M.FIELD=VALUE": the command
// line's way of doing what Period Details and its copy buttons do.
namespace quarvex::amortization::editing {

enum class RowField { Pmt, ExtraPmt, Rate, AccrualRt, CalcPmt, Advance };
// The fields' names in the order of RowField, as the arguments name them.
inline constexpr std::array<std::string_view, 6> kRowFieldNames = {
    "Pmt", "ExtraPmt", "Rate", "AccrualRt", "CalcPmt", "Advance"};
// What the fields take: an amount from 0 to the largest "$###,###,###.##" shows, a rate from 0
// to the largest "##.####" shows; CalcPmt yes or no.
inline constexpr double kLargestRowAmount = 999999999.99;
inline constexpr double kLargestRowRate = 99.9999;

inline bool IsRate(RowField field) {
    return field == RowField::Rate || field == RowField::AccrualRt;
}

struct RowEdit {
    int first = 0;
    int last = 0;
    bool range = false; // N-M: as a copy button writes it; N: as the row's fields are typed
    RowField field = RowField::Pmt;
    double amount = 0;    // Pmt, ExtraPmt, Advance
    long double rate = 0; // Rate, AccrualRt
    bool flag = false;    // CalcPmt
};

// Applies an edit as the window writes it: a payment typed clears the row's "Calculate
// Payment this Period"; a rate typed into a row that accrues at its rate changes both; a
// range is copied as the copy buttons copy it (rows 1 to the last). A row or range outside
// the schedule raises ERangeCopy with the window's text and changes nothing.
void ApplyRowEdit(TAmortSchedule& schedule, const RowEdit& edit);

} // namespace quarvex::amortization::editing
