// The rate-of-return solvers against bare Newton loops on the same flows, timed alternately in
// this program on this thread's processor clock; each reports its ratio to its reference.
//
// Goals:
//   IrrOf361PeriodicFlows: ratio <= 1.5 to a bare Newton (Horner's scheme for the present value
//     and its derivative, from a zero rate, until the step is below 1e-12).
//   DatedIrrOf10000Flows: at least twice the speed of a vectorised numpy Newton on the same
//     flows from the same guess. Measured by hand, numpy takes 0.42 times as long as the bare
//     Newton here (one power per flow per pass), so the goal is ratio <= 0.21.
#include "CompareToBare.h"
#include "engine/EngineTypes.h"
#include "engine/cashflow/TCalcNPV.h"
#include "engine/cashflow/TcalcIRR.h"
#include "framework/dates/Calendar.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using quarvex::engine::IrrStart;
using quarvex::engine::TDatedCashFlow;
using quarvex::engine::TPeriodicCashFlow;

// A 30-year mortgage of 200 000 paid by 1 199.10 a month, from the lender's side.
std::vector<TPeriodicCashFlow> MortgageFlows() {
    std::vector<TPeriodicCashFlow> flows = {{0, -200000}};
    for (int k = 1; k <= 360; ++k) {
        flows.push_back({k, 1199.10});
    }
    return flows;
}

// An investment of 2 000 000 returned by 9 999 irregular flows one to five days apart.
std::vector<TDatedCashFlow> IrregularFlows() {
    std::vector<TDatedCashFlow> flows = {{quarvex::dates::DMYToDayNumber(1, 1, 2000), -2000000}};
    quarvex::dates::DayNumber date = flows[0].Date;
    for (int k = 1; k < 10000; ++k) {
        date += 1 + k % 5;
        flows.push_back({date, 230.0L + (k % 7)});
    }
    return flows;
}

constexpr double kBareTolerance = 1e-12;
constexpr int kBareMaxPasses = 100;

// The periodic rate of the amounts by a plain Newton from 0.
double BareNewtonIrr(const std::vector<double>& amounts) {
    double x = 0;
    for (int pass = 0; pass < kBareMaxPasses; ++pass) {
        const double v = 1 / (1 + x);
        double value = 0;
        double slope = 0; // d value / d v
        for (std::size_t k = amounts.size(); k-- > 0;) {
            slope = slope * v + value;
            value = value * v + amounts[k];
        }
        const double step = value / (-slope * v * v);
        x -= step;
        if (std::fabs(step) < kBareTolerance) {
            break;
        }
    }
    return x;
}

// The annual rate of dated amounts (years since the first) by a plain Newton from `guess`.
double BareNewtonXirr(const std::vector<double>& years, const std::vector<double>& amounts,
                      double guess) {
    double r = guess;
    for (int pass = 0; pass < kBareMaxPasses; ++pass) {
        double value = 0;
        double moment = 0;
        for (std::size_t k = 0; k < amounts.size(); ++k) {
            const double discounted = amounts[k] * std::pow(1 + r, -years[k]);
            value += discounted;
            moment += discounted * years[k];
        }
        const double step = value * (1 + r) / moment;
        r += step;
        if (std::fabs(step) < kBareTolerance) {
            break;
        }
    }
    return r;
}

using quarvex::bench::CompareToBare;

void IrrOf361PeriodicFlows(benchmark::State& state) {
    const quarvex::engine::TcalcIRR solver;
    const auto flows = MortgageFlows();
    std::vector<double> amounts;
    for (const auto& flow : flows) {
        amounts.push_back(flow.Amount);
    }
    CompareToBare(
        state, 32, [&] { return solver.IRR(flows, 12, IrrStart); },
        [&] { return BareNewtonIrr(amounts); });
}
BENCHMARK(IrrOf361PeriodicFlows)->Unit(benchmark::kMicrosecond);

void DatedIrrOf10000Flows(benchmark::State& state) {
    const quarvex::engine::TcalcIRR solver;
    const auto flows = IrregularFlows();
    std::vector<double> years;
    std::vector<double> amounts;
    for (const auto& flow : flows) {
        years.push_back((flow.Date - flows[0].Date) / 365.0);
        amounts.push_back(static_cast<double>(flow.Amount));
    }
    // The same guess as the calculator's: IrrStart percent.
    CompareToBare(
        state, 1, [&] { return solver.DatedIRR(flows, 12, IrrStart); },
        [&] { return BareNewtonXirr(years, amounts, IrrStart / 100); });
}
BENCHMARK(DatedIrrOf10000Flows)->Unit(benchmark::kMillisecond);

// Target on the reference machine: <= 1 us.
void NpvOf360PeriodicFlows(benchmark::State& state) {
    const quarvex::engine::TCalcNPV npv;
    const auto flows = MortgageFlows();
    for (auto _ : state) {
        benchmark::DoNotOptimize(npv.NPV(flows, 0, 0.005L));
    }
}
BENCHMARK(NpvOf360PeriodicFlows);

} // namespace
