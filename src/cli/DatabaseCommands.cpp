/*
 * Runs the "db" subcommands on a database location. RunDatabaseWords sends reindex and pack
 * straight to the location and sends copy to Copy, which opens two databases. Any other words are
 * matched against the Commands table by first word, an optional second word and word count; the
 * database is opened once and handed to the matching handler. Handlers print tab-separated lines
 * through PrintAccount and PrintLoan and return kExitSolved. Refusals go to err with
 * kExitCalculationError through Refuse, and misused arguments throw EDatabaseArguments, with the
 * usage text when no command matches.
 */
#include "cli/DatabaseCommands.h"

#include "amortization/database/AccountList.h"
#include "amortization/database/AmortDbTexts.h"
#include "amortization/database/DatabaseCopy.h"
#include "amortization/database/DatabaseTexts.h"
#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/LoanList.h"
#include "amortization/database/TableIndexing.h"
#include "cli/CalcCommand.h"
#include "cli/CliServices.h"
#include "cli/DatabaseCommand.h"
#include "cli/DateArgument.h"
#include "cli/TerminalText.h"
#include "framework/dates/DateText.h"
#include "framework/text/SameName.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <unistd.h>

namespace quarvex::cli {

namespace {

namespace database = amortization::database;
using database::ScheduleDatabase;
using framework::SameName; // names match in any case, as stored value names do
using Words = std::vector<std::string>;

// Always two decimals, rounded by printf: 1234.5 gives "1234.50".
std::string Money(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The shortest text that reads back as the same number ("7.125", "10").
std::string Shortest(double value) {
    // to_chars with no format gives the shortest text that converts back to the same double, so
    // 7.125 stays "7.125" and 10.0 prints as "10".
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// A name of the command line without blanks, so that "Last Name" and "LastName" are one.
std::string Squeezed(std::string_view text) {
    // Drops spaces and dots, so "Last Name" and "LastName" both give "LastName"; it is applied to
    // both sides of each comparison.
    std::string squeezed;
    for (const char c : text) {
        if (c != ' ' && c != '.') {
            squeezed += c;
        }
    }
    return squeezed;
}

void PrintAccount(const database::TAccountRec& account, std::ostream& out) {
    // The separator is empty before the first field and a tab after it, so a line has six fields
    // and no leading tab.
    const char* separator = "";
    for (const std::string* text : {&account.AccountNo, &account.FirstName, &account.LastName,
                                    &account.Business, &account.City, &account.State}) {
        out << separator << UpToNul(*text);
        separator = "\t";
    }
    out << '\n';
}

// Number, amount, origination and first payment dates, periods, rate and payment.
void PrintLoan(const std::string& number, double amount, dates::DayNumber originated,
               dates::DayNumber firstPayment, std::int64_t payments, double rate, double payment,
               std::ostream& out) {
    out << UpToNul(number) << '\t' << Money(amount) << '\t' << dates::FormatIsoDate(originated)
        << '\t' << dates::FormatIsoDate(firstPayment) << '\t' << payments << '\t' << Shortest(rate)
        << '\t' << Money(payment) << '\n';
}

// Raises the not-found error with the trimmed number, so the message shows no padding.
void RequireLoan(ScheduleDatabase& db, const std::string& loanNo) {
    if (!db.LoanProperties(loanNo)) {
        database::RaiseLoanNotFound(database::TrimmedKey(loanNo));
    }
}

void RequireAccount(ScheduleDatabase& db, const std::string& accountNo) {
    if (!db.FindAccount(accountNo)) {
        database::RaiseAccountNotFound(database::TrimmedKey(accountNo));
    }
}

// Refusals share kExitCalculationError with database errors.
int Refuse(std::string_view text, std::ostream& err) {
    err << AsLines(std::string(text)) << '\n';
    return kExitCalculationError;
}

int ListAccounts(ScheduleDatabase& db, const Words&, std::ostream& out, std::ostream&) {
    for (const database::TAccountRec& account : db.AllAccounts()) {
        PrintAccount(account, out);
    }
    return kExitSolved;
}

int ListLoans(ScheduleDatabase& db, const Words& words, std::ostream& out, std::ostream&) {
    // Checks the account first, so an unknown account raises not-found instead of printing
    // nothing.
    RequireAccount(db, words[1]);
    for (const database::LinkedLoan& loan : db.LinksOf(words[1])) {
        if (loan.LoanFound) {
            PrintLoan(loan.LoanNo, loan.Principal, loan.OrigDate, loan.FirstPmtDt, loan.NumPmts,
                      loan.Rate, loan.Pmt, out);
        } else {
            // Six tabs keep the line at seven columns even when the loan's own record is missing.
            out << UpToNul(loan.LoanNo) << "\t\t\t\t\t\t\n"; // its loan record is missing
        }
    }
    return kExitSolved;
}

// search accounts COLUMN=PREFIX: every account whose column begins with the prefix, in the
// column's order, as the window's incremental search walks them.
int SearchAccounts(ScheduleDatabase& db, const Words& words, std::ostream& out, std::ostream& err) {
    const std::string& argument = words[2];
    const auto equals = argument.find('=');
    std::optional<database::AccountColumn> column;
    // The scan continues after a match, so the last matching entry wins. The index is cast to
    // AccountColumn, so the order of kAccountSearchList must follow that enum. Without '=' the
    // loop never runs and the usage error follows.
    for (std::size_t i = 0; i < database::kAccountSearchList.size() && equals != argument.npos;
         ++i) {
        if (SameName(Squeezed(argument.substr(0, equals)),
                     Squeezed(database::kAccountSearchList[i]))) {
            column = static_cast<database::AccountColumn>(i);
        }
    }
    if (!column) {
        throw EDatabaseArguments("search accounts takes COLUMN=PREFIX, COLUMN one of AccountNo, "
                                 "LastName, FirstName, SSNumber, City, State");
    }
    database::AccountList list(db, *column);
    const std::vector<database::TAccountRec> found =
        list.BeginningWith(argument.substr(equals + 1));
    if (found.empty()) {
        return Refuse("No account found.", err);
    }
    for (const database::TAccountRec& account : found) {
        PrintAccount(account, out);
    }
    return kExitSolved;
}

// The text of a loan search as the loan list takes it: a date given as the command line
// writes dates (YYYY-MM-DD) becomes the list's mm/dd/yyyy; mm/dd/yyyy stays as it is.
std::string SearchText(database::LoanSearchBy by, const std::string& text) {
    const std::string trimmed = database::TrimmedKey(text);
    // Only OrgDate texts shaped like YYYY-MM-DD are converted; anything else, mm/dd/yyyy included,
    // is passed on untrimmed. Text that is shaped right but is not a real date, such as
    // "2024-02-30", throws ReadDateArgument's message.
    if (by != database::LoanSearchBy::OrigDate ||
        dates::FaultOfIsoDate(trimmed) == dates::IsoDateFault::NotTheForm) {
        return text;
    }
    const auto date = ReadDateArgument("OrgDate", trimmed);
    if (const auto* problem = std::get_if<std::string>(&date)) {
        throw EDatabaseArguments(*problem);
    }
    return dates::FormatUsDate(std::get<dates::DayNumber>(date));
}

// search loans FIELD(=|>|<)TEXT [--continue N]: the loan "Search" finds, or the one the N-th
// "Continue" after it finds.
int SearchLoans(ScheduleDatabase& db, const Words& words, std::ostream& out, std::ostream& err) {
    const std::string& argument = words[2];
    // The first of '=', '<' or '>' splits the field from the text: "Amount>5000" gives field
    // "Amount", Greater and "5000".
    const auto at = argument.find_first_of("=<>");
    std::optional<database::LoanSearchBy> by;
    const std::string name = at == argument.npos ? argument : argument.substr(0, at);
    for (const auto& [word, field] : {std::pair{"LoanNo", database::LoanSearchBy::LoanNo},
                                      std::pair{"OrgDate", database::LoanSearchBy::OrigDate},
                                      std::pair{"Amount", database::LoanSearchBy::Amount}}) {
        if (SameName(Squeezed(name), word)) {
            by = field;
        }
    }
    int continues = 0;
    if (words.size() == 5) {
        const std::string& count = words[4];
        // from_chars must consume the whole count and yield a value of 0 or more, so "3x" and "-1"
        // are refused. These checks run before the field is checked.
        const auto [end, error] =
            std::from_chars(count.data(), count.data() + count.size(), continues);
        if (words[3] != "--continue" || error != std::errc() ||
            end != count.data() + count.size() || continues < 0) {
            throw EDatabaseArguments("search loans takes --continue N, N a whole number");
        }
    }
    if (!by || at == argument.npos) {
        throw EDatabaseArguments(
            "search loans takes LoanNo, OrgDate or Amount, then =, > or <, then the text");
    }
    const database::LoanComparison comparison =
        argument[at] == '>'   ? database::LoanComparison::Greater
        : argument[at] == '<' ? database::LoanComparison::Less
                              : database::LoanComparison::Equal;
    database::LoanList list(db);
    bool found = list.Search(*by, comparison, SearchText(*by, argument.substr(at + 1)));
    // Continue stops at the first miss, and a miss at any point ends in the no-loan refusal.
    for (int i = 0; found && i < continues; ++i) {
        found = list.Continue();
    }
    const std::optional<database::LoanSummary> loan = found ? list.Current() : std::nullopt;
    if (!loan) {
        return Refuse(database::texts::kNoLoanFoundText, err);
    }
    PrintLoan(loan->LoanNo, loan->PV, loan->OrgDate, loan->FirstPmtDate, loan->NumPmts, loan->Rate,
              loan->Pmt, out);
    return kExitSolved;
}

int Link(ScheduleDatabase& db, const Words& words, std::ostream&, std::ostream&) {
    // The order on the command line is LOANNO ACCOUNTNO, so words[2] is the account and words[1]
    // the loan. Both existence checks are left to LinkLoan.
    db.LinkLoan(words[2], words[1]);
    return kExitSolved;
}

int Unlink(ScheduleDatabase& db, const Words& words, std::ostream&, std::ostream& err) {
    // Loan numbers are compared trimmed on both sides, so padding in stored links or in the
    // argument does not hide a link.
    const std::string loanNo = database::TrimmedKey(words[1]);
    RequireAccount(db, words[2]);
    const auto links = db.LinksOf(words[2]);
    if (std::none_of(links.begin(), links.end(), [&](const database::LinkedLoan& link) {
            return database::TrimmedKey(link.LoanNo) == loanNo;
        })) {
        return Refuse("Loan " + loanNo + " is not linked to account " +
                          database::TrimmedKey(words[2]) + ".",
                      err);
    }
    // RemoveLink returns false for a link it keeps, which is reported with the only-link text.
    if (!db.RemoveLink(words[2], loanNo)) {
        return Refuse(database::kOnlyLinkText, err);
    }
    return kExitSolved;
}

int DeleteLoan(ScheduleDatabase& db, const Words& words, std::ostream&, std::ostream&) {
    // Checks first, so a missing loan raises not-found rather than deleting nothing.
    RequireLoan(db, words[1]);
    db.DeleteLoan(words[1]);
    return kExitSolved;
}

int DeleteAccount(ScheduleDatabase& db, const Words& words, std::ostream&, std::ostream& err) {
    // NotFound leaves the switch and reaches the not-found raise below.
    switch (db.DeleteAccount(words[1])) {
    case database::AccountDeletion::Deleted:
        return kExitSolved;
    case database::AccountDeletion::HasLoans:
        return Refuse(database::kAccountHasLoansText, err);
    case database::AccountDeletion::NotFound:
        break;
    }
    database::RaiseAccountNotFound(database::TrimmedKey(words[1]));
}

struct DbCommand {
    const char* first;
    const char* second; // the second word of a two-word command; null for one word
    // Counts every word, the command's own included: "search loans LoanNo=5 --continue 2" is five.
    std::size_t fewest; // words, the command's own included
    std::size_t most;
    std::function<int(ScheduleDatabase&, const Words&, std::ostream&, std::ostream&)> run;
};

const std::vector<DbCommand>& Commands() {
    // Built once, on first use. Entries are tried in order, and "search" appears twice, told apart
    // by its second word.
    static const std::vector<DbCommand> commands = {
        {"accounts", nullptr, 1, 1, ListAccounts},
        {"loans", nullptr, 2, 2, ListLoans},
        {"search", "accounts", 3, 3, SearchAccounts},
        {"search", "loans", 3, 5, SearchLoans},
        {"link", nullptr, 3, 3, Link},
        {"unlink", nullptr, 3, 3, Unlink},
        {"delete-loan", nullptr, 2, 2, DeleteLoan},
        {"delete-account", nullptr, 2, 2, DeleteAccount},
    };
    return commands;
}

// db copy --to URI | --from URI: between the data folder and a server's empty database.
int Copy(const Words& words, const database::DatabaseLocation& location, std::ostream& out,
         std::ostream& err) {
    if (words.size() != 3 || (words[1] != "--to" && words[1] != "--from")) {
        throw EDatabaseArguments("copy takes --to URI or --from URI");
    }
    // The folder location is this location with its server cleared. The URI is resolved with the
    // same folder and must name a server, so "copy --to" with a folder path is refused.
    database::DatabaseLocation folder = location;
    folder.server.clear();
    const database::DatabaseLocation server = database::ChooseLocation(words[2], location.folder);
    if (!server.IsServer()) {
        throw EDatabaseArguments("copy takes the PostgreSQL server as a connection string or URI");
    }
    const bool toServer = words[1] == "--to";
    const database::DatabaseLocation& source = toServer ? folder : server;
    const database::DatabaseLocation& target = toServer ? server : folder;
    const auto from = database::OpenScheduleDatabase(source);
    const auto to = database::OpenScheduleDatabase(target);
    // The bar is drawn over itself on a terminal only; a log gets the count alone.
    const bool terminal = &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
    const database::CopyCounts counts =
        database::CopyScheduleDatabase(*from, *to, [&](std::size_t copied, std::size_t total) {
            if (terminal) {
                err << '\r' << CopyProgressText(copied, total) << std::flush;
            }
        });
    // Ends the bar's line so the summary starts on a fresh one.
    if (terminal) {
        err << '\n';
    }
    out << "Copied " << counts.loans << " loans with " << counts.rows << " schedule rows, "
        << counts.accounts << " accounts and " << counts.links << " links from "
        << source.Describe() << " to " << target.Describe() << ".\n";
    return kExitSolved;
}

} // namespace

std::string CopyProgressText(std::size_t copied, std::size_t total) {
    constexpr std::size_t kWidth = 20;
    // A total of zero draws a full bar at 100%. Otherwise 400 of 1000 gives 8 of 20 marks and 40%,
    // printed as "[########            ]  40% 400/1000 loans".
    const std::size_t filled = total == 0 ? kWidth : copied * kWidth / total;
    const std::size_t percent = total == 0 ? 100 : copied * 100 / total;
    char figures[64];
    std::snprintf(figures, sizeof figures, "] %3zu%% %zu/%zu loans", percent, copied, total);
    return "[" + std::string(filled, '#') + std::string(kWidth - filled, ' ') + figures;
}

int RunDatabaseWords(const Words& words, const database::DatabaseLocation& location,
                     std::ostream& out, std::ostream& err) {
    // reindex and pack take no further words and go to the location itself, without an open
    // database: pack packs the tables, and reindex uses CreateTags. A note from the maintenance is
    // printed only when it is non-empty.
    if (words.size() == 1 && (words[0] == "reindex" || words[0] == "pack")) {
        const std::string note = database::MaintainScheduleDatabase(
            location,
            words[0] == "pack" ? database::IndexingMode::Pack : database::IndexingMode::CreateTags,
            {});
        if (!note.empty()) {
            out << note << '\n';
        }
        return kExitSolved;
    }
    if (!words.empty() && words[0] == "copy") {
        return Copy(words, location, out, err);
    }
    for (const DbCommand& command : Commands()) {
        // A command whose words match but whose word count falls outside its bounds does not run.
        // The loop goes on, and if nothing else matches, the usage error is thrown.
        const bool named =
            !words.empty() && words[0] == command.first &&
            (command.second == nullptr || (words.size() > 1 && words[1] == command.second));
        if (named && words.size() >= command.fewest && words.size() <= command.most) {
            // The database is opened only once a command matches, so a misuse never connects.
            const auto db = database::OpenScheduleDatabase(location);
            return command.run(*db, words, out, err);
        }
    }
    throw EDatabaseArguments(std::string(kDatabaseUsage));
}

} // namespace quarvex::cli
