/*
 * Implements the purchasing-power calculator: an initial amount, a first and a last year, and one
 * line per year holding that year's inflation rate. The year lines are kept in step with the
 * range. InitData, and any sound change of the first or last year, rebuild them with labels such
 * as "2021:" and the rate column's publisher value. Calculate refuses a record whose lines no
 * longer match and passes the rates, in line order, to coPurPower. CopyText and Print add a
 * Year/Rate table after the common output.
 */
#include "specialized/business/calculator/TcbPurPwr.h"

#include "calculators/CashFlowFields.h"
#include "calculators/CashFlowReport.h"
#include "fieldkit/FieldKit.h"
#include "framework/dates/Calendar.h"
#include "framework/report/Format.h"
#include "platform/Clock.h"
#include "platform/Printing.h"
#include "specialized/business/BusinessErrors.h"
#include "specialized/business/calculator/BusinessHelp.h"

namespace quarvex::engines {

namespace {

using framework::DataRecord;
using framework::FieldType;
using framework::MaskKind;
using framework::RecordLine;

constexpr std::string_view kYearMask = "iiii";
constexpr std::string_view kYearHeading = "Year";
constexpr std::string_view kRateHeading = "Rate";

// Both year fields share the four-digit Int32 mask and the years' help topic.
framework::FieldSpec Year(std::string_view control, std::string_view prompt) {
    return calculators::kit::Real(control, prompt, FieldType::Int32, kYearMask, MaskKind::None,
                                  help::kPurPwrYears);
}

// This is a function so that the form field and its local default in Definition are built from the
// same spec.
framework::FieldSpec AmountField() {
    return calculators::kit::Money("oedInitialAmount", "&Initial Amount?:", help::kPurPwr);
}

std::int32_t FirstOf(const DataRecord& record) {
    return record.Get<std::int32_t>(TcbPurPwr::FirstYear);
}

std::int32_t LastOf(const DataRecord& record) {
    return record.Get<std::int32_t>(TcbPurPwr::LastYear);
}

} // namespace

const framework::CalculatorSpec& TcbPurPwr::Definition() {
    using namespace calculators::kit;
    constexpr auto kResult = framework::FieldRole::Result;
    static const framework::FieldSpec fields[] = {
        AmountField(),
        Year("oedFirstYear", "&First Year?:"),
        Year("oedLastYear", "&Last Year?:"),
        Money("oedEqualValue", "Value Equal to Initial Amount:", help::kPurPwr, kResult),
        Money("oedActualValue", "Actual Value of Initial Amount:", help::kPurPwr, kResult),
    };
    // The default amount starts from the initial-amount spec and is tied to InitialAmount. It gets
    // its own control name and a prompt without the accelerator or question mark.
    static const framework::LocalDefaultSpec locals[] = {
        [] {
            auto amount = DefaultOf(AmountField(), InitialAmount);
            amount.control = "oedDefaultAmount";
            amount.prompt = "Initial Amount:";
            return amount;
        }(),
        calculators::cashflow_fields::WarnOption(),
    };
    // The global loan-amount setting feeds InitialAmount.
    static const framework::GlobalDefaultSpec globals[] = {
        {framework::GlobalSetting::AmountOfLoan, InitialAmount},
    };
    static const framework::OutputRow rows[] = {
        MoneyRow(InitialAmount, 24), CountRow(FirstYear, 24),   CountRow(LastYear, 24),
        MoneyRow(EqualValue, 24),    MoneyRow(ActualValue, 24),
    };
    static const framework::CalculatorSpec spec = {
        .stem = "purpwr",
        .name = "Purchasing Power Calculator",
        .helpTopic = help::kPurPwr,
        .fields = fields,
        .localDefaults = locals,
        .globalDefaults = globals,
        .rows = rows,
        .needsOwnWindow = true,
    };
    return spec;
}

TcbPurPwr::TcbPurPwr(framework::BufferContext& context)
    : TcbBusiness(
          Definition(), context,
          {{"Purchase Power (*.pwr)", "Purchase Power (*.pwr)", "pwr"}, "Last.pwr", "Year"}) {}

std::span<const framework::FieldSpec> TcbPurPwr::Columns() {
    static const framework::FieldSpec columns[] = {
        calculators::kit::Real("oedRate", "Inflation Rate (%):", FieldType::Extended,
                               calculators::kit::kRateMask, MaskKind::Rate, help::kPurPwrRates),
    };
    return columns;
}

// A reversed range is checked before the size. The count is taken in 64 bits so extreme years
// cannot overflow. For example, 2000 to 2099 is 100 years and passes, but 2000 to 2100 is 101 and
// fails.
std::optional<std::string> TcbPurPwr::RangeProblem(std::int32_t first, std::int32_t last) {
    if (last < first) {
        return kLastYearBeforeFirst;
    }
    if (static_cast<std::int64_t>(last) - first + 1 > kMaxYears) {
        return kTooManyYears;
    }
    return std::nullopt;
}

bool TcbPurPwr::YearsInStep(const DataRecord& record) {
    const std::int32_t first = FirstOf(record);
    const std::int32_t last = LastOf(record);
    const auto& lines = record.Lines();
    // The range check runs first, so the 32-bit count last - first + 1 is known to lie between 1
    // and 100 when the line count is compared with it.
    if (RangeProblem(first, last) || lines.size() != static_cast<std::size_t>(last - first + 1)) {
        return false;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].texts.empty() ||
            lines[i].texts.front() != YearLabel(first + static_cast<std::int32_t>(i))) {
            return false;
        }
    }
    return true;
}

std::string TcbPurPwr::YearLabel(std::int32_t year) {
    return std::to_string(year) + ":";
}

void TcbPurPwr::RebuildYears(DataRecord& record) const {
    const std::int32_t first = FirstOf(record);
    const std::int32_t last = LastOf(record);
    if (const auto problem = RangeProblem(first, last)) {
        throw EBusiness(*problem);
    }
    std::vector<RecordLine> lines;
    for (std::int32_t year = first; year <= last; ++year) {
        // Each new line holds its label as its only text and the rate column's publisher value as
        // its only value.
        lines.push_back({{YearLabel(year)}, {Columns().front().publisherValue}});
    }
    // The old lines are replaced only after the whole range has been built.
    record.Lines() = std::move(lines);
}

// The base InitData sets the publisher values first. The years then come from today's date on the
// context's clock, and the lines are rebuilt to match.
void TcbPurPwr::InitData() {
    TcbBusiness::InitData();
    const std::int32_t year = dates::DayNumberToDMY(Context().clock.Today()).year;
    Data().Set(FirstYear, year);
    Data().Set(LastYear, year + kOpeningYearsAfterFirst);
    RebuildYears(Data());
}

void TcbPurPwr::FormFieldChanged(DataRecord& form, std::size_t field) const {
    // A rebuild happens only when a year field changed, the lines no longer match, and the new
    // range is sound. A matching range keeps the rates already typed, and an unsound range is
    // never passed to RebuildYears, so nothing throws here.
    if ((field == FirstYear || field == LastYear) && !YearsInStep(form) &&
        !RangeProblem(FirstOf(form), LastOf(form))) {
        RebuildYears(form);
    }
}

void TcbPurPwr::Calculate() {
    const DataRecord& data = Data();
    // The range is checked first so that a bad range raises its own message rather than the
    // out-of-step one.
    if (const auto problem = RangeProblem(FirstOf(data), LastOf(data))) {
        throw EBusiness(*problem);
    }
    if (!YearsInStep(data)) {
        throw EBusiness(kYearsOutOfStep);
    }
    std::vector<long double> rates;
    for (const RecordLine& line : data.Lines()) {
        // Each line's first value must hold a long double; std::get throws otherwise, and at(0)
        // throws on a line with no values.
        rates.push_back(std::get<long double>(line.values.at(0)));
    }
    engine_.Calculate(data.Get<double>(InitialAmount), rates);
    // The engine works in long double, and its results are narrowed to double for the record.
    Data().Set(EqualValue, static_cast<double>(engine_.EqualValue));
    Data().Set(ActualValue, static_cast<double>(engine_.ActualValue));
}

std::string TcbPurPwr::CopyText() const {
    const auto& conventions = Context().conventions;
    // A blank line separates the common text from the table. A row such as "2021:" with rate 3.5
    // prints as "2021:    3.50".
    std::string text = TcbBusiness::CopyText() + "\r\n";
    text += report::Format("%5s %7s\r\n", {std::string(kYearHeading), std::string(kRateHeading)},
                           conventions);
    for (const RecordLine& line : Data().Lines()) {
        text += report::Format(
            "%5s %7.2f\r\n",
            {line.texts.at(0), static_cast<double>(std::get<long double>(line.values.at(0)))},
            conventions);
    }
    return text;
}

bool TcbPurPwr::Print() const {
    const auto& conventions = Context().conventions;
    // Each year's label is paired with its rate, formatted as in CopyText, for the cash-flow
    // page's two-column table.
    std::vector<std::pair<std::string, std::string>> years;
    for (const RecordLine& line : Data().Lines()) {
        years.emplace_back(
            line.texts.at(0),
            report::Format("%7.2f", {static_cast<double>(std::get<long double>(line.values.at(0)))},
                           conventions));
    }
    // The rows are built before printing starts and are captured by reference in the page
    // callback.
    const std::vector<std::string> rows = PrintRows();
    return Context().printing.Print(Title(), Printing::Kind::ResultPage, [&](ReportCanvas& canvas) {
        calculators::PrintCashFlowPage(canvas, Context().reportFont, Title(), rows, years, {},
                                       {kYearHeading, kRateHeading});
    });
}

std::span<const framework::ArgumentSpec> TcbPurPwr::Arguments() const {
    // A single line argument covers up to kMaxYears lines over the one rate column.
    static const framework::ArgumentSpec arguments[] = {
        LineArgument("Year", kMaxYears, Columns(),
                     "the inflation rate (%) of the Nth year from FirstYear, to the year of "
                     "LastYear; give FirstYear and LastYear before")};
    return arguments;
}

} // namespace quarvex::engines
