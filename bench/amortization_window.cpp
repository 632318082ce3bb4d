// The amortization window: from Calc pressed to the grid painted, for a 40-year daily loan
// (14 600 payments and the opening row). Target: under 100 ms. Runs on any Qt platform; with
// none set it uses the offscreen one (or run it under xvfb-run).
#include "DailyLoanWindow.h"
#include "QtBenchmarkMain.h"
#include "ui/amortization/AmortScheduleModel.h"

#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

using quarvex::amortization::TcbAmort;

void BM_CalcToGridPainted(benchmark::State& state) {
    quarvex::framework::CalculatorFamily family{TcbAmort::Definition()};
    quarvex::testing::UiTestContext context;
    quarvex::ui::TcalcAmort* window = quarvex::bench::OpenDailyLoan(context, family);
    if (window == nullptr) {
        state.SkipWithError("no amortization window");
        return;
    }
    for (auto _ : state) {
        window->CalcSchedule();
        window->Grid()->viewport()->repaint();
        state.PauseTiming();
        if (window->GridModel()->rowCount() != 14601) {
            state.SkipWithError("the schedule does not have 14 601 rows");
            break;
        }
        // A change: the results go, Calc acts again.
        quarvex::bench::TypeInto(*window, TcbAmort::Pmt, "0");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CalcToGridPainted)->Unit(benchmark::kMillisecond);

} // namespace

QUARVEX_QT_BENCHMARK_MAIN()
