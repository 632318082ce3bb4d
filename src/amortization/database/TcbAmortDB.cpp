#include "amortization/database/TcbAmortDB.h"

#include "amortization/database/DatabaseTexts.h"
#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"

// The opening, the pages, the questions about pending changes and the commit. (Accounts:
// TcbAmortDBAccounts.cpp; loans: TcbAmortDBLoans.cpp.)
namespace quarvex::amortization::database {

TcbAmortDB::TcbAmortDB(ScheduleDatabase& database, AmortDbRequest request, Messages& messages)
    : database_(database), request_(request), messages_(messages), accounts_(database),
      accountRows_(database.Accounts(accounts_.Order())), loans_(database),
      loanRows_(database.Loans()) {}

void TcbAmortDB::Open() {
    page_ = AmortDbPage::AccountInfo;
    const framework::TAccountDetails& details = request_.details;
    const bool numbered = !TrimmedKey(details.accountNo).empty();
    if (!numbered || !accounts_.GoTo(details.accountNo)) {
        accounts_.First();
    }
    ShowCurrentAccount(request_.loan.LoanNo);
    const bool named =
        !TrimmedKey(details.firstName).empty() || !TrimmedKey(details.lastName).empty();
    if (numbered || !named || request_.mode != AmortDbMode::Save) {
        return;
    }
    if (Ask(CreateAccountQuestion(details.firstName, details.lastName), MessageButtons::YesNo)) {
        const std::string number = database_.CreateAccount(details);
        accountRows_.Refresh();
        accounts_.GoTo(number);
        ShowCurrentAccount(request_.loan.LoanNo);
    }
}

std::string TcbAmortDB::Caption() const {
    return std::string(texts::kCaption) + std::string(request_.mode == AmortDbMode::Save
                                                          ? texts::kSaveCaptionSuffix
                                                          : texts::kGetCaptionSuffix);
}

std::string_view TcbAmortDB::CommitCaption() const {
    return request_.mode == AmortDbMode::Save ? texts::kSaveButton : texts::kGetButton;
}

std::string_view TcbAmortDB::CommitHint() const {
    return request_.mode == AmortDbMode::Save ? texts::kSaveHint : texts::kGetHint;
}

std::string_view TcbAmortDB::CancelHint() const {
    return request_.mode == AmortDbMode::Save ? texts::kCancelSaveHint : texts::kCancelGetHint;
}

bool TcbAmortDB::GoToPage(AmortDbPage page) {
    if (page == page_) {
        return true;
    }
    // Leaving a page posts what was changed on it.
    PostAccount();
    PostLoan();
    if (page == AmortDbPage::LoanList) {
        loans_.ForgetSearch();
        loanRows_.Refresh();
    }
    page_ = page;
    return true;
}

bool TcbAmortDB::Ask(const std::string& question, MessageButtons buttons) {
    return messages_.Show(question, MessageIcon::Confirmation, buttons) == MessageResult::Yes;
}

bool TcbAmortDB::SettlePending() {
    const bool account = accountState_ != RecordState::Browse;
    const bool loan = loanState_ != RecordState::Browse;
    if (!account && !loan) {
        return true;
    }
    const MessageResult answer = messages_.Show(
        std::string(kSaveChangesQuestion), MessageIcon::Confirmation, MessageButtons::YesNoCancel);
    if (answer == MessageResult::Yes) {
        PostAccount();
        PostLoan();
        return true;
    }
    if (answer == MessageResult::No) {
        CancelAccount();
        CancelLoan();
        return true;
    }
    return false;
}

void TcbAmortDB::RefreshData() {
    if (!SettlePending()) {
        return;
    }
    accountRows_.Refresh();
    loanRows_.Refresh();
    ShowCurrentAccount(CurrentLoanNo());
}

bool TcbAmortDB::Commit() {
    PostAccount();
    PostLoan();
    const std::optional<TAccountRec> account = CurrentAccount();
    const std::string loanNo = account ? CurrentLoanNo() : std::string();
    if (request_.mode == AmortDbMode::Save) {
        if (!account || TrimmedKey(account->AccountNo).empty()) {
            RaiseAmortDBError(kAccountNoRequired);
        }
        if (loanNo.empty()) {
            RaiseAmortDBError(kLoanNoRequired);
        }
        if (!SaveOverCurrentLoan(account->AccountNo, loanNo)) {
            return false;
        }
    } else {
        if (loanNo.empty()) {
            messages_.Show(std::string(kNoLoanSelectedText), MessageIcon::Error,
                           MessageButtons::Ok);
            return false;
        }
        // Read whole before anything of the calculator's changes.
        LoadedLoan loaded = database_.LoadLoan(loanNo);
        request_.loan = std::move(loaded.loan);
        request_.schedule.Records() = std::move(loaded.schedule.Records());
        if (request_.version != nullptr) {
            *request_.version = std::move(loaded.version);
        }
    }
    CopyAccountToDetails(*account, request_.details);
    return true;
}

std::optional<LoanVersion> TcbAmortDB::OpenedVersion(const std::string& loanNo) const {
    if (request_.version != nullptr && *request_.version &&
        TrimmedKey(request_.loan.LoanNo) == loanNo) {
        return *request_.version;
    }
    return loanVersionShown_;
}

bool TcbAmortDB::SaveOverCurrentLoan(const std::string& accountNo, const std::string& loanNo) {
    TLoanRec loan = request_.loan;
    loan.LoanNo = loanNo;
    std::optional<LoanVersion> saved;
    try {
        saved = database_.SaveLoan(accountNo, loan, request_.schedule, OpenedVersion(loanNo));
    } catch (const EStaleLoan& stale) {
        if (!Ask(stale.Message() + "\r\r" + std::string(kSaveAsNewLoanQuestion),
                 MessageButtons::YesNo)) {
            return false;
        }
        loan.LoanNo = database_.SaveNewLoan(accountNo, request_.loan, request_.schedule);
        saved = database_.VersionOf(loan.LoanNo);
    }
    request_.loan.LoanNo = loan.LoanNo;
    if (request_.version != nullptr) {
        *request_.version = saved;
    }
    return true;
}

} // namespace quarvex::amortization::database
