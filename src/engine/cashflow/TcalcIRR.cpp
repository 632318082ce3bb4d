#include "engine/cashflow/TcalcIRR.h"

#include "engine/EngineTypes.h"
#include "engine/FinanceErrors.h"
#include "engine/cashflow/AprRate.h"
#include "engine/cashflow/DiscountRoot.h"
#include "engine/cashflow/RateRoots.h"
#include "engine/cashflow/TCalcNPV.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quarvex::engine {

namespace {

// The search runs over u = ln(1 + periodic rate). The lower end is the rate -99.99 %, below
// which the rate iteration never looks; the upper end, a rate of about 10^20 per period, is far
// beyond anything a cash flow of money can give.
const double kLowestU = std::log(1.0 - 0.9999);
constexpr double kHighestU = 46.0;
// Newton's iteration takes a rate at or below -100 % as this one.
constexpr double kFloorRate = -0.9999;

// The starting rate (a decimal fraction) of a guess in `unit`s: a zero guess means IrrStart,
// and a guess at or below the lowest rate starts from that rate.
double StartRate(long double guess, long double floor, long double unit) {
    long double rate = guess == 0 ? IrrStart : guess;
    if (rate <= floor) {
        rate = floor + 0.0001L * unit;
    }
    return static_cast<double>(rate / unit);
}

long double FiniteOr(long double value, long double fallback) {
    return std::isfinite(value) ? value : fallback;
}

// How a search for a list's rates runs and what its rates are in.
struct RateSearch {
    double start;              // the starting rate, a decimal fraction
    double newtonTolerance;    // the iteration's smallest step, a decimal fraction
    long double percentOfRate; // the result in percent of the periodic rate
    bool withOthers;           // find the other rates too
};

long double Percent(double u, const RateSearch& search) {
    return static_cast<long double>(std::expm1(u)) * search.percentOfRate;
}

// The rate of the list and, when asked, its other rates; EFinError when it has none.
TRatesOfReturn RatesOf(const cashflow::DiscountRoot& root, const RateSearch& search) {
    const cashflow::DiscountTerms& terms = root.Terms();
    std::optional<double> u;
    std::vector<double> roots;
    if (root.SignChanges() == 1) {
        u = root.Solve(kLowestU, kHighestU);
    } else if (root.SignChanges() > 1) {
        u = cashflow::NewtonRoot(terms, search.start, kFloorRate, search.newtonTolerance);
        if (search.withOthers || !u) {
            roots = cashflow::AllRoots(terms, kLowestU, kHighestU);
        }
        if (!u && !roots.empty()) {
            // The iteration failed: the rate nearest the start.
            const double startU = std::log1p(search.start);
            u = *std::min_element(roots.begin(), roots.end(), [startU](double a, double b) {
                return std::fabs(a - startU) < std::fabs(b - startU);
            });
        }
    }
    if (!u || !std::isfinite(Percent(*u, search))) {
        throw EFinError::CantDeriveIrr();
    }
    TRatesOfReturn rates{Percent(*u, search), {}};
    for (const double other : roots) {
        const long double percent = Percent(other, search);
        if (!cashflow::SameRoot(terms, other, *u) && std::isfinite(percent)) {
            rates.OtherRates.push_back(percent);
        }
    }
    return rates;
}

TRatesOfReturn PeriodicRates(std::span<const TPeriodicCashFlow> list, double pyr, long double guess,
                             bool withOthers) {
    std::vector<double> ticks(list.size());
    std::vector<double> amounts(list.size());
    for (std::size_t k = 0; k < list.size(); ++k) {
        ticks[k] = static_cast<double>(k);
        amounts[k] = list[k].Amount;
    }
    const cashflow::DiscountRoot root(
        cashflow::DiscountTerms(std::move(ticks), std::move(amounts), 1.0));
    return RatesOf(root, {StartRate(guess, -1.0L, 1.0L), ZeroTolerance,
                          100.0L * static_cast<long double>(pyr), withOthers});
}

TRatesOfReturn DatedRates(std::span<const TDatedCashFlow> list, long double guess,
                          bool withOthers) {
    if (list.empty()) {
        throw EFinError::CantDeriveIrr();
    }
    const dates::DayNumber first = list[0].Date;
    std::vector<double> ticks(list.size());
    std::vector<double> amounts(list.size());
    for (std::size_t k = 0; k < list.size(); ++k) {
        const std::int64_t days = static_cast<std::int64_t>(list[k].Date) - first;
        if (days < 0) {
            throw EDateSequenceError();
        }
        ticks[k] = static_cast<double>(days);
        amounts[k] = static_cast<double>(list[k].Amount);
    }
    const cashflow::DiscountRoot root(cashflow::DiscountTerms(std::move(ticks), std::move(amounts),
                                                              static_cast<double>(kYearsPerDay)));
    // Dated rates are in percent: the guess, its floor, the iteration's tolerance and the
    // result alike.
    return RatesOf(root,
                   {StartRate(guess, -100.0L, 100.0L), ZeroTolerance / 100, 100.0L, withOthers});
}

} // namespace

long double TcalcIRR::IRR(std::span<const TPeriodicCashFlow> list, double PYR,
                          long double guess) const {
    return PeriodicRates(list, PYR, guess, false).Rate;
}

long double TcalcIRR::DatedIRR(std::span<const TDatedCashFlow> list, double /*PYR*/,
                               long double guess) const {
    return DatedRates(list, guess, false).Rate;
}

TRatesOfReturn TcalcIRR::IRRs(std::span<const TPeriodicCashFlow> list, double PYR,
                              long double guess) const {
    return PeriodicRates(list, PYR, guess, true);
}

TRatesOfReturn TcalcIRR::DatedIRRs(std::span<const TDatedCashFlow> list, double /*PYR*/,
                                   long double guess) const {
    return DatedRates(list, guess, true);
}

long double TcalcIRR::AprIRR(std::span<const TOffsetCashFlow> list, double offset, double PYR,
                             long double guess) const {
    const std::optional<long double> x = AprPeriodicRate(list, offset, guess);
    if (!x) {
        return kAprFailed;
    }
    return FiniteOr(*x * PYR * 100.0L, kAprFailed);
}

} // namespace quarvex::engine
