#include "cli/AmortEditing.h"

#include "amortization/calculator/TcbAmort.h"
#include "amortization/summary/ScheduleSummary.h"
#include "amortization/summary/SummaryText.h"
#include "cli/CliServices.h"
#include "cli/DatabaseCommand.h"
#include "cli/DateArgument.h"
#include "cli/arguments/ValueReading.h"
#include "framework/buffer/CalcBuffer.h"
#include "framework/dates/DateText.h"
#include "framework/text/SameName.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace quarvex::cli {

namespace {

using amortization::summary::SummaryRequest;
using framework::SameName;

// The summary as asked for: the request, its date taken as today when it gives none.
struct SummaryAsk {
    SummaryRequest request;
    bool today = false;
};

// The summary's own arguments: the rate at which the payments are discounted, and the tax
// bracket of the interest's deduction.
const framework::ValueRule& DiscountRateRule() {
    static const framework::ValueRule rule =
        framework::NumberRule(0, 99.9999, "a percentage from 0 to 99");
    return rule;
}
const framework::ValueRule& TaxBracketRule() {
    static const framework::ValueRule rule =
        framework::NumberRule(0, 100, "a percentage from 0 to 100");
    return rule;
}
// The output switches whose text the summary would replace.
constexpr std::string_view kReplacedOutputs[] = {"--json", "--csv", "--apr", "--disclosure"};

double Percent(std::string_view name, const framework::ValueRule& rule, std::string_view text) {
    try {
        return std::get<double>(ReadRuleValue(name, rule, text));
    } catch (const framework::EBadArgument& bad) {
        throw EAmortArguments(bad.Message());
    }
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

// The summary after the calculation (or the database's load), in place of the output.
class AmortSummary : public CalculationExtension {
public:
    AmortSummary(std::unique_ptr<CalculationExtension> database, SummaryAsk summary)
        : database_(std::move(database)), summary_(summary) {}

    bool Calculate(framework::CalcBuffer& buffer) override {
        return database_ != nullptr && database_->Calculate(buffer);
    }

    bool Print(framework::CalcBuffer& buffer, std::ostream& out) override {
        if (database_ != nullptr) {
            database_->Print(buffer, out);
        }
        const auto& amort = dynamic_cast<const amortization::TcbAmort&>(buffer);
        SummaryRequest request = summary_.request;
        if (summary_.today || request.Period != 0) {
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
    SummaryAsk summary_;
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
        if (assignment && SameName(assignment->first, "DiscountRate")) {
            discount = Percent("DiscountRate", DiscountRateRule(), assignment->second);
        } else if (assignment && SameName(assignment->first, "TaxBracket")) {
            bracket = Percent("TaxBracket", TaxBracketRule(), assignment->second);
        } else {
            rest.push_back(argument);
        }
    }
    if ((discount || bracket) && !summary) {
        throw EAmortArguments("DiscountRate and TaxBracket go with --summary");
    }
    if (!summary) {
        return database;
    }
    for (const std::string_view output : kReplacedOutputs) {
        if (std::find(rest.begin(), rest.end(), output) != rest.end()) {
            throw EAmortArguments("--summary and " + std::string(output) + " cannot be combined");
        }
    }
    summary->request.DiscountRate = discount.value_or(0);
    summary->request.TaxBracket = bracket.value_or(0);
    arguments = std::move(rest);
    return std::make_unique<AmortSummary>(std::move(database), *summary);
}

} // namespace quarvex::cli
