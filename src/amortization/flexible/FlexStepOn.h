#pragma once

#include "amortization/flexible/coFlexAmort.h"
#include "framework/dates/Weekend.h"

// NextPeriod's step in time, inline: the steady rows take it on every row too
// (FlexSteadyRows.cpp), where a call would cost a fifth of the row.
namespace quarvex::amortization {

inline bool coFlexAmort::StepOn(StepAnchor& step, bool yearKnown, dates::DayNumber previousDate,
                                std::int32_t transNo, std::uint8_t pmtFreq, dates::DayNumber& date,
                                std::int32_t& daysSince) {
    const ScheduledDate scheduled = StepScheduledDate(step.Scheduled);
    if (scheduled.Date == dates::kNoDate || scheduled.Date <= step.Scheduled.Date) {
        return false;
    }
    // Daily payments fall on every day, weekends included; without an adjustment every day
    // (valid, as a stepped date is) stays as it is.
    date = PYR == kDailyCode || Settings.WeekendAdjust == dates::kNoAdjustment
               ? scheduled.Date
               : dates::AdjustForWeekend(scheduled.Date, Settings.WeekendAdjust);
    if (date == dates::kNoDate || date > schedule_->LatestDate() || date <= previousDate) {
        return false;
    }
    if (!yearKnown || date >= step.NextYearStart) {
        step.LoanYear = LoanYearOf(date);
        step.NextYearStart = LoanYearStart(step.LoanYear + 1);
    }
    step.TransNo = transNo;
    step.Scheduled = scheduled;
    if (CountsActualDays(Settings.RateBasis)) {
        daysSince = date - previousDate;
    } else {
        if (pmtFreq != nominalDaysFreq_ || nominalDaysFreq_ == 0) {
            nominalDaysFreq_ = pmtFreq;
            nominalDays_ = NominalDaysOf(pmtFreq);
        }
        daysSince = nominalDays_;
    }
    return true;
}

} // namespace quarvex::amortization
