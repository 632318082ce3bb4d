/*
 * Rolls a loan's balance forward one period at a time and adds each period's interest, rounded to
 * cents, to a running total chosen by amortizing method.
 */
#include "finance/TCalcBalance.h"

#include "base/FinanceErrors.h"
#include "base/Rounding.h"

namespace quarvex::engine {

namespace {

double Cents(double amount) {
    return RoundTo(RoundDecimals, amount);
}

} // namespace

double TCalcBalance::Balance(double& Bal, double& Interest, double PV, double Pmt, double i,
                             std::int32_t FromPeriod, std::int32_t ToPeriod, std::int32_t n,
                             AmortMethod method) const {
    // Asking for a period past the last one throws before Bal or Interest changes.
    if (n < ToPeriod) {
        throw EBadBalancePeriod();
    }
    if (static_cast<std::uint8_t>(method) > static_cast<std::uint8_t>(AmortMethod::RuleOf78s)) {
        // An unknown method code leaves Bal and Interest as they were.
        return Bal;
    }
    if (method == AmortMethod::InterestOnly) {
        // Interest-only loans keep their principal, and Interest is left unchanged.
        Bal = PV;
        return Bal;
    }

    // The principal of each period for the fixed-principal methods, and the interest pool of
    // the sum-of-digits rule.
    const double principal =
        (method == AmortMethod::FixedPrincipal || method == AmortMethod::NoInterest)
            ? Cents(Bal / n)
            : 0.0;
    // For the rule of 78s, period k takes totalInterest * (n - k + 1) / sumOfDigits. With n 12,
    // Pmt 100 and PV 1100, the pool is 100 and period 1 takes 100 * 12 / 78 = 15.38.
    const double totalInterest = static_cast<double>(n) * Pmt - PV;
    const double sumOfDigits = static_cast<double>(n) * (static_cast<double>(n) + 1) * 0.5;

    for (std::int32_t k = FromPeriod; k <= ToPeriod; ++k) {
        bool paidOff = false;
        switch (method) {
        case AmortMethod::FixedPrincipal: {
            // Interest is charged on the balance before this period's principal comes off.
            Interest += Cents(Bal * i);
            Bal -= principal;
            paidOff = Bal <= 0;
            break;
        }
        case AmortMethod::NoInterest:
            Interest = 0;
            Bal -= principal;
            paidOff = Bal <= 0;
            break;
        case AmortMethod::RuleOf78s: {
            const double interest = Cents((n - k + 1) * totalInterest / sumOfDigits);
            Interest += interest;
            Bal = Bal + interest - Pmt;
            paidOff = Bal < 0;
            break;
        }
        default: {
            const double interest = Cents(Bal * i);
            Interest += interest;
            Bal = Bal + interest - Pmt;
            paidOff = Bal <= 0;
            break;
        }
        }
        // A paid-off balance or the final period stops the loop and sets Bal to 0, so rounding
        // leftovers do not carry past period n.
        if (paidOff || k == n) {
            Bal = 0;
            return 0.0;
        }
    }
    return Bal;
}

} // namespace quarvex::engine
