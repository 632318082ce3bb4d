#pragma once

#include "amortization/schedule/TAmortSchedule.h"
#include "amortization/schedule/TTransRec.h"

#include <vector>

// The six fields of a schedule row the user may change; the others a recalculation derives.
namespace quarvex::amortization::editing {

struct EditableFields {
    double Pmt = 0;
    bool CalcPmt = false;
    double ExtraPmt = 0;
    long double Rate = 0;
    long double AccrualRt = 0;
    double Advance = 0;
};

EditableFields EditableOf(const TTransRec& row);
void SetEditable(TTransRec& row, const EditableFields& fields);

// Whether a row accrues at its own rate ("Accrued Rate Equals Annual Rate").
bool AccrualEqualsRate(const TTransRec& row);

// A rate typed into a row (a single, as the loan's rate field holds it) as the row keeps it:
// the decimal typed, as a calculation at that rate gives its rows. So a row given the rate it
// already has holds exactly what it held, and no rate change is seen where none was made.
long double TypedRate(float typed);

// Copies the six fields of every row of `edited` into the same row of `schedule` (the rows
// both have); nothing else of the schedule changes.
void WriteEditable(const std::vector<TTransRec>& edited, TAmortSchedule& schedule);

} // namespace quarvex::amortization::editing
