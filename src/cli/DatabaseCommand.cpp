#include "cli/DatabaseCommand.h"

#include "amortization/calculator/TcbAmort.h"
#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/SavedLoans.h"
#include "amortization/database/TAmortDatabase.h"
#include "cli/CalcCommand.h"
#include "cli/CliServices.h"
#include "cli/DatabaseCommands.h"
#include "framework/buffer/ErrorText.h"
#include "framework/settings/ApplicationValues.h"
#include "framework/store/RegIni.h"
#include "framework/store/StorePaths.h"
#include "framework/text/SameName.h"

namespace quarvex::cli {

namespace {

namespace database = amortization::database;

using framework::SameName; // names match in any case, as stored value names do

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
    SaveToDatabase(std::filesystem::path folder, std::string accountNo)
        : folder_(std::move(folder)), accountNo_(database::TrimmedKey(accountNo)) {}

    bool Calculate(framework::CalcBuffer&) override { return false; }

    bool Print(framework::CalcBuffer& buffer, std::ostream& out) override {
        amortization::TcbAmort& amort = AmortBuffer(buffer);
        database::TAmortDatabase db(folder_);
        database::TAccountRec account;
        account.AccountNo = accountNo_; // opened with the loan when there is none
        out << db.SaveNewLoanOpeningAccount(account, database::LoanRecOf(amort.LoanTerms(), {}),
                                            amort.Schedule())
            << '\n';
        return true;
    }

private:
    std::filesystem::path folder_;
    std::string accountNo_;
};

// --load LOANNO: the stored loan and its rows in place of Calc, recalculated.
class LoadFromDatabase : public CalculationExtension {
public:
    LoadFromDatabase(std::filesystem::path folder, std::string loanNo)
        : folder_(std::move(folder)), loanNo_(std::move(loanNo)) {}

    bool Calculate(framework::CalcBuffer& buffer) override {
        amortization::TcbAmort& amort = AmortBuffer(buffer);
        database::LoadedLoan loaded = database::TAmortDatabase(folder_).LoadLoan(loanNo_);
        amort.LoadSavedLoan(database::LoanTermsOf(loaded.loan), std::move(loaded.schedule));
        amort.ApplyRowEdits(); // those given edit the loaded rows
        return true;
    }

    bool Print(framework::CalcBuffer&, std::ostream&) override { return false; }

private:
    std::filesystem::path folder_;
    std::string loanNo_;
};

} // namespace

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

std::optional<int> RunDatabaseCommand(const std::vector<std::string>& arguments, std::ostream& out,
                                      std::ostream& err,
                                      const framework::EnvironmentLookup& environment) {
    if (arguments.empty() || !SameName(arguments.front(), "db")) {
        return std::nullopt;
    }
    try {
        return RunDatabaseWords(std::vector<std::string>(arguments.begin() + 1, arguments.end()),
                                DatabaseFolder(environment), out, err);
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
    std::optional<std::pair<std::string, std::string>> taken;
    for (std::size_t i = 1; i < arguments.size();) {
        const std::string& argument = arguments[i];
        if (argument != "--save" && argument != "--load") {
            ++i;
            continue;
        }
        if (taken) {
            throw EDatabaseArguments(taken->first == argument
                                         ? argument + " is given twice"
                                         : std::string("--save and --load cannot be combined"));
        }
        if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0 ||
            database::TrimmedKey(arguments[i + 1]).empty()) {
            throw EDatabaseArguments(argument == "--save" ? "--save takes an account number"
                                                          : "--load takes a loan number");
        }
        taken.emplace(argument, arguments[i + 1]);
        arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                        arguments.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    }
    if (!taken) {
        return nullptr;
    }
    if (taken->first == "--save") {
        return std::make_unique<SaveToDatabase>(DatabaseFolder(environment), taken->second);
    }
    return std::make_unique<LoadFromDatabase>(DatabaseFolder(environment), taken->second);
}

} // namespace quarvex::cli
