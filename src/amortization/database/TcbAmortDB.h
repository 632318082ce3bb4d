#pragma once

#include "amortization/database/AccountList.h"
#include "amortization/database/AmortDbTexts.h"
#include "amortization/database/LoanList.h"
#include "amortization/database/PagedRows.h"
#include "amortization/database/ScheduleDatabase.h"
#include "platform/Messages.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvex::amortization::database {

enum class AmortDbMode { Save, Get };
enum class AmortDbPage { AccountInfo, LoanInfo, LoanList };
// The state of the record a page edits: shown as stored, changed (Edit) or new (Insert).
enum class RecordState { Browse, Edit, Insert };
enum class Move { First, Prior, Next, Last };

// What the amortization calculator hands the window: the account details it prints for (read
// to preselect the account, written with the account chosen), the loan record and the
// schedule (saved from in save mode, filled by a load in get mode), and where it keeps the
// version of the loan it loaded (given: a save over that loan is refused once another
// program saved it since; written by a get).
struct AmortDbRequest {
    AmortDbMode mode = AmortDbMode::Save;
    framework::TAccountDetails& details;
    TLoanRec& loan;
    TAmortSchedule& schedule;
    std::optional<LoanVersion>* version = nullptr;
};

// What the "Amort Database" window does, without the window: its three pages over the tables
// (the accounts, the loans of the current account, every loan), the records they edit, and
// the operations of its buttons. The window shows what the accessors say and forwards the
// user's actions; questions and refusals go through the messages service. Errors of the
// database (EAmortDB and the table engine's) are raised to the caller, which shows them; what
// was done before them stays done.
//
// A change typed into a page's fields puts its record in the Edit state (a new account is in
// the Insert state from the start). Leaving the page posts it; any other action that moves
// or changes records first asks "Save changes " (Yes posts, No drops the change, Cancel stops
// the action).
//
// In save mode a loan is current only when the user chose it (or it is the loan the
// calculator last loaded or saved): a new calculation is never saved over a loan the window
// merely happened to show first. Commit without a current loan fails with "Loan No MUST be
// given ", as it always has. Nor is a save made over a loan that another program saved after
// it was opened (loaded by the calculator, or shown here): the user is told when that was and
// asked whether to save the loan as a new one instead.
class TcbAmortDB {
public:
    TcbAmortDB(ScheduleDatabase& database, AmortDbRequest request, Messages& messages);

    // The opening: the account of the details (or the first account); in save mode, for
    // details that name someone without an account number, the question "Create and account
    // for ..." whose Yes makes that account; the loan of the request's number; the account
    // page.
    void Open();

    AmortDbMode Mode() const { return request_.mode; }
    // "Amort Database - Save", "&Save", its hint, the cancel button's hint.
    std::string Caption() const;
    std::string_view CommitCaption() const;
    std::string_view CommitHint() const;
    std::string_view CancelHint() const;

    AmortDbPage Page() const { return page_; }
    // Leaves the page (posting a pending change) for another; false when the change could not
    // be posted. Entering the loan list forgets its last search.
    bool GoToPage(AmortDbPage page);
    // What each page offers: "New Acct"/"New Loan" in save mode only; the commit button on
    // the loan page; on the loan list only its own two buttons.
    bool CanCommit() const { return page_ == AmortDbPage::LoanInfo; }
    bool CanCreate() const { return request_.mode == AmortDbMode::Save; }

    // --- "Account Info" ---
    AccountColumn SearchColumn() const { return accounts_.Order(); }
    // Orders the accounts by the column of the search list; the current account stays.
    void SetSearchColumn(AccountColumn column);
    // Every change of the search text: from the top, the first account whose column begins
    // with it (false, not moving, when none does).
    bool SearchAccounts(std::string_view text);
    PagedRows<TAccountRec>& AccountRows() { return accountRows_; }
    std::optional<std::size_t> CurrentAccountRow();
    bool SelectAccountRow(std::size_t row);
    bool MoveAccount(Move move);
    std::optional<TAccountRec> CurrentAccount();
    RecordState AccountState() const { return accountState_; }
    // The values the account fields show: the change under way, or the current account (a
    // blank account when there is none).
    const TAccountRec& AccountShown() const { return accountShown_; }
    // The account fields as typed. The number is taken only for a new account with "User
    // Input" chosen; an account keeps its number for life.
    void EditAccount(const TAccountRec& values);
    // The navigator's insert: a blank new account.
    bool InsertAccount();
    // "New Acct": a new account filled from the account details.
    bool NewAccount();
    // Writes the change under way: a new account is numbered from its names unless a number
    // was typed under "User Input" (EAmortDB 300 without a base, 308 for a number in use).
    void PostAccount();
    void CancelAccount();
    // "Account No." group: "User Input" (true) lets a new account's number be typed.
    bool UserInputAccountNo() const { return userInputAccountNo_; }
    void SetUserInputAccountNo(bool userInput) { userInputAccountNo_ = userInput; }
    // The navigator's delete on the account page: refused while the account has loans,
    // otherwise asked "Delete this Account " and on Yes deleted, the next account current.
    // An account not yet posted is dropped.
    bool DeleteAccount();

    // --- "Loan Info" ---
    // The loans linked to the current account, each with its loan's six values.
    const std::vector<LinkedLoan>& Links() const { return links_; }
    std::optional<std::size_t> CurrentLinkRow() const { return currentLink_; }
    bool SelectLink(std::size_t row);
    bool MoveLink(Move move);
    // The number of the loan the page is on; empty when none is current.
    std::string CurrentLoanNo() const;
    RecordState LoanState() const { return loanState_; }
    const TLoanProperties& LoanPropertiesShown() const { return loanShown_; }
    void EditLoanProperties(const TLoanProperties& values);
    void PostLoan();
    void CancelLoan();
    // "New Loan": a new loan number, a loan with the request's amount, payments and points,
    // linked to the current account and made current.
    bool NewLoan();
    // "Remove Linked Loan": the link goes when the loan has others; its only link stays
    // ("This is the only link for this loan\rCan't remove this link").
    bool RemoveLinkedLoan();
    // The navigator's delete on the loan page: "Delete this loan?" (with the warning about
    // its other links); Yes deletes the loan, every link of it and all its rows.
    bool DeleteLoan();

    // --- "Loan List" ---
    PagedRows<LoanSummary>& LoanRows() { return loanRows_; }
    std::optional<std::size_t> CurrentLoanListRow();
    bool SelectLoanListRow(std::size_t row);
    bool MoveLoanList(Move move);
    // "Search" from the top and "Continue" after the current loan: true when a loan was
    // found (and is current). A date or amount that does not parse shows "Error".
    bool SearchLoans(LoanSearchBy by, LoanComparison comparison, std::string_view text);
    bool ContinueSearch();
    bool CanContinue() const { return loans_.CanContinue(); }
    // Any change of the search fields.
    void SearchFieldsChanged() { loans_.ForgetSearch(); }
    // "Link Loan": the loan under the cursor linked to the current account, which then shows
    // on the loan page as the current loan. "Don't Link" returns without linking.
    bool LinkSelectedLoan();
    void DontLink();

    // The navigator's "Refresh data": everything shown read again from the tables (another
    // program may have changed them).
    void RefreshData();

    // The commit button ("&Save"/"&Get"): posts the account, copies it into the account
    // details, then saves the request's loan and schedule over the current loan, or loads the
    // current loan into them. True when done (the window closes). In get mode without a
    // current loan "No Loan selected" is shown and false returned; in save mode it is
    // EAmortDB 301. A save refused as stale is made under a new loan number when the user
    // answers Yes; No returns false, nothing saved.
    bool Commit();

    // A change under way on the page: "Save changes " asked (Yes posts, No drops it); false
    // when the user chose Cancel. True at once when nothing is being changed.
    bool SettlePending();

private:
    // The current account shown as stored, with its links (LoadLinks).
    void ShowCurrentAccount(const std::string& loanNo);
    // The links of the current account read again; `loanNo` is made current when linked,
    // else the first link in get mode and none in save mode.
    void LoadLinks(const std::string& loanNo);
    void ShowCurrentLoan();
    std::string CurrentAccountNo();
    // Whether the user answered Yes.
    bool Ask(const std::string& question, MessageButtons buttons);
    // The save of the request's loan over the current loan (Commit in save mode).
    bool SaveOverCurrentLoan(const std::string& accountNo, const std::string& loanNo);
    // The version a save over the loan must find: the one the calculator loaded, else the
    // one shown here.
    std::optional<LoanVersion> OpenedVersion(const std::string& loanNo) const;

    ScheduleDatabase& database_;
    AmortDbRequest request_;
    Messages& messages_;
    AmortDbPage page_ = AmortDbPage::AccountInfo;

    AccountList accounts_;
    PagedRows<TAccountRec> accountRows_;
    RecordState accountState_ = RecordState::Browse;
    TAccountRec accountShown_;
    bool userInputAccountNo_ = false;

    std::vector<LinkedLoan> links_;
    std::optional<std::size_t> currentLink_;
    RecordState loanState_ = RecordState::Browse;
    TLoanProperties loanShown_;
    std::optional<LoanVersion> loanVersionShown_;

    LoanList loans_;
    PagedRows<LoanSummary> loanRows_;
};

} // namespace quarvex::amortization::database
