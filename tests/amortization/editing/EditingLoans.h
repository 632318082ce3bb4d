#pragma once

#include "amortization/AmortTestSupport.h"
#include "amortization/CalculateSchedule.h"

#include <string>

// Calculated loans for the tests of the schedule editors and the summary.
namespace quarvex::amortization::testing {

struct EditedLoan {
    AmortInputs inputs;
    TAmortSchedule schedule;

    void Recalculate() { RecalculateSchedule(inputs, schedule, TestContext()); }
    TTransRec& Row(std::size_t k) { return schedule[k]; }
};

// A loan of ParseLoan's words (10 000 over 12 monthly payments at 10 % from 1 January 2024
// unless given), calculated.
inline EditedLoan CalculatedLoan(const std::string& words = "") {
    EditedLoan loan{ParseLoan(words), {}};
    CalculateSchedule(loan.inputs, loan.schedule, TestContext());
    return loan;
}

} // namespace quarvex::amortization::testing
