#include "amortization/summary/ScheduleSummary.h"

#include "amortization/CalculateSchedule.h"
#include "amortization/schedule/Money.h"

#include <algorithm>

namespace quarvex::amortization::summary {

namespace {

// The row of the comparison schedule to compare with: the payment asked for (by period) or
// reached (by date), or the comparison's last when it ends sooner.
int ComparedRow(int through, const TAmortSchedule& comparison) {
    return std::min(through, std::max(comparison.LastTransNo(), 0));
}

} // namespace

TAmortSchedule ComparisonSchedule(const AmortInputs& inputs, const TAmortSchedule& main,
                                  const AmortContext& context) {
    AmortInputs in = inputs;
    TAmortSchedule comparison;
    CalculateSchedule(in, comparison, context);
    const auto& source = main.Records();
    if (!source.empty()) {
        auto& rows = comparison.Records();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const TTransRec& from = source[std::min(i, source.size() - 1)];
            rows[i].Rate = from.Rate;
            rows[i].AccrualRt = from.AccrualRt;
        }
    }
    RecalculateSchedule(in, comparison, context);
    return comparison;
}

SummaryFigures Summarize(const TAmortSchedule& main, const TAmortSchedule& comparison,
                         InterestBasis rateBasis, const SummaryRequest& request,
                         const Clock& clock) {
    SummaryFigures figures;
    int n = 0;
    if (!request.IsByDate()) {
        n = std::min<int>(request.Period, main.LastTransNo());
        figures.RemainingBalance = main.BalanceAt(n, &figures.Date);
    } else {
        // The payoff works on a schedule it does not change; it asks for one it may adopt.
        TAmortSchedule adopted = main;
        figures.RemainingBalance = PayoffOnDate(adopted, request.Date, rateBasis, clock);
        figures.Date = request.Date;
        n = main.LastIndexOnOrBefore(request.Date);
    }
    figures.Period = n;
    // By period the comparison runs to the payment asked for even where the schedule itself
    // ended sooner: the interest its extra payments saved is that of the rows they removed.
    const int m = ComparedRow(request.IsByDate() ? n : int{request.Period}, comparison);
    const double rate = request.DiscountRate;
    figures.ExtraPmtsFV = ExtraPaymentsFutureValue(main.Records(), n, rate);
    figures.FuturePmtsPV = FuturePaymentsPresentValue(main.Records(), n, rate);
    figures.TotalPrincipal = main.RunningPrincipalAt(n);
    figures.TotalPmts = main.RunningPmtAt(n);
    figures.TotalExtraPmts = main.RunningExtraPmtAt(n);
    figures.InterestAfter = main.RunningIntAt(n);
    figures.InterestBefore = comparison.Count() > 0 ? comparison.RunningIntAt(m) : 0;
    figures.InterestSaved = CentSum(figures.InterestBefore - figures.InterestAfter);
    figures.TaxesSaved = Cents(figures.InterestAfter * request.TaxBracket / 100.0);
    figures.NetInterestAfterTaxes = CentSum(figures.InterestAfter - figures.TaxesSaved);
    return figures;
}

} // namespace quarvex::amortization::summary
