// The APR of a 360-row monthly schedule (building its cash flows and solving the actuarial
// equation) against a bare reference doing the same work: the flows read from the rows, then
// a plain Newton on the equation in doubles until the step is below 1e-12, from 10 % a year (a
// plain Newton from the program's first guess, 10 % a period, runs away on these flows).
// Goal: ratio <= 2.5 (the program also checks that the balance is repaid, counts the flows'
// sign changes, keeps its steps inside a bracket of the root and sums in extended precision).
#include "CompareToBare.h"
#include "amortization/CalculateSchedule.h"
#include "amortization/calculator/AprFlows.h"
#include "engine/EngineTypes.h"
#include "framework/dates/Calendar.h"
#include "framework/dates/SystemClock.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace quarvex;
using namespace quarvex::amortization;

const dates::FixedClock kClock(dates::DMYToDayNumber(1, 3, 2024));

// A 30-year mortgage of 200 000 at 6.5 % with 2 points, 750 of fees and a long first period.
struct Mortgage {
    AmortInputs inputs;
    TAmortSchedule schedule;
    AmortResults results;

    Mortgage() {
        inputs.PV = 200000;
        inputs.NumPmts = 360;
        inputs.Rate = 6.5f;
        inputs.Points = 2;
        inputs.OrgDate = dates::DMYToDayNumber(15, 3, 2024);
        inputs.FirstPmtDate = dates::DMYToDayNumber(1, 5, 2024);
        results = CalculateSchedule(inputs, schedule, {kClock});
    }

    AprInputs Apr() const {
        AprInputs apr;
        apr.PV = inputs.PV;
        apr.OneTimeFees = 750;
        apr.FrequencyCode = results.EngineFrequency;
        apr.OrgDate = inputs.OrgDate;
        apr.FirstPmtDate = inputs.FirstPmtDate;
        apr.WholePeriods = results.Engine.WholePeriods;
        apr.OddFraction = results.Engine.OddFraction;
        return apr;
    }
};

// The same APR with nothing but the arithmetic: what is received, the payments in a vector,
// and Newton's steps on sum of payment / ((1 + f i) (1 + i)^(t + k)) - received.
double BareApr(const TAmortSchedule& schedule, const AprInputs& apr) {
    const auto& rows = schedule.Records();
    const double received = apr.PV - apr.OneTimeFees - rows.front().Pmt;
    std::vector<double> payments;
    payments.reserve(rows.size());
    for (std::size_t k = 1; k < rows.size(); ++k) {
        payments.push_back(rows[k].Pmt + rows[k].ExtraPmt);
    }
    const double t = apr.WholePeriods;
    const double f = apr.OddFraction;
    double i = 0.1 / 12;
    for (int pass = 0; pass < engine::MaxTries; ++pass) {
        double weight = std::pow(1 + i, -t);
        const double step = 1 / (1 + i);
        double sum = 0;
        double moment = 0;
        double time = t;
        for (const double payment : payments) {
            sum += payment * weight;
            moment += payment * weight * time;
            weight *= step;
            time += 1;
        }
        const double simple = 1 + f * i;
        const double value = sum / simple - received;
        const double slope = -sum * f / (simple * simple) - moment / ((1 + i) * simple);
        const double change = value / slope;
        i -= change;
        if (std::fabs(change) < 1e-12) {
            break;
        }
    }
    return i * 1200;
}

void DeriveApr360(benchmark::State& state) {
    const Mortgage mortgage;
    const AprInputs inputs = mortgage.Apr();
    const double program = static_cast<double>(DeriveApr(mortgage.schedule, inputs));
    const double bare = BareApr(mortgage.schedule, inputs);
    bench::CompareToBare(
        state, 200, [&] { return DeriveApr(mortgage.schedule, inputs); },
        [&] { return BareApr(mortgage.schedule, inputs); });
    state.counters["rows"] = mortgage.schedule.Count();
    state.counters["apr"] = program;
    state.counters["bare_apr"] = bare;
}
BENCHMARK(DeriveApr360)->Unit(benchmark::kMillisecond);

} // namespace
