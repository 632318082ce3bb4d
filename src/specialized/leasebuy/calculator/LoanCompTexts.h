#pragma once

// The texts of the loan-comparison advisor's page, which its file keeps with the inputs.
namespace quarvex::engines::loancomp_texts {

inline constexpr const char* kHeading1 = "Loan 1";
inline constexpr const char* kHeading2 = "Loan 2";
inline constexpr const char* kAmountPrompt = "&Amount of loan? ($):";
inline constexpr const char* kTermPrompt = "&Term, Number of Periods? (#):";
inline constexpr const char* kRatePrompt = "Annual &Interest rate? (%):";
inline constexpr const char* kPointsPrompt = "Point&s? (#):";
inline constexpr const char* kPointsHowPrompt = "Points Paid Ho&w?:";
inline constexpr const char* kSoldAfterPrompt = "P&roperty sold after how many years? (#)?";
inline constexpr const char* kPaymentPeriodPrompt = "Payme&nt Period?:";
// The payment period's prompt as the file keeps it, its accelerator after the third letter.
inline constexpr const char* kStoredPaymentPeriodPrompt = "Pay&ment Period?:";
inline constexpr const char* kCompoundingPrompt = "Compounding Perio&d?:";
inline constexpr const char* kIntroduction1 =
    "This Advisor compares one loan with another. It considers the effect of points...";
inline constexpr const char* kIntroduction2 =
    "as well as different terms, rates, payment frequencies and compounding periods.";
inline constexpr const char* kIntroduction3 =
    "You may press [F1] at any time for help with any input.";
inline constexpr const char* kPageNumber = "1/1";
inline constexpr const char* kPageHeading = " Which loan is most advantageous? ";
inline constexpr const char* kResultsHeading = " Our Conclusion ";

} // namespace quarvex::engines::loancomp_texts
