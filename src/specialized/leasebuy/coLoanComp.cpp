#include "specialized/leasebuy/coLoanComp.h"

#include "amortization/simple/MakeSimpleAmort.h"
#include "finance/RateConversion.h"
#include "finance/TCalcPmt.h"
#include "specialized/leasebuy/LeaseBuyErrors.h"
#include "specialized/leasebuy/YearlyMath.h"

#include <cmath>

namespace quarvex::engines {

namespace {

constexpr const char* kPeriodName = "Monthly";

// The points' sentence of one loan, after its amount.
const char* PointsSentence(PointsHow how) {
    return how == PointsHow::Amortized
               ? " in points is being paid off as part of the regular payment since the points "
                 "are being amortized in addition to the original principal amount. The previous "
                 "interest amount for this loan includes either all of part of those points."
               : " in points will have been paid at the time the loan was taken out. ";
}

} // namespace

void coLoanComp::Validate(const LoanCompInputs& inputs) {
    const auto& [first, second] = inputs.loans;
    if (!(first.amount > 0)) {
        throw EPntsPV1();
    }
    if (!(second.amount > 0)) {
        throw EPntsPV2();
    }
    if (first.term <= 0) {
        throw EPntsNumPmts1();
    }
    if (second.term <= 0) {
        throw EPntsNumPmts2();
    }
    if (!(first.rate > 0)) {
        throw EPntsRate1();
    }
    if (!(second.rate > 0)) {
        throw EPntsRate2();
    }
    if (inputs.yearsUntilSale <= 0) {
        throw EPntsSldAftr();
    }
}

LoanCost coLoanComp::CostOf(const ComparedLoan& loan, int monthsUntilSale) {
    LoanCost cost;
    const bool amortized = loan.pointsHow == PointsHow::Amortized;
    cost.points = Cents(loan.points * 0.01 * loan.amount);
    cost.principal = loan.amount + (amortized ? cost.points : 0.0);
    // Monthly payments compounded monthly, whatever period the loan names: the term is in
    // months and the sale comes after whole years of months.
    cost.payment = engine::TCalcPmt().Payment(
        cost.principal, loan.term,
        static_cast<double>(engine::PeriodicRate(kMonthsPerYear, kMonthsPerYear, loan.rate)));
    if (monthsUntilSale < loan.term) {
        auto schedule = amortization::MakeSimpleAmort(engine::AmortMethod::Normal);
        amortization::SimpleAmortTerms terms;
        terms.NumPmts = loan.term;
        terms.PYR = amortization::kMonthlyCode;
        terms.CmpPYR = amortization::kMonthlyCode;
        terms.PV = cost.principal;
        terms.Pmt = cost.payment;
        terms.Rate = loan.rate;
        // Points paid with the first payment are interest of that payment; amortized points
        // are already in the principal and are not added to the balance a second time.
        terms.PointsPaidMthd =
            amortized ? amortization::PointsPaid::Amortized : amortization::PointsPaid::WithFirst;
        terms.PointsAmt = amortized ? 0.0 : cost.points;
        schedule->Init(terms);
        schedule->Calculate();
        const double running = Cents(schedule->RunningInterestOf(monthsUntilSale));
        // Points paid with the first payment are in the running interest; amortized points
        // were borrowed and are repaid with the loan, through its payments or its payoff at
        // the sale: either way the borrower pays them.
        cost.interest = amortized ? running : Cents(running - cost.points);
    } else {
        cost.interest = Cents(cost.payment * loan.term - cost.principal);
    }
    cost.cost = Cents(cost.interest + cost.points);
    return cost;
}

void coLoanComp::Init(const LoanCompInputs& inputs, const advisors::NarrativeNumbers& numbers) {
    Validate(inputs);
    // Computed aside and taken over whole, so a refusal leaves the last comparison as it was.
    coLoanComp next;
    const int months = kMonthsPerYear * inputs.yearsUntilSale;
    next.costs_ = {CostOf(inputs.loans[0], months), CostOf(inputs.loans[1], months)};
    const auto& [first, second] = next.costs_;
    next.recommended_ = first.cost >= second.cost ? 2 : 1;
    next.saving_ = Cents(std::fabs(first.cost - second.cost));
    next.narrative_ = next.Narrate(inputs, numbers);
    *this = std::move(next);
}

std::vector<std::string> coLoanComp::Narrate(const LoanCompInputs& inputs,
                                             const advisors::NarrativeNumbers& numbers) const {
    const auto& [first, second] = costs_;
    std::vector<std::string> memo = {kHeading};
    advisors::AppendParagraph(
        memo, std::string("     First, your ") + kPeriodName + " payment for loan 1 will be " +
                  numbers.Money(first.payment) + " and the " + kPeriodName +
                  " payment for loan 2 will be " + numbers.Money(second.payment) + ".");
    const int months = kMonthsPerYear * inputs.yearsUntilSale;
    std::string loan1 = "     After " + std::to_string(months) + " monthly payments or " +
                        std::to_string(inputs.yearsUntilSale) + " years, you'll have paid " +
                        numbers.Money(first.interest) +
                        " in interest alone for loan 1 and another  " +
                        numbers.Money(first.points) + PointsSentence(inputs.loans[0].pointsHow);
    if (loan1.back() != ' ') {
        loan1 += ' ';
    }
    advisors::AppendParagraph(memo, loan1 + "For loan 2 you'll have paid " +
                                        numbers.Money(second.interest) + " in interest and " +
                                        numbers.Money(second.points) +
                                        PointsSentence(inputs.loans[1].pointsHow));
    advisors::AppendParagraph(memo, "     Since loan " + std::to_string(recommended_) +
                                        " will save you " + numbers.Money(saving_) +
                                        " before tax considerations, that seems to be the loan "
                                        "that you should consider as being the best value.");
    return memo;
}

} // namespace quarvex::engines
