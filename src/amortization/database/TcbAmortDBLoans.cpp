#include "amortization/database/DatabaseTexts.h"
#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/TcbAmortDB.h"

// The loan page and the loan list of the database window.
namespace quarvex::amortization::database {

void TcbAmortDB::LoadLinks(const std::string& loanNo) {
    const std::string account = CurrentAccountNo();
    links_ = account.empty() ? std::vector<LinkedLoan>{} : database_.LinksOf(account);
    currentLink_.reset();
    const std::string wanted = TrimmedKey(loanNo);
    for (std::size_t row = 0; row < links_.size() && !wanted.empty(); ++row) {
        if (TrimmedKey(links_[row].LoanNo) == wanted) {
            currentLink_ = row;
            break;
        }
    }
    // Loading takes nothing by surprise; saving must not overwrite a loan nobody chose.
    if (!currentLink_ && request_.mode == AmortDbMode::Get && !links_.empty()) {
        currentLink_ = 0;
    }
    ShowCurrentLoan();
}

void TcbAmortDB::ShowCurrentLoan() {
    loanState_ = RecordState::Browse;
    const std::string loanNo = CurrentLoanNo();
    loanShown_ = loanNo.empty() ? TLoanProperties{}
                                : database_.LoanProperties(loanNo).value_or(TLoanProperties{});
    loanVersionShown_ = loanNo.empty() ? std::nullopt : database_.VersionOf(loanNo);
}

std::string TcbAmortDB::CurrentLoanNo() const {
    return currentLink_ ? TrimmedKey(links_[*currentLink_].LoanNo) : std::string();
}

bool TcbAmortDB::SelectLink(std::size_t row) {
    if (row >= links_.size()) {
        return false;
    }
    if (currentLink_ == row) {
        return true;
    }
    if (!SettlePending()) {
        return false;
    }
    currentLink_ = row;
    ShowCurrentLoan();
    return true;
}

bool TcbAmortDB::MoveLink(Move move) {
    if (links_.empty()) {
        return false;
    }
    const std::size_t last = links_.size() - 1;
    const std::size_t at = currentLink_.value_or(0);
    switch (move) {
    case Move::First:
        return SelectLink(0);
    case Move::Prior:
        return SelectLink(currentLink_ && at > 0 ? at - 1 : 0);
    case Move::Next:
        return SelectLink(currentLink_ ? std::min(at + 1, last) : 0);
    case Move::Last:
        return SelectLink(last);
    }
    return false;
}

void TcbAmortDB::EditLoanProperties(const TLoanProperties& values) {
    if (!currentLink_) {
        return; // no loan to describe
    }
    loanState_ = RecordState::Edit;
    loanShown_ = values;
}

void TcbAmortDB::PostLoan() {
    if (loanState_ == RecordState::Browse) {
        return;
    }
    database_.UpdateLoanProperties(CurrentLoanNo(), loanShown_);
    ShowCurrentLoan();
}

void TcbAmortDB::CancelLoan() {
    ShowCurrentLoan();
}

bool TcbAmortDB::NewLoan() {
    if (!CanCreate() || !SettlePending()) {
        return false;
    }
    const std::string account = CurrentAccountNo();
    if (account.empty()) {
        RaiseAmortDBError(kAccountNoRequired);
    }
    const std::string number = database_.CreateLoan(account, request_.loan);
    loanRows_.Refresh();
    LoadLinks(number);
    return true;
}

bool TcbAmortDB::RemoveLinkedLoan() {
    if (!currentLink_ || !SettlePending()) {
        return false;
    }
    if (!database_.RemoveLink(CurrentAccountNo(), CurrentLoanNo())) {
        messages_.Show(std::string(kOnlyLinkText), MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    LoadLinks(request_.loan.LoanNo);
    return true;
}

bool TcbAmortDB::DeleteLoan() {
    if (!currentLink_ || !SettlePending()) {
        return false;
    }
    const std::string loanNo = CurrentLoanNo();
    const int others = database_.CountOtherLinks(CurrentAccountNo(), loanNo);
    if (!Ask(DeleteLoanQuestion(others), MessageButtons::YesNo)) {
        return false;
    }
    database_.DeleteLoan(loanNo);
    loanRows_.Refresh();
    LoadLinks(request_.loan.LoanNo);
    return true;
}

std::optional<std::size_t> TcbAmortDB::CurrentLoanListRow() {
    return loanRows_.RowOf(loans_.CurrentKey());
}

bool TcbAmortDB::SelectLoanListRow(std::size_t row) {
    const std::optional<Listed<LoanSummary>> listed = loanRows_.ListedAt(row);
    if (!listed) {
        return false;
    }
    loans_.Place(*listed);
    return true;
}

bool TcbAmortDB::MoveLoanList(Move move) {
    switch (move) {
    case Move::First:
        return loans_.First();
    case Move::Prior:
        return loans_.Prior() || loans_.First();
    case Move::Next:
        return loans_.Next() || loans_.Last();
    case Move::Last:
        return loans_.Last();
    }
    return false;
}

bool TcbAmortDB::SearchLoans(LoanSearchBy by, LoanComparison comparison, std::string_view text) {
    try {
        return loans_.Search(by, comparison, text);
    } catch (const ELoanSearch& error) {
        messages_.Show(error.Message(), MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
}

bool TcbAmortDB::ContinueSearch() {
    return loans_.Continue();
}

bool TcbAmortDB::LinkSelectedLoan() {
    const std::optional<LoanSummary> loan = loans_.Current();
    if (!loan) {
        messages_.Show(std::string(kNoLoanSelectedText), MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
    const std::string account = CurrentAccountNo();
    if (account.empty()) {
        RaiseAmortDBError(kAccountNoRequired);
    }
    database_.LinkLoan(account, loan->LoanNo);
    page_ = AmortDbPage::LoanInfo;
    LoadLinks(loan->LoanNo);
    return true;
}

void TcbAmortDB::DontLink() {
    page_ = AmortDbPage::LoanInfo;
}

} // namespace quarvex::amortization::database
