#include "amortization/calculator/AprFlows.h"

#include "amortization/AmortCodes.h"
#include "amortization/calculator/AprRefusals.h"
#include "amortization/schedule/Money.h"
#include "base/FinanceErrors.h"
#include "finance/cashflow/coIRR.h"

#include <algorithm>

namespace quarvex::amortization {

namespace {

constexpr int kDaysInYear = 365;
constexpr std::uint8_t kDaily = 1;

} // namespace

void BuildAprFlows(const TAmortSchedule& schedule, const AprInputs& inputs,
                   std::vector<engine::TOffsetCashFlow>& flows) {
    flows.clear();
    const auto& rows = schedule.Records();
    const OmittedRows& omitted = inputs.Omitted;
    flows.reserve((rows.empty() ? 1 : rows.size()) + static_cast<std::size_t>(omitted.Count));
    const double paidAtOrigination = rows.empty() ? 0 : rows.front().Pmt;
    flows.push_back({paidAtOrigination + inputs.OneTimeFees - inputs.PV});
    for (std::size_t k = 1; k < rows.size(); ++k) {
        flows.push_back({rows[k].Pmt + rows[k].ExtraPmt});
        if (rows[k].TransNo == omitted.After) {
            // Made and then filled: the standard library's resize to a value stores each
            // element many times slower than a plain fill.
            const std::size_t start = flows.size();
            flows.resize(start + static_cast<std::size_t>(omitted.Count));
            std::fill(flows.begin() + static_cast<std::ptrdiff_t>(start), flows.end(),
                      engine::TOffsetCashFlow{omitted.Pmt});
        }
    }
}

std::vector<engine::TOffsetCashFlow> BuildAprFlows(const TAmortSchedule& schedule,
                                                   const AprInputs& inputs) {
    std::vector<engine::TOffsetCashFlow> flows;
    BuildAprFlows(schedule, inputs, flows);
    return flows;
}

AprTiming AprTimingOf(const AprInputs& inputs, std::size_t flowCount) {
    AprTiming timing;
    const int frequency = IsFrequencyCode(inputs.FrequencyCode) ? inputs.FrequencyCode : 6;
    timing.PYR = PeriodsPerYearOf(frequency);
    timing.Offset = inputs.WholePeriods + inputs.OddFraction;
    if (flowCount == 2 && frequency == kDaily) {
        const int days = inputs.FirstPmtDate - inputs.OrgDate;
        if (days < 1) {
            // One payment on the day of the loan: no time passes, so no rate exists.
            throw engine::EFinError::CantDeriveApr();
        }
        if (days < kDaysInYear) {
            // The single payment period is the whole term.
            timing.Offset = 1;
            timing.PYR = static_cast<double>(kDaysInYear) / days;
        }
    }
    return timing;
}

long double DeriveApr(const std::vector<engine::TOffsetCashFlow>& flows, const AprInputs& inputs) {
    if (flows.size() < 2) {
        throw engine::EFinError::CantDeriveApr(); // a loan without payments has no rate
    }
    const AprTiming timing = AprTimingOf(inputs, flows.size());
    engine::coIRR irr;
    irr.InitApr(flows, timing.Offset, timing.PYR);
    irr.CalculateApr();
    return RequireNonNegativeApr(irr.IRR);
}

long double DeriveApr(const TAmortSchedule& schedule, const AprInputs& inputs) {
    RequireRepaid(schedule);
    return DeriveApr(BuildAprFlows(schedule, inputs), inputs);
}

ScheduleEnd ScheduleEndOf(const TAmortSchedule& schedule) {
    ScheduleEnd end;
    if (schedule.Count() == 0) {
        return end;
    }
    const TTransRec& last = schedule.Records().back();
    end.ExtraPayments = last.RunningExtraPmt;
    if (last.PrinBal < 0 && IsCentOrMore(last.PrinBal)) {
        end.Overpaid = CentSum(-last.PrinBal);
    }
    return end;
}

} // namespace quarvex::amortization
