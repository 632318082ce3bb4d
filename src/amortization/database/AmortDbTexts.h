#pragma once

#include <array>
#include <string_view>

// The captions, prompts and hints of the "Amort Database" window, as the user reads them.
namespace quarvex::amortization::database::texts {

inline constexpr std::string_view kCaption = "Amort Database";
inline constexpr std::string_view kSaveCaptionSuffix = " - Save";
inline constexpr std::string_view kGetCaptionSuffix = " - Get";
inline constexpr std::string_view kSaveButton = "&Save";
inline constexpr std::string_view kGetButton = "&Get";
inline constexpr std::string_view kSaveHint = "Save current account and loan data.";
inline constexpr std::string_view kGetHint = "Get current account and loan data.";
inline constexpr std::string_view kCancelSaveHint = "Cancel saving data.";
inline constexpr std::string_view kCancelGetHint = "Cancel loading data.";
inline constexpr int kHelpContext = 117;

// The pages (their tabs are hidden) and the buttons that lead between them.
inline constexpr std::string_view kAccountInfoPage = "Account Info";
inline constexpr std::string_view kLoanInfoPage = "Loan Info";
inline constexpr std::string_view kLoanListPage = "Loan List";
inline constexpr std::string_view kLoansButton = "&Loans";
inline constexpr std::string_view kLoansHint = "Browse loans for current account.";
inline constexpr std::string_view kAccountsButton = "&Accounts";
inline constexpr std::string_view kAccountsHint = "Edit account details.";
inline constexpr std::string_view kNewAccountButton = "New Acct";
inline constexpr std::string_view kNewAccountHint = "Create new account record.";
inline constexpr std::string_view kNewLoanButton = "New Loan";
inline constexpr std::string_view kNewLoanHint = "Create a new loan record.";
inline constexpr std::string_view kCancelButton = "Cancel";
inline constexpr std::string_view kHelpHint = "Help [F1]";
inline constexpr std::string_view kLinkAdditionalButton = "Link Additional Loan";
inline constexpr std::string_view kLinkAdditionalHint = "Link Additional loan to selected account";
inline constexpr std::string_view kRemoveLinkButton = "Remove Linked Loan";
inline constexpr std::string_view kRemoveLinkHint = "Remove linked loan from selected account";
inline constexpr std::string_view kLinkLoanButton = "Link Loan";
inline constexpr std::string_view kLinkLoanHint =
    "Link selected loan to the account and return to loans page";
inline constexpr std::string_view kDontLinkButton = "Don't Link";
inline constexpr std::string_view kDontLinkHint = "Don't link and return to loans page";
inline constexpr std::string_view kSearchButton = "Search";
inline constexpr std::string_view kContinueButton = "Continue";
// Beside the loan search when it found nothing.
inline constexpr std::string_view kNoLoanFoundText = "No loan found.";

// Asked before a load over a schedule that was not saved (the amortization window's Load).
inline constexpr std::string_view kUnsavedLoanQuestion =
    "There is an active unsaved loan.\r\rDo you want to save it?\r\r";

// "Account No." group: how a new account gets its number.
inline constexpr std::string_view kAccountNoGroup = "Account No.";
inline constexpr std::string_view kAutoGenerate = "Auto Generate";
inline constexpr std::string_view kUserInput = "User Input";

// The navigator's buttons in their order, and their hints on the two pages it serves
// (the insert button has none).
enum class NavigatorButton {
    First,
    Prior,
    Next,
    Last,
    Insert,
    Delete,
    Edit,
    Post,
    Cancel,
    Refresh
};
inline constexpr std::size_t kNavigatorButtons = 10;
inline constexpr std::array<std::string_view, kNavigatorButtons> kAccountNavigatorHints = {
    "First account",
    "Previous account",
    "Next account",
    "Last account",
    "",
    "Delete Account",
    "Edit account details",
    "Save account details",
    "Cancel changes",
    "Refresh data"};
inline constexpr std::array<std::string_view, kNavigatorButtons> kLoanNavigatorHints = {
    "First Loan",  "Previous Loan",     "Next Loan",         "Last Loan",      "",
    "Delete Loan", "Edit Loan details", "Save Loan details", "Cancel changes", "Refresh data"};

// The prompts of the account page.
inline constexpr std::string_view kFirstNamePrompt = "First Name:";
inline constexpr std::string_view kMiddleInitialPrompt = "MI:";
inline constexpr std::string_view kBusinessPrompt = "&Business:";
inline constexpr std::string_view kAddressPrompt = "Address:";
inline constexpr std::string_view kCityPrompt = "City:";
inline constexpr std::string_view kPhone1Prompt = "Phone1:";
inline constexpr std::string_view kStatePrompt = "State:";
inline constexpr std::string_view kZipPrompt = "Zip:";
inline constexpr std::string_view kCountryPrompt = "Country:";
inline constexpr std::string_view kLastNamePrompt = "Last Name:";
inline constexpr std::string_view kExtPrompt = "Ext:";
inline constexpr std::string_view kPhone2Prompt = "Phone2:";
inline constexpr std::string_view kAccountNoPrompt = "Account No:";
inline constexpr std::string_view kCommentPrompt = "Comment:";
inline constexpr std::string_view kSSNumberPrompt = "Social Security No:";
inline constexpr std::string_view kSearchByPrompt = "Search by:";

// The prompts of the loan page.
inline constexpr std::string_view kLoanNoPrompt = "Loan No:";
inline constexpr std::string_view kCollateralPrompt = "Collateral:";
inline constexpr std::string_view kPropAddressPrompt = "Prop.Address:";
inline constexpr std::string_view kBlockNoPrompt = "Block No:";
inline constexpr std::string_view kLotNoPrompt = "Lot No:";
inline constexpr std::string_view kPropZipPrompt = "&Zip:";
inline constexpr std::string_view kPropCountryPrompt = "&Country";
inline constexpr std::string_view kOtherCollateralPrompt = "Other Collateral:";
inline constexpr std::string_view kLoanAmountPrompt = "Loan Amount:";
inline constexpr std::string_view kPeriodsPrompt = "Periods:";
inline constexpr std::string_view kRatePrompt = "Rate:";
inline constexpr std::string_view kPaymentPrompt = "Payment:";

// The grids' headings.
inline constexpr std::array<std::string_view, 6> kAccountColumns = {
    "Account No", "Last Name", "First Name", "City", "State", "SS Number"};
inline constexpr std::array<std::string_view, 8> kLinkColumns = {
    "Loan No", "Amount", "Orig Date", "1st Date", "Periods", "Rate", "Payment", "Primary"};
inline constexpr std::array<std::string_view, 7> kLoanColumns = {
    "Loan No", "Amount", "Orig Date", "1st Date", "Periods", "Rate", "Payment"};

// The longest search texts.
inline constexpr std::size_t kSearchTextLength = 15;

} // namespace quarvex::amortization::database::texts
