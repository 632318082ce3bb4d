#include "amortization/summary/SummaryText.h"

#include "framework/dates/DateText.h"
#include "framework/report/Format.h"

namespace quarvex::amortization::summary {

std::string WithoutAccelerator(std::string_view prompt) {
    std::string text(prompt);
    if (const auto at = text.find('&'); at != std::string::npos) {
        text.erase(at, 1);
    }
    return text;
}

std::array<SummaryResultText, 11> SummaryResults(const SummaryFigures& f) {
    const auto series = [](std::string_view prompt, const SeriesFigure& figure) {
        return figure.failure.empty() ? SummaryResultText{prompt, &figure.value, {}}
                                      : SummaryResultText{prompt, nullptr, figure.failure};
    };
    const auto amount = [](std::string_view prompt, const double& value) {
        return SummaryResultText{prompt, &value, {}};
    };
    return {amount(kResultPrompts[0], f.RemainingBalance),
            amount(kResultPrompts[1], f.TotalPmts),
            amount(kResultPrompts[2], f.TotalPrincipal),
            amount(kResultPrompts[3], f.TotalExtraPmts),
            series(kResultPrompts[4], f.ExtraPmtsFV),
            amount(kResultPrompts[5], f.InterestBefore),
            amount(kResultPrompts[6], f.InterestAfter),
            amount(kResultPrompts[7], f.InterestSaved),
            amount(kResultPrompts[8], f.NetInterestAfterTaxes),
            amount(kResultPrompts[9], f.TaxesSaved),
            series(kResultPrompts[10], f.FuturePmtsPV)};
}

std::string SummaryCopyText(const SummaryRequest& request, const SummaryFigures& figures,
                            const masks::NumberConventions& conventions) {
    using report::Format;
    std::string text = "\t\t" + std::string(kSummaryCaption) + "\r\n\r\n";
    text += Format("\t%-25s", {WithoutAccelerator(kPeriodPrompt)}, conventions);
    text += Format("%1s\r\n", {WithoutAccelerator(kDatePrompt)}, conventions);
    text += Format("%12d %30s\r\n\r\n",
                   {std::int64_t{figures.Period}, dates::FormatUsDate(figures.Date)}, conventions);
    text += Format("%-34s %16n\r\n", {WithoutAccelerator(kDiscountPrompt), request.DiscountRate},
                   conventions);
    text += Format("%-34s %16n\r\n\r\n", {WithoutAccelerator(kTaxPrompt), request.TaxBracket},
                   conventions);
    for (const SummaryResultText& result : SummaryResults(figures)) {
        // "%16.2m" for an amount; a failure's text in its place.
        text += Format("%-34s %16s\r\n",
                       {std::string(result.prompt), ResultText(result, conventions)}, conventions);
    }
    return text;
}

std::string ResultText(const SummaryResultText& result,
                       const masks::NumberConventions& conventions) {
    return result.amount != nullptr ? report::Format("%.2m", {*result.amount}, conventions)
                                    : result.failure;
}

std::vector<std::string> SummaryPrintRows(const SummaryRequest& request,
                                          const SummaryFigures& figures,
                                          const masks::NumberConventions& conventions) {
    using report::Format;
    std::vector<std::string> rows = {
        WithoutAccelerator(kPeriodPrompt) + "\t" + std::to_string(figures.Period),
        WithoutAccelerator(kDatePrompt) + ":\t" + dates::FormatUsDate(figures.Date),
        Format("%-22s\t%15n", {WithoutAccelerator(kDiscountPrompt), request.DiscountRate},
               conventions),
        Format("%-22s\t%15n", {WithoutAccelerator(kTaxPrompt), request.TaxBracket}, conventions),
        "",
    };
    for (const SummaryResultText& result : SummaryResults(figures)) {
        rows.push_back(std::string(result.prompt) + "\t" + ResultText(result, conventions));
    }
    return rows;
}

} // namespace quarvex::amortization::summary
