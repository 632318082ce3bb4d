// The flows of the cash-flow calculators given as a whole: on the command line (Flows=, Dates=,
// ExactDays=) and as text files to import and export.
#include "calculators/CashFlowCalculator.h"

#include "calculators/CashFlowText.h"
#include "framework/buffer/FieldRange.h"
#include "framework/dates/DateText.h"
#include "framework/dates/PaymentDates.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quarvex::calculators {

namespace {

using framework::DataRecord;
using framework::Date;

// Copies the file's bytes into a string unchanged, with no character-set conversion.
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A number as briefly as it reads back: "1e+300", "-1250.5".
std::string NumberText(double value) {
    char text[32];
    // Without a precision, to_chars writes the shortest form that reads back to the same double,
    // which fits in 32 characters. It writes no terminator, so the string ends at written.ptr.
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    return {text, written.ptr};
}

} // namespace

std::vector<TextFlow> TcbCashFlows::ReadFlowsFile(const std::string& path) const {
    std::vector<TextFlow> flows;
    try {
        flows = ParseCashFlowText(Text(codec::ReadWholeFile(path)));
    } catch (const ECashFlowText& bad) {
        // Parse errors keep their kind and gain the file's path in front.
        throw ECashFlowText(path + ", " + bad.Message());
    }
    // A file must hold the initial amount and at least one flow, and no more than kMaxPeriods in
    // all. A one-line file is refused with "holds 1 flows".
    if (flows.size() < 2 || flows.size() > static_cast<std::size_t>(kMaxPeriods)) {
        throw ECashFlowText(path + " holds " + std::to_string(flows.size()) +
                            " flows: the initial amount and from 1 to " +
                            std::to_string(kMaxPeriods - 1) + " flows after it are taken");
    }
    return flows;
}

void TcbCashFlows::PutAmounts(DataRecord& record, const std::vector<double>& amounts,
                              std::string_view source) const {
    // `source` names where the amounts came from (an argument or a file) in every message.
    if (amounts.size() < 2 || amounts.size() > static_cast<std::size_t>(kMaxPeriods)) {
        throw framework::EBadArgument(std::string(source) +
                                      " takes the initial amount and from 1 to " +
                                      std::to_string(kMaxPeriods - 1) + " flows");
    }
    // Every amount is held to the money mask its grid cell (and the initial amount) has.
    const framework::FieldSpec& money = Spec().fields[layout_.pv];
    // Flow 0 is the initial amount. The message shows each value in its shortest form, so 1e+300
    // reads as written.
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        if (const auto outside = framework::OutsideFieldRange(money, amounts[i])) {
            throw framework::EBadArgument(std::string(source) + ": flow " + std::to_string(i) +
                                          " (" + NumberText(amounts[i]) +
                                          ") is out of range: " + *outside);
        }
    }
    // The initial amount is always stored as negative: 1000 and -1000 both become -1000.
    record.Set(layout_.pv, -std::fabs(amounts.front()));
    // The count includes the initial amount, so four amounts store 4.
    record.Set(layout_.numPmts, static_cast<std::int16_t>(amounts.size()));
    RebuildSeries(record, false);
    // Series entry i-1 takes flow i, since the initial amount lives in the pv field and not in the
    // series.
    for (std::size_t i = 1; i < amounts.size(); ++i) {
        record.Series()[i - 1].amount = amounts[i];
    }
}

void TcbCashFlows::GiveDates(std::vector<std::int32_t> days) {
    // The first day becomes the start date, and the whole list is kept in givenDates_.
    Data().Set(layout_.startDate, Date{days.front()});
    givenDates_ = std::move(days);
    // Giving dates also switches the exact-day option on, so the dates are used. at() throws if
    // exactOption is not among the local defaults.
    Options().localDefaults.at(layout_.exactOption) = framework::Choice{1};
}

std::vector<framework::ArgumentSpec> TcbCashFlows::FlowArguments() {
    using Kind = framework::ValueRule::Kind;
    return {
        framework::NamedArgument(
            kFlowsArgument, "Flows", {.kind = Kind::Amounts},
            "the initial amount, then the periodic flows: -1000,100,100,...; or @FILE, a text "
            "file of one flow a line, an amount or a date and an amount (2021-01-01,-1000), a "
            "tab, semicolon or comma between them; with dates, the flows are discounted by them"),
        framework::NamedArgument(kDatesArgument, "Dates", {.kind = Kind::Dates},
                                 "one date per flow in exact-day mode: 2021-01-01,2021-02-01,..."),
        framework::NamedArgument(kExactDaysArgument, "ExactDays", framework::SwitchRule(),
                                 "yes to discount by the days between the flows' dates"),
    };
}

std::span<const framework::ArgumentSpec> TcbCashFlows::Arguments() const {
    // Built on the first call and shared by every buffer after that.
    static const std::vector<framework::ArgumentSpec> arguments = FlowArguments();
    return arguments;
}

void TcbCashFlows::TakeArgument(const framework::GivenArgument& argument) {
    switch (argument.id) {
    case kFlowsArgument:
        // A FileName value means Flows=@FILE; any other value is the list of amounts.
        if (const auto* file = std::get_if<framework::FileName>(&argument.value)) {
            TakeFlowsFile(file->path);
        } else {
            PutAmounts(Data(), std::get<std::vector<double>>(argument.value), "Flows");
        }
        return;
    case kDatesArgument:
        GiveDates(std::get<std::vector<std::int32_t>>(argument.value));
        return;
    case kExactDaysArgument:
        Options().localDefaults.at(layout_.exactOption) =
            framework::Choice{std::get<bool>(argument.value) ? 1 : 0};
        return;
    default:
        // Arguments that are not about flows go to the common handling.
        CalcBuffer::TakeArgument(argument);
    }
}

// Flows=@FILE: a cash-flow text file; with dates, the flows are discounted by them.
void TcbCashFlows::TakeFlowsFile(const std::string& path) {
    std::vector<TextFlow> flows;
    try {
        flows = ReadFlowsFile(path);
    } catch (const Exception& bad) {
        // Any reading error, such as file access or bad text, is reported as a bad Flows argument
        // with its message kept.
        throw framework::EBadArgument("Flows: " + bad.Message());
    }
    std::vector<double> amounts;
    std::vector<std::int32_t> days;
    for (const TextFlow& flow : flows) {
        amounts.push_back(flow.amount);
        days.push_back(flow.date);
    }
    PutAmounts(Data(), amounts, "Flows: " + path);
    // The file counts as dated only if its first flow has a date. Only then do the dates and the
    // exact-day option change.
    if (flows.front().date != dates::kNoDate) {
        GiveDates(std::move(days));
    }
}

// Returns true when the file has no dates or its dates can be reproduced. Returns false when no
// payment period rebuilds them; the amounts and start date are stored even then.
bool TcbCashFlows::ImportFlows(const std::string& path, DataRecord& record) const {
    const std::vector<TextFlow> flows = ReadFlowsFile(path);
    std::vector<double> amounts;
    for (const TextFlow& flow : flows) {
        amounts.push_back(flow.amount);
    }
    const bool dated = flows.front().date != dates::kNoDate;
    if (dated) {
        // The start date is set before PutAmounts rebuilds the series, and the series dates are
        // compared with the file afterwards.
        record.Set(layout_.startDate, Date{flows.front().date});
    }
    try {
        PutAmounts(record, amounts, path);
    } catch (const framework::EBadArgument& bad) {
        // Range errors become ECashFlowText, the same kind that a read error raises.
        throw ECashFlowText(bad.Message());
    }
    if (!dated) {
        return true;
    }
    // Flow 0's date is already the start date, so only flows 1 onwards are checked against series
    // entries 0 onwards.
    const auto datedAsInFile = [&flows](const DataRecord& candidate) {
        const auto& series = candidate.Series();
        for (std::size_t i = 1; i < flows.size(); ++i) {
            if (series[i - 1].date != flows[i].date) {
                return false;
            }
        }
        return true;
    };
    if (datedAsInFile(record)) {
        return true;
    }
    // Dates one period apart of another payment period (a year, a quarter) bring that period.
    const framework::FieldSpec& period = record.Spec(layout_.period);
    // Tries each payment period in list order and keeps the first whose rebuilt dates match the
    // file.
    for (std::size_t index = 0; index < period.list.size(); ++index) {
        // Each try works on a copy, so a failed try leaves the record with its original period.
        DataRecord candidate = record;
        candidate.Set(layout_.period, framework::Choice{static_cast<std::int32_t>(index)});
        RebuildSeries(candidate, true);
        if (datedAsInFile(candidate)) {
            record = std::move(candidate);
            return true;
        }
    }
    // The record keeps the amounts and start date but its original payment period.
    return false;
}

void TcbCashFlows::ExportFlows(const std::string& path, const DataRecord& record) const {
    std::vector<TextFlow> flows = {
        {record.Get<Date>(layout_.startDate).day, record.Get<double>(layout_.pv)}};
    const auto& series = record.Series();
    // Writes every series entry except the last. With three entries, entries 0 and 1 follow the
    // first line.
    for (std::size_t i = 0; i + 1 < series.size(); ++i) {
        flows.push_back({series[i].date, series[i].amount});
    }
    const std::string text = CashFlowText(flows);
    // The text's bytes are written as they are, with no character-set conversion.
    codec::WriteWholeFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

} // namespace quarvex::calculators
