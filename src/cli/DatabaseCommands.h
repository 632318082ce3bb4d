#pragma once

#include "amortization/database/DatabaseLocation.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

// The "db" commands of quarvex-calc, each the command line's form of what the database
// window offers (DatabaseCommand.h lists them).
namespace quarvex::cli {

inline constexpr std::string_view kDatabaseUsage =
    "usage: quarvex-calc db accounts | db loans ACCOUNTNO | db search accounts COLUMN=PREFIX | "
    "db search loans LoanNo|OrgDate|Amount(=|>|<)TEXT [--continue N] | "
    "db link LOANNO ACCOUNTNO | db unlink LOANNO ACCOUNTNO | db delete-loan LOANNO | "
    "db delete-account ACCOUNTNO | db reindex | db pack | db copy --to URI | "
    "db copy --from URI | amort ... --save ACCOUNTNO | amort --load LOANNO; "
    "each takes --database URI";

// Runs the command `words` (the arguments after "db") on the database at `location` and
// returns its exit code. EDatabaseArguments for words that name no command or misuse one; the
// database's errors are raised as they are.
int RunDatabaseWords(const std::vector<std::string>& words,
                     const amortization::database::DatabaseLocation& location, std::ostream& out,
                     std::ostream& err);

// The progress bar of db copy: "[########            ]  40% 400/1000 loans".
std::string CopyProgressText(std::size_t copied, std::size_t total);

} // namespace quarvex::cli
