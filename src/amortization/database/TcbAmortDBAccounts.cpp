#include "amortization/database/DatabaseTexts.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/TcbAmortDB.h"

// The account page of the database window.
namespace quarvex::amortization::database {

std::optional<TAccountRec> TcbAmortDB::CurrentAccount() {
    return accounts_.Current();
}

std::string TcbAmortDB::CurrentAccountNo() {
    const std::optional<TAccountRec> account = CurrentAccount();
    return account ? TrimmedKey(account->AccountNo) : std::string();
}

void TcbAmortDB::ShowCurrentAccount(const std::string& loanNo) {
    accountState_ = RecordState::Browse;
    accountShown_ = CurrentAccount().value_or(TAccountRec{});
    LoadLinks(loanNo);
}

std::optional<std::size_t> TcbAmortDB::CurrentAccountRow() {
    return accountRows_.RowOf(accounts_.CurrentKey());
}

void TcbAmortDB::SetSearchColumn(AccountColumn column) {
    accounts_.SetOrder(column);
    accountRows_.SetListing(database_.Accounts(column));
}

bool TcbAmortDB::SearchAccounts(std::string_view text) {
    if (!SettlePending()) {
        return false;
    }
    const std::optional<ListKey> was = accounts_.CurrentKey();
    const bool found = accounts_.Search(text);
    if (accounts_.CurrentKey() != was) {
        ShowCurrentAccount(request_.loan.LoanNo);
    }
    return found;
}

bool TcbAmortDB::SelectAccountRow(std::size_t row) {
    const std::optional<Listed<TAccountRec>> listed = accountRows_.ListedAt(row);
    if (!listed) {
        return false;
    }
    if (listed->at == accounts_.CurrentKey() && accountState_ != RecordState::Insert) {
        return true;
    }
    if (!SettlePending()) {
        return false;
    }
    accounts_.Place(*listed);
    ShowCurrentAccount(request_.loan.LoanNo);
    return true;
}

bool TcbAmortDB::MoveAccount(Move move) {
    if (!SettlePending()) {
        return false;
    }
    const std::optional<ListKey> was = accounts_.CurrentKey();
    switch (move) {
    case Move::First:
        accounts_.First();
        break;
    case Move::Prior:
        // The navigator stays on the first account rather than go before it.
        if (!accounts_.Prior()) {
            accounts_.First();
        }
        break;
    case Move::Next:
        if (!accounts_.Next()) {
            accounts_.Last();
        }
        break;
    case Move::Last:
        accounts_.Last();
        break;
    }
    if (accounts_.CurrentKey() != was) {
        ShowCurrentAccount(request_.loan.LoanNo);
    }
    return true;
}

void TcbAmortDB::EditAccount(const TAccountRec& values) {
    if (accountState_ == RecordState::Browse) {
        // Typing on an empty page begins a new account.
        accountState_ = CurrentAccount() ? RecordState::Edit : RecordState::Insert;
    }
    TAccountRec changed = values;
    if (accountState_ == RecordState::Edit || !userInputAccountNo_) {
        changed.AccountNo = accountShown_.AccountNo;
    }
    changed.RecordDate = accountShown_.RecordDate;
    changed.RecordTime = accountShown_.RecordTime;
    accountShown_ = std::move(changed);
}

bool TcbAmortDB::InsertAccount() {
    if (!SettlePending()) {
        return false;
    }
    accountState_ = RecordState::Insert;
    accountShown_ = TAccountRec{};
    return true;
}

bool TcbAmortDB::NewAccount() {
    if (!CanCreate() || !SettlePending()) {
        return false;
    }
    accountState_ = RecordState::Insert;
    accountShown_ = AccountFromDetails(request_.details);
    return true;
}

void TcbAmortDB::PostAccount() {
    if (accountState_ == RecordState::Edit) {
        database_.UpdateAccount(accountShown_);
        accountRows_.Refresh();
        accountState_ = RecordState::Browse;
        accountShown_ = CurrentAccount().value_or(TAccountRec{});
    } else if (accountState_ == RecordState::Insert) {
        TAccountRec account = accountShown_;
        if (!userInputAccountNo_) {
            account.AccountNo.clear(); // numbered from the names
        }
        const std::string number = database_.AddAccount(account);
        accountRows_.Refresh();
        accounts_.GoTo(number);
        ShowCurrentAccount(request_.loan.LoanNo);
    }
}

void TcbAmortDB::CancelAccount() {
    accountState_ = RecordState::Browse;
    accountShown_ = CurrentAccount().value_or(TAccountRec{});
}

bool TcbAmortDB::DeleteAccount() {
    if (accountState_ == RecordState::Insert) {
        CancelAccount(); // a new account not yet posted is simply dropped
        return true;
    }
    if (!SettlePending()) {
        return false;
    }
    const std::string number = CurrentAccountNo();
    if (number.empty()) {
        return false;
    }
    const auto refuse = [this] {
        messages_.Show(std::string(kAccountHasLoansText), MessageIcon::Warning, MessageButtons::Ok);
        return false;
    };
    if (!database_.LinksOf(number).empty()) {
        return refuse();
    }
    if (!Ask(std::string(kDeleteAccountQuestion), MessageButtons::YesNo)) {
        return false;
    }
    if (database_.DeleteAccount(number) == AccountDeletion::HasLoans) {
        return refuse(); // another program linked a loan meanwhile
    }
    accountRows_.Refresh();
    // The cursor stands on the account that followed the deleted one, or after the last.
    if (!CurrentAccount()) {
        accounts_.Last();
    }
    ShowCurrentAccount(request_.loan.LoanNo);
    return true;
}

} // namespace quarvex::amortization::database
