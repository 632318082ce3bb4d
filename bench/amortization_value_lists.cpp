// The amortization window's "Payment Values" over every payment of a 40-year daily loan (14 600
// entries): opened (built, shown and painted) and closed with OK (every entry read, the dialog
// gone). Target: under 100 ms each. Runs on any Qt platform; with none set it uses the
// offscreen one (or run it under xvfb-run).
#include "DailyLoanWindow.h"
#include "QtBenchmarkMain.h"
#include "ui/amortization/TfrmPayments.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using quarvex::amortization::TcbAmort;
using quarvex::amortization::editing::AdjustMode;
using quarvex::amortization::editing::PaymentKind;
using quarvex::ui::TfrmPayments;

constexpr std::size_t kRows = 14601; // the opening row and 14 600 payments
constexpr std::size_t kEntries = kRows - 1;

// The window with its schedule calculated.
struct CalculatedLoan {
    quarvex::framework::CalculatorFamily family{TcbAmort::Definition()};
    quarvex::testing::UiTestContext context;
    quarvex::ui::TcalcAmort* window = quarvex::bench::OpenDailyLoan(context, family);

    bool Ready() {
        if (window == nullptr) {
            return false;
        }
        window->CalcSchedule();
        return window->Amort().Schedule().Count() == kRows;
    }

    std::unique_ptr<TfrmPayments> Open() {
        auto dialog =
            std::make_unique<TfrmPayments>(window->Amort().Schedule(), AdjustMode::Periodic,
                                           PaymentKind::Regular, context.ui, window);
        dialog->show();
        dialog->repaint();
        QApplication::processEvents();
        return dialog;
    }

    static void Close(std::unique_ptr<TfrmPayments> dialog) {
        dialog->accept();
        dialog.reset();
        QApplication::processEvents();
    }
};

void BM_PaymentValuesOpen(benchmark::State& state) {
    CalculatedLoan loan;
    if (!loan.Ready()) {
        state.SkipWithError("no 40-year daily schedule");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<TfrmPayments> dialog = loan.Open();
        state.PauseTiming();
        if (dialog->EntryCount() != kEntries) {
            state.SkipWithError("the list does not have an entry per row");
            break;
        }
        CalculatedLoan::Close(std::move(dialog));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PaymentValuesOpen)->Unit(benchmark::kMillisecond);

void BM_PaymentValuesCloseWithOk(benchmark::State& state) {
    CalculatedLoan loan;
    if (!loan.Ready()) {
        state.SkipWithError("no 40-year daily schedule");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TfrmPayments> dialog = loan.Open();
        state.ResumeTiming();
        CalculatedLoan::Close(std::move(dialog));
    }
}
BENCHMARK(BM_PaymentValuesCloseWithOk)->Unit(benchmark::kMillisecond);

} // namespace

QUARVEX_QT_BENCHMARK_MAIN()
