#include "amortization/flexible/FlexStepOn.h"
#include "amortization/flexible/coFlexAmort.h"
#include "amortization/schedule/Money.h"
#include "amortization/schedule/OnePeriodGrowth.h"
#include "amortization/schedule/RowLabel.h"

#include <cmath>
#include <cstdint>
#include <optional>

// Stepping over the steady middle of a schedule built for its totals.
//
// A thirty-year loan's schedule is 360 rows, nearly all alike: the level payment, the interest
// of the balance, nothing else. Who wants only the loan's results (a batch of a whole
// portfolio) need not have them kept: each row is worked out here with the steps of
// NextPeriod, AccruePeriod and SettleRow, but only the figures the next row needs are carried,
// and only the last such row is made into a row of the schedule.
//
// The amounts are carried in whole cents. Every amount of such a row is a whole number of
// cents, and each sum SettleRow forms lies so close to its exact number of cents that CentSum
// gives that number divided by 100 (Money.h): the integer sums here are the cents of SettleRow's
// amounts, and the amount is the cents divided by 100, bit for bit. The interest is AccrueOn's
// own future-value step on the balance as a row holds it. Balances below kExactCents keep
// that true of the step too (ScheduleFV takes a balance of whole cents to exactly 100 x its
// cents in ten-thousandths, so the interest is whole cents); larger loans take the long way.
namespace quarvex::amortization {
namespace {

constexpr std::int64_t kExactCents = std::int64_t{10000000000000}; // 10^11 currency units

// What one row passes to the next, and what the last one kept needs of its own.
struct SteadyRow {
    std::int32_t TransNo = 0;
    std::int32_t PmtNo = 0;
    dates::DayNumber TransDate = 0;
    std::int16_t NumYears = 0;
    std::int32_t DaysSince = 0;
    std::int64_t Interest = 0; // cents, as every amount here
    std::int64_t PrinBal = 0;
    std::int64_t RunningPmt = 0;
    std::int64_t RunningPrincipal = 0;
    std::int64_t RunningInt = 0;
};

std::int64_t CentsOf(double amount) {
    return std::llround(amount * 100);
}

double AmountOf(std::int64_t cents) {
    return static_cast<double>(cents) / 100.0;
}

} // namespace

// Hot: without it the compiler takes the loop for a rare one and divides the ten-thousandths by
// 100 with the processor's division, which takes several times the rest of a row.
[[gnu::hot]] void coFlexAmort::SkipSteadyRows() {
    auto& rows = schedule_->Records();
    if (KeepEveryRow || rows.size() != 2) {
        return;
    }
    TTransRec& first = rows.back();
    const TTransRec model = MakeRow();
    // Every later row is a copy of the model: the first must accrue as they do, and the step
    // from it must be the anchored one NextPeriod takes.
    if (model.ExtraPmt != 0 || first.RunningAccruedInt != 0 || first.AccrualRt != model.AccrualRt ||
        first.PmtFreq != model.PmtFreq || first.CmpFreq != model.CmpFreq ||
        anchor_.TransNo != first.TransNo || anchor_.Scheduled.Date == dates::kNoDate ||
        anchor_.LoanYear == 0) {
        return;
    }
    // Whole cents, and no amount or total that could reach kExactCents.
    const double pmt = model.Pmt;
    const double largest = static_cast<double>(kExactCents) / 100;
    for (const double amount : {pmt, first.PrinBal, first.Interest, first.RunningPmt,
                                first.RunningPrincipal, first.RunningInt}) {
        if (!(std::fabs(amount) < largest) || AmountOf(CentsOf(amount)) != amount) {
            return;
        }
    }
    if (!(std::fabs(pmt) * NumPmts + std::fabs(first.RunningPmt) < largest)) {
        return;
    }
    const bool earnsInterest = model.AccrualRt != 0;
    const RateRule rule = earnsInterest ? RuleOf(model) : RateRule{};
    if (earnsInterest &&
        (rule.CompoundingCode == kSimpleCode || rule.CompoundingCode == kContinuousCode)) {
        return;
    }
    const AccrualRateCache::Rates rates =
        earnsInterest ? rates_.Get(model.AccrualRt, rule) : AccrualRateCache::Rates{};
    const bool byPeriods = Settings.RateBasis == InterestBasis::Ordinary;
    const std::int64_t pmtCents = CentsOf(pmt);

    SteadyRow P{first.TransNo,
                first.PmtNo,
                first.TransDate,
                first.NumYears,
                first.DaysSince,
                CentsOf(first.Interest),
                CentsOf(first.PrinBal),
                CentsOf(first.RunningPmt),
                CentsOf(first.RunningPrincipal),
                CentsOf(first.RunningInt)};
    ScheduleFV fv; // AccrueOn's step; its own, so that its figures stay in registers
    const double periodicRate = static_cast<double>(rates.Periodic);
    // CompoundFV's one-period case: what OnePeriodGrowth stands in for.
    const bool onePeriod = earnsInterest && byPeriods && model.PerSince == 1.0 && periodicRate != 0;
    const OnePeriodGrowth growth(periodicRate);
    StepAnchor anchor = anchor_;
    int stepped = 0;
    // The last row of the term is left to AppendPeriods, with its adjustment.
    while (P.TransNo + 1 < NumPmts && IntOnlyPmts < P.PmtNo + 1) {
        // NextPeriod.
        SteadyRow R;
        R.TransNo = P.TransNo + 1;
        R.PmtNo = P.PmtNo + 1;
        StepAnchor next = anchor;
        if (!StepOn(next, true, P.TransDate, R.TransNo, model.PmtFreq, R.TransDate, R.DaysSince)) {
            break;
        }
        R.NumYears = next.LoanYear;
        // AccruePeriod, on a row without unpaid interest (so the US Rule changes nothing).
        if (earnsInterest) {
            // In ten-thousandths: the balance's are exactly 100 x its cents (kExactCents).
            const std::optional<std::int64_t> future =
                onePeriod ? growth.FutureValue(P.PrinBal) : std::nullopt;
            std::int64_t interest = 0;
            if (future) {
                interest = *future - 100 * P.PrinBal;
            } else {
                if (byPeriods) {
                    fv.CompoundFV(AmountOf(P.PrinBal), periodicRate, model.PerSince);
                } else {
                    fv.CompoundFVPeriods(AmountOf(P.PrinBal), static_cast<double>(rates.Daily),
                                         R.DaysSince);
                }
                interest = fv.Interest;
            }
            R.Interest = interest / 100;
            if (R.Interest * 100 != interest) {
                break; // not whole cents after all: the rows take the long way
            }
        }
        // A payment short of the interest leaves unpaid interest: not a steady row.
        if (R.Interest > pmtCents) {
            break;
        }
        // SettleRow.
        R.PrinBal = P.PrinBal + R.Interest - pmtCents;
        if (R.PrinBal <= 0) {
            break; // the row that pays the loan off ends the schedule: AppendPeriods makes it
        }
        R.RunningPmt = P.RunningPmt + pmtCents;
        R.RunningPrincipal = P.RunningPrincipal + (pmtCents - R.Interest);
        R.RunningInt = P.RunningInt + R.Interest;
        P = R;
        anchor = next;
        ++stepped;
    }
    if (stepped == 0) {
        return;
    }
    if (earnsInterest) {
        // What AccrueOn leaves on the row it accrues on.
        first.AccPerRt = rates.Periodic;
        first.AccDlyRt = rates.Daily;
    }
    TTransRec last = model;
    last.TransNo = P.TransNo;
    last.PmtNo = P.PmtNo;
    last.TransDate = P.TransDate;
    last.NumYears = P.NumYears;
    SetRowLabel(last.PmtNoYr, last.TransNo, last.NumYears);
    last.DaysSince = P.DaysSince;
    last.Interest = AmountOf(P.Interest);
    last.RunningAccruedInt = 0;
    last.PrinBal = AmountOf(P.PrinBal);
    last.Principal = AmountOf(pmtCents - P.Interest);
    last.RunningPmt = AmountOf(P.RunningPmt);
    last.RunningExtraPmt = first.RunningExtraPmt;
    last.RunningPrincipal = AmountOf(P.RunningPrincipal);
    last.RunningInt = AmountOf(P.RunningInt);
    Results.Omitted = {first.TransNo, stepped - 1, pmt};
    anchor_ = anchor;
    rows.push_back(std::move(last));
}

} // namespace quarvex::amortization
