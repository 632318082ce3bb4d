#pragma once

#include "specialized/advisors/NarrativeText.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quarvex::engines {

// How the points of a loan are paid: the positions of the "With First", "Amortized" list.
enum class PointsHow : std::uint8_t { WithFirst, Amortized };

// One loan of the comparison. The payment period and compounding are list positions (5 and 6
// are "Monthly"); they are kept, shown and stored with the loan, but the comparison runs
// monthly whatever they say.
struct ComparedLoan {
    double amount = 0;
    std::int32_t term = 0; // months
    float rate = 0;        // annual, percent
    float points = 0;      // percent of the amount
    PointsHow pointsHow = PointsHow::WithFirst;
    std::uint8_t paymentPeriod = 5;
    std::uint8_t compounding = 6;
};

struct LoanCompInputs {
    std::array<ComparedLoan, 2> loans;
    std::int32_t yearsUntilSale = 0;
};

// What one loan costs until the property is sold.
struct LoanCost {
    double points = 0;    // the points in money
    double principal = 0; // the amount, plus the points when they are amortized
    double payment = 0;   // monthly
    double interest = 0;  // paid until the sale, points aside
    double cost = 0;      // interest and points paid until the sale
};

// The loan-comparison advisor: two loans with points compared by what each costs until the
// property is sold, with monthly payments and monthly compounding.
class coLoanComp {
public:
    static constexpr int kMonthsPerYear = 12;
    static constexpr const char* kHeading = "Points Advisor Values";

    // Validates (EPnts errors, loan 1 before loan 2 for each check), then computes both loans,
    // the advice and the narrative.
    void Init(const LoanCompInputs& inputs, const advisors::NarrativeNumbers& numbers);

    const LoanCost& Loan(int index) const { return costs_[static_cast<std::size_t>(index)]; }
    // 1 or 2; loan 2 when the costs are equal.
    int Recommended() const { return recommended_; }
    double Saving() const { return saving_; }
    // "Points Advisor Values", then three paragraphs each followed by a blank line.
    const std::vector<std::string>& Narrative() const { return narrative_; }

private:
    static void Validate(const LoanCompInputs& inputs);
    static LoanCost CostOf(const ComparedLoan& loan, int monthsUntilSale);
    std::vector<std::string> Narrate(const LoanCompInputs& inputs,
                                     const advisors::NarrativeNumbers& numbers) const;

    std::array<LoanCost, 2> costs_{};
    int recommended_ = 2;
    double saving_ = 0;
    std::vector<std::string> narrative_;
};

} // namespace quarvex::engines
