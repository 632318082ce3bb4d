/*
 * Works out where the schedule database is, takes the database options out of the command line,
 * and runs either a "db" command or an amortization run that saves or loads a loan.
 * TakeDatabaseOption removes --database and returns an environment lookup that answers
 * QUARVEX_DATABASE with its value. DatabaseLocationOf turns such a lookup, the settings file and
 * DatabaseFolder into a location. RunDatabaseCommand passes the remaining words to
 * RunDatabaseWords, while TakeDatabaseArguments wraps --save or --load in a CalculationExtension.
 * SaveToDatabase acts in Print, after the calculation, and LoadFromDatabase acts in Calculate, in
 * place of it.
 */
#include "cli/DatabaseCommand.h"

#include "amortization/calculator/TcbAmort.h"
#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/SavedLoans.h"
#include "cli/CalcCommand.h"
#include "cli/CliServices.h"
#include "cli/DatabaseCommands.h"
#include "framework/buffer/ErrorText.h"
#include "framework/settings/ApplicationValues.h"
#include "framework/store/ERegIni.h"
#include "framework/store/RegIni.h"
#include "framework/store/StorePaths.h"
#include "framework/text/SameName.h"

namespace quarvex::cli {

namespace {

namespace database = amortization::database;

using framework::SameName; // names match in any case, as stored value names do

// A buffer of any other calculator throws EDatabaseArguments, so a misplaced --save or --load is
// reported as an argument error and never reaches a null pointer.
amortization::TcbAmort& AmortBuffer(framework::CalcBuffer& buffer) {
    auto* amort = dynamic_cast<amortization::TcbAmort*>(&buffer);
    if (amort == nullptr) {
        throw EDatabaseArguments("--save and --load work with the amortization calculator only");
    }
    return *amort;
}

// --save ACCOUNTNO: after Calc, the loan and its rows under a new number.
class SaveToDatabase : public CalculationExtension {
public:
    // The account number is trimmed once here, so the account record below is filled with the
    // trimmed key.
    SaveToDatabase(database::DatabaseLocation location, std::string accountNo)
        : location_(std::move(location)), accountNo_(database::TrimmedKey(accountNo)) {}

    // Returns false and does nothing, leaving Calc to the calculator; the loan can be saved only
    // once its schedule exists, which is why saving waits for Print.
    bool Calculate(framework::CalcBuffer&) override { return false; }

    // Opens the database on each call, then saves the loan terms (as a loan record, with an empty
    // second argument to LoanRecOf) and the calculated rows, and prints what the save returns on
    // its own line. Returns true.
    bool Print(framework::CalcBuffer& buffer, std::ostream& out) override {
        amortization::TcbAmort& amort = AmortBuffer(buffer);
        const auto db = database::OpenScheduleDatabase(location_);
        database::TAccountRec account;
        account.AccountNo = accountNo_; // opened with the loan when there is none
        out << db->SaveNewLoanOpeningAccount(account, database::LoanRecOf(amort.LoanTerms(), {}),
                                             amort.Schedule())
            << '\n';
        return true;
    }

private:
    database::DatabaseLocation location_;
    std::string accountNo_;
};

// --load LOANNO: the stored loan and its rows in place of Calc, recalculated.
class LoadFromDatabase : public CalculationExtension {
public:
    LoadFromDatabase(database::DatabaseLocation location, std::string loanNo)
        : location_(std::move(location)), loanNo_(std::move(loanNo)) {}

    // The stored record is turned back into loan terms and its rows are moved into the buffer. Row
    // edits are applied only after the load, so they act on the loaded rows rather than on rows
    // that the load then replaces.
    bool Calculate(framework::CalcBuffer& buffer) override {
        amortization::TcbAmort& amort = AmortBuffer(buffer);
        database::LoadedLoan loaded = database::OpenScheduleDatabase(location_)->LoadLoan(loanNo_);
        amort.LoadSavedLoan(database::LoanTermsOf(loaded.loan), std::move(loaded.schedule));
        amort.ApplyRowEdits(); // those given edit the loaded rows
        return true;
    }

    // Returning false leaves printing to the calculator, so the loaded loan prints like any
    // calculation.
    bool Print(framework::CalcBuffer&, std::ostream&) override { return false; }

private:
    database::DatabaseLocation location_;
    std::string loanNo_;
};

} // namespace

// A non-empty QUARVEX_DATA_DIR wins; otherwise the settings file is opened read-only and
// ApplicationValues works out DataPath from it, from the environment and from the current folder.
std::filesystem::path DatabaseFolder(const framework::EnvironmentLookup& environment) {
    if (const auto folder = environment("QUARVEX_DATA_DIR"); folder && !folder->empty()) {
        return *folder;
    }
    framework::RegIniOptions options;
    options.readOnly = true;
    framework::RegIni store(framework::SettingsFilePath(environment), options);
    framework::ApplicationValues values;
    values.LoadAtStartup(store, environment, std::filesystem::current_path());
    return values.DataPath();
}

namespace {

// The settings file; nullopt without a home folder, where no settings file can be and so no
// server can have been chosen (the data folder of QUARVEX_DATA_DIR is the database then).
std::optional<std::filesystem::path>
KnownSettingsFile(const framework::EnvironmentLookup& environment) {
    try {
        return framework::SettingsFilePath(environment);
    } catch (const framework::ERegIni&) {
        return std::nullopt;
    }
}

} // namespace

// Server order: a non-empty QUARVEX_DATABASE, else the settings file's Schedule Database when a
// settings path can be found, else an empty text. ChooseLocation gets that text together with the
// data folder, and DatabaseFolder is read even when a server is chosen.
database::DatabaseLocation DatabaseLocationOf(const framework::EnvironmentLookup& environment) {
    std::string server;
    if (const auto chosen = environment("QUARVEX_DATABASE"); chosen && !chosen->empty()) {
        server = *chosen;
    } else if (const auto settings = KnownSettingsFile(environment)) {
        framework::RegIniOptions options;
        options.readOnly = true;
        framework::RegIni store(*settings, options);
        framework::ApplicationValues values;
        values.LoadAtStartup(store, environment, std::filesystem::current_path());
        server = values.ScheduleDatabase();
    }
    return database::ChooseLocation(server, DatabaseFolder(environment));
}

// Arguments are erased in place and i is not advanced after an erase, because the next argument
// slides into position i. Example: {"amort","--database","host=x","--save","7"} becomes
// {"amort","--save","7"}. A spaced value that starts with "--" is refused, but "--database=" is
// taken with an empty value. DatabaseLocationOf then treats that empty value as unset.
framework::EnvironmentLookup TakeDatabaseOption(std::vector<std::string>& arguments,
                                                const framework::EnvironmentLookup& environment) {
    std::optional<std::string> given;
    for (std::size_t i = 0; i < arguments.size();) {
        const std::string& argument = arguments[i];
        std::size_t taken = 0;
        std::string value;
        if (argument == "--database") {
            if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0) {
                throw EDatabaseArguments("--database takes a PostgreSQL connection string or URI");
            }
            value = arguments[i + 1];
            taken = 2;
        } else if (argument.rfind("--database=", 0) == 0) {
            value = argument.substr(std::string_view("--database=").size());
            taken = 1;
        }
        if (taken == 0) {
            ++i;
            continue;
        }
        if (given) {
            throw EDatabaseArguments("--database is given twice");
        }
        given = value;
        arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                        arguments.begin() + static_cast<std::ptrdiff_t>(i + taken));
    }
    if (!given) {
        return environment;
    }
    // The lookup captures `environment` by copy, so the returned function stays usable after the
    // caller's lookup is gone.
    return [environment, server = *given](const std::string& name) -> std::optional<std::string> {
        if (name == "QUARVEX_DATABASE") {
            return server;
        }
        return environment(name);
    };
}

std::optional<int> RunDatabaseCommand(const std::vector<std::string>& arguments, std::ostream& out,
                                      std::ostream& err,
                                      const framework::EnvironmentLookup& environment) {
    // "db" matches in any case; every other first word returns nullopt, so the caller can try
    // other commands.
    if (arguments.empty() || !SameName(arguments.front(), "db")) {
        return std::nullopt;
    }
    try {
        std::vector<std::string> words(arguments.begin() + 1, arguments.end());
        const framework::EnvironmentLookup chosen = TakeDatabaseOption(words, environment);
        return RunDatabaseWords(words, DatabaseLocationOf(chosen), out, err);
    } catch (const EDatabaseArguments& bad) {
        err << "quarvex-calc: " << bad.Message() << '\n';
        return kExitBadArguments;
    } catch (const std::exception& error) {
        err << AsLines(framework::ErrorText(error)) << '\n';
        return kExitCalculationError;
    }
}

std::unique_ptr<CalculationExtension>
TakeDatabaseArguments(std::vector<std::string>& arguments,
                      const framework::EnvironmentLookup& environment) {
    // The amortization calculator keeps its loans in the database; every other calculator's
    // --save and --load name its data files.
    if (arguments.empty() || !SameName(arguments.front(), "amort")) {
        return nullptr;
    }
    // TakeDatabaseOption only removes arguments, so a change in the count tells whether --database
    // was present.
    const std::size_t given = arguments.size();
    const framework::EnvironmentLookup chosen = TakeDatabaseOption(arguments, environment);
    const bool databaseGiven = arguments.size() != given;
    std::optional<std::pair<std::string, std::string>> taken;
    // Starts at 1 so that the calculator's name "amort" is never read as an option.
    for (std::size_t i = 1; i < arguments.size();) {
        const std::string& argument = arguments[i];
        if (argument != "--save" && argument != "--load") {
            ++i;
            continue;
        }
        // A second --save or --load is refused: the same option repeated gets "is given twice",
        // and the two mixed get "cannot be combined".
        if (taken) {
            throw EDatabaseArguments(taken->first == argument
                                         ? argument + " is given twice"
                                         : std::string("--save and --load cannot be combined"));
        }
        // A value that is missing, starts with "--", or is blank after trimming is refused with
        // the option's own message.
        if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0 ||
            database::TrimmedKey(arguments[i + 1]).empty()) {
            throw EDatabaseArguments(argument == "--save" ? "--save takes an account number"
                                                          : "--load takes a loan number");
        }
        taken.emplace(argument, arguments[i + 1]);
        arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                        arguments.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    }
    // --database alone on an amortization run is refused, as there is nothing for it to apply to.
    if (!taken) {
        if (databaseGiven) {
            throw EDatabaseArguments("--database goes with --save ACCOUNTNO or --load LOANNO");
        }
        return nullptr;
    }
    // The location is resolved only after all arguments are checked, so a misuse never reads the
    // settings file.
    if (taken->first == "--save") {
        return std::make_unique<SaveToDatabase>(DatabaseLocationOf(chosen), taken->second);
    }
    return std::make_unique<LoadFromDatabase>(DatabaseLocationOf(chosen), taken->second);
}

} // namespace quarvex::cli
