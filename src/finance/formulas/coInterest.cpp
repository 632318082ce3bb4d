/*
 * Works out the future value, the interest and the annual yield of an amount held for a number of
 * days at a percentage rate, by continuous, simple or periodic compounding. Init stores the inputs
 * and validates them. Calculate validates again and hands the growth to the TcalcFV member through
 * the method that CmpPYR selects. It then scales the fixed-point results back and annualizes FV /
 * PV over 365 / NumDays. Every result is assigned only after every step has passed, so an error
 * leaves the earlier results in place.
 */
#include "finance/formulas/coInterest.h"

#include "base/FinanceErrors.h"
#include "finance/EngineTypes.h"
#include "finance/RateConversion.h"
#include "finance/formulas/FormulaGuards.h"

#include <cmath>

namespace quarvex::engine {

namespace {

constexpr std::uint8_t kContinuous = static_cast<std::uint8_t>(Compounding::Continuous);
constexpr std::uint8_t kSimple = static_cast<std::uint8_t>(Compounding::Simple);
// Example: a FutureValue count of 1050000 becomes 105.00.
constexpr long double kFixedPointScale = 10000.0L; // TcalcFV counts ten-thousandths
constexpr long double kYieldYearDays = 365.0L;     // the yield is annualized over 365 days

} // namespace

int coInterest::DaysInYearOf(std::uint8_t rateBasis) {
    // A code beyond the table, or a table entry of zero or less, falls back to 365, so the later
    // division by daysInYear never divides by zero.
    if (rateBasis < kDaysInYear.size() && kDaysInYear[rateBasis] > 0) {
        return kDaysInYear[rateBasis];
    }
    return 365;
}

void coInterest::Init(double pv, std::int32_t numDays, dates::DayNumber startDate, long double rate,
                      dates::DayNumber endDate, std::uint8_t cmpPyr, std::uint8_t rateBasis) {
    PV = pv;
    NumDays = numDays;
    StartDate = startDate;
    Rate = rate;
    EndDate = endDate;
    CmpPYR = cmpPyr;
    RateBasis = rateBasis;
    Validate();
}

void coInterest::Validate() const {
    RequireDayCount(NumDays);
    // Written as a negated >= so that a NaN amount also fails, because every comparison with NaN
    // is false.
    if (!(std::fabs(PV) >= ZeroTolerance)) {
        RaiseFinanceError(kFinZeroAmount);
    }
    if (!(std::fabs(Rate) >= ZeroTolerance)) {
        RaiseFinanceError(kFinZeroRate);
    }
    // The code is unsigned, so only codes above kSimple can be out of range.
    if (CmpPYR > kSimple) {
        RaiseFinanceError(kFinBadCompounding);
    }
}

void coInterest::Calculate() {
    Validate();
    using formulas::Finite;
    const int daysInYear = DaysInYearOf(RateBasis);
    const double rate = static_cast<double>(Rate);

    long double dailyRate = 0;
    // Continuous compounding passes the annual rate as a decimal and leaves DailyRate at 0.
    if (CmpPYR == kContinuous) {
        fv_.ContinuousFV(PV, 0.01 * rate, NumDays, daysInYear);
    } else if (CmpPYR == kSimple) {
        // Example: 7.3 % on a 365-day basis gives a daily rate of 0.0002.
        dailyRate = 0.01L * Rate / daysInYear;
        fv_.SimpleFV(PV, static_cast<double>(dailyRate), NumDays);
    } else {
        // Code 0 is continuous, so the periodic codes 1 to 10 are shifted down by one before
        // PeriodsPerYear reads them.
        const double perYear = PeriodsPerYear(static_cast<std::uint8_t>(CmpPYR - 1));
        // Losing all or more in one compounding period leaves no daily rate to compound.
        formulas::RequireGrowth(1.0L + 0.01L * Rate / perYear);
        // The per-day rate that CompoundFVPeriods then compounds NumDays times.
        dailyRate = Finite(NominalRateAtFrequency(daysInYear, perYear, rate) / daysInYear);
        fv_.CompoundFVPeriods(PV, static_cast<double>(dailyRate), NumDays);
    }

    const long double futureValue = fv_.FutureValue / kFixedPointScale;
    const long double interest = fv_.Interest / kFixedPointScale;
    // FV / PV: the growth over the term, annualized. A growth of zero or less (an amount
    // wholly lost) has no yield to annualize.
    const long double growth = formulas::RequireGrowth(interest / PV + 1.0L);
    // Example: a growth of 1.1025 over 730 days gives 1.1025^0.5 - 1 = 0.05, so the APY is 5.
    const long double apy = Finite((std::pow(growth, kYieldYearDays / NumDays) - 1.0L) * 100.0L);

    // Reached only when nothing above has raised an error.
    DailyRate = dailyRate;
    FV = static_cast<double>(futureValue);
    Interest = static_cast<double>(interest);
    APY = apy;
}

} // namespace quarvex::engine
