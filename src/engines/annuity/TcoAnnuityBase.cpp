#include "engines/annuity/TcoAnnuityBase.h"

#include "engine/EngineTypes.h"
#include "engine/FinanceErrors.h"
#include "engine/RateConversion.h"
#include "engine/Rounding.h"
#include "engine/cashflow/ScheduleRows.h"
#include "engines/annuity/AnnuityErrors.h"
#include "framework/dates/DateLabels.h"

#include <cmath>

namespace quarvex::engines {

namespace {

constexpr std::uint8_t kSimple = 11;
constexpr std::uint8_t kLastDailyOrWeeklyCode = 2;
constexpr int kPeriodsOfDailyAndWeekly = 373;
constexpr int kYearsAtMost = 31;
// The most a payout may return before its status says the balance keeps growing.
constexpr double kLargestTotal = 99999999;
constexpr double kFixedPointScale = 10000.0;
constexpr double kHalfCent = 0.005;
constexpr std::string_view kWithdrawalBelowZero = "Withdrawal amount can't be less than zero.";

double Cents(double amount) {
    return engine::RoundTo(engine::RoundDecimals, amount);
}

} // namespace

int TcoAnnuityBase::MostPeriods(std::uint8_t pmtCode) {
    const int p = engine::PeriodsPerYear(static_cast<std::uint8_t>(pmtCode - 1));
    const int most = pmtCode > kLastDailyOrWeeklyCode ? p * kYearsAtMost : kPeriodsOfDailyAndWeekly;
    return most + 1;
}

void TcoAnnuityBase::Init(dates::DayNumber startDate, std::uint8_t pmtCode, float rate,
                          float inflationRate, std::uint8_t pmtMthd, std::uint8_t cmpCode,
                          double pv, double withdrawal) {
    if (pmtCode < 1 || pmtCode > 10 || cmpCode > kSimple || pmtMthd > 1 || !std::isfinite(rate) ||
        !std::isfinite(inflationRate)) {
        throw engine::EInternalError::NotInitialized();
    }
    if (!dates::IsValidDayNumber(startDate)) {
        engine::RaiseFinanceError(engine::kFinOutOfRange);
    }
    StartDate = startDate;
    PmtCode = pmtCode;
    Rate = rate;
    InflationRate = inflationRate;
    PmtMthd = pmtMthd;
    CmpCode = cmpCode;
    PV = pv;
    Withdrawal = withdrawal;
    schedule_.Records().clear();
}

void TcoAnnuityBase::RequireInputs() const {
    // Withdrawals are taken in cents: one below half a cent takes nothing, as zero does.
    if (!(Cents(Withdrawal) > 0)) {
        throw EInvalidInput(kWithdrawalZeroOrLess);
    }
    if (!(PV > 0)) {
        throw EInvalidInput(kPresentValueZeroOrLess);
    }
}

double TcoAnnuityBase::PeriodicRateOf(float rate) const {
    const double p = engine::PeriodsPerYear(static_cast<std::uint8_t>(PmtCode - 1));
    // Continuous and Simple compound once a payment period.
    const double c = engine::CompoundingPerYear(CmpCode).value_or(p);
    return static_cast<double>(engine::PeriodicRate(p, c, rate));
}

double TcoAnnuityBase::Growth() const {
    const double p = engine::PeriodsPerYear(static_cast<std::uint8_t>(PmtCode - 1));
    return static_cast<double>(InflationRate) * 0.01 / p;
}

void TcoAnnuityBase::Calculate() {
    RequireInputs();
    const double growth = Growth();
    Run([this, growth](int period, double last) {
        return Plan{period == 1 ? Withdrawal : last * (1 + growth), Rate};
    });
}

void TcoAnnuityBase::CalculateAdjusted(const std::vector<TAnnuityRow>& adjusted) {
    if (adjusted.empty()) {
        Calculate();
        return;
    }
    if (!(adjusted.front().Withdrawal > 0)) {
        throw EInvalidInput(kWithdrawalZero);
    }
    if (!(PV > 0)) {
        throw EInvalidInput(kPresentValueZeroOrLess);
    }
    for (const TAnnuityRow& row : adjusted) {
        if (!(row.Withdrawal >= 0) || !std::isfinite(row.PeriodRate)) {
            throw EInvalidInput(kWithdrawalBelowZero);
        }
    }
    const double growth = Growth();
    const int rows = static_cast<int>(adjusted.size());
    const bool remainder = TookWhatWasLeft(adjusted);
    Run([&](int period, double last) {
        if (period > rows) {
            return Plan{last * (1 + growth), Rate};
        }
        const TAnnuityRow& row = adjusted[static_cast<std::size_t>(period - 1)];
        if (period == rows && remainder) {
            return Plan{period == 1 ? Withdrawal : last * (1 + growth), row.PeriodRate};
        }
        return Plan{row.Withdrawal, row.PeriodRate};
    });
}

bool TcoAnnuityBase::TookWhatWasLeft(const std::vector<TAnnuityRow>& adjusted) const {
    const TAnnuityRow& closing = adjusted.back();
    if (closing.EndBalance > 0) {
        return false;
    }
    const double before = adjusted.size() > 1 ? adjusted[adjusted.size() - 2].EndBalance : PV;
    const double left =
        engine::IsAdvance(PmtMthd) ? before : Cents(before + closing.PeriodInterest);
    return std::fabs(closing.Withdrawal - left) < kHalfCent;
}

template <class Planner> void TcoAnnuityBase::Run(Planner plan) {
    const double p = engine::PeriodsPerYear(static_cast<std::uint8_t>(PmtCode - 1));
    const double inputRate = PeriodicRateOf(Rate);
    const int most = MostPeriods(PmtCode);
    const bool inAdvance = engine::IsAdvance(PmtMthd);

    std::vector<TAnnuityRow> rows;
    double balance = PV;
    double previousBalance = PV;
    double planned = 0;
    double runningWithdrawal = 0;
    double runningInterest = 0;
    dates::DayNumber date = StartDate;
    int calendarYear = 0;
    std::int16_t yearCounter = 0;
    for (int period = 1;; ++period) {
        const Plan step = plan(period, planned);
        planned = step.withdrawal;
        double withdrawal = Cents(step.withdrawal);
        const auto withdraw = [&] {
            if (balance > withdrawal) {
                balance = Cents(balance - withdrawal);
            } else {
                withdrawal = balance;
                balance = 0;
            }
        };
        const auto earn = [&] {
            balance = fv_.CompoundFV(balance, PeriodicRateOf(step.rate), 1);
            return static_cast<double>(fv_.Interest) / kFixedPointScale;
        };
        previousBalance = balance;
        double interest = 0;
        if (inAdvance) {
            withdraw();
            interest = earn();
        } else {
            interest = earn();
            withdraw();
        }
        runningWithdrawal = Cents(runningWithdrawal + withdrawal);
        runningInterest = Cents(runningInterest + interest);

        TAnnuityRow row;
        row.PerYrLabel = engine::cashflow::RowLabel(
            period, engine::cashflow::InvestmentYear(StartDate, date), false);
        row.PayDate = date;
        row.Withdrawal = withdrawal;
        row.PeriodInterest = interest;
        row.PeriodRate = step.rate;
        row.RunningWithdrawal = runningWithdrawal;
        row.RunningInterest = runningInterest;
        row.EndBalance = balance;
        row.WithdrawalPV =
            Cents(runningWithdrawal / std::pow(1.0 + inputRate, static_cast<double>(period)));
        const int year = engine::cashflow::CalendarYearOf(date);
        if (period == 1 || year != calendarYear) {
            ++yearCounter;
            calendarYear = year;
        }
        row.YearNo = yearCounter;
        rows.push_back(row);

        if (!(balance > 0) || period >= most) {
            break;
        }
        date = engine::cashflow::NextRowDate(PmtCode, date, DateOptions);
    }

    const int periods = static_cast<int>(rows.size());
    const TAnnuityRow& last = rows.back();
    TotalReturned = runningWithdrawal;
    NumPayments = periods;
    EndingDate = last.PayDate;
    EndingDay = dates::WeekdayName(last.PayDate);
    TotalYears = periods / p;
    const int maximum = most - 1;
    if (TotalReturned <= kLargestTotal && periods <= maximum &&
        !(last.EndBalance > previousBalance)) {
        Status.clear();
        InterestEarned = Cents(TotalReturned - PV);
    } else {
        Status = std::string(periods > maximum ? kLastsBeyondMaximumTerm : kBalanceStillGrowing);
        InterestEarned = 0;
    }
    schedule_.Records() = std::move(rows);
}

} // namespace quarvex::engines
