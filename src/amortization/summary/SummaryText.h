#pragma once

#include "amortization/summary/ScheduleSummary.h"
#include "framework/masks/NumberConventions.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The summary's prompts and its copied text.
namespace quarvex::amortization::summary {

inline constexpr std::string_view kSummaryCaption = "Amortization Schedule Summary";

// The prompts of the window, in transfer order.
inline constexpr std::string_view kThroughPrompt = "Summarize This Loan Through ";
inline constexpr std::string_view kPeriodPrompt = "&Period ('0' if by Date)?:";
inline constexpr std::string_view kOrPrompt = "Or";
inline constexpr std::string_view kDatePrompt = "&Date";
inline constexpr std::string_view kDiscountPrompt = "Discount &Rate ? (%):";
inline constexpr std::string_view kTaxPrompt = "&Tax Bracket ? (%):";
inline constexpr std::array<std::string_view, 11> kResultPrompts = {
    "Remaining Balance:",
    "Total of Payments:",
    "Total Principal Paid:",
    "Total Extra Payments:",
    "Future Value of Extra Payments:",
    "Interest BEFORE Extra Payments:",
    "Interest AFTER Extra Payments:",
    "Interest Saved Due to Extra Pmts:",
    "Net Interest Paid AFTER taxes:",
    "Taxes Saved Due to Interest Paid:",
    "Discounted Value of Future Pmts:",
};

// A prompt without its accelerator ("&Date" reads "Date").
std::string WithoutAccelerator(std::string_view prompt);

// The eleven results in the order of kResultPrompts: an amount, or the text of the failure
// that left a series figure without one.
struct SummaryResultText {
    std::string_view prompt;
    const double* amount = nullptr; // null when `failure` stands instead
    std::string failure;
};
std::array<SummaryResultText, 11> SummaryResults(const SummaryFigures& figures);

// The printed summary's rows ('\t' between caption and value), for the result page.
std::vector<std::string> SummaryPrintRows(const SummaryRequest& request,
                                          const SummaryFigures& figures,
                                          const masks::NumberConventions& conventions);

// A result as the window shows it: the amount, or the failure's text.
std::string ResultText(const SummaryResultText& result,
                       const masks::NumberConventions& conventions);

// What Copy puts on the clipboard ("\r\n" line ends).
std::string SummaryCopyText(const SummaryRequest& request, const SummaryFigures& figures,
                            const masks::NumberConventions& conventions);

} // namespace quarvex::amortization::summary
