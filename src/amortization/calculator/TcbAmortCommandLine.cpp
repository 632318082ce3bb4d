// The amortization calculator on the command line: its settings as NAME=VALUE arguments, the
// --apr and --csv switches and the members of its JSON.
#include "amortization/calculator/DisclosureArguments.h"
#include "amortization/calculator/DisclosureReport.h"
#include "amortization/calculator/LoanSettingSpecs.h"
#include "amortization/calculator/TcbAmort.h"
#include "amortization/calculator/TransRecColumns.h"
#include "amortization/editing/Adjustable.h"
#include "amortization/editing/EditableFields.h"
#include "framework/dates/DateText.h"
#include "platform/Clock.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace quarvex::amortization {

namespace {

using framework::EBadArgument;
using framework::OutputMember;
using framework::OutputMembers;
using framework::OutputValue;

// Pairs each item with its code, counting codes from firstCode. For example, firstCode 1 with
// items A and B gives "1 A, 2 B". A setting with no items gives an empty string.
std::string ListHelp(const LoanSettingSpec& setting) {
    std::string text;
    for (std::size_t i = 0; i < setting.items.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(setting.firstCode + static_cast<int>(i)) +
                " " + std::string(setting.items[i]);
    }
    return text;
}

// Dates in the JSON members are ISO text, not day numbers.
OutputValue Day(dates::DayNumber date) {
    return dates::FormatIsoDate(date);
}

} // namespace

namespace {

// The ids of the arguments beside the settings (whose ids are their places in
// LoanSettingSpecs) and before the disclosure's.
enum Argument : int {
    // Starting at 100 keeps these ids clear of the setting ids 0 to n-1, so there must be fewer
    // than 100 settings. The ids stop below kFirstDisclosureArgument.
    kBalloonPeriod = 100,
    kIntOnlyPmts,
    kOneTimeFees,
    kYearEnding,
    kForcePmtCalc,
    kRecalcPmtAfterZero,
    kOptimizePmts,
    kRowEdit,
};
// Every id from here up belongs to the disclosure. TakeArgument subtracts this value, so
// disclosure argument 0 arrives as id 200.
constexpr int kFirstDisclosureArgument = 200;

// The word list and firstCode come from the setting itself, so a word and the code shown by
// ListHelp name the same choice.
framework::ValueRule SettingRule(const LoanSettingSpec& setting) {
    if (setting.storedAsBoolean) {
        return framework::SwitchRule(); // a truth value reads as yes or no
    }
    return {.kind = framework::ValueRule::Kind::Word,
            .words = {setting.items.begin(), setting.items.end()},
            .firstCode = setting.firstCode};
}

// Ids come in this order: the settings as 0 to n-1, then 100 to 107, then the disclosure's from
// 200. The default in each setting's help is the code that a default-constructed AmortSettings
// holds.
std::vector<framework::ArgumentSpec> Declarations() {
    using framework::NamedArgument;
    using Kind = framework::ValueRule::Kind;
    std::vector<framework::ArgumentSpec> arguments;
    for (std::size_t i = 0; i < LoanSettingSpecs().size(); ++i) {
        const LoanSettingSpec& setting = LoanSettingSpecs()[i];
        arguments.push_back(NamedArgument(
            static_cast<int>(i), setting.name, SettingRule(setting),
            std::string(setting.storedName) + " " + ListHelp(setting) + " (code or text; " +
                std::to_string(setting.get(AmortSettings{})) + " unless given)"));
    }
    // The upper bound 65535 is the largest std::uint16_t, so the cast of BalloonPeriod in
    // TakeArgument cannot wrap.
    const framework::ValueRule count{.kind = Kind::WholeNumber, .lowest = 0, .highest = 65535};
    arguments.push_back(NamedArgument(kBalloonPeriod, "BalloonPeriod", count,
                                      "the payment that takes the whole balance; 0 for none"));
    arguments.push_back(
        NamedArgument(kIntOnlyPmts, "IntOnlyPmts", count, "initial payments of interest only"));
    // The bound is the largest double below kLargestAmount, so kLargestAmount itself is out of
    // range.
    arguments.push_back(NamedArgument(
        kOneTimeFees, "OneTimeFees",
        framework::NumberRule(0, std::nextafter(kLargestAmount, 0.0), "an amount of 0 or more"),
        "total of one-time fees (application, credit check...) for the APR"));
    arguments.push_back(NamedArgument(
        kYearEnding, "YearEnding", {.kind = Kind::Month, .what = "a month, 1 to 12 or its name"},
        "the month the fiscal year ends with, 1-12 or its name; 12 unless given"));
    arguments.push_back(
        NamedArgument(kForcePmtCalc, "ForcePmtCalc", framework::SwitchRule(),
                      "yes to solve the payment whatever is entered; yes unless given"));
    arguments.push_back(
        NamedArgument(kRecalcPmtAfterZero, "RecalcPmtAfterZero", framework::SwitchRule(),
                      "yes to solve the payment again after a skipped one; yes unless given"));
    arguments.push_back(NamedArgument(kOptimizePmts, "OptimizePmts", framework::SwitchRule(),
                                      "yes to fit a solved payment to the cent; yes unless given"));
    const framework::ValueRule amount = framework::NumberRule(0, editing::kLargestRowAmount);
    const framework::ValueRule rate = framework::NumberRule(0, editing::kLargestRowRate);
    // The six rules match kRowFieldNames by position. RowEditOf reads a bool only for CalcPmt and
    // a double for every other field, so the switch rule must sit at CalcPmt's place and these
    // lists must change together.
    arguments.push_back(framework::RowEditArgument(
        kRowEdit, {editing::kRowFieldNames.begin(), editing::kRowFieldNames.end()},
        {amount, amount, rate, rate, framework::SwitchRule(), amount},
        "after the calculation, row N as typed into Period Details, or rows N to M as its copy "
        "buttons write them (Row.N-M.FIELD); then the loan is recalculated"));
    // The disclosure arguments are numbered on from kFirstDisclosureArgument, which is how
    // TakeArgument recognises them.
    for (framework::ArgumentSpec& argument : DisclosureArguments(kFirstDisclosureArgument)) {
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

// The at list gives the first row, the last row and the field index. at() throws std::out_of_range
// if fewer than three are present. std::get throws if the value's type does not match the field's
// rule.
editing::RowEdit RowEditOf(const framework::GivenArgument& argument) {
    editing::RowEdit edit{.first = argument.at.at(0),
                          .last = argument.at.at(1),
                          .range = argument.range,
                          .field = static_cast<editing::RowField>(argument.at.at(2))};
    if (edit.field == editing::RowField::CalcPmt) {
        edit.flag = std::get<bool>(argument.value);
    } else if (editing::IsRate(edit.field)) {
        // As typed into the row's rate field.
        edit.rate = editing::TypedRate(static_cast<float>(std::get<double>(argument.value)));
    } else {
        edit.amount = std::get<double>(argument.value);
    }
    return edit;
}

} // namespace

// The declarations are built once, on the first call, into a function-local static, so the span
// stays valid for the rest of the program.
std::span<const framework::ArgumentSpec> TcbAmort::Arguments() const {
    static const std::vector<framework::ArgumentSpec> arguments = Declarations();
    return arguments;
}

// Disclosure ids are tested first because they are the highest ids. Row edits are only queued here
// and wait for ApplyRowEdits. Every other argument changes a copy of the state, which SetState
// stores once at the end. Ids not matched here go to the base class.
void TcbAmort::TakeArgument(const framework::GivenArgument& argument) {
    if (argument.id >= kFirstDisclosureArgument) {
        TakeDisclosureArgument(disclosure_, argument.id - kFirstDisclosureArgument, argument.value);
        return;
    }
    if (argument.id == kRowEdit) {
        rowEdits_.push_back(RowEditOf(argument));
        return;
    }
    AmortCalcState state = state_;
    const auto whole = [&argument] {
        return std::get<std::int64_t>(argument.value);
    };
    const auto on = [&argument] {
        return std::get<bool>(argument.value);
    };
    // An id below the number of settings is that setting's place in LoanSettingSpecs.
    if (static_cast<std::size_t>(argument.id) < LoanSettingSpecs().size()) {
        const LoanSettingSpec& setting = LoanSettingSpecs()[static_cast<std::size_t>(argument.id)];
        // A truth setting is stored as the code 1 or 0.
        setting.set(state.Settings,
                    setting.storedAsBoolean ? (on() ? 1 : 0) : static_cast<int>(whole()));
    } else {
        switch (argument.id) {
        case kBalloonPeriod:
            state.BalloonPeriod = static_cast<std::uint16_t>(whole());
            break;
        case kIntOnlyPmts:
            state.IntOnlyPmts = static_cast<std::int32_t>(whole());
            break;
        case kOneTimeFees:
            state.OneTimeFees = std::get<double>(argument.value);
            break;
        case kYearEnding:
            state.YearEnding = static_cast<int>(whole());
            break;
        case kForcePmtCalc:
            state.ForcePmtCalc = on();
            break;
        case kRecalcPmtAfterZero:
            state.RecalcPmtAfterZero = on();
            break;
        case kOptimizePmts:
            state.OptimizePmts = on();
            break;
        default:
            CalcBuffer::TakeArgument(argument);
        }
    }
    SetState(state);
}

// std::exchange empties the queue before the checks run, so a throw from CheckAdjustable or from
// an edit still leaves no edits queued. The loan is recalculated once, after all the edits.
void TcbAmort::ApplyRowEdits() {
    if (rowEdits_.empty()) {
        return;
    }
    const std::vector<editing::RowEdit> edits = std::exchange(rowEdits_, {});
    editing::CheckAdjustable(HasResults(), Inputs().AmortMthd);
    for (const editing::RowEdit& edit : edits) {
        editing::ApplyRowEdit(EditableSchedule(), edit);
    }
    Recalc();
}

// An unrecognised flag gives an empty string. Each flag other than csv requires results first.
std::string TcbAmort::OutputFlagText(std::string_view flag) const {
    if (flag == "apr") {
        RequireResults();
        const AprDetail detail = AprDetailWith(ComputeApr());
        // The APR text starts with a line break of its own.
        return "\r\n" + AprDetailCopyText(detail, Context().conventions);
    }
    if (flag == "disclosure") {
        // The statement replaces the printout --pdf has just written (the print job replaces
        // the file); without --pdf nothing is printed and the figures are the output.
        RequireResults();
        // BuildPaymentGroups fills the vector, which is then moved into the figures.
        std::vector<TAprPmtRec> groups;
        BuildPaymentGroups(groups);
        const AprDisclosureFigures figures = amortization::MakeDisclosureFigures(
            Inputs(), results_, ScheduleEndOf(schedule_), ComputeApr(), std::move(groups));
        PrintDisclosureStatement(Context().printing, figures, disclosure_, Context().clock.Today(),
                                 Context().conventions);
        return DisclosureSummaryText(figures, disclosure_, Context().conventions);
    }
    if (flag == "csv") {
        // Writes the schedule's current records as they are, without requiring results.
        return TransRecCsv(Rows().Records());
    }
    return {};
}

// Each loan setting becomes an object with its code and the text for that code, in
// LoanSettingSpecs order, followed by the seven plain state values.
OutputMembers TcbAmort::SettingMembers() const {
    OutputMembers members;
    for (const LoanSettingSpec& setting : LoanSettingSpecs()) {
        const int code = setting.get(state_.Settings);
        members.push_back({std::string(setting.name),
                           OutputValue::Members{{"code", std::int64_t{code}},
                                                {"text", std::string(setting.TextOf(code))}}});
    }
    members.push_back({"BalloonPeriod", std::int64_t{state_.BalloonPeriod}});
    members.push_back({"IntOnlyPmts", state_.IntOnlyPmts});
    members.push_back({"OneTimeFees", state_.OneTimeFees});
    members.push_back({"YearEnding", std::int64_t{state_.YearEnding}});
    members.push_back({"ForcePmtCalc", state_.ForcePmtCalc});
    members.push_back({"RecalcPmtAfterZero", state_.RecalcPmtAfterZero});
    members.push_back({"OptimizePmts", state_.OptimizePmts});
    return members;
}

// FirstPeriodKind is given as its integer value and LastPmtDate as an ISO date.
OutputMembers TcbAmort::ResultMembers() const {
    const AmortResults& r = results_;
    const FlexAmortResults& e = r.Engine;
    return framework::MembersOf({
        {"Unknown", std::int64_t{unknown_}},
        {"PaymentSolved", r.PaymentSolved},
        {"PointsAmt", r.PointsAmt},
        {"EnginePmt", r.EnginePmt},
        {"EngineNumPmts", std::int64_t{r.EngineNumPmts}},
        {"EngineFrequency", std::int64_t{r.EngineFrequency}},
        {"FirstPeriodKind", std::int64_t{static_cast<int>(e.FirstPeriodKind)}},
        {"OddDays", e.OddDays},
        {"WholePeriods", e.WholePeriods},
        {"OddFraction", e.OddFraction},
        {"OddDaysInterest", e.OddDaysInterest},
        {"FinalBalance", e.FinalBalance},
        {"LastTransNo", e.LastTransNo},
        {"LastPmtDate", Day(e.LastPmtDate)},
        {"LastPmt", e.LastPmt},
        {"TotalPmts", e.TotalPmts},
        {"TotalInterest", e.TotalInterest},
        {"LastInterest", e.LastInterest},
        {"LastPrincipal", e.LastPrincipal},
        {"NumYears", std::int64_t{e.NumYears}},
        {"DaysToLastPmt", e.DaysToLastPmt},
        {"FirstPmt", e.FirstPmt},
        {"BalloonPmt", r.BalloonPmt},
        {"BalloonPrincipal", r.BalloonPrincipal},
        {"BalloonInterest", r.BalloonInterest},
        {"StoppedAtLatestDate", r.StoppedAtLatestDate},
    });
}

// Keeps one shape whether or not the APR can be computed. aprError is always present and is null
// on success. On failure, apr keeps the member names of a default AprDetail with every value null.
OutputMembers TcbAmort::SummaryMembers() const {
    OutputMembers members{{"results", ResultMembers()}};
    try {
        members.push_back({"apr", AprDetailMembers(AprDetailWith(ComputeApr()))});
        members.push_back({"aprError", OutputValue()});
    } catch (const Exception& error) {
        OutputMembers none = AprDetailMembers(AprDetail{});
        for (OutputMember& member : none) {
            member.value = OutputValue();
        }
        members.push_back({"apr", std::move(none)});
        members.push_back({"aprError", error.Message()});
    }
    return members;
}

// Unlike SummaryMembers, apr here becomes a single null on failure, and aprError appears only
// then.
OutputMembers TcbAmort::JsonMembers() const {
    OutputMembers members;
    members.push_back({"settings", SettingMembers()});
    members.push_back({"results", ResultMembers()});
    // A loan whose rate cannot be derived still has its schedule: the APR is null then, with
    // the reason.
    try {
        const AprDetail detail = AprDetailWith(ComputeApr());
        members.push_back({"apr", AprDetailMembers(detail)});
    } catch (const Exception& error) {
        members.push_back({"apr", OutputValue()});
        members.push_back({"aprError", error.Message()});
    }
    // One object per record, with the members of TransRecMembers.
    OutputValue::List rows;
    const auto& records = Rows().Records();
    rows.reserve(records.size());
    for (const TTransRec& row : records) {
        rows.emplace_back(TransRecMembers(row));
    }
    members.push_back({"rows", std::move(rows)});
    return members;
}

} // namespace quarvex::amortization
