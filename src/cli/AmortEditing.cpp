#include "cli/AmortEditing.h"

#include "amortization/calculator/ArgumentWords.h"
#include "amortization/calculator/TcbAmort.h"
#include "amortization/editing/Adjustable.h"
#include "amortization/editing/RowEdits.h"
#include "amortization/summary/ScheduleSummary.h"
#include "amortization/summary/SummaryText.h"
#include "cli/CliServices.h"
#include "cli/DatabaseCommand.h"
#include "cli/DateArgument.h"
#include "framework/buffer/CalcBuffer.h"
#include "framework/dates/DateText.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace quarvex::cli {

namespace {

using amortization::SameName;
using amortization::editing::RowEdit;
using amortization::summary::SummaryRequest;

// The summary as asked for: the request, its date taken as today when it gives none.
struct SummaryAsk {
    SummaryRequest request;
    bool today = false;
};

constexpr double kLargestDiscountRate = 99.9999;
constexpr double kLargestTaxBracket = 100;
// The output switches whose text the summary would replace.
constexpr std::string_view kReplacedOutputs[] = {"--json", "--csv", "--apr", "--disclosure"};

double Percent(std::string_view name, std::string_view text, double largest) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value) || value < 0 || value > largest) {
        throw EAmortArguments(std::string(name) + " takes a percentage from 0 to " +
                              std::to_string(static_cast<int>(largest)) + ", not '" +
                              std::string(text) + "'");
    }
    return value;
}

SummaryAsk SummaryThrough(std::string_view text) {
    SummaryAsk ask;
    std::uint32_t period = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), period);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size() &&
        period <= 65535) {
        ask.request.Period = static_cast<std::uint16_t>(period);
        ask.today = period == 0;
        return ask;
    }
    const dates::DayNumber date = dates::ParseIsoDate(text);
    if (date == dates::kNoDate) {
        const bool outsideYears = dates::FaultOfIsoDate(text) == dates::IsoDateFault::OutsideYears;
        throw EAmortArguments("--summary takes a payment number (0 to 65535) or " +
                              (outsideYears ? DateRangeWanted() : "a date as YYYY-MM-DD") +
                              ", not '" + std::string(text) + "'");
    }
    ask.request.Date = date;
    ask.request.ByDate = true;
    return ask;
}

amortization::TcbAmort& Amort(framework::CalcBuffer& buffer) {
    return dynamic_cast<amortization::TcbAmort&>(buffer);
}

// The row edits and the summary after the calculation (or the database's load).
class AmortEditing : public CalculationExtension {
public:
    AmortEditing(std::unique_ptr<CalculationExtension> database, std::vector<RowEdit> edits,
                 std::optional<SummaryAsk> summary)
        : database_(std::move(database)), edits_(std::move(edits)), summary_(summary) {}

    bool Calculate(framework::CalcBuffer& buffer) override {
        if (database_ == nullptr || !database_->Calculate(buffer)) {
            buffer.Calculate();
        }
        if (edits_.empty()) {
            return true;
        }
        amortization::TcbAmort& amort = Amort(buffer);
        amortization::editing::CheckAdjustable(amort.HasResults(), amort.Inputs().AmortMthd);
        for (const RowEdit& edit : edits_) {
            amortization::editing::ApplyRowEdit(amort.EditableSchedule(), edit);
        }
        amort.Recalc();
        return true;
    }

    bool Print(framework::CalcBuffer& buffer, std::ostream& out) override {
        const bool printed = database_ != nullptr && database_->Print(buffer, out);
        if (!summary_) {
            return printed;
        }
        const amortization::TcbAmort& amort = Amort(buffer);
        SummaryRequest request = summary_->request;
        if (summary_->today || request.Period != 0) {
            request.Date = amort.Context().clock.Today();
        }
        const amortization::AmortContext context{amort.Context().clock, nullptr};
        const amortization::TAmortSchedule comparison = amortization::summary::ComparisonSchedule(
            amort.CalculatedInputs(), amort.Schedule(), context);
        const amortization::summary::SummaryFigures figures = amortization::summary::Summarize(
            amort.Schedule(), comparison, amort.State().Settings.RateBasis, request,
            amort.Context().clock);
        out << AsLines(
            amortization::summary::SummaryCopyText(request, figures, amort.Context().conventions));
        return true;
    }

private:
    std::unique_ptr<CalculationExtension> database_;
    std::vector<RowEdit> edits_;
    std::optional<SummaryAsk> summary_;
};

// NAME=VALUE split at its first '='; nullopt for anything else.
std::optional<std::pair<std::string_view, std::string_view>> Assignment(std::string_view text) {
    const auto equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0 || text.rfind("--", 0) == 0) {
        return std::nullopt;
    }
    return std::make_pair(text.substr(0, equals), text.substr(equals + 1));
}

} // namespace

std::unique_ptr<CalculationExtension>
TakeAmortArguments(std::vector<std::string>& arguments,
                   const framework::EnvironmentLookup& environment) {
    auto database = TakeDatabaseArguments(arguments, environment);
    if (arguments.empty() || !SameName(arguments.front(), "amort")) {
        return database;
    }
    std::vector<RowEdit> edits;
    std::optional<SummaryAsk> summary;
    std::optional<double> discount;
    std::optional<double> bracket;
    std::vector<std::string> rest{arguments.front()};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--summary") {
            if (summary || i + 1 >= arguments.size()) {
                throw EAmortArguments(summary ? "--summary is given twice"
                                              : "--summary takes a payment number or a date");
            }
            summary = SummaryThrough(arguments[++i]);
            continue;
        }
        const auto assignment = Assignment(argument);
        try {
            if (assignment && SameName(assignment->first, "DiscountRate")) {
                discount = Percent("DiscountRate", assignment->second, kLargestDiscountRate);
            } else if (assignment && SameName(assignment->first, "TaxBracket")) {
                bracket = Percent("TaxBracket", assignment->second, kLargestTaxBracket);
            } else if (const auto edit = assignment ? amortization::editing::ParseRowEdit(
                                                          assignment->first, assignment->second)
                                                    : std::nullopt) {
                edits.push_back(*edit);
            } else {
                rest.push_back(argument);
            }
        } catch (const framework::EBadArgument& bad) {
            throw EAmortArguments(bad.Message());
        }
    }
    if ((discount || bracket) && !summary) {
        throw EAmortArguments("DiscountRate and TaxBracket go with --summary");
    }
    if (summary) {
        for (const std::string_view output : kReplacedOutputs) {
            if (std::find(rest.begin(), rest.end(), output) != rest.end()) {
                throw EAmortArguments("--summary and " + std::string(output) +
                                      " cannot be combined");
            }
        }
        summary->request.DiscountRate = discount.value_or(0);
        summary->request.TaxBracket = bracket.value_or(0);
    }
    if (edits.empty() && !summary) {
        return database;
    }
    arguments = std::move(rest);
    return std::make_unique<AmortEditing>(std::move(database), std::move(edits), summary);
}

} // namespace quarvex::cli
