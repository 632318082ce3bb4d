/*
 * Small helpers the depreciation engines share: counting schedule years, splitting a day number,
 * rounding to cents, labelling rows and refusing unusable inputs.
 */
#include "specialized/depreciation/ScheduleYears.h"

#include "framework/dates/Calendar.h"
#include "specialized/depreciation/DepreciationErrors.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quarvex::engines {

namespace {

constexpr double kNearZero = 0.00001;

} // namespace

int ScheduleYears(double recoveryPeriod) {
    const double whole = std::trunc(recoveryPeriod);
    // A period of 5.5 gives 5 + 1 = 6 years, while 5.0 gives 5.
    return static_cast<int>(whole) + (recoveryPeriod > whole ? 1 : 0);
}

ServiceMonth ServiceMonthOf(std::int32_t placedInService) {
    if (!dates::IsValidDayNumber(placedInService)) {
        throw EDepreciation(kUnknownDepreciationError);
    }
    const dates::CalendarDate date = dates::DayNumberToDMY(placedInService);
    return {date.month, date.year};
}

double RoundToCents(double value) {
    char text[64];
    // Rounding goes through the printed text, so it follows printf's rounding of the stored binary
    // value rather than of the decimal that was typed.
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::strtod(text, nullptr);
}

void AppendRow(TDepreciationList& list, int year, double depreciation, double adjustedBasis) {
    list.push_back({std::to_string(year), depreciation, adjustedBasis});
}

void RequireUsableInputs(double bookValue, double recoveryPeriod) {
    if (!std::isfinite(bookValue) || !std::isfinite(recoveryPeriod) ||
        std::fabs(bookValue) < kNearZero || std::fabs(recoveryPeriod) < kNearZero) {
        // Checked first, so a non-finite or near-zero value gets this message even when it is also
        // negative.
        throw EDepreciation(kTooManyZeroValues);
    }
    // A negative period has no years to spread the amount over.
    if (recoveryPeriod < 0) {
        throw EDepreciation(kUnknownDepreciationError);
    }
}

} // namespace quarvex::engines
