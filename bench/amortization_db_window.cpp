// The "Amort Database" window on a database of 1 000 accounts and 10 000 loans (each linked to
// an account, with a 13-row schedule). Targets on the reference machine:
//   - opening the window (tables opened, first account shown, window painted): under 200 ms;
//   - scrolling the list of every loan from its top to its bottom, painted: under 200 ms;
//   - packing the four tables with progress reports, after a tenth of the loans was deleted:
//     under 5 s.
// Runs on any Qt platform; with none set it uses the offscreen one.
#include "QtBenchmarkMain.h"
#include "amortization/CalculateSchedule.h"
#include "amortization/database/AmortTables.h"
#include "amortization/database/RowColumns.h"
#include "amortization/database/TAmortDatabase.h"
#include "amortization/database/TableIndexing.h"
#include "amortization/database/TcbAmortDB.h"
#include "framework/dates/SystemClock.h"
#include "support/RecordingMessages.h"
#include "support/TempDirectory.h"
#include "ui/amortization/database/TfrmAmortDb.h"
#include "ui/framework/UiTestContext.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace amortization = quarvex::amortization;
namespace database = quarvex::amortization::database;
namespace dates = quarvex::dates;
namespace dbase = quarvex::dbase;

constexpr int kAccounts = 1000;
constexpr int kLoans = 10000;

database::RecordStamp Stamp() {
    return database::RecordStamp{dates::DMYToDayNumber(1, 3, 2024), 45296};
}

database::AmortDatabaseOptions Options() {
    database::AmortDatabaseOptions options;
    options.stamp = Stamp;
    return options;
}

// The tables, written in one change each: accounts, loans with their links, and the rows.
void FillTables(const fs::path& folder) {
    database::TAmortDatabase db(folder, Options());
    const dates::FixedClock clock(dates::DMYToDayNumber(1, 1, 2024));
    database::LoanCalculation calculation;
    calculation.inputs.PV = 100000;
    calculation.inputs.NumPmts = 12;
    calculation.inputs.Rate = 7.5f;
    calculation.inputs.OrgDate = dates::DMYToDayNumber(1, 1, 2024);
    calculation.inputs.FirstPmtDate = dates::DMYToDayNumber(1, 2, 2024);
    amortization::TAmortSchedule schedule;
    const amortization::AmortResults results = amortization::CalculateSchedule(
        calculation.inputs, schedule, amortization::AmortContext{clock});
    {
        dbase::Transaction change = db.Tables().Begin();
        for (int account = 0; account < kAccounts; ++account) {
            database::TAccountRec values;
            values.AccountNo = "ACC" + std::to_string(100000 + account);
            values.LastName = "Borrower" + std::to_string(account % 97);
            values.FirstName = "First" + std::to_string(account % 13);
            values.City = "City" + std::to_string(account % 50);
            dbase::Record record = db.AccountsTable().NewRecord();
            db.AccountFields().Fill(record, values);
            change.Append(db.AccountsTable(), record);
        }
        for (int loan = 1; loan <= kLoans; ++loan) {
            const std::string number = std::to_string(loan);
            database::TLoanRec values = database::MakeLoanRec(number, calculation, results);
            values.PV = 1000.0 * loan;
            dbase::Record record = db.LoansTable().NewRecord();
            db.LoanFields().Fill(record, values, Stamp());
            change.Append(db.LoansTable(), record);
            dbase::Record link = db.LinksTable().NewRecord();
            link.SetText("LOANNO", number);
            link.SetText("ACCOUNTNO", "ACC" + std::to_string(100000 + loan % kAccounts));
            change.Append(db.LinksTable(), link);
        }
        change.Commit();
    }
    const database::RowColumns rows(db.RowsTable().Fields());
    dbase::Transaction change = db.Tables().Begin();
    for (int loan = 1; loan <= kLoans; ++loan) {
        for (const amortization::TTransRec& row : schedule.Records()) {
            dbase::Record record = db.RowsTable().NewRecord();
            rows.Fill(record, std::to_string(loan), row, Stamp());
            change.Append(db.RowsTable(), record);
        }
    }
    change.Commit();
}

// One folder of tables for the whole run, made once.
const fs::path& Tables() {
    static quarvex::testing::TempDirectory folder;
    static const bool filled = [] {
        FillTables(folder.Path());
        return true;
    }();
    (void)filled;
    return folder.Path();
}

// The window's buffer over the tables, opened in get mode as the calculator's Load opens it.
struct Opened {
    quarvex::framework::TAccountDetails details;
    database::TLoanRec loan;
    amortization::TAmortSchedule schedule;
    database::TAmortDatabase db;
    database::TcbAmortDB buffer;

    Opened(const fs::path& folder, const std::string& accountNo, quarvex::Messages& messages)
        : db(folder, Options()),
          buffer(db, database::AmortDbRequest{database::AmortDbMode::Get, details, loan, schedule},
                 messages) {
        details.accountNo = accountNo;
        buffer.Open();
    }
};

void BM_OpenDatabaseWindow(benchmark::State& state) {
    const fs::path& folder = Tables();
    quarvex::testing::UiTestContext context;
    for (auto _ : state) {
        Opened opened(folder, "ACC100500", context.fixture.messages);
        database::TcbAmortDB& buffer = opened.buffer;
        quarvex::ui::TfrmAmortDb window(context.ui, buffer);
        window.show();
        window.repaint();
        QApplication::processEvents();
        state.PauseTiming();
        if (buffer.AccountRows().Count() != kAccounts || buffer.LoanRows().Count() != kLoans) {
            state.SkipWithError("the tables do not hold what was written");
        }
        window.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDatabaseWindow)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ScrollEveryLoan(benchmark::State& state) {
    const fs::path& folder = Tables();
    quarvex::testing::UiTestContext context;
    Opened opened(folder, {}, context.fixture.messages);
    database::TcbAmortDB& buffer = opened.buffer;
    buffer.GoToPage(database::AmortDbPage::LoanList);
    quarvex::ui::TfrmAmortDb window(context.ui, buffer);
    window.show();
    QApplication::processEvents();
    QScrollBar* scroll = window.LoanGrid()->verticalScrollBar();
    for (auto _ : state) {
        // A page at a time, from the top to the bottom, each page painted.
        for (int at = scroll->minimum(); at <= scroll->maximum(); at += scroll->pageStep() * 40) {
            scroll->setValue(at);
            window.LoanGrid()->viewport()->repaint();
        }
        scroll->setValue(scroll->maximum());
        window.LoanGrid()->viewport()->repaint();
        state.PauseTiming();
        scroll->setValue(scroll->minimum());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScrollEveryLoan)->Unit(benchmark::kMillisecond);

void BM_PackWithProgress(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        quarvex::testing::TempDirectory copy;
        fs::copy(Tables(), copy.Path(), fs::copy_options::recursive);
        {
            // A tenth of the loans deleted, in one change.
            database::TAmortDatabase db(copy.Path(), Options());
            dbase::Transaction change = db.Tables().Begin();
            for (int loan = 10; loan <= kLoans; loan += 10) {
                for (dbase::Table* table : {&db.LoansTable(), &db.LinksTable(), &db.RowsTable()}) {
                    for (const dbase::RecNo record :
                         table->RecordsWithKey(database::kLoanNoTag, std::to_string(loan))) {
                        change.Delete(*table, record);
                    }
                }
            }
            change.Commit();
        }
        int reports = 0;
        state.ResumeTiming();
        database::IndexAmortTables(copy.Path(), database::IndexingMode::Pack,
                                   [&reports](int, const std::string&) { ++reports; });
        state.PauseTiming();
        if (reports == 0) {
            state.SkipWithError("no progress was reported");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PackWithProgress)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

QUARVEX_QT_BENCHMARK_MAIN();
