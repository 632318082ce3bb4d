// Save and Load of the amortization window: the loan and its rows in the schedule database.
#include "ui/amortization/TcalcAmort.h"

#include "amortization/database/AmortDbTexts.h"
#include "amortization/database/SavedLoans.h"
#include "amortization/database/TcbAmortDB.h"
#include "finance/EngineTypes.h"
#include "framework/settings/AccountDetails.h"
#include "framework/settings/ApplicationValues.h"
#include "platform/Messages.h"
#include "ui/amortization/database/TfrmAmortDb.h"

#include <QTabBar>

namespace quarvex::ui {

namespace database = amortization::database;

namespace {

// The database chosen in Preferences: a server, or the tables of the program's "Data Path:"
// (the current folder when it is empty).
database::DatabaseLocation DatabaseLocation(const framework::ApplicationValues& values) {
    return database::ChooseLocation(values.ScheduleDatabase(), values.DataPath());
}

} // namespace

framework::TAccountDetails& TcalcAmort::RunAccount() {
    // The run's account details, shared with the "Account Information" dialog; a window of a
    // run that offers none keeps its own.
    if (ui_.application != nullptr) {
        return ui_.application->EnsureAccountDetails();
    }
    if (!ownAccount_) {
        ownAccount_ = std::make_unique<framework::TAccountDetails>();
    }
    return *ownAccount_;
}

bool TcalcAmort::ScheduleIsSaved() const {
    return !Amort().HasResults() || Amort().CopyText() == savedLoanText_;
}

void TcalcAmort::Save() {
    if (!resultsShown_) {
        return;
    }
    // What is saved is the schedule as recalculated after its edits.
    const bool ruleOf78s =
        controller_->Form().Get<framework::Choice>(amortization::TcbAmort::AmortMthd).index ==
        static_cast<int>(engine::AmortMethod::RuleOf78s);
    if (!ruleOf78s) {
        RecalcSchedule();
        if (!resultsShown_) {
            return; // the recalculation failed and said why
        }
    }
    database::TLoanRec loan =
        database::LoanRecOf(Amort().LoanTerms(), loan_ ? loan_->LoanNo : std::string());
    amortization::TAmortSchedule rows;
    rows.Records() = Amort().Schedule().Records();
    const database::AmortDbRequest request{database::AmortDbMode::Save, RunAccount(), loan, rows,
                                           &loanVersion_};
    if (RunAmortDatabase(ui_, DatabaseLocation(Amort().Context().application), request, this)) {
        loan_.reset();
        loanVersion_.reset();
        savedLoanText_ = Amort().CopyText();
    }
}

void TcalcAmort::Load() {
    if (controller_->ShownPanel() != framework::Panel::Calculator) {
        return;
    }
    if (!ScheduleIsSaved()) {
        const MessageResult answer =
            ui_.buffers.messages.Show(std::string(database::texts::kUnsavedLoanQuestion),
                                      MessageIcon::Warning, MessageButtons::YesNo);
        if (answer == MessageResult::Yes) {
            Save();
        }
    }
    database::TLoanRec loan = loan_.value_or(database::TLoanRec{});
    amortization::TAmortSchedule rows;
    std::optional<database::LoanVersion> version;
    const database::AmortDbRequest request{database::AmortDbMode::Get, RunAccount(), loan, rows,
                                           &version};
    if (!RunAmortDatabase(ui_, DatabaseLocation(Amort().Context().application), request, this)) {
        return;
    }
    // Checked whole before the window's loan changes; a loan no calculation can take is
    // refused with the window as it was.
    MutableAmort().LoadSavedLoan(database::LoanTermsOf(loan), std::move(rows));
    loan_ = loan;
    loanVersion_ = version;
    controller_->AdoptCalculation();
    Refresh();
    edits_.Clear(); // the loaded rows are the loan's own
    RebuildTabs(0);
    ShowResults();
    savedLoanText_ = Amort().CopyText();
}

} // namespace quarvex::ui
