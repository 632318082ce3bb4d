/*
 * Computes a future-value schedule row by row. Build checks and stores the inputs, then
 * BuildSchedule fills NumPmts identical rows and dates them; callers may edit the rows through
 * Schedule() or hand in a schedule to Recalculate. Calculate re-dates the rows and grows the
 * balance through Grow, which reads each row's interest from fv_ right after its call. It then
 * charges tax at calendar-year changes, subtracts inflation each row and writes the totals. On an
 * empty schedule Calculate raises, so rows must exist first.
 */
#include "finance/cashflow/TcoBaseFV.h"

#include "base/FinanceErrors.h"
#include "finance/EngineTypes.h"
#include "finance/RateConversion.h"
#include "finance/cashflow/ScheduleRows.h"

#include <algorithm>
#include <cmath>

namespace quarvex::engine {

namespace {

constexpr std::uint8_t kContinuous = 0;
constexpr std::uint8_t kSimple = 11;
constexpr double kFixedPointScale = 10000.0;

// Payment codes must be 1 to 10, compounding codes at most 11, and the basis no higher than
// Actual365.
void RequireCodes(std::uint8_t pmtCode, std::uint8_t cmpCode, std::uint8_t rateBasis) {
    if (pmtCode < 1 || pmtCode > 10 || cmpCode > kSimple ||
        rateBasis > static_cast<std::uint8_t>(InterestBasis::Actual365)) {
        throw EInternalError::NotInitialized();
    }
}

bool CountsActualDays(std::uint8_t rateBasis) {
    return rateBasis == static_cast<std::uint8_t>(InterestBasis::Actual360) ||
           rateBasis == static_cast<std::uint8_t>(InterestBasis::Actual365);
}

int NominalDays(std::uint8_t pmtCode) {
    // Payment codes are 1-based while DaysPerPeriod takes the 0-based index.
    return DaysPerPeriod(static_cast<std::uint8_t>(pmtCode - 1));
}

} // namespace

void TcoBaseFV::Build(std::int16_t numPmts, dates::DayNumber startDate, double inflationRate,
                      double taxRate, std::uint8_t pmtMthd, std::uint8_t rateBasis,
                      std::uint8_t cmpCode, std::uint8_t pmtCode, long double rate, double deposit,
                      double pv) {
    // Every check runs before any field is stored, so a rejected call leaves the engine unchanged.
    RequireTermCount(numPmts);
    RequireCodes(pmtCode, cmpCode, rateBasis);
    if (!dates::IsValidDayNumber(startDate)) {
        RaiseFinanceError(kFinOutOfRange);
    }
    NumPmts = numPmts;
    StartDate = startDate;
    InflationRate = inflationRate / 100.0;
    TaxRate = taxRate / 100.0;
    PmtMthd = pmtMthd;
    RateBasis = rateBasis;
    CmpCode = cmpCode;
    PmtCode = pmtCode;
    Rate = rate;
    Deposit = deposit;
    PV = pv;
    BuildSchedule();
}

void TcoBaseFV::BuildSchedule() {
    // A negative count yields no rows; each row copies the engine-wide deposit, rate and codes,
    // replacing any edited rows.
    std::vector<TFVRow> rows(static_cast<std::size_t>(std::max<std::int16_t>(NumPmts, 0)));
    for (TFVRow& row : rows) {
        row.Deposit = Deposit;
        row.Rate = Rate;
        row.PmtCode = PmtCode;
        row.CmpCode = CmpCode;
    }
    schedule_.Records() = std::move(rows);
    DateRows();
}

// Row 1 falls on the starting date, every further row one payment period after the one before.
void TcoBaseFV::DateRows() {
    cashflow::DateScheduleRows(schedule_.Records(), StartDate, PmtCode, DateOptions, false);
}

double TcoBaseFV::Grow(double amount, long double rate, std::uint8_t pmtCode, std::uint8_t cmpCode,
                       int actualDays, TFVRow& row) {
    const double p = PeriodsPerYear(static_cast<std::uint8_t>(PmtCode - 1));
    const bool ordinary = RateBasis == static_cast<std::uint8_t>(InterestBasis::Ordinary);
    const double daysInYear = ordinary ? 0.0 : kDaysInYear[RateBasis];
    const bool actual = CountsActualDays(RateBasis);
    const double r = static_cast<double>(rate);
    double grown = 0;
    if (cmpCode == kSimple) {
        if (ordinary) {
            // Rate 12 with monthly payments (p 12) grows the amount once by 0.01.
            grown = fv_.SimpleFV(amount, 0.01 * r / p, 1);
        } else {
            // Actual bases count the real days to the next row; the other non-Ordinary bases count
            // the payment period's nominal days.
            const int days = actual ? actualDays : NominalDays(PmtCode);
            grown = fv_.SimpleFV(amount, 0.01 * r / daysInYear, days);
        }
    } else if (cmpCode == kContinuous) {
        if (ordinary) {
            // One period is 1 / p of a year.
            grown = fv_.ContinuousFV(amount, 0.01 * r, 1, static_cast<std::int32_t>(p));
        } else {
            const int days = actual ? actualDays : NominalDays(pmtCode);
            grown = fv_.ContinuousFV(amount, 0.01 * r, days, static_cast<std::int32_t>(daysInYear));
        }
    } else {
        // Codes 0 and 11 took the branches above, so cmpCode here is 1 to 10.
        const double c = *CompoundingPerYear(cmpCode);
        if (ordinary) {
            grown = fv_.CompoundFV(amount, static_cast<double>(PeriodicRate(p, c, r)), 1);
        } else {
            const double daily =
                static_cast<double>(NominalRateAtFrequency(daysInYear, c, r)) / daysInYear;
            const int days = actual ? actualDays : NominalDays(pmtCode);
            grown = fv_.CompoundFVPeriods(amount, daily, days);
        }
    }
    row.Interest = static_cast<double>(fv_.Interest) / kFixedPointScale;
    return grown;
}

void TcoBaseFV::Calculate() {
    std::vector<TFVRow>& rows = schedule_.Records();
    if (rows.empty()) {
        RaiseFinanceError(kFinZeroTerm);
    }
    RequireCodes(PmtCode, CmpCode, RateBasis);
    // Rows may have been edited or copied in, so each row's codes are checked, not only the
    // engine's.
    for (const TFVRow& row : rows) {
        RequireCodes(row.PmtCode, row.CmpCode, RateBasis);
    }
    // The rows are re-dated from StartDate and PmtCode, so dates in a copied schedule are
    // replaced.
    DateRows();

    const double p = PeriodsPerYear(static_cast<std::uint8_t>(PmtCode - 1));
    const bool atStarts = IsAdvance(PmtMthd);
    const std::size_t count = rows.size();
    // Where the period of each row ends: the next row's date, and for the last row one payment
    // period after its own date, the schedule's ending date.
    const dates::DayNumber endingDate =
        cashflow::NextRowDate(PmtCode, rows.back().Date, DateOptions);
    const auto nextDate = [&](std::size_t k) {
        return k + 1 < count ? rows[k + 1].Date : endingDate;
    };

    double untaxedInterest = 0;
    TaxesPaid = 0;
    InflationLoss = 0;
    for (std::size_t k = 0; k < count; ++k) {
        TFVRow& row = rows[k];
        if (k == 0) {
            // At period starts the first deposit grows along with the starting amount; at ends it
            // is added after growth and earns nothing in the first row.
            const double start = atStarts ? PV + row.Deposit : PV;
            const int days = nextDate(0) - row.Date;
            row.FV = Grow(start, row.Rate, row.PmtCode, row.CmpCode, days, row);
            if (!atStarts) {
                row.FV += row.Deposit;
            }
            // RunningAmount includes the starting amount, so Principal ends as PV plus every
            // deposit.
            row.RunningAmount = PV + row.Deposit;
            row.RunningInterest = row.Interest;
        } else {
            const TFVRow& previous = rows[k - 1];
            const bool simple = row.CmpCode == kSimple;
            // Deposits at starts earn over the row's own period at its own rate; deposits at
            // ends are added after the growth, which for compounding runs over the period that
            // ends at the row's date at the rate of the row before.
            const TFVRow& rateRow = (simple != atStarts) ? row : previous;
            // With simple interest the rate comes from the previous row at starts and from the row
            // itself at ends, and growth runs over the row's own period. The payment and
            // compounding codes come from the row at starts and from the previous row at ends.
            const TFVRow& codeRow = atStarts ? row : previous;
            const int days =
                (!atStarts && !simple) ? row.Date - previous.Date : nextDate(k) - row.Date;
            const double start = atStarts ? previous.FV + row.Deposit : previous.FV;
            row.FV = Grow(start, rateRow.Rate, codeRow.PmtCode, simple ? kSimple : codeRow.CmpCode,
                          days, row);
            if (!atStarts) {
                row.FV += row.Deposit;
            }
            row.RunningAmount = previous.RunningAmount + row.Deposit;
            row.RunningInterest = previous.RunningInterest + row.Interest;
        }

        untaxedInterest += row.Interest;
        const bool lastRow = k + 1 == count;
        // Tax falls on all interest since the last charge, this row's included: monthly rows dated
        // November, December, January charge December with both months' interest. The last row is
        // never taxed.
        if (!lastRow &&
            cashflow::CalendarYearOf(row.Date) != cashflow::CalendarYearOf(rows[k + 1].Date)) {
            row.Tax = TaxRate * untaxedInterest;
            untaxedInterest = 0;
        } else {
            row.Tax = 0;
        }
        TaxesPaid += row.Tax;
        if (k == 0) {
            row.Inflation = 0;
            row.RealFV = row.FV - row.Tax;
        } else {
            const TFVRow& previous = rows[k - 1];
            // The annual inflation rate is split per payment: 3 % with monthly rows costs 0.25 %
            // of the previous real balance.
            row.Inflation = InflationRate / p * previous.RealFV;
            // The real balance carries over from the row before, gains this row's nominal change
            // and loses its tax and inflation.
            row.RealFV = row.FV - previous.FV + previous.RealFV - row.Tax - row.Inflation;
        }
        InflationLoss += row.Inflation;
    }

    const TFVRow& last = rows.back();
    FV = last.FV;
    Principal = last.RunningAmount;
    Gain = last.RunningInterest;
    RealFV = last.RealFV;
    EndingDate = endingDate;
    // NumPmts is capped at INT16_MAX; Term is in years, so 24 monthly rows give 2.
    NumPmts = static_cast<std::int16_t>(std::min<std::size_t>(count, INT16_MAX));
    Term = static_cast<double>(count) / p;
}

void TcoBaseFV::Recalculate(const TFVSchedule& schedule) {
    // CopySchedule clears its target first, so copying this engine's own schedule into itself
    // would empty it.
    if (&schedule != &schedule_) {
        schedule.CopySchedule(&schedule_.Records());
    }
    Calculate();
}

} // namespace quarvex::engine
