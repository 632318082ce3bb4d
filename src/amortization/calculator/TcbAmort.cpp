/*
 * Keeps an amortization loan's inputs in a data record plus a separate state, solves and schedules
 * the loan, and serves its rows, fiscal-year views and saved-loan round trips. CalculateKeeping
 * checks the record, passes Inputs() to CalculateSchedule, stores the rows and results, then
 * applies pending row edits. Recalc runs the stored rows through RecalculateSchedule without
 * solving anything. When only the schedule's ends are kept, rowsLeftOut_ and rowsLeftOutInputs_
 * let Rows() rebuild the full schedule from the original inputs before any reader needs every row.
 * LoadSavedLoan snapshots everything it touches so that a failure restores it.
 */
#include "amortization/calculator/TcbAmort.h"

#include "amortization/AmortCalcErrors.h"
#include "amortization/AmortCodes.h"
#include "amortization/CalculateSchedule.h"
#include "amortization/EAmort.h"
#include "amortization/calculator/LoanSettingSpecs.h"
#include "amortization/schedule/RunningTotals.h"
#include "base/FinanceErrors.h"
#include "finance/coLoan.h"
#include "framework/settings/ChoiceNames.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace quarvex::amortization {

using framework::Choice;
using framework::Date;
using framework::EBadArgument;

namespace {

// The largest value a std::uint16_t holds (65535), since AmortInputs carries the number of
// payments and the balloon period in that width.
constexpr int kLargestCount = std::numeric_limits<std::uint16_t>::max();

// Clamps before narrowing so that an out-of-range choice index saturates rather than wraps: -1
// gives 0 and 300 gives 255.
std::uint8_t IndexOf(const framework::DataRecord& data, std::size_t field) {
    const int index = data.Get<Choice>(field).index;
    return static_cast<std::uint8_t>(std::clamp(index, 0, 255));
}

// The message is made only for a value refused: a batch sets the state of every case.
void Require(bool valid, std::string_view message) {
    if (!valid) {
        throw EBadArgument(std::string(message));
    }
}

} // namespace

dates::DayNumber ProposedFirstPaymentDate(dates::DayNumber today) {
    const dates::CalendarDate d = dates::DayNumberToDMY(today);
    if (d.year == 0) {
        return dates::kNoDate;
    }
    // Worked case: day 15 of month 3 of year Y gives index Y*12 + 2 + 2, which is month 5 of year
    // Y. Day 1 of month 12 gives Y*12 + 11 + 1 = (Y+1)*12, which is month 1 of year Y+1.
    const int months = d.day == 1 ? 1 : 2;
    const int index = d.year * 12 + (d.month - 1) + months;
    return dates::DMYToDayNumber(1, index % 12 + 1, index / 12);
}

std::size_t TabAfterYearEndingChange(std::size_t tab, std::size_t yearTabCount) {
    return tab <= yearTabCount ? tab : yearTabCount;
}

TcbAmort::TcbAmort(framework::BufferContext& context) : CalcBuffer(Definition(), context) {}

void TcbAmort::InitData() {
    CalcBuffer::InitData();
    Data().Set(FirstPmtDate, Date{ProposedFirstPaymentDate(Context().clock.Today())});
    state_ = AmortCalcState{};
    rowEdits_.clear();
    ClearResults();
}

void TcbAmort::SetState(const AmortCalcState& state) {
    // Every setting is checked before state_ is assigned, so a refused code leaves the current
    // state untouched.
    for (const LoanSettingSpec& setting : LoanSettingSpecs()) {
        const int code = setting.get(state.Settings);
        if (!setting.IsCode(code)) {
            throw EBadArgument(std::string(setting.name) + " takes " +
                               std::to_string(setting.firstCode) + " to " +
                               std::to_string(setting.LastCode()));
        }
    }
    if (state.IntOnlyPmts < 0 || state.IntOnlyPmts > kLargestCount) {
        throw EBadArgument("IntOnlyPmts takes 0 to " + std::to_string(kLargestCount));
    }
    // The isfinite test also refuses NaN, which would otherwise pass both comparisons as false
    // without raising.
    Require(std::isfinite(state.OneTimeFees) && state.OneTimeFees >= 0 &&
                state.OneTimeFees < kLargestAmount,
            "OneTimeFees takes an amount of 0 or more");
    Require(state.YearEnding >= 1 && state.YearEnding <= 12, "YearEnding takes 1 to 12");
    state_ = state;
}

void TcbAmort::SetYearEnding(int month) {
    Require(month >= 1 && month <= 12, "YearEnding takes 1 to 12");
    // Only the month changes. The schedule, results and APR stay, and the tabs are simply
    // regrouped at the next Tabs() call.
    state_.YearEnding = month;
}

AmortInputs TcbAmort::Inputs() const {
    const framework::DataRecord& data = Data();
    AmortInputs in;
    in.PV = data.Get<double>(PV);
    // An out-of-range term saturates here (-5 gives 0, 70000 gives 65535). CheckRecord raises on
    // both before any calculation uses them.
    in.NumPmts =
        static_cast<std::uint16_t>(std::clamp(data.Get<std::int32_t>(NumPmts), 0, kLargestCount));
    in.Rate = data.Get<float>(Rate);
    in.Pmt = data.Get<double>(Pmt);
    in.OrgDate = data.Get<Date>(OrgDate).day;
    in.FirstPmtDate = data.Get<Date>(FirstPmtDate).day;
    in.PaymentPeriod = IndexOf(data, PYR);
    in.Compounding = IndexOf(data, CmpPYR);
    in.Points = data.Get<float>(Points);
    in.AmortMthd = static_cast<AmortMethod>(IndexOf(data, AmortMthd));
    in.Settings = state_.Settings;
    in.IntOnlyPmts = state_.IntOnlyPmts;
    in.BalloonPeriod = state_.BalloonPeriod;
    in.ForcePmtCalc = state_.ForcePmtCalc;
    in.RecalcPmtAfterZero = state_.RecalcPmtAfterZero;
    in.OptimizePmts = state_.OptimizePmts;
    return in;
}

AmortInputs TcbAmort::CalculatedInputs() const {
    AmortInputs in = Inputs();
    // Zeroes the quantity the last calculation solved, so that it is treated as the unknown again.
    // kNone and any other code leave the inputs as the record gives them.
    switch (results_.Unknown) {
    case engine::coLoan::kPV:
        in.PV = 0;
        break;
    case engine::coLoan::kNumPmts:
        in.NumPmts = 0;
        break;
    case engine::coLoan::kRate:
        in.Rate = 0;
        break;
    case engine::coLoan::kPmt:
        in.Pmt = 0;
        break;
    default:
        break;
    }
    return in;
}

namespace {

// What the record holds beyond what a loan can have: a negative or impossibly long term, an
// amount, rate or payment that is not a number, a date outside the calendar.
void CheckRecord(const framework::DataRecord& data) {
    // The checks run in order: term, non-finite amounts, rates and dates, then negatives. A NaN
    // amount therefore raises the range error, never ENegativeLoanInput. A negative payment is not
    // refused here.
    const std::int32_t count = data.Get<std::int32_t>(TcbAmort::NumPmts);
    if (count < 0) {
        engine::RaiseFinanceError(engine::kFinOutOfRange);
    }
    if (count > kLargestCount) {
        RaiseAmortError(kAmortBeyondLatestDate); // no such term ends before 2079
    }
    for (const std::size_t field : {TcbAmort::PV, TcbAmort::Pmt}) {
        const double value = data.Get<double>(field);
        if (!std::isfinite(value) || std::fabs(value) >= kLargestAmount) {
            engine::RaiseFinanceError(engine::kFinOutOfRange);
        }
    }
    for (const std::size_t field : {TcbAmort::Rate, TcbAmort::Points}) {
        if (!std::isfinite(data.Get<float>(field))) {
            engine::RaiseFinanceError(engine::kFinOutOfRange);
        }
    }
    for (const std::size_t field : {TcbAmort::OrgDate, TcbAmort::FirstPmtDate}) {
        if (!dates::IsValidDayNumber(data.Get<Date>(field).day)) {
            RaiseAmortError(kAmortBadSetting);
        }
    }
    if (data.Get<double>(TcbAmort::PV) < 0) {
        throw ENegativeLoanInput("Amount of Loan can't be negative.");
    }
    if (data.Get<float>(TcbAmort::Rate) < 0) {
        throw ENegativeLoanInput("Annual Rate can't be negative.");
    }
    if (data.Get<float>(TcbAmort::Points) < 0) {
        throw ENegativeLoanInput("Points can't be negative.");
    }
}

} // namespace

// Writes back only the six fields a calculation can change. Points, dates and method are left
// alone, which is why LoadSavedLoan sets them itself.
void TcbAmort::TakeInputs(const AmortInputs& in) {
    framework::DataRecord& data = Data();
    data.Set(PV, in.PV);
    data.Set(NumPmts, static_cast<std::int32_t>(in.NumPmts));
    data.Set(Rate, in.Rate);
    data.Set(Pmt, in.Pmt);
    data.Set(PYR, Choice{in.PaymentPeriod});
    data.Set(CmpPYR, Choice{in.Compounding});
}

void TcbAmort::TakeResults(const AmortResults& results, const AmortInputs& in) {
    results_ = results;
    calculated_ = true;
    // A new schedule invalidates any APR derived earlier, so the APR and its flows are dropped and
    // DeriveApr must run again.
    apr_ = 0;
    aprFlows_.clear();
    TakeInputs(in);
}

void TcbAmort::Calculate() {
    CalculateKeeping(RowsKept::Every);
}

void TcbAmort::CalculateResults() {
    // The row edits address individual rows, so pending edits force every row to be kept.
    CalculateKeeping(rowEdits_.empty() ? RowsKept::Ends : RowsKept::Every);
}

void TcbAmort::CalculateKeeping(RowsKept kept) {
    // Runs before any member changes, so a record a loan cannot have raises while the previous
    // schedule and results still stand.
    CheckRecord(Data());
    const AmortInputs given = Inputs();
    // `in` may come back from CalculateSchedule with the solved value filled in. `given` keeps the
    // original with the unknown still at 0, so CompleteRows can reproduce the same loan.
    AmortInputs in = given;
    TAmortSchedule rows;
    const AmortContext context{Context().clock, &Context().messages};
    const AmortResults results = CalculateSchedule(in, rows, context, kept);
    schedule_.Records() = std::move(rows.Records());
    rowsLeftOut_ = results.Engine.Omitted.Count > 0;
    rowsLeftOutInputs_ = given;
    TakeResults(results, in);
    // unknown_ only moves when something was solved, so it keeps naming the last solved quantity
    // across calculations that solve nothing.
    if (results.Unknown != engine::coLoan::kNone) {
        unknown_ = results.Unknown;
    }
    // Edits are applied after the results are stored, because they need a schedule to address.
    ApplyRowEdits();
}

const TAmortSchedule& TcbAmort::Rows() const {
    CompleteRows();
    return schedule_;
}

void TcbAmort::CompleteRows() const {
    // Const because readers of a const buffer may trigger it; it only touches the mutable
    // schedule_ and rowsLeftOut_.
    if (!rowsLeftOut_) {
        return;
    }
    // The same inputs make the same loan: only the rows left out are new.
    AmortInputs in = rowsLeftOutInputs_;
    TAmortSchedule rows;
    // A null messages pointer keeps this rebuild silent, since the messages were already given at
    // the original calculation. Its results are discarded and only the rows are used.
    CalculateSchedule(in, rows, AmortContext{Context().clock, nullptr}, RowsKept::Every);
    schedule_.Records() = std::move(rows.Records());
    rowsLeftOut_ = false;
}

void TcbAmort::RequireResults() const {
    // Both conditions are needed: calculated_ alone would let a loaded state without rows through.
    if (!calculated_ || schedule_.Count() == 0) {
        throw ENotCalculated();
    }
}

void TcbAmort::Recalc() {
    RecalcRows(&Context().messages);
}

void TcbAmort::RecalcRows(Messages* messages) {
    RequireResults();
    // Fills in any omitted middle rows first, so the recalculation sees every row and not just the
    // schedule's ends.
    CompleteRows();
    CheckRecord(Data());
    AmortInputs in = Inputs();
    const AmortContext context{Context().clock, messages};
    AmortResults results = RecalculateSchedule(in, schedule_, context);
    // A recalculation solves nothing: what the last calculation solved stays the loan's.
    results.Unknown = results_.Unknown;
    results.PaymentSolved = results_.PaymentSolved;
    TakeResults(results, in);
}

void TcbAmort::ClearResults() {
    CalcBuffer::ClearResults();
    schedule_.Records().clear();
    rowsLeftOut_ = false;
    results_ = AmortResults{};
    // unknown_ is deliberately not reset, so SolvedField still names the last solved field after
    // the results are cleared.
    calculated_ = false;
    apr_ = 0;
    aprFlows_.clear();
}

int TcbAmort::SolvedField() const {
    switch (unknown_) {
    case engine::coLoan::kPV:
        return PV;
    case engine::coLoan::kNumPmts:
        return NumPmts;
    case engine::coLoan::kRate:
        return Rate;
    default:
        // Covers the default unknown_ of 4 and any unlisted code.
        return Pmt;
    }
}

std::vector<YearTab> TcbAmort::Tabs() const {
    // Goes through Rows(), so asking for tabs also completes a schedule that was kept ends-only.
    const auto& rows = Rows().Records();
    if (!calculated_ || rows.empty()) {
        return {};
    }
    return YearTabs(rows.front().TransDate, rows.back().TransDate, state_.YearEnding);
}

TcbAmort::TabView TcbAmort::ViewOfTab(std::size_t tab) const {
    const auto& rows = Rows().Records();
    TabView view;
    if (rows.empty()) {
        return view;
    }
    const std::vector<YearTab> tabs = Tabs();
    if (tab == 0 || tab > tabs.size()) {
        const TTransRec& last = rows.back();
        view.EndRow = rows.size();
        view.YearPmt = view.RunningPmt = last.RunningPmt;
        view.YearPrincipal = view.RunningPrincipal = last.RunningPrincipal;
        view.YearInterest = view.RunningInt = last.RunningInt;
        return view;
    }
    const YearTab& year = tabs[tab - 1];
    const YearTotalsResult totals = SumFiscalYear(rows, year.StartMonth, year.StartYear);
    // Example: YearFirstTransNo 12 and YearLastTransNo 23 give rows 12 to 23 and an EndRow of 24.
    // A negative number clamps to 0, and the clamp below keeps EndRow between FirstRow and the row
    // count, so a year without rows shows an empty range.
    view.FirstRow = static_cast<std::size_t>(std::max(totals.YearFirstTransNo, 0));
    view.EndRow = static_cast<std::size_t>(std::max(totals.YearLastTransNo + 1, 0));
    view.EndRow = std::clamp(view.EndRow, view.FirstRow, rows.size());
    view.YearPmt = totals.YearPmt;
    view.YearPrincipal = totals.YearPrincipal;
    view.YearInterest = totals.YearInterest;
    // When the year's last row number is out of range, the running totals stay at 0.
    if (totals.YearLastTransNo >= 0 &&
        static_cast<std::size_t>(totals.YearLastTransNo) < rows.size()) {
        // The running totals as they stand at the end of the year (before it, for a year
        // without rows).
        const TTransRec& last = rows[static_cast<std::size_t>(totals.YearLastTransNo)];
        view.RunningPmt = last.RunningPmt;
        view.RunningPrincipal = last.RunningPrincipal;
        view.RunningInt = last.RunningInt;
    }
    return view;
}

AmortLoanTerms TcbAmort::LoanTerms() const {
    AmortLoanTerms terms;
    terms.Inputs = Inputs();
    terms.OneTimeFees = state_.OneTimeFees;
    const FlexAmortResults& engine = results_.Engine;
    terms.PointsAmt = results_.PointsAmt;
    terms.TotalPmts = engine.TotalPmts;
    terms.OddDaysInterest = engine.OddDaysInterest;
    terms.OddDays = engine.OddDays;
    // Day numbers are plain day counts, so their difference is the number of days from origination
    // to the first payment.
    terms.DaysToFirstPmt = terms.Inputs.FirstPmtDate - terms.Inputs.OrgDate;
    terms.WholePeriods = engine.WholePeriods;
    terms.OddFraction = engine.OddFraction;
    terms.DaysToLastPmt = engine.DaysToLastPmt;
    // The record's choice index is 0-based, whereas the frequency codes start at 1.
    terms.PaymentsPerYear = PeriodsPerYearOf(terms.Inputs.PaymentPeriod + 1);
    return terms;
}

void TcbAmort::LoadSavedLoan(const AmortLoanTerms& terms, TAmortSchedule rows) {
    const AmortInputs& in = terms.Inputs;
    // Everything is checked before anything changes.
    Require(std::isfinite(in.PV) && std::isfinite(in.Pmt) && std::isfinite(in.Rate) &&
                std::isfinite(in.Points),
            "The saved loan holds an amount or rate that is not a number.");
    Require(dates::IsValidDayNumber(in.OrgDate) && dates::IsValidDayNumber(in.FirstPmtDate),
            "The saved loan holds a date outside the calendar.");
    Require(in.PaymentPeriod < framework::kPaymentFrequencyNames.size() &&
                in.Compounding < framework::kCompoundingNames.size() &&
                static_cast<std::size_t>(in.AmortMthd) < framework::kAmortMethodNames.size(),
            "The saved loan holds an unknown payment period, compounding or method.");
    Require(in.BalloonPeriod <= kLargestCount, "The saved loan's balloon period is too large.");
    Require(rows.Count() > 0, "The saved loan has no schedule rows.");
    for (const TTransRec& row : rows.Records()) {
        Require(dates::IsValidDayNumber(row.TransDate) && std::isfinite(row.Pmt) &&
                    std::isfinite(row.ExtraPmt) && std::isfinite(row.PrinBal) &&
                    std::isfinite(static_cast<double>(row.Rate)) &&
                    std::isfinite(static_cast<double>(row.AccrualRt)),
                "The saved loan holds a schedule row that cannot be used.");
    }
    // Starts from the current state so that fields the saved loan does not carry, such as
    // YearEnding, are kept.
    AmortCalcState state = state_;
    state.Settings = in.Settings;
    state.IntOnlyPmts = in.IntOnlyPmts;
    state.BalloonPeriod = in.BalloonPeriod;
    state.OneTimeFees = terms.OneTimeFees;
    state.ForcePmtCalc = in.ForcePmtCalc;
    state.RecalcPmtAfterZero = in.RecalcPmtAfterZero;
    state.OptimizePmts = in.OptimizePmts;
    const AmortCalcState previousState = state_;
    SetState(state); // validates the codes; raises before anything changed

    framework::DataRecord& data = Data();
    const framework::DataRecord previousData = data;
    TAmortSchedule previousRows;
    // Rows() completes any omitted rows first, so a rollback restores a full schedule, consistent
    // with rowsLeftOut_ now being false.
    previousRows.Records() = Rows().Records();
    const AmortResults previousResults = results_;
    const bool previousCalculated = calculated_;
    try {
        TakeInputs(in);
        data.Set(Points, in.Points);
        data.Set(OrgDate, Date{in.OrgDate});
        data.Set(FirstPmtDate, Date{in.FirstPmtDate});
        data.Set(AmortMthd, Choice{static_cast<std::int32_t>(in.AmortMthd)});
        schedule_.Records() = std::move(rows.Records());
        // The database keeps no running totals. The recalculation works them out again for
        // the methods it recalculates, but a Rule-of-78s schedule is taken as it stands: every
        // method gets them from the rows' own amounts first.
        RebuildRunningTotals(schedule_.Records());
        // Only the points amount comes from the saved terms. RecalcRows below fills in everything
        // else, and it needs calculated_ set and the rows (checked non-empty above) to pass
        // RequireResults.
        results_ = AmortResults{};
        results_.PointsAmt = terms.PointsAmt;
        calculated_ = true;
        // Quietly: a Rule-of-78s schedule, which cannot be recalculated, is taken as saved
        // without telling the user that it takes no adjustments they never asked for.
        RecalcRows(nullptr);
    } catch (...) {
        // Every member changed in the try block is restored before the exception propagates.
        state_ = previousState;
        data = previousData;
        schedule_.Records() = std::move(previousRows.Records());
        results_ = previousResults;
        calculated_ = previousCalculated;
        throw;
    }
}

} // namespace quarvex::amortization
