/*
 * Defines the loan-comparison advisor: a table of paired loan-1 and loan-2 fields plus the years
 * until sale, local defaults for the loan-1 fields that UseLocalDefaults copies to loan 2, and the
 * calculation that hands both loans to the engine. Calculate reads each loan by offsetting from
 * its loan-1 field, which relies on each loan-2 field following its loan-1 field. ResultLines sets
 * the inputs out in two aligned columns and adds the narrative once a calculation has succeeded.
 * CopyText, and through it the shared print path, use those lines.
 */
#include "specialized/leasebuy/calculator/TcbLoanComp.h"

#include "fieldkit/FieldKit.h"
#include "framework/report/Format.h"
#include "framework/settings/ChoiceNames.h"
#include "framework/settings/DisplayListItems.h"
#include "specialized/leasebuy/calculator/AdvisorRows.h"
#include "specialized/leasebuy/calculator/HelpContexts.h"
#include "specialized/leasebuy/calculator/LoanCompTexts.h"

namespace quarvex::engines {

namespace {

using framework::Choice;
using framework::FieldSpec;
using T = TcbLoanComp;
namespace kit = calculators::kit;
namespace texts = loancomp_texts;

// List positions given to kit::List as the defaults of the payment-period and compounding lists.
constexpr int kMonthlyPeriod = 5;
constexpr int kMonthlyCompounding = 6;
// One local default for each loan-1 field that has one; the amounts, terms and years until sale
// have none.
constexpr std::size_t kLocalsPerLoan = 5;

FieldSpec RateField(std::string_view control, std::string_view prompt) {
    return kit::Rate(control, prompt, help::kLoanCompLoans);
}
// Points are entered through the same rate maker and help topic as the interest rate.
FieldSpec PointsField(std::string_view control, std::string_view prompt) {
    return kit::Rate(control, prompt, help::kLoanCompLoans);
}
FieldSpec HowField(std::string_view control, std::string_view prompt) {
    return kit::List(control, prompt, framework::list_items::kWithFirstAmortized,
                     help::kLoanCompLoans, 0);
}
FieldSpec PeriodField(std::string_view control, std::string_view prompt) {
    return kit::List(control, prompt, framework::kPaymentFrequencyNames, help::kLoanCompLoans,
                     kMonthlyPeriod);
}
FieldSpec CompoundingField(std::string_view control, std::string_view prompt) {
    return kit::List(control, prompt, framework::kCompoundingNames, help::kLoanCompLoans,
                     kMonthlyCompounding);
}

// The loan-1 and loan-2 fields each local default fills.
constexpr std::size_t kDefaultPairs[kLocalsPerLoan][2] = {
    {T::Rate1, T::Rate2},
    {T::Points1, T::Points2},
    {T::PointsHow1, T::PointsHow2},
    {T::PaymentPeriod1, T::PaymentPeriod2},
    {T::Compounding1, T::Compounding2},
};

// Loan 0 reads Amount1 and loan 1 reads Amount1 + 1, which is Amount2 because each loan-2 field
// follows its loan-1 field.
ComparedLoan LoanOf(const framework::DataRecord& d, int loan) {
    const auto at = [loan](std::size_t first) {
        return first + static_cast<std::size_t>(loan);
    };
    ComparedLoan compared;
    compared.amount = d.Get<double>(at(T::Amount1));
    compared.term = d.Get<std::int16_t>(at(T::Term1));
    compared.rate = d.Get<float>(at(T::Rate1));
    compared.points = d.Get<float>(at(T::Points1));
    // The chosen list position becomes the enum value directly, so the list order and the enum
    // order must agree.
    compared.pointsHow = static_cast<PointsHow>(d.Get<Choice>(at(T::PointsHow1)).index);
    compared.paymentPeriod = static_cast<std::uint8_t>(d.Get<Choice>(at(T::PaymentPeriod1)).index);
    compared.compounding = static_cast<std::uint8_t>(d.Get<Choice>(at(T::Compounding1)).index);
    return compared;
}

} // namespace

const framework::CalculatorSpec& TcbLoanComp::Definition() {
    static const FieldSpec table[] = {
        kit::Money("oedAmount1", texts::kAmountPrompt, help::kLoanCompLoans),
        kit::Money("oedAmount2", "&Amount of loan? ($): (Loan 2)", help::kLoanCompLoans),
        kit::Count("oedTerm1", texts::kTermPrompt, help::kLoanCompLoans),
        kit::Count("oedTerm2", "&Term, Number of Periods? (#): (Loan 2)", help::kLoanCompLoans),
        RateField("oedRate1", texts::kRatePrompt),
        RateField("oedRate2", "Annual &Interest rate? (%): (Loan 2)"),
        PointsField("oedPoints1", texts::kPointsPrompt),
        PointsField("oedPoints2", "Point&s? (#): (Loan 2)"),
        HowField("cbxPointsHow1", texts::kPointsHowPrompt),
        HowField("cbxPointsHow2", "Points Paid Ho&w?: (Loan 2)"),
        PeriodField("cbxPYR1", texts::kPaymentPeriodPrompt),
        PeriodField("cbxPYR2", "Payme&nt Period?: (Loan 2)"),
        CompoundingField("cbxCmpPYR1", texts::kCompoundingPrompt),
        CompoundingField("cbxCmpPYR2", "Compounding Perio&d?: (Loan 2)"),
        {"oedYearsUntilSale",
         texts::kSoldAfterPrompt,
         framework::FieldType::Int16,
         framework::FieldRole::Input,
         "iii",
         framework::MaskKind::None,
         {},
         help::kLoanCompSale,
         std::int16_t{0}},
    };
    // Checks only the number of fields; their order must still match the field indices.
    static_assert(std::size(table) == kFieldCount);
    // Built with the same makers and loan-1 control names as the table, so each default describes
    // its field the same way.
    static const framework::LocalDefaultSpec locals[kLocalsPerLoan] = {
        kit::DefaultOf(RateField("oedRate1", texts::kRatePrompt), Rate1),
        kit::DefaultOf(PointsField("oedPoints1", texts::kPointsPrompt), Points1),
        kit::DefaultOf(HowField("cbxPointsHow1", texts::kPointsHowPrompt), PointsHow1),
        kit::DefaultOf(PeriodField("cbxPYR1", texts::kPaymentPeriodPrompt), PaymentPeriod1),
        kit::DefaultOf(CompoundingField("cbxCmpPYR1", texts::kCompoundingPrompt), Compounding1),
    };
    // With no output rows, the page text comes from ResultLines through CopyText.
    static const framework::CalculatorSpec spec = {
        .stem = "loancomp",
        .name = "Loan Comparison Advisor",
        .maxInstances = 2,
        .helpTopic = help::kLoanComp,
        .fields = table,
        .localDefaults = locals,
        .globalDefaults = {},
        .rows = {},
        .needsOwnWindow = true,
    };
    return spec;
}

TcbLoanComp::TcbLoanComp(framework::BufferContext& context) : TcbAdvisor(Definition(), context) {}

// MarkCalculated is reached only when Init has not thrown.
void TcbLoanComp::Calculate() {
    LoanCompInputs inputs;
    inputs.loans = {LoanOf(Data(), 0), LoanOf(Data(), 1)};
    // The years until sale belong to neither loan, so they are passed beside the pair.
    inputs.yearsUntilSale = Data().Get<std::int16_t>(YearsUntilSale);
    engine_.Init(inputs, advisor_rows::Numbers(Context()));
    MarkCalculated();
}

void TcbLoanComp::UseLocalDefaults() {
    CalcBuffer::UseLocalDefaults();
    // After the base fills the loan-1 defaults, each loan-2 field takes its loan-1 value, so both
    // loans start alike; copying first would copy the values from before the reset.
    for (const auto& [first, second] : kDefaultPairs) {
        Data().Set(second, Data().Value(first));
    }
}

std::vector<std::string> TcbLoanComp::ResultLines() const {
    const auto& conventions = Context().conventions;
    const framework::DataRecord& d = Data();
    const auto caption = [&d](std::size_t field) {
        return framework::Caption(d.Prompt(field));
    };
    const auto text = [&d](std::size_t field) {
        return advisor_rows::ChoiceText(d, field);
    };
    const auto pair = [&](std::string_view pattern, std::size_t first, report::FormatArg one,
                          report::FormatArg two) {
        return report::Format(pattern, {caption(first), std::move(one), std::move(two)},
                              conventions);
    };
    // The loan-2 choice is the field after the loan-1 one, right-aligned in 21 columns after the
    // loan-1 text.
    const auto choices = [&](std::string_view pattern, std::size_t first) {
        return report::Format(pattern, {caption(first), text(first)}, conventions) +
               report::Format("%21s", {text(first + 1)}, conventions);
    };
    // Columns end at 49 and 70. A 32-wide caption, a space and 16 for loan 1 end at 49, under the
    // heading's %49s; a space and 20 more end at 70. Choice rows with a 28-wide caption give loan
    // 1 a width of 20, also ending at 49, and their %21s for loan 2 ends at 70.
    std::vector<std::string> lines = {
        report::Format("%49s %20s", {texts::kHeading1, texts::kHeading2}, conventions),
        pair("%-32s %16.2m %20.2m", Amount1, d.Get<double>(Amount1), d.Get<double>(Amount2)),
        pair("%-32s %16d %20d", Term1, std::int64_t{d.Get<std::int16_t>(Term1)},
             std::int64_t{d.Get<std::int16_t>(Term2)}),
        pair("%-32s %16.2n %20.2n", Rate1, double{d.Get<float>(Rate1)},
             double{d.Get<float>(Rate2)}),
        choices("%-32s %16s", PaymentPeriod1),
        choices("%-28s %20s", Compounding1),
        pair("%-32s %16.2n %20.2n", Points1, double{d.Get<float>(Points1)},
             double{d.Get<float>(Points2)}),
        choices("%-28s %20s", PointsHow1),
        report::Format("%-32s %12d",
                       {caption(YearsUntilSale), std::int64_t{d.Get<std::int16_t>(YearsUntilSale)}},
                       conventions),
    };
    // The narrative follows a blank line, and only after a calculation.
    if (Calculated()) {
        lines.emplace_back();
        lines.insert(lines.end(), Narrative().begin(), Narrative().end());
    }
    return lines;
}

std::string TcbLoanComp::CopyText() const {
    // Title, a blank line, then the lines joined with CRLF: the shape from which BodyLines in the
    // shared print path cuts the title.
    return Title() + "\r\n\r\n" + advisors::JoinLines(ResultLines(), "\r\n") + "\r\n";
}

framework::OutputMembers TcbLoanComp::ResultMembers() const {
    // The recommended loan is converted to double so that it goes into the JSON as a number.
    return {{"Recommended", static_cast<double>(engine_.Recommended())},
            {"Saving", engine_.Saving()}};
}

} // namespace quarvex::engines
