// The flows of the cash-flow calculators given as a whole: on the command line (Flows=, Dates=,
// ExactDays=) and as text files to import and export.
#include "calculators/CashFlowCalculator.h"

#include "calculators/CashFlowText.h"
#include "framework/buffer/FieldRange.h"
#include "framework/buffer/NumberText.h"
#include "framework/dates/DateText.h"
#include "framework/dates/PaymentDates.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace quarvex::calculators {

namespace {

using framework::DataRecord;
using framework::Date;

std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        parts.push_back(text.substr(start, end - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return parts;
}

double ParseAmount(std::string_view text) {
    const auto value = framework::ParseNumberText(text);
    if (!value) {
        throw framework::EBadArgument("'" + std::string(text) + "' is not an amount");
    }
    return *value;
}

bool NameIs(std::string_view name, std::string_view expected) {
    return name.size() == expected.size() &&
           std::equal(name.begin(), name.end(), expected.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A number as briefly as it reads back: "1e+300", "-1250.5".
std::string NumberText(double value) {
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    return {text, written.ptr};
}

} // namespace

std::vector<TextFlow> TcbCashFlows::ReadFlowsFile(const std::string& path) const {
    std::vector<TextFlow> flows;
    try {
        flows = ParseCashFlowText(Text(codec::ReadWholeFile(path)));
    } catch (const ECashFlowText& bad) {
        throw ECashFlowText(path + ", " + bad.Message());
    }
    if (flows.size() < 2 || flows.size() > static_cast<std::size_t>(kMaxPeriods)) {
        throw ECashFlowText(path + " holds " + std::to_string(flows.size()) +
                            " flows: the initial amount and from 1 to " +
                            std::to_string(kMaxPeriods - 1) + " flows after it are taken");
    }
    return flows;
}

void TcbCashFlows::PutAmounts(DataRecord& record, const std::vector<double>& amounts,
                              std::string_view source) const {
    if (amounts.size() < 2 || amounts.size() > static_cast<std::size_t>(kMaxPeriods)) {
        throw framework::EBadArgument(std::string(source) +
                                      " takes the initial amount and from 1 to " +
                                      std::to_string(kMaxPeriods - 1) + " flows");
    }
    // Every amount is held to the money mask its grid cell (and the initial amount) has.
    const framework::FieldSpec& money = Spec().fields[layout_.pv];
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        if (const auto outside = framework::OutsideFieldRange(money, amounts[i])) {
            throw framework::EBadArgument(std::string(source) + ": flow " + std::to_string(i) +
                                          " (" + NumberText(amounts[i]) +
                                          ") is out of range: " + *outside);
        }
    }
    record.Set(layout_.pv, -std::fabs(amounts.front()));
    record.Set(layout_.numPmts, static_cast<std::int16_t>(amounts.size()));
    RebuildSeries(record, false);
    for (std::size_t i = 1; i < amounts.size(); ++i) {
        record.Series()[i - 1].amount = amounts[i];
    }
}

void TcbCashFlows::GiveDates(std::vector<std::int32_t> days) {
    Data().Set(layout_.startDate, Date{days.front()});
    givenDates_ = std::move(days);
    Options().localDefaults.at(layout_.exactOption) = framework::Choice{1};
}

bool TcbCashFlows::TakeArgument(std::string_view name, std::string_view value) {
    if (NameIs(name, "Flows")) {
        if (value.empty() || value.front() != '@') {
            std::vector<double> amounts;
            for (const std::string_view part : SplitList(value)) {
                amounts.push_back(ParseAmount(part));
            }
            PutAmounts(Data(), amounts, "Flows");
            return true;
        }
        // Flows=@FILE: a cash-flow text file; with dates, the flows are discounted by them.
        const std::string path(value.substr(1));
        std::vector<TextFlow> flows;
        try {
            flows = ReadFlowsFile(path);
        } catch (const Exception& bad) {
            throw framework::EBadArgument("Flows: " + bad.Message());
        }
        std::vector<double> amounts;
        std::vector<std::int32_t> days;
        for (const TextFlow& flow : flows) {
            amounts.push_back(flow.amount);
            days.push_back(flow.date);
        }
        PutAmounts(Data(), amounts, "Flows: " + path);
        if (flows.front().date != dates::kNoDate) {
            GiveDates(std::move(days));
        }
        return true;
    }
    if (NameIs(name, "Dates")) {
        std::vector<std::int32_t> days;
        for (const std::string_view part : SplitList(value)) {
            const auto day = dates::ParseIsoDate(part);
            if (day == dates::kNoDate) {
                throw framework::EBadArgument("'" + std::string(part) +
                                              "' is not a date as YYYY-MM-DD");
            }
            days.push_back(day);
        }
        GiveDates(std::move(days));
        return true;
    }
    if (NameIs(name, "ExactDays")) {
        const bool on = value == "1" || value == "yes" || value == "Yes" || value == "true";
        const bool off = value == "0" || value == "no" || value == "No" || value == "false";
        if (!on && !off) {
            throw framework::EBadArgument("ExactDays takes yes or no");
        }
        Options().localDefaults.at(layout_.exactOption) = framework::Choice{on ? 1 : 0};
        return true;
    }
    return false;
}

std::vector<std::string> TcbCashFlows::ArgumentHelp() const {
    return {"Flows\tthe initial amount, then the periodic flows: -1000,100,100,...; or @FILE, a "
            "text file of one flow a line, an amount or a date and an amount "
            "(2021-01-01,-1000), a tab, semicolon or comma between them; with dates, the flows "
            "are discounted by them",
            "Dates\tone date per flow in exact-day mode: 2021-01-01,2021-02-01,...",
            "ExactDays\tyes to discount by the days between the flows' dates"};
}

bool TcbCashFlows::ImportFlows(const std::string& path, DataRecord& record) const {
    const std::vector<TextFlow> flows = ReadFlowsFile(path);
    std::vector<double> amounts;
    for (const TextFlow& flow : flows) {
        amounts.push_back(flow.amount);
    }
    const bool dated = flows.front().date != dates::kNoDate;
    if (dated) {
        record.Set(layout_.startDate, Date{flows.front().date});
    }
    try {
        PutAmounts(record, amounts, path);
    } catch (const framework::EBadArgument& bad) {
        throw ECashFlowText(bad.Message());
    }
    if (!dated) {
        return true;
    }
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
    for (std::size_t index = 0; index < period.list.size(); ++index) {
        DataRecord candidate = record;
        candidate.Set(layout_.period, framework::Choice{static_cast<std::int32_t>(index)});
        RebuildSeries(candidate, true);
        if (datedAsInFile(candidate)) {
            record = std::move(candidate);
            return true;
        }
    }
    return false;
}

void TcbCashFlows::ExportFlows(const std::string& path, const DataRecord& record) const {
    std::vector<TextFlow> flows = {
        {record.Get<Date>(layout_.startDate).day, record.Get<double>(layout_.pv)}};
    const auto& series = record.Series();
    for (std::size_t i = 0; i + 1 < series.size(); ++i) {
        flows.push_back({series[i].date, series[i].amount});
    }
    const std::string text = CashFlowText(flows);
    codec::WriteWholeFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

} // namespace quarvex::calculators
