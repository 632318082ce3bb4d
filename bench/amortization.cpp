// Goals, each as a ratio to the bare reference loop run in the same program (BareSchedule.h):
// a 360-row monthly schedule, every column to the cent, <= 2 x the bare loop; the 40-year
// daily schedule (14 600 rows) <= 2 x; recalculating the 360-row schedule after a rate change
// <= 2 x the bare loop working out the same rows. The 360-row schedule built for its totals
// (the steady rows worked out, not kept) <= 1.5 x the bare loop working out the same totals
// without rows. A calculation with payment optimisation <= 20 x the same calculation without
// it. Memory <= 1 KiB per row (the "row bytes" counter
// reports sizeof(TTransRec)).
#include "BareSchedule.h"
#include "InterleavedRatio.h"
#include "amortization/CalculateSchedule.h"
#include "amortization/schedule/TTransRec.h"
#include "framework/dates/Calendar.h"
#include "framework/dates/SystemClock.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quarvex;
using namespace quarvex::amortization;
using bench::BareLoan;
using bench::BareRow;

const dates::FixedClock kClock(dates::DMYToDayNumber(1, 3, 2024));

// A 30-year mortgage of 200 000 at 6.5 %, monthly, the payment solved, the first payment a
// month after origination.
AmortInputs Mortgage() {
    AmortInputs in;
    in.PV = 200000;
    in.NumPmts = 360;
    in.Rate = 6.5f;
    in.OrgDate = dates::DMYToDayNumber(1, 4, 2024);
    in.FirstPmtDate = dates::DMYToDayNumber(1, 5, 2024);
    in.OptimizePmts = false;
    return in;
}

// 40 years of daily payments: 14 600 payments of a 300 000 loan at 7 % (Actual/365).
AmortInputs DailyLoan() {
    AmortInputs in = Mortgage();
    in.PV = 300000;
    in.Rate = 7;
    in.NumPmts = 14600;
    in.PaymentPeriod = 0;
    in.Compounding = 1;
    in.Settings.RateBasis = InterestBasis::Actual365;
    in.OrgDate = dates::DMYToDayNumber(15, 3, 2024);
    in.FirstPmtDate = in.OrgDate + 1;
    return in;
}

// The bare loop's terms, read from a schedule the engine made before the timing starts.
BareLoan BareTermsOf(const AmortInputs& in, const TAmortSchedule& rows, bool daily) {
    BareLoan loan;
    loan.amount = in.PV;
    loan.payments = in.NumPmts;
    loan.firstPmtDate = in.FirstPmtDate;
    loan.daily = daily;
    loan.periodDays = rows[1].DaysSince;
    const long double rate = daily ? rows[0].AccDlyRt : rows[0].AccPerRt;
    loan.rates[0] = {1, 1.0L + static_cast<double>(rate), rows[1].Pmt};
    loan.rates[1].fromRow = 0;
    return loan;
}

void CheckSame(benchmark::State& state, const BareLoan& loan, const TAmortSchedule& rows) {
    std::vector<BareRow> bare;
    bench::BareSchedule(loan, bare);
    if (!bench::SameRows(bare, rows)) {
        state.SkipWithError("the bare loop's rows are not the engine's");
    }
}

void ScheduleAgainstBareLoop(benchmark::State& state, const AmortInputs& inputs, bool daily,
                             int batch) {
    TAmortSchedule schedule;
    AmortInputs solved = inputs;
    CalculateSchedule(solved, schedule, {kClock});
    const BareLoan loan = BareTermsOf(solved, schedule, daily);
    CheckSame(state, loan, schedule);
    std::vector<BareRow> bare;
    bench::RunInterleaved(
        state, batch, [&](int) { bench::BareSchedule(loan, bare); },
        [&](int) {
            AmortInputs in = inputs;
            benchmark::DoNotOptimize(CalculateSchedule(in, schedule, {kClock}));
        });
    state.counters["rows"] = schedule.Count();
    state.counters["row bytes"] = sizeof(TTransRec);
}

void MonthlySchedule360(benchmark::State& state) {
    ScheduleAgainstBareLoop(state, Mortgage(), false, 20);
}
BENCHMARK(MonthlySchedule360)->UseManualTime()->Unit(benchmark::kMicrosecond);

void DailySchedule40Years(benchmark::State& state) {
    ScheduleAgainstBareLoop(state, DailyLoan(), true, 1);
}
BENCHMARK(DailySchedule40Years)->UseManualTime()->Unit(benchmark::kMillisecond);

// The totals only, as a batch asks for them: the bare loop keeps no rows either.
void MonthlyTotals360(benchmark::State& state) {
    TAmortSchedule schedule;
    AmortInputs solved = Mortgage();
    const AmortResults results = CalculateSchedule(solved, schedule, {kClock}, RowsKept::Ends);
    TAmortSchedule full;
    AmortInputs again = Mortgage();
    CalculateSchedule(again, full, {kClock});
    const BareLoan loan = BareTermsOf(solved, full, false);
    const BareRow last = bench::BareTotals(loan);
    if (last.date != results.Engine.LastPmtDate || last.pmt != results.Engine.LastPmt ||
        last.runningInterest != results.Engine.TotalInterest ||
        last.runningPmt != results.Engine.TotalPmts) {
        state.SkipWithError("the bare loop's totals are not the engine's");
        return;
    }
    constexpr int kBatch = 20;
    bench::RunInterleaved(
        state, kBatch, [&](int) { benchmark::DoNotOptimize(bench::BareTotals(loan)); },
        [&](int) {
            AmortInputs in = Mortgage();
            benchmark::DoNotOptimize(CalculateSchedule(in, schedule, {kClock}, RowsKept::Ends));
        });
    state.counters["rows kept"] = schedule.Count();
}
BENCHMARK(MonthlyTotals360)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A new rate from row 12 on, as the rate dialog sets it; the bare loop works out the same 360
// rows with the new rate and the payment solved for it from row 13 on.
void Recalculate360(benchmark::State& state) {
    AmortInputs in = Mortgage();
    TAmortSchedule schedule;
    CalculateSchedule(in, schedule, {kClock});
    for (std::size_t i = 12; i < schedule.Records().size(); ++i) {
        schedule[i].Rate = 7.25L;
        schedule[i].AccrualRt = 7.25L;
    }
    TAmortSchedule recalculated = schedule;
    AmortInputs once = in;
    RecalculateSchedule(once, recalculated, {kClock});
    BareLoan loan = BareTermsOf(in, recalculated, false);
    loan.rates[1] = {13, 1.0L + static_cast<double>(recalculated[12].AccPerRt),
                     recalculated[13].Pmt};
    CheckSame(state, loan, recalculated);

    constexpr int kBatch = 20;
    std::vector<BareRow> bare;
    std::vector<TAmortSchedule> edited(kBatch);
    bench::RunInterleaved(
        state, kBatch, [&](int) { bench::BareSchedule(loan, bare); },
        [&](int k) {
            AmortInputs inputs = in;
            benchmark::DoNotOptimize(RecalculateSchedule(inputs, edited[k], {kClock}));
        },
        [&](int k) { edited[k] = schedule; });
}
BENCHMARK(Recalculate360)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Payment optimisation rebuilds the schedule for every payment it tries; its reference is the
// same calculation without it.
void MonthlySchedule360Optimized(benchmark::State& state) {
    TAmortSchedule plain;
    TAmortSchedule optimized;
    bench::RunInterleaved(
        state, 2,
        [&](int) {
            AmortInputs in = Mortgage();
            benchmark::DoNotOptimize(CalculateSchedule(in, plain, {kClock}));
        },
        [&](int) {
            AmortInputs in = Mortgage();
            in.OptimizePmts = true;
            benchmark::DoNotOptimize(CalculateSchedule(in, optimized, {kClock}));
        });
}
BENCHMARK(MonthlySchedule360Optimized)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
