#pragma once

#include "finance/cashflow/TFlexSchedule.h"
#include "framework/dates/Calendar.h"

#include <cstdint>
#include <string>

namespace quarvex::engines {

// One period of an annuity payout. In the calculator's data files a row takes 68 bytes:
// PerYrLabel at 0 (length byte and 6 characters), PayDate at 8, Withdrawal at 12,
// PeriodInterest at 20, PeriodRate at 28 (single), RunningWithdrawal at 32, RunningInterest at
// 40, EndBalance at 48, WithdrawalPV at 56, 2 bytes of padding, YearNo at 66.
struct TAnnuityRow {
    std::string PerYrLabel; // "period/year", the year unpadded ("13/2")
    dates::DayNumber PayDate = 0;
    double Withdrawal = 0;
    double PeriodInterest = 0; // interest credited in the period
    float PeriodRate = 0;      // annual rate of the period, percent
    double RunningWithdrawal = 0;
    double RunningInterest = 0;
    double EndBalance = 0;
    double WithdrawalPV = 0; // the running withdrawal discounted over the periods so far
    std::int16_t YearNo = 0; // calendar-year counter: 1, then +1 at each new calendar year
};

using TAnnuitySchedule = engine::TFlexSchedule<TAnnuityRow>;

} // namespace quarvex::engines
