// Saving a loan must cost the same however many loans the database holds: a save touches only
// that loan's rows and index entries. Goal: a save with 600 loans stored takes at most 1.3
// times a save with 50 stored (ratio <= 1.3).
//
// Each save is the whole of what the calculator's Save does: the database opened, the loan's
// 361 rows (30 years of monthly payments) written over its old ones, or a new loan with its
// rows saved, and the database closed. The two folders are saved into alternately, so that
// both see the same load of the machine; every save is flushed to the disk as in real use.
// The ratio is that of the medians of the wall-clock times, and the processor times' ratio
// is given beside it.
#include "InterleavedRatio.h"
#include "StoredLoans.h"
#include "support/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace database = quarvex::amortization::database;
namespace bench = quarvex::bench;
using Folder = quarvex::testing::TempDirectory;

constexpr int kPayments = 360;

// A folder holding `loans` loans of 361 rows, made once for the run.
const fs::path& FolderWith(int loans) {
    static std::vector<std::pair<int, std::unique_ptr<Folder>>> folders;
    for (const auto& [count, folder] : folders) {
        if (count == loans) {
            return folder->Path();
        }
    }
    auto folder = std::make_unique<Folder>();
    bench::FillStoredLoans(folder->Path(), {100, loans, kPayments});
    folders.emplace_back(loans, std::move(folder));
    return folders.back().second->Path();
}

const bench::BenchLoan& LoanToSave() {
    static const bench::BenchLoan loan = bench::MakeBenchLoan("25", kPayments, 125000);
    return loan;
}

struct Times {
    double wallMs = 0;
    double cpuMs = 0;
};

template <class Save> Times Timed(Save&& save) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu = bench::ThreadSeconds();
    save();
    Times times;
    times.cpuMs = (bench::ThreadSeconds() - cpu) * 1e3;
    times.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return times;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Runs `save` on the folder of 50 loans and on that of 600 alternately, `undo` after each save
// outside the timing, and reports both medians and their ratio.
template <class Save, class Undo>
void CompareSizes(benchmark::State& state, Save&& save, Undo&& undo) {
    const fs::path& small = FolderWith(50);
    const fs::path& large = FolderWith(600);
    std::vector<double> smallWall, largeWall, smallCpu, largeCpu;
    for (auto _ : state) {
        const Times fewer = Timed([&] { save(small); });
        undo(small);
        const Times more = Timed([&] { save(large); });
        undo(large);
        smallWall.push_back(fewer.wallMs);
        largeWall.push_back(more.wallMs);
        smallCpu.push_back(fewer.cpuMs);
        largeCpu.push_back(more.cpuMs);
        state.SetIterationTime((fewer.wallMs + more.wallMs) / 1000.0);
    }
    const double smallMs = Median(smallWall);
    const double largeMs = Median(largeWall);
    state.counters["50_loans_ms"] = smallMs;
    state.counters["600_loans_ms"] = largeMs;
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    const double smallCpuMs = Median(smallCpu);
    state.counters["cpu_ratio"] = smallCpuMs > 0 ? Median(largeCpu) / smallCpuMs : 0;
}

// Saving loan 25 again: its 361 rows replaced (the old ones stay deleted until a pack).
void SaveLoanAgain600Against50(benchmark::State& state) {
    CompareSizes(
        state,
        [](const fs::path& folder) {
            database::TAmortDatabase db(folder, bench::BenchOptions());
            db.SaveLoan(bench::BenchAccountNo(25), LoanToSave().record, LoanToSave().schedule);
        },
        [](const fs::path&) {});
}
BENCHMARK(SaveLoanAgain600Against50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

// Saving a new loan: a new number, the loan record, its link and its rows; the new loan is
// deleted again outside the timing, so that both folders keep their number of loans.
void SaveNewLoan600Against50(benchmark::State& state) {
    std::string number;
    CompareSizes(
        state,
        [&number](const fs::path& folder) {
            database::TAmortDatabase db(folder, bench::BenchOptions());
            number = db.SaveNewLoan(bench::BenchAccountNo(25), LoanToSave().record,
                                    LoanToSave().schedule);
        },
        [&number](const fs::path& folder) {
            database::TAmortDatabase(folder, bench::BenchOptions()).DeleteLoan(number);
        });
}
BENCHMARK(SaveNewLoan600Against50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
