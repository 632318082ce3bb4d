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

// A line of the copied summary: the prompt in 34 characters, a blank, the value right-aligned
// in 16.
inline std::string SummaryLine(const std::string& prompt, const std::string& value) {
    return prompt + std::string(34 - prompt.size(), ' ') + " " +
           std::string(16 - value.size(), ' ') + value;
}

} // namespace quarvex::amortization::testing
