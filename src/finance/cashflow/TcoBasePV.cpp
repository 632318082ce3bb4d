/*
 * Builds and discounts a schedule of equal periodic flows. Build checks and stores the inputs,
 * then BuildSchedule dates one row per payment and fills each row with Amount. Calculate resets
 * every row to Amount before discounting. Recalculate keeps each row's own amount and first copies
 * rows in when it is given another schedule. Discount turns the rate into a factor per row, writes
 * each row's present value and running totals, and sets TotalAmount, PV, NumYears and NumPmts from
 * the rows.
 */
#include "finance/cashflow/TcoBasePV.h"

#include "base/FinanceErrors.h"
#include "finance/EngineTypes.h"
#include "finance/RateConversion.h"
#include "finance/cashflow/ScheduleRows.h"

#include <cmath>

namespace quarvex::engine {

namespace {

// The compounding code for simple interest, which is also the highest compounding code
// RequireCodes accepts.
constexpr std::uint8_t kSimpleCompounding = 11;

void RequireCodes(std::uint8_t pmtCode, std::uint8_t cmpCode) {
    // Payment codes run from 1 to 10 and compounding codes from 0 to kSimpleCompounding; any other
    // value is raised as an engine that was never initialized.
    if (pmtCode < 1 || pmtCode > 10 || cmpCode > kSimpleCompounding) {
        throw EInternalError::NotInitialized();
    }
}

} // namespace

void TcoBasePV::Build(dates::DayNumber startDate, std::int16_t numPmts, double amount,
                      std::uint8_t pmtCode, std::uint8_t cmpCode, long double rate) {
    // Every check runs before any field is stored, so a rejected call leaves the previous inputs
    // and schedule as they were.
    if (numPmts <= 0 || std::fabs(rate) < ZeroTolerance || std::fabs(amount) < ZeroTolerance) {
        RaiseFinanceError(kFinTooManyUnknowns);
    }
    RequireCodes(pmtCode, cmpCode);
    if (!dates::IsValidDayNumber(startDate)) {
        RaiseFinanceError(kFinOutOfRange);
    }
    StartDate = startDate;
    NumPmts = numPmts;
    Amount = amount;
    PmtCode = pmtCode;
    CmpCode = cmpCode;
    Rate = rate;
    BuildSchedule();
}

void TcoBasePV::BuildSchedule() {
    // The count is clamped at 0 so a negative NumPmts cannot turn into a huge size_t.
    std::vector<TPVRow> rows(static_cast<std::size_t>(std::max<std::int16_t>(NumPmts, 0)));
    // Only the dates are set here; the amounts are filled in afterwards.
    cashflow::DateScheduleRows(rows, StartDate, PmtCode, DateOptions, true);
    for (TPVRow& row : rows) {
        row.Amount = Amount;
    }
    schedule_.Records() = std::move(rows);
}

void TcoBasePV::Calculate() {
    for (TPVRow& row : schedule_.Records()) {
        row.Amount = Amount;
    }
    Discount();
}

void TcoBasePV::Recalculate(const TPVSchedule& schedule) {
    if (&schedule != &schedule_) {
        schedule.CopySchedule(&schedule_.Records());
    }
    Discount();
}

void TcoBasePV::Discount() {
    std::vector<TPVRow>& rows = schedule_.Records();
    if (rows.empty()) {
        RaiseFinanceError(kFinZeroTerm);
    }
    RequireCodes(PmtCode, CmpCode);
    // PmtCode is stored from 1, while PeriodsPerYear takes an index from 0, hence the - 1; p is
    // payments per year.
    const double p = PeriodsPerYear(static_cast<std::uint8_t>(PmtCode - 1));
    const auto compounding = CompoundingPerYear(CmpCode);
    const bool simple = CmpCode == kSimpleCompounding;
    long double periodic = 0;
    if (compounding) {
        periodic = PeriodicRate(p, *compounding, static_cast<double>(Rate));
    } else if (!simple) {
        // Continuous compounding with 12 % a year paid monthly (p = 12) gives e^0.01 - 1, about
        // 1.005 % per period.
        periodic = std::pow(static_cast<long double>(EulerConst), Rate / 100.0L / p) - 1.0L;
    }

    double runningAmount = 0;
    double runningPV = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        TPVRow& row = rows[k];
        const long double periods = static_cast<long double>(k + 1);
        // Row k is discounted k + 1 periods. Simple interest grows linearly, so at 12 % paid
        // monthly row 0 gets 1.01 and row 11 gets 1.12. The other modes compound (1 + periodic)^(k
        // + 1).
        const long double factor =
            simple ? 1.0L + Rate / 100.0L * periods / p : std::pow(1.0L + periodic, periods);
        const long double pv = row.Amount / factor;
        // The !(factor > 0) form also catches NaN. Rows before the failing one have already been
        // rewritten.
        if (!std::isfinite(pv) || !(factor > 0)) {
            RaiseFinanceError(kFinOutOfRange);
        }
        row.PV = static_cast<double>(pv);
        runningAmount += row.Amount;
        runningPV += row.PV;
        row.RunningAmount = runningAmount;
        row.RunningPV = runningPV;
    }
    TotalAmount = runningAmount;
    PV = runningPV;
    // With 30 monthly rows, NumYears is 30 / 12 = 2.5. NumPmts is set back to the row count,
    // capped at INT16_MAX, because Recalculate can bring in a schedule of another length.
    NumYears = static_cast<double>(rows.size()) / p;
    NumPmts = static_cast<std::int16_t>(std::min<std::size_t>(rows.size(), INT16_MAX));
}

} // namespace quarvex::engine
