/*
 * Measures how extra payments shorten a loan and how much interest they save. Init checks and
 * stores the loan. Calculate derives the periodic rate and the total interest of the schedule
 * without extras for the chosen method. RunOut then steps a shared Run (balance, period and
 * interest so far) one period at a time with Extra's amounts until the balance is gone or the term
 * ends. NewNumPmts and IntSaved are read from the Run's final state.
 */
#include "finance/coAccPmt.h"

#include "base/FinanceErrors.h"
#include "base/Rounding.h"
#include "finance/EngineTypes.h"
#include "finance/LoanErrors.h"
#include "finance/RateConversion.h"
#include "finance/SolverMath.h"

#include <cmath>

namespace quarvex::engine {

namespace {

double Cents(double amount) {
    return RoundTo(RoundDecimals, amount);
}

} // namespace

void coAccPmt::Init(double pv, std::int16_t numPmts, float rate, std::int16_t incAfter,
                    double extraPd, std::uint16_t pyr, std::uint16_t cmpPyr, std::uint8_t pmtMthd,
                    std::uint8_t amortMthd) {
    // Counts below zero name themselves; a term of none leaves no schedule to shorten.
    if (numPmts < 0) {
        RaiseFinanceError(kFinNegativeTerm);
    }
    RequirePeriodNumber(incAfter);
    // A zero amount, rate or term leaves no loan to compare.
    if (std::fabs(pv) < ZeroTolerance || std::fabs(rate) < ZeroTolerance || numPmts == 0) {
        RaiseLoanError(kLoanTooManyUnknowns);
    }
    // Without an extra amount, or with IncAfter 0, there is nothing to accelerate.
    if (std::fabs(extraPd) < ZeroTolerance || incAfter == 0) {
        RaiseLoanError(kLoanNoExtraPayments);
    }
    PV = pv;
    NumPmts = numPmts;
    Rate = rate;
    IncAfter = incAfter;
    ExtraPd = extraPd;
    PYR = pyr;
    CmpPYR = cmpPyr;
    PmtMthd = pmtMthd;
    AmortMthd = amortMthd;
}

// For a loan paid in advance, the first payment is made at closing with no interest: principalPaid
// and period 1's extra come off at once, so RunOut starts at period 2.
void coAccPmt::PayFirstAtOnce(Run& run, double principalPaid) const {
    run.balance -= principalPaid;
    run.period = 1;
    run.balance -= Extra(1);
}

void coAccPmt::RunOut(Run& run, Repayment repayment, double i, double payment) const {
    // The first period is always run; a loan in advance whose first payment already paid it
    // off has no period after it.
    while (run.period == 0 || (run.balance > 0 && run.period < NumPmts)) {
        ++run.period;
        // Interest is rounded to cents each period before it is added to newInterest.
        const double interest = repayment == Repayment::NoInterest ? 0.0 : Cents(run.balance * i);
        run.newInterest += interest;
        if (repayment == Repayment::Level) {
            // A level payment covers the interest first. For interest only, where the payment
            // equals PV x i, only the extras reduce the balance.
            run.balance = run.balance + interest - payment;
        } else {
            run.balance -= payment;
        }
        run.balance -= Extra(run.period);
    }
}

double coAccPmt::ScheduledFixedPrincipalInterest(double from, double principal, double i) const {
    double interest = 0;
    // Sums the rounded interest of the fixed-principal schedule without extras. For PV 1200 over
    // 12 payments, the balances 1200, 1100 ... 100 each carry interest. Stopping at 0.1 instead of
    // 0 keeps floating-point residue from adding an extra period.
    for (double balance = from; balance > 0.1; balance -= principal) {
        interest += Cents(balance * i);
    }
    return interest;
}

void coAccPmt::Calculate() {
    const auto method = static_cast<AmortMethod>(AmortMthd);
    solver::RequireKnownMethod(method);
    if (method == AmortMethod::RuleOf78s) {
        throw ENotSupportedAmort();
    }
    // The periodic rate is rounded to float precision before use.
    const double i = static_cast<float>(PeriodicRate(PYR, CmpPYR, Rate));
    const bool advance = IsAdvance(PmtMthd);
    Run run;
    run.balance = PV;
    double baseInterest = 0;

    switch (method) {
    case AmortMethod::InterestOnly: {
        const double payment = Cents(PV * i);
        baseInterest = NumPmts * payment;
        if (advance) {
            PayFirstAtOnce(run, 0.0);
            // In advance, the first payment falls at closing with no interest due, which leaves
            // NumPmts - 1 interest payments.
            baseInterest = (NumPmts - 1) * payment;
        }
        RunOut(run, Repayment::Level, i, payment);
        break;
    }
    case AmortMethod::FixedPrincipal: {
        const double principal = PV / NumPmts;
        if (advance) {
            PayFirstAtOnce(run, principal);
        }
        baseInterest = ScheduledFixedPrincipalInterest(advance ? PV - principal : PV, principal, i);
        RunOut(run, Repayment::FixedPrincipal, i, principal);
        break;
    }
    case AmortMethod::NoInterest:
        RunOut(run, Repayment::NoInterest, i, PV / NumPmts);
        break;
    default: {
        // The level payment of the loan as it is paid: in advance, the first one at once.
        const double payment = advance ? pmtSolver_.PaymentByMethodAdvance(method, PV, NumPmts, i)
                                       : pmtSolver_.PaymentByMethod(method, PV, NumPmts, i);
        // Scheduled interest is everything paid minus the principal: 12 payments of 88.85 on 1000
        // give 66.20.
        baseInterest = NumPmts * payment - PV;
        if (advance) {
            PayFirstAtOnce(run, payment);
        }
        RunOut(run, Repayment::Level, i, payment);
        break;
    }
    }

    NewNumPmts = static_cast<std::int16_t>(run.period);
    // An interest-free loan saves nothing, so IntSaved is set to 0 for it.
    IntSaved = method == AmortMethod::NoInterest ? 0.0 : baseInterest - run.newInterest;
}

} // namespace quarvex::engine
