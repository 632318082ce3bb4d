#pragma once

#include "finance/TcalcFV.h"
#include "finance/cashflow/ScheduleDateOptions.h"
#include "finance/cashflow/coAbstractSeries.h"
#include "framework/dates/Calendar.h"
#include "specialized/annuity/TAnnuitySchedule.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarvex::engines {

inline constexpr std::string_view kLastsBeyondMaximumTerm = "ANNUITY LASTS BEYOND MAXIMUM TERM!!";
inline constexpr std::string_view kBalanceStillGrowing = "BALANCE IS STILL GROWING!!";

// How long a sum lasts when a withdrawal is taken every period while the balance earns
// interest, the withdrawal rising each period with inflation. Period 1 falls on the starting
// date; in advance the withdrawal comes off before the period's interest, in arrears after
// it. A withdrawal larger than the balance takes what is left and ends the payout.
//
// The payout runs for at most M + 1 periods: M = 31 years of periods for bi-weekly and longer
// payments, 373 for daily and weekly ones.
class TcoAnnuityBase : public engine::coAbstractAnnuity {
public:
    explicit TcoAnnuityBase(engine::ScheduleDateOptions dateOptions = {})
        : DateOptions(dateOptions) {}

    // Inputs.
    dates::DayNumber StartDate = 0;
    std::uint8_t PmtCode = 6; // 1 Daily ... 10 Annually (payment period index + 1)
    float Rate = 0;           // annual, percent
    float InflationRate = 0;  // a year, percent
    std::uint8_t PmtMthd = 0; // 0 arrears, 1 advance
    std::uint8_t CmpCode = 6; // compounding index: 0 Continuous, 1 Daily ... 10 Annually, 11 Simple
    double PV = 0;
    double Withdrawal = 0;
    engine::ScheduleDateOptions DateOptions;

    // Results.
    double TotalReturned = 0; // every withdrawal
    double NumPayments = 0;
    dates::DayNumber EndingDate = 0;
    std::string EndingDay; // weekday name of the ending date
    double InterestEarned = 0;
    double TotalYears = 0;
    std::string Status; // empty, kLastsBeyondMaximumTerm or kBalanceStillGrowing

    // Stores the inputs and empties the schedule. Raises EInternalError for codes outside the
    // lists and EFinance "The result is out of range..." for a starting date that is none.
    void Init(dates::DayNumber StartDate, std::uint8_t PmtCode, float Rate, float InflationRate,
              std::uint8_t PmtMthd, std::uint8_t CmpCode, double PV, double Withdrawal);

    // Builds the schedule from the inputs alone (BuildSchedule does the same). Raises
    // EInvalidInput for a withdrawal or present value of zero or less.
    void BuildSchedule() override { Calculate(); }
    void Calculate() override;

    // Builds the schedule with the withdrawal and the annual rate of every period that
    // `adjusted` has; later periods grow the last withdrawal by inflation at the input rate.
    // A closing period of `adjusted` that withdrew what was left of the balance (its last row,
    // its balance used up, its withdrawal as calculated) took a remainder, not a planned
    // amount: it withdraws the one grown from the period before it, as a later period would.
    // A withdrawal typed into it is kept. Raises EInvalidInput when the first period withdraws
    // nothing.
    void CalculateAdjusted(const std::vector<TAnnuityRow>& adjusted);

    // The most periods a payout runs for the payment code, M + 1.
    static int MostPeriods(std::uint8_t pmtCode);

    TAnnuitySchedule& Schedule() { return schedule_; }
    const TAnnuitySchedule& Schedule() const { return schedule_; }

private:
    struct Plan {
        double withdrawal = 0; // unrounded: a growing withdrawal does not drift by a cent a row
        float rate = 0;
    };
    void RequireInputs() const;
    // Whether the last row of `adjusted` closed the payout with the balance there was left
    // (in arrears with its interest), rather than with a withdrawal typed over it.
    bool TookWhatWasLeft(const std::vector<TAnnuityRow>& adjusted) const;
    // Runs the periods; plan(k, last) gives period k's withdrawal and rate from the last
    // period's planned withdrawal.
    template <class Planner> void Run(Planner plan);
    double PeriodicRateOf(float rate) const;
    double Growth() const;

    TAnnuitySchedule schedule_;
    engine::TcalcFV fv_;
};

} // namespace quarvex::engines
