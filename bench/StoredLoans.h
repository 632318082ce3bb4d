#pragma once

// A schedule database filled in bulk for the benchmarks: accounts, loans linked to them and
// every loan's rows, written in two changes (a save per loan would take minutes for the large
// ones). Every loan has the same terms and rows; loan n has the number "n" and the amount
// 1 000 × n.
#include "amortization/CalculateSchedule.h"
#include "amortization/database/AmortTables.h"
#include "amortization/database/RowColumns.h"
#include "amortization/database/TAmortDatabase.h"
#include "framework/dates/SystemClock.h"

#include <filesystem>
#include <string>

namespace quarvex::bench {

inline amortization::database::RecordStamp BenchStamp() {
    return amortization::database::RecordStamp{dates::DMYToDayNumber(1, 3, 2024), 45296};
}

inline amortization::database::AmortDatabaseOptions BenchOptions() {
    amortization::database::AmortDatabaseOptions options;
    options.stamp = BenchStamp;
    return options;
}

struct StoredLoansShape {
    int accounts = 1000;
    int loans = 10000;
    int payments = 12; // monthly from 1 February 2024: a schedule of payments + 1 rows
};

// The number of the account that loan `loan` is linked to.
inline std::string BenchAccountNo(int account) {
    return "ACC" + std::to_string(100000 + account);
}

// One loan of `payments` monthly payments of 7.5 % from 1 January 2024, calculated by the
// engine, with its record under `loanNo`.
struct BenchLoan {
    amortization::database::TLoanRec record;
    amortization::TAmortSchedule schedule;
};

inline BenchLoan MakeBenchLoan(const std::string& loanNo, int payments, double amount) {
    namespace database = amortization::database;
    const dates::FixedClock clock(dates::DMYToDayNumber(1, 1, 2024));
    database::LoanCalculation calculation;
    calculation.inputs.PV = amount;
    calculation.inputs.NumPmts = static_cast<std::uint16_t>(payments);
    calculation.inputs.Rate = 7.5f;
    calculation.inputs.OrgDate = dates::DMYToDayNumber(1, 1, 2024);
    calculation.inputs.FirstPmtDate = dates::DMYToDayNumber(1, 2, 2024);
    BenchLoan loan;
    const amortization::AmortResults results = amortization::CalculateSchedule(
        calculation.inputs, loan.schedule, amortization::AmortContext{clock});
    loan.record = database::MakeLoanRec(loanNo, calculation, results);
    return loan;
}

inline void FillStoredLoans(const std::filesystem::path& folder, const StoredLoansShape& shape) {
    namespace database = amortization::database;
    database::TAmortDatabase db(folder, BenchOptions());
    const BenchLoan model = MakeBenchLoan("1", shape.payments, 100000);
    {
        dbase::Transaction change = db.Tables().Begin();
        for (int account = 0; account < shape.accounts; ++account) {
            database::TAccountRec values;
            values.AccountNo = BenchAccountNo(account);
            values.LastName = "Borrower" + std::to_string(account % 97);
            values.FirstName = "First" + std::to_string(account % 13);
            values.City = "City" + std::to_string(account % 50);
            dbase::Record record = db.AccountsTable().NewRecord();
            db.AccountFields().Fill(record, values);
            change.Append(db.AccountsTable(), record);
        }
        for (int loan = 1; loan <= shape.loans; ++loan) {
            const std::string number = std::to_string(loan);
            database::TLoanRec values = model.record;
            values.LoanNo = number;
            values.PV = 1000.0 * loan;
            dbase::Record record = db.LoansTable().NewRecord();
            db.LoanFields().Fill(record, values, BenchStamp());
            change.Append(db.LoansTable(), record);
            dbase::Record link = db.LinksTable().NewRecord();
            link.SetText("LOANNO", number);
            link.SetText("ACCOUNTNO", BenchAccountNo(loan % shape.accounts));
            change.Append(db.LinksTable(), link);
        }
        dbase::Record counter =
            db.Tables().Open(database::kSystemFile, database::SystemSchema()).NewRecord();
        counter.SetInteger("LASTLOANNO", shape.loans);
        change.Append(db.Tables().Open(database::kSystemFile, database::SystemSchema()), counter);
        change.Commit();
    }
    const database::RowColumns rows(db.RowsTable().Fields());
    dbase::Transaction change = db.Tables().Begin();
    for (int loan = 1; loan <= shape.loans; ++loan) {
        for (const amortization::TTransRec& row : model.schedule.Records()) {
            dbase::Record record = db.RowsTable().NewRecord();
            rows.Fill(record, std::to_string(loan), row, BenchStamp());
            change.Append(db.RowsTable(), record);
        }
    }
    change.Commit();
}

} // namespace quarvex::bench
