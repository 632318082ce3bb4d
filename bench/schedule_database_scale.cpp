// The schedule database as it grows, on both kinds: the data folder's tables and a PostgreSQL
// server (a private one this program starts with scripts/test-postgres-server, or the one
// QUARVEX_BENCH_SERVER names as a connection string). Each kind holds a database of 100 000
// loans (each with its two rows, one per borrower account of 25 000) and one of 100.
// Goals, as counters against their figures (a ratio of 1 or less meets the goal):
//   - opening the "Amort Database" window on 100 000 loans (the database opened, the first
//     account shown with its loans, every grid's first page painted): at most 50 ms;
//     "goal_ratio" = time / 50 ms;
//   - a search of the loan list (by amount, found among the last loans) and of the accounts
//     (by last name) on 100 000 loans: at most 50 ms; "goal_ratio" likewise;
//   - saving a loan of 360 rows over itself takes no longer with 100 000 loans stored than
//     with 100: "ratio" = time with 100 000 / time with 100, each the median of its saves.
// Runs on any Qt platform; with none set it uses the offscreen one.
#include "QtBenchmarkMain.h"
#include "StoredLoans.h"
#include "amortization/database/AccountList.h"
#include "amortization/database/DatabaseLocation.h"
#include "amortization/database/LoanList.h"
#include "amortization/database/TcbAmortDB.h"
#include "support/RecordingMessages.h"
#include "support/TempDirectory.h"
#include "support/TestServer.h"
#include "ui/amortization/database/TfrmAmortDb.h"
#include "ui/framework/UiTestContext.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace amortization = quarvex::amortization;
namespace database = quarvex::amortization::database;
using Clock = std::chrono::steady_clock;

constexpr int kLargeLoans = 100000;
constexpr int kSmallLoans = 100;
constexpr int kLoansPerAccount = 4;
constexpr double kGoalMs = 50;

using quarvex::bench::BenchOptions;
using quarvex::bench::BenchStamp;
using quarvex::bench::MakeBenchLoan;

// Fills an empty database in one import: accounts BORROWERnnnnnn, loans 1..count of
// different amounts, each linked to its account.
void Fill(database::ScheduleDatabase& db, int count) {
    const quarvex::bench::BenchLoan one = MakeBenchLoan("", 1, 10000);
    const auto import = db.BeginImport();
    for (int account = 0; account < (count + kLoansPerAccount - 1) / kLoansPerAccount; ++account) {
        database::TAccountRec values;
        values.AccountNo = "B" + std::to_string(100000 + account);
        values.LastName = "Borrower" + std::to_string(account % 9973);
        values.FirstName = "First" + std::to_string(account % 13);
        import->AddAccount(values);
    }
    for (int loan = 1; loan <= count; ++loan) {
        database::StoredLoan stored;
        stored.loan = one.record;
        stored.loan.LoanNo = std::to_string(loan);
        stored.loan.PV = 1000.0 + loan;
        stored.saved = BenchStamp();
        stored.schedule = one.schedule;
        import->AddLoan(stored);
    }
    for (int loan = 1; loan <= count; ++loan) {
        import->AddLink({"B" + std::to_string(100000 + (loan - 1) / kLoansPerAccount),
                         std::to_string(loan), "", "", BenchStamp()});
    }
    import->Commit(count);
}

// The server the databases of the run live on: QUARVEX_BENCH_SERVER, or one started here
// (and stopped when the program ends, by the launcher's watcher).
std::string Server() {
    static const std::string server = [] {
        if (const char* given = std::getenv("QUARVEX_BENCH_SERVER")) {
            return std::string(given);
        }
        static quarvex::testing::TempDirectory state;
        const std::string start = std::string(QUARVEX_SOURCE_DIR) +
                                  "/scripts/test-postgres-server start " + state.Path().string() +
                                  " " + std::to_string(::getpid()) + " >/dev/null";
        if (std::system(start.c_str()) != 0) {
            return std::string();
        }
        const auto found = quarvex::testing::FindTestServerIn(state.Path().string());
        const auto* running = std::get_if<quarvex::testing::TestServer>(&found);
        return running != nullptr ? running->superuser : std::string();
    }();
    return server;
}

enum Kind { kFolder = 0, kServer = 1 };

// The database of a kind and size, made and filled once for the run.
const database::DatabaseLocation& Filled(Kind kind, int count) {
    static std::map<std::pair<int, int>, database::DatabaseLocation> made;
    static std::vector<std::unique_ptr<quarvex::testing::TempDirectory>> folders;
    static std::vector<std::unique_ptr<quarvex::testing::ServerSchema>> schemas;
    const auto key = std::make_pair(static_cast<int>(kind), count);
    if (const auto found = made.find(key); found != made.end()) {
        return found->second;
    }
    database::DatabaseLocation location;
    folders.push_back(std::make_unique<quarvex::testing::TempDirectory>());
    location.folder = folders.back()->Path();
    if (kind == kServer) {
        const std::string server = Server();
        if (server.empty()) {
            throw std::runtime_error("no PostgreSQL server to measure on");
        }
        quarvex::testing::TestServer described;
        described.superuser = server;
        schemas.push_back(std::make_unique<quarvex::testing::ServerSchema>(described));
        location.server = schemas.back()->ConnectionString();
    }
    {
        const auto db = database::OpenScheduleDatabase(location, BenchOptions());
        Fill(*db, count);
    }
    if (kind == kServer) {
        // As a server's own maintenance would have done by now.
        schemas.back()->Admin().Exec("VACUUM ANALYZE " + schemas.back()->Name() + ".loans");
        schemas.back()->Admin().Exec("VACUUM ANALYZE " + schemas.back()->Name() + ".accounts");
        schemas.back()->Admin().Exec("VACUUM ANALYZE " + schemas.back()->Name() + ".loan_links");
    }
    return made.emplace(key, location).first->second;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void Report(benchmark::State& state, const std::vector<double>& times) {
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    state.counters["ms"] = median;
    state.counters["goal_ratio"] = median / kGoalMs;
}

void BM_OpenWindow(benchmark::State& state) {
    const Kind kind = static_cast<Kind>(state.range(0));
    const database::DatabaseLocation& location = Filled(kind, kLargeLoans);
    quarvex::testing::UiTestContext context;
    std::vector<double> times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const auto db = database::OpenScheduleDatabase(location, BenchOptions());
        quarvex::framework::TAccountDetails details;
        details.accountNo = "B112345";
        database::TLoanRec loan;
        amortization::TAmortSchedule schedule;
        database::TcbAmortDB buffer(
            *db, database::AmortDbRequest{database::AmortDbMode::Get, details, loan, schedule},
            context.fixture.messages);
        buffer.Open();
        quarvex::ui::TfrmAmortDb window(context.ui, buffer);
        window.show();
        window.repaint();
        QApplication::processEvents();
        times.push_back(Milliseconds(Clock::now() - start));
        state.PauseTiming();
        if (buffer.LoanRows().Count() != static_cast<std::size_t>(kLargeLoans) ||
            buffer.Links().size() != kLoansPerAccount) {
            state.SkipWithError("the database does not hold what was written");
        }
        window.hide();
        state.ResumeTiming();
    }
    Report(state, times);
}
BENCHMARK(BM_OpenWindow)->Arg(kFolder)->Arg(kServer)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Search(benchmark::State& state) {
    const Kind kind = static_cast<Kind>(state.range(0));
    const auto db = database::OpenScheduleDatabase(Filled(kind, kLargeLoans), BenchOptions());
    std::vector<double> times;
    int round = 0;
    for (auto _ : state) {
        const int wanted = kLargeLoans - 100 - round++;
        const Clock::time_point start = Clock::now();
        database::LoanList loans(*db);
        const bool found =
            loans.Search(database::LoanSearchBy::Amount, database::LoanComparison::Equal,
                         std::to_string(1000 + wanted));
        database::AccountList accounts(*db);
        const bool account = accounts.Search("borrower9971");
        times.push_back(Milliseconds(Clock::now() - start));
        if (!found || loans.Current()->LoanNo != std::to_string(wanted) || !account) {
            state.SkipWithError("the search did not find what it should");
        }
    }
    Report(state, times);
}
BENCHMARK(BM_Search)->Arg(kFolder)->Arg(kServer)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Save360RowsLargeOverSmall(benchmark::State& state) {
    const Kind kind = static_cast<Kind>(state.range(0));
    const auto large = database::OpenScheduleDatabase(Filled(kind, kLargeLoans), BenchOptions());
    const auto small = database::OpenScheduleDatabase(Filled(kind, kSmallLoans), BenchOptions());
    const quarvex::bench::BenchLoan loan = MakeBenchLoan("50", 360, 250000);
    std::vector<double> largeTimes;
    std::vector<double> smallTimes;
    for (auto _ : state) {
        for (const auto& [db, times] :
             {std::pair{large.get(), &largeTimes}, std::pair{small.get(), &smallTimes}}) {
            const Clock::time_point start = Clock::now();
            db->SaveLoan("B100012", loan.record, loan.schedule);
            times->push_back(Milliseconds(Clock::now() - start));
        }
    }
    std::sort(largeTimes.begin(), largeTimes.end());
    std::sort(smallTimes.begin(), smallTimes.end());
    const double largeMedian = largeTimes[largeTimes.size() / 2];
    const double smallMedian = smallTimes[smallTimes.size() / 2];
    state.counters["large_ms"] = largeMedian;
    state.counters["small_ms"] = smallMedian;
    state.counters["ratio"] = largeMedian / smallMedian;
}
BENCHMARK(BM_Save360RowsLargeOverSmall)
    ->Arg(kFolder)
    ->Arg(kServer)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

} // namespace

QUARVEX_QT_BENCHMARK_MAIN();
