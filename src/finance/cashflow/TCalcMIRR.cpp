/*
 * Computes the modified internal rate by turning each list into parallel vectors of times and
 * amounts and handing them to ModifiedRate, which discounts and compounds with TcalcPower. The
 * periodic form puts flow k at time k; the dated form measures years from the first record's date.
 */
#include "finance/cashflow/TCalcMIRR.h"

#include "base/FinanceErrors.h"
#include "finance/cashflow/TCalcNPV.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quarvex::engine {

namespace {

EFinError CantDeriveMirr() {
    return EFinError("Sorry, can't derive MIRR.");
}

// The MIRR of flows at the given times (in periods of the rates, from 0): the outlays' value at
// time 0 at the finance rate against the returns' value at the last time at the reinvestment
// rate.
long double ModifiedRate(std::span<const long double> times, std::span<const long double> amounts,
                         long double financeRate, long double reinvestRate,
                         const TcalcPower& power) {
    // The rates are tested with negated comparisons so a NaN rate also fails; an empty list has no
    // horizon.
    if (times.empty() || !(financeRate > -1) || !(reinvestRate > -1)) {
        throw CantDeriveMirr();
    }
    const long double horizon = *std::max_element(times.begin(), times.end());
    long double outlays = 0;
    long double returns = 0;
    for (std::size_t k = 0; k < times.size(); ++k) {
        // Zero amounts take the returns branch but add nothing to it.
        if (amounts[k] < 0) {
            outlays -= amounts[k] / power.Power(1 + financeRate, times[k]);
        } else {
            returns += amounts[k] * power.Power(1 + reinvestRate, horizon - times[k]);
        }
    }
    // The horizon is the root's exponent denominator, so a list spanning no time cannot be rated.
    // Example: -100 at 0 and 121 at 2 give outlays 100, returns 121 and (1.21)^(1/2) - 1 = 0.1.
    if (!(horizon > 0) || !(outlays > 0) || !(returns > 0)) {
        throw CantDeriveMirr();
    }
    const long double rate = power.Power(returns / outlays, 1 / horizon) - 1;
    if (!std::isfinite(rate)) {
        throw CantDeriveMirr();
    }
    return rate;
}

} // namespace

long double TCalcMIRR::MIRR(std::span<const TPeriodicCashFlow> list, long double financeRate,
                            long double reinvestRate) const {
    std::vector<long double> times;
    std::vector<long double> amounts;
    for (std::size_t k = 0; k < list.size(); ++k) {
        times.push_back(static_cast<long double>(k));
        amounts.push_back(list[k].Amount);
    }
    return ModifiedRate(times, amounts, financeRate, reinvestRate, power_);
}

long double TCalcMIRR::DatedMIRR(std::span<const TDatedCashFlow> list, long double financeRate,
                                 long double reinvestRate) const {
    std::vector<long double> times;
    std::vector<long double> amounts;
    for (const TDatedCashFlow& flow : list) {
        // For an empty list this loop never runs, so front() is not reached and ModifiedRate
        // rejects the empty times.
        const std::int64_t days = static_cast<std::int64_t>(flow.Date) - list.front().Date;
        if (days < 0) {
            throw EDateSequenceError();
        }
        times.push_back(static_cast<long double>(days) * kYearsPerDay);
        amounts.push_back(flow.Amount);
    }
    return ModifiedRate(times, amounts, financeRate, reinvestRate, power_);
}

} // namespace quarvex::engine
