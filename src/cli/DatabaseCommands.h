#pragma once

#include <filesystem>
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
    "db delete-account ACCOUNTNO | db reindex | db pack | amort ... --save ACCOUNTNO | "
    "amort --load LOANNO";

// Runs the command `words` (the arguments after "db") on the database in `folder` and returns
// its exit code. EDatabaseArguments for words that name no command or misuse one; the
// database's errors are raised as they are.
int RunDatabaseWords(const std::vector<std::string>& words, const std::filesystem::path& folder,
                     std::ostream& out, std::ostream& err);

} // namespace quarvex::cli
