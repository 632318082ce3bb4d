/*
 * Defines the refinance advisor and turns its inputs into a written report. Definition builds one
 * static spec of twenty fields, whose order must match the Field enum, along with its local and
 * global defaults. Calculate checks the tax bracket, reads the record into RefinanceInputs, runs
 * the engine, wraps its paragraphs into the Results field and keeps the figures. CopyText and
 * PrintRows both start from InputLines, which formats the fields by type in three sections, and
 * then append the stored narrative.
 */
#include "engines/refinance/calculator/TcbAdvRefin.h"

#include "calculators/ChoiceCodes.h"
#include "calculators/FieldKit.h"
#include "calculators/PercentageFields.h"
#include "engine/EngineTypes.h"
#include "engines/advisors/NarrativeText.h"
#include "engines/refinance/RefinanceNarrative.h"
#include "framework/buffer/ValueConversion.h"
#include "framework/report/Format.h"
#include "framework/settings/DisplayListItems.h"

namespace quarvex::engines {

namespace {

using framework::Choice;
using framework::FieldSpec;
using framework::FieldType;
using R = TcbAdvRefin;
namespace kit = calculators::kit;

// The default position of both payment-frequency lists.
constexpr int kMonthly = 5;

// A text field capped at kNameCapacity characters, the length the advisor's file keeps.
FieldSpec Name(std::string_view control, std::string_view prompt) {
    FieldSpec name = kit::Text(control, prompt, framework::FieldRole::Input);
    name.maxLength = TcbAdvRefin::kNameCapacity; // what the advisor's file keeps
    return name;
}

FieldSpec Frequency(std::string_view control, std::string_view prompt) {
    return kit::List(control, prompt, engine::kPaymentFrequencyNames, 127, kMonthly);
}

FieldSpec DeductibleField() {
    return kit::List("cbxDeductible",
                     "I&nterest && Points are?:", framework::list_items::kDeductible, 9610, 0);
}

FieldSpec PointsAreField() {
    return kit::List("cbxPointsAre", "Points &are?:", framework::list_items::kWithFirstAmortized,
                     9611, 0);
}

// The global "Points Are?" list has "With Origination" before the advisor's two entries; paid
// at origination counts as with the first payment.
framework::FieldValue PointsAreOfGlobal(const framework::FieldValue& setting) {
    // Global positions 0 and 1 map to the advisor's 0; position 2 and beyond map to 1. A setting
    // that does not convert to a choice is taken as position 1, so it yields 0.
    const auto choice = framework::ConvertValue(setting, FieldType::Choice);
    const int index = choice ? std::get<Choice>(*choice).index : 1;
    return Choice{index >= 2 ? 1 : 0};
}

// A local default copied from a field's spec and aimed at field `target`, with its own control and
// prompt on the defaults window.
framework::LocalDefaultSpec Local(FieldSpec field, std::string_view control,
                                  std::string_view prompt, std::size_t target) {
    framework::LocalDefaultSpec local = kit::DefaultOf(field, target);
    local.control = control;
    local.prompt = prompt;
    return local;
}

} // namespace

// The stored name is the field's prompt. CurrentRate and NewRate share the prompt "Annual &Rate?
// (%):", so NewRate gets a trailing 2 to keep the two names distinct.
std::string TcbAdvRefin::StoredName(std::size_t field) const {
    std::string name(Definition().fields[field].prompt);
    if (field == NewRate) {
        name += "2";
    }
    return name;
}

const framework::CalculatorSpec& TcbAdvRefin::Definition() {
    // Built once. The entries' order must match the Field enum, because the locals below index
    // this array by field.
    static const FieldSpec fields[] = {
        Name("oedAsset", "Asset &being financed?:"),
        DeductibleField(),
        PointsAreField(),
        kit::Count("oedYearsUntilSale", "Property &Sold After? (Yrs):", 9612),
        calculators::PercentageField("oedTaxBracket", "Projected &Tax Bracket?:", 9613),
        kit::Rate("oedDiscountRate", "&Discount Rate? (%):", 84),
        Name("oedCurrentLender", "Current &lender?:"),
        kit::Money("oedBalance", "Current loan &balance?:", 9614),
        kit::Count("oedPeriodsRemaining", "Perio&ds remaining until paid off?:", 9615),
        kit::Rate("oedCurrentRate", "Annual &Rate? (%):", 9),
        Frequency("cbxCurrentPYR", "Current P&ayment Period "),
        Name("oedNewLender", "Po&ssible lender?:"),
        kit::Money("oedNewAmount", "New &Loan Amount?:", 9616),
        kit::Count("oedNewPeriods", "&Number of payments due?:", 9617),
        kit::Rate("oedNewRate", "Annual &Rate? (%):", 9),
        Frequency("cbxNewPYR", "Possi&ble Payment Period"),
        kit::Rate("oedPoints", "P&oints? (%):", 9618),
        kit::Money("oedClosingCosts", "Misc. Closin&g Costs?:", 9619),
        kit::Money("oedPenalty", "Prepay&ment Penalty?:", 9620),
        kit::Text("memResults", " Results ", framework::FieldRole::Result),
    };
    // Deductible and PointsAre get fresh specs here; the other locals reuse the window's own field
    // spec, so their lists and limits match.
    static const framework::LocalDefaultSpec locals[] = {
        Local(fields[NewRate], "oedDefaultRate", "Annual &Rate? (%):", NewRate),
        Local(fields[NewPYR], "cbxDefaultPYR", "Payme&nt Period?:", NewPYR),
        Local(fields[Points], "oedDefaultPoints", "P&oints? (%):", Points),
        Local(DeductibleField(), "cbxDefaultDeductible", "Interest  points are?:", Deductible),
        Local(PointsAreField(), "cbxDefaultPointsAre", "Points are?:", PointsAre),
        Local(fields[DiscountRate], "oedDefaultDiscountRate", "&Discount Rate? (%):", DiscountRate),
    };
    // One global payment period feeds both frequencies. The global Points Are? choice goes through
    // PointsAreOfGlobal because its list has one entry more.
    static const framework::GlobalDefaultSpec globals[] = {
        {framework::GlobalSetting::AnnualRate, NewRate},
        {framework::GlobalSetting::PaymentPeriod, CurrentPYR},
        {framework::GlobalSetting::PaymentPeriod, NewPYR},
        {framework::GlobalSetting::Points, Points},
        {framework::GlobalSetting::Deductible, Deductible},
        {framework::GlobalSetting::PointsAre, PointsAre, &PointsAreOfGlobal},
        {framework::GlobalSetting::DiscountRate, DiscountRate},
    };
    static const framework::CalculatorSpec spec =
        kit::OwnWindowSpec("refinance", "Refinance Advisor", 9621, fields, locals, globals);
    return spec;
}

TcbAdvRefin::TcbAdvRefin(framework::BufferContext& context)
    : TcbRecordFile(Definition(), context) {}

// Position 0 of Deductible means deductible. Position 0 of PointsAre means points go with the
// first payment, and any other position means amortized. Each payment period becomes periods per
// year through its list's code.
RefinanceInputs TcbAdvRefin::Inputs() const {
    const framework::DataRecord& d = Data();
    RefinanceInputs in;
    in.deductible = d.Get<Choice>(Deductible).index == 0;
    in.points = d.Get<Choice>(PointsAre).index == 0 ? PointsDeduction::WithFirst
                                                    : PointsDeduction::Amortized;
    in.yearsUntilSale = d.Get<std::int16_t>(YearsUntilSale);
    in.taxBracket = d.Get<float>(TaxBracket);
    in.discountRate = d.Get<float>(DiscountRate);
    in.balance = d.Get<double>(Balance);
    in.periodsRemaining = d.Get<std::int16_t>(PeriodsRemaining);
    in.currentRate = d.Get<float>(CurrentRate);
    in.currentPerYear = engine::PeriodsPerYear(calculators::CodeOf(d, CurrentPYR));
    in.newAmount = d.Get<double>(NewAmount);
    in.newPeriods = d.Get<std::int16_t>(NewPeriods);
    in.newRate = d.Get<float>(NewRate);
    in.newPerYear = engine::PeriodsPerYear(calculators::CodeOf(d, NewPYR));
    in.pointsPercent = d.Get<float>(Points);
    in.closingCosts = d.Get<double>(ClosingCosts);
    in.prepaymentPenalty = d.Get<double>(Penalty);
    return in;
}

void TcbAdvRefin::Calculate() {
    // The tax bracket is checked before anything is computed.
    calculators::RequirePercentages(Data(), {TaxBracket});
    const RefinanceInputs in = Inputs();
    // Results and figures_ are stored only after the engine returns and the paragraphs are built,
    // so a refusal leaves the last results shown.
    const RefinanceResults out = engine_.Calculate(in);
    const advisors::NarrativeNumbers numbers(masks::TMasks{}, Context().conventions);
    std::vector<std::string> memo;
    for (const std::string& paragraph : RefinanceParagraphs(
             in, out, [&numbers](double amount) { return numbers.Money(amount); })) {
        // Each paragraph is wrapped to kWrapWidth columns and appended to the memo as lines.
        advisors::AppendParagraph(memo, paragraph, kWrapWidth);
    }
    Data().Set(Results, advisors::JoinLines(memo, "\r\n"));
    figures_ = out;
}

std::string TcbAdvRefin::CopyText() const {
    // The title, a blank line, the input lines, another blank line, then the narrative, each
    // ending in "\r\n".
    std::string text = Title() + "\r\n\r\n";
    for (const std::string& line : InputLines()) {
        text += line + "\r\n";
    }
    return text + "\r\n" + Data().Get<std::string>(Results) + "\r\n";
}

// The input lines, an empty row, then the narrative split at its line ends.
std::vector<std::string> TcbAdvRefin::PrintRows() const {
    std::vector<std::string> rows = InputLines();
    rows.emplace_back();
    std::string narrative = Data().Get<std::string>(Results);
    std::size_t start = 0;
    // The `<=` test lets a final line end produce a last empty row. "A\r\nB" gives rows A and B,
    // "A\r\n" gives A and an empty row, and an empty narrative gives one empty row.
    while (start <= narrative.size()) {
        const std::size_t end = narrative.find("\r\n", start);
        rows.push_back(narrative.substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 2;
    }
    return rows;
}

// Each field becomes its caption left-aligned in 45 columns and its value right-aligned in 16. The
// pattern depends on the value's type: text and list items use %16s, counts %16d, floats %16.2n,
// and any other value is read as a double with %16.2m.
std::vector<std::string> TcbAdvRefin::InputLines() const {
    const auto& conventions = Context().conventions;
    const framework::DataRecord& d = Data();
    std::vector<std::string> lines;
    const auto line = [&](std::size_t field) {
        std::string caption = framework::Caption(d.Prompt(field));
        // "&&" shows a plain "&".
        if (const auto doubled = caption.find("&&"); doubled != std::string::npos) {
            caption.erase(doubled, 1);
        }
        const framework::FieldValue& value = d.Value(field);
        std::string pattern = "%-45s %16s";
        report::FormatArg arg;
        if (const auto* text = std::get_if<std::string>(&value)) {
            arg = *text;
        } else if (const auto* choice = std::get_if<Choice>(&value)) {
            const auto list = d.Spec(field).list;
            const auto index = static_cast<std::size_t>(choice->index);
            // A position outside the field's list prints as an empty value.
            arg = choice->index >= 0 && index < list.size() ? std::string(list[index]) : "";
        } else if (const auto* count = std::get_if<std::int16_t>(&value)) {
            pattern = "%-45s %16d";
            arg = static_cast<std::int64_t>(*count);
        } else if (const auto* rate = std::get_if<float>(&value)) {
            pattern = "%-45s %16.2n";
            arg = static_cast<double>(*rate);
        } else {
            pattern = "%-45s %16.2m";
            arg = d.Get<double>(field);
        }
        lines.push_back(report::Format(pattern, {caption, arg}, conventions));
    };
    lines.emplace_back("General Information: ");
    // The three sections rely on the enum order: Asset to DiscountRate, CurrentLender to
    // CurrentPYR, and NewLender to Penalty. The Results field, last in the spec, is left out.
    for (std::size_t f = Asset; f <= DiscountRate; ++f) {
        line(f);
    }
    lines.emplace_back("Current Financing: ");
    for (std::size_t f = CurrentLender; f <= CurrentPYR; ++f) {
        line(f);
    }
    lines.emplace_back("Possible Financing: ");
    for (std::size_t f = NewLender; f <= Penalty; ++f) {
        line(f);
    }
    return lines;
}

} // namespace quarvex::engines
