// Target on the reference machine: a Loan calculation through its buffer (transfer the form,
// calculate, build the copied text) <= 20 us.
#include "calculators/Loan.h"
#include "support/QuietContext.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quarvex;

void LoanCalcThroughItsBuffer(benchmark::State& state) {
    testing::QuietContext world(150000);
    calculators::TcbLoan loan(world.context);
    loan.SetTitle("Loan Calculator 1");
    framework::DataRecord form = loan.Data();
    form.Set(calculators::TcbLoan::PV, 10000.0);
    form.Set(calculators::TcbLoan::NumPmts, std::int16_t{36});
    form.Set(calculators::TcbLoan::Rate, 10.0f);
    form.Set(calculators::TcbLoan::Pmt, 0.0);
    for (auto _ : state) {
        loan.Data().CopyValuesFrom(form);
        loan.Calculate();
        benchmark::DoNotOptimize(loan.CopyText());
    }
}
BENCHMARK(LoanCalcThroughItsBuffer);

} // namespace
