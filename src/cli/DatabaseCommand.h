#pragma once

#include "amortization/database/DatabaseLocation.h"
#include "base/Exception.h"
#include "cli/CalculationExtension.h"
#include "framework/store/Environment.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The schedule database on the command line, each command what the database window offers:
//   quarvex-calc db accounts               every account: number, first and last name,
//                                          business, city and state, tab-separated
//   quarvex-calc db loans ACCOUNTNO        the account's loans: number, amount, origination
//                                          and first payment dates (YYYY-MM-DD), periods,
//                                          rate and payment, tab-separated
//   quarvex-calc db search accounts COLUMN=PREFIX
//                                          the accounts whose column (AccountNo, LastName,
//                                          FirstName, SSNumber, City, State) begins with the
//                                          prefix, in that column's order
//   quarvex-calc db search loans LoanNo|OrgDate|Amount(=|>|<)TEXT [--continue N]
//                                          the first loan the search finds (or the one the
//                                          N-th Continue finds), as db loans prints it; loan
//                                          numbers compare as numbers, dates are YYYY-MM-DD
//                                          (or mm/dd/yyyy, as the window takes them)
//   quarvex-calc db link LOANNO ACCOUNTNO  links the loan to the account (a co-borrower)
//   quarvex-calc db unlink LOANNO ACCOUNTNO
//                                          removes the link, unless it is the loan's only one
//   quarvex-calc db delete-loan LOANNO     deletes the loan, all its links and rows
//   quarvex-calc db delete-account ACCOUNTNO
//                                          deletes an account that has no loans
//   quarvex-calc db reindex | db pack      index the tables afresh, or pack them (deleted
//                                          records removed for good); both need the tables to
//                                          themselves (a server keeps its own)
//   quarvex-calc db copy --to URI          copies the data folder's accounts, loans, links and
//                                          rows into the empty database of a PostgreSQL server
//   quarvex-calc db copy --from URI        copies a server's into the empty data folder
//   quarvex-calc amort ... --save ACCOUNTNO
//                                          calculates, saves the loan and its rows under a
//                                          new loan number linked to the account (made when
//                                          missing) and prints the number
//   quarvex-calc amort --load LOANNO [...] loads the loan, recalculates it and prints it as a
//                                          calculation (--json and the calculator's switches
//                                          work as usual)
// The database is the PostgreSQL server of "--database URI" (a libpq connection string or
// URI), else of $QUARVEX_DATABASE, else the one chosen in Preferences ("Schedule Database:"
// of the settings file); when none is, the data folder's tables: $QUARVEX_DATA_DIR when set,
// else the program's data folder (the "Data Path:" of the settings file, or the default data
// folder). Refusals print the window's texts on stderr and exit 1.
namespace quarvex::cli {

// Arguments of the database commands that cannot be used (exit code 2).
class EDatabaseArguments : public Exception {
public:
    using Exception::Exception;
};

std::filesystem::path DatabaseFolder(const framework::EnvironmentLookup& environment);

// Where the schedule database is, as the environment (and the settings file) say.
amortization::database::DatabaseLocation
DatabaseLocationOf(const framework::EnvironmentLookup& environment);

// Takes "--database URI" or "--database=URI" out of the arguments; the lookup returned
// answers QUARVEX_DATABASE with it (and everything else as `environment` does).
// EDatabaseArguments for a misuse (no value, given twice).
framework::EnvironmentLookup TakeDatabaseOption(std::vector<std::string>& arguments,
                                                const framework::EnvironmentLookup& environment);

// Runs "db ..." and returns its exit code; nullopt when the arguments are not a db command.
std::optional<int> RunDatabaseCommand(const std::vector<std::string>& arguments, std::ostream& out,
                                      std::ostream& err,
                                      const framework::EnvironmentLookup& environment);

// Takes "--save ACCOUNTNO" or "--load LOANNO" out of the arguments of an amortization run and
// returns what they ask for; null when there is neither or the run is another calculator's
// (whose --save and --load name data files, see FileOptions.h). EDatabaseArguments for a
// misuse (a missing value, both at once).
std::unique_ptr<CalculationExtension>
TakeDatabaseArguments(std::vector<std::string>& arguments,
                      const framework::EnvironmentLookup& environment);

} // namespace quarvex::cli
