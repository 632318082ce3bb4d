/*
 * Sets up the rental analysis calculator: its thirty field specs, the prompts its values are
 * stored under, its defaults, and the path from the form's record into the engine. Definition
 * builds the specs once, and the constructor hands them to the record-file base. Calculate first
 * checks that exactly one of sale price and appreciation is given and that the holding period
 * fits. When a check fails it declines, sometimes after correcting a field. Otherwise it turns the
 * record into engine inputs and keeps the yearly rows, which ClearResults empties and which the
 * copy, print and JSON output read.
 */
#include "calculators/RentalAnalysis.h"

#include "calculators/ChoiceCodes.h"
#include "calculators/FieldKit.h"
#include "calculators/RentalText.h"
#include "framework/buffer/ValueConversion.h"
#include "framework/settings/DisplayListItems.h"

namespace quarvex::calculators {

namespace {

using framework::Choice;
using framework::Date;
using framework::FieldSpec;
using framework::FieldType;
using framework::MaskKind;
using R = TcbRentalAnalysis;

constexpr std::string_view kWholePercentMask = "iii";

FieldSpec Percent(std::string_view control, std::string_view prompt, int help) {
    return kit::Rate(control, prompt, help);
}

// Business use, the two payment counts and the occupancy rate share one mask with no money or rate
// kind; the type passed decides whether the value is held as Single or Int16.
FieldSpec Whole(std::string_view control, std::string_view prompt, FieldType type, int help) {
    return kit::Real(control, prompt, type, kWholePercentMask, MaskKind::None, help);
}

// Sets startsToday on the stock date field; the closing date and the date of sale both use it.
FieldSpec Day(std::string_view control, std::string_view prompt, int help) {
    FieldSpec field = kit::DateField(control, prompt, help);
    field.startsToday = true;
    return field;
}

FieldSpec PaymentType(std::string_view control, std::string_view prompt) {
    return kit::List(control, prompt, framework::list_items::kPaymentType, 17, 0);
}

// Shared by the window's field and the options page's default, so both offer the same list with
// the same help number.
FieldSpec TaxEffectField() {
    return kit::List("cbxTaxEffect", "Tax Effect?:", framework::list_items::kTaxEffect, 274, 0);
}

// The global amortizing method as a mortgage's payment type: "Fixed Principal" and
// "Interest Only" carry over, every other method is a level payment.
framework::FieldValue PaymentTypeOfMethod(const framework::FieldValue& setting) {
    // When the setting cannot be converted to a choice, index 0 is used, which gives a level
    // payment. For example, method 2 becomes payment type 1, method 3 becomes 2, and methods 0, 1
    // or 4 become 0.
    const auto choice = framework::ConvertValue(setting, FieldType::Choice);
    const int method = choice ? std::get<Choice>(*choice).index : 0;
    constexpr int kFixedPrincipal = 2;
    constexpr int kInterestOnly = 3;
    return Choice{method == kFixedPrincipal ? 1 : method == kInterestOnly ? 2 : 0};
}

} // namespace

// Indexed by Field, so the entries must stay in the enum's order. The file writer, StoredName and
// the copied and printed captions all read these texts rather than the window labels.
const std::array<std::string_view, R::kFieldCount>& TcbRentalAnalysis::RecordPrompts() {
    static constexpr std::array<std::string_view, kFieldCount> prompts = {
        "Purchase Price?:",
        "&Business Use? (%):",
        "Future Value?:",
        "&Annual Appreciation? (%):",
        "First Mortgage?:",
        "First Interest Rate? (%):",
        "Monthly Payments? (#):",
        "Payment Method?:",
        "Points? (%):",
        "Your Tax Brac&ket? (%):",
        "Monthly Expenses?:",
        "Annual Exp. Increase? (%):",
        "Initial Impro&vements?:",
        "Property Ta&xes?:",
        "A&nnual Prop. Tax. Inc.? (%):",
        "Closing Date?:",
        "Useful Life? (Yrs):",
        "Date of Sale?:",
        "Sell&ing Costs? (%):",
        "Second Mort&gage?:",
        "Second Interest Rate? (%):",
        "Monthly Payments? (#):",
        "Payment &Method?:",
        "Points? (%):",
        "Allo&wable Losses?:",
        "Monthly Rents?:",
        "Annual &Rent Increase? (%):",
        "Occupancy Ra&te? (%):",
        "&Depreciation Basis?:",
        "Tax Effect?:",
    };
    return prompts;
}

// at() throws std::out_of_range for a field at or past kFieldCount. NumPmts2 is stored as "Monthly
// Payments? (#):2" and Points2 as "Points? (%):2", so neither collides with the first mortgage's
// names.
std::string TcbRentalAnalysis::StoredName(std::size_t field) const {
    std::string name(RecordPrompts().at(field));
    if (field == NumPmts2 || field == Points2) {
        name += "2";
    }
    return name;
}

const framework::CalculatorSpec& TcbRentalAnalysis::Definition() {
    using kit::Money;
    // Listed in the order of the Field enum. The help numbers and controls are passed through
    // unchanged.
    static const FieldSpec fields[] = {
        Money("oedPrice", "&Purchase Price?:", 246),
        Whole("oedBusinessUse", "&Business Use? (%):", FieldType::Single, 194),
        Money("oedFV", "&Future Value?:", 49),
        Percent("oedAnnualAppreciation", "&Annual Appreciation? (%):", 278),
        Money("oedPV1", "First Mortgage?:", 247),
        Percent("oedRate1", "First Interest Rate? (%):", 248),
        Whole("oedNumPmts1", "Monthly Payments? (#):", FieldType::Int16, 281),
        PaymentType("cbxPmtMthd1", "Payment Method?:"),
        Percent("oedPoints1", "Points? (%):", 283),
        Percent("oedTaxBracket", "Your Tax Brac&ket? (%):", 9600),
        Money("oedMonthlyExpenses", "Monthly Expenses?:", 9601),
        Percent("oedAnnualExpenseIncrease", "Annual Exp. Increase? (%):", 9602),
        Money("oedInitialRepairs", "Initial Impro&vements?:", 9603),
        Money("oedPropTaxes", "Property Ta&xes?:", 265),
        Percent("oedAnnualPropTaxInc", "A&nnual Prop. Tax. Inc.? (%):", 266),
        Day("oedClosingDate", "Closing Date?:", 275),
        kit::Real("oedUsefulLife", "Useful Life? (Yrs):", FieldType::Single, "##.#", MaskKind::None,
                  276),
        Day("oedSaleDate", "Date of Sale?:", 277),
        Percent("oedSellingCosts", "Sell&ing Costs? (%):", 279),
        Money("oedPV2", "Second Mort&gage?:", 251),
        Percent("oedRate2", "Second Interest Rate? (%):", 250),
        Whole("oedNumPmts2", "Monthly Payments? (#):", FieldType::Int16, 281),
        PaymentType("cbxPmtMthd2", "Payment &Method?:"),
        Percent("oedPoints2", "Points? (%):", 283),
        Money("oedAllowableLosses", "Allo&wable Losses?:", 9604),
        Money("oedMonthlyRents", "Monthly Rents?:", 9605),
        Percent("oedAnnualRentInc", "Annual &Rent Increase? (%):", 9606),
        Whole("oedOccupancyRate", "Occupancy Ra&te? (%):", FieldType::Int16, 291),
        Money("oedDepreciationBasis", "&Depreciation Basis?:", 292),
        TaxEffectField(),
    };
    // Fields of the options page. Their values become the defaults of PmtMthd1 and TaxEffect;
    // UseLocalDefaults then copies PmtMthd1 into PmtMthd2.
    static const framework::LocalDefaultSpec locals[] = {
        kit::DefaultOf(PaymentType("cbxDefaultPmtMthd", "Payment &Method?:"), PmtMthd1),
        kit::DefaultOf(
            [] {
                // A copy of the window's tax-effect spec under its own control name, so the
                // options page and the window do not share a control.
                FieldSpec field = TaxEffectField();
                field.control = "cbxDefaultTaxEffect";
                return field;
            }(),
            TaxEffect),
    };
    // Each mortgage's payment method follows the global amortizing method through
    // PaymentTypeOfMethod. The global tax effect is taken without conversion.
    static const framework::GlobalDefaultSpec globals[] = {
        {framework::GlobalSetting::AmortizingMethod, PmtMthd1, &PaymentTypeOfMethod},
        {framework::GlobalSetting::AmortizingMethod, PmtMthd2, &PaymentTypeOfMethod},
        {framework::GlobalSetting::TaxEffect, TaxEffect},
    };
    // Function-local statics: all the specs are built on the first call and reused afterwards.
    static const framework::CalculatorSpec spec = kit::OwnWindowSpec(
        "rental", "Rental Income Analysis Calculator", 258, fields, locals, globals);
    return spec;
}

TcbRentalAnalysis::TcbRentalAnalysis(framework::BufferContext& context)
    : TcbRecordFile(Definition(), context) {}

// Each value is read with the type its spec declares. Dates go to the engine as their day numbers.
// The payment methods go through CodeOf, and the tax effect's list index goes through the engine's
// own mapping.
engine::TRentalInputs TcbRentalAnalysis::Inputs() const {
    const framework::DataRecord& d = Data();
    engine::TRentalInputs in;
    in.Price = d.Get<double>(Price);
    in.BusinessUse = d.Get<float>(BusinessUse);
    in.FV = d.Get<double>(FV);
    in.AnnualAppreciation = d.Get<float>(AnnualAppreciation);
    in.PV1 = d.Get<double>(PV1);
    in.Rate1 = d.Get<float>(Rate1);
    in.NumPmts1 = d.Get<std::int16_t>(NumPmts1);
    in.PmtMthd1 = CodeOf(d, PmtMthd1);
    in.Points1 = d.Get<float>(Points1);
    in.PV2 = d.Get<double>(PV2);
    in.Rate2 = d.Get<float>(Rate2);
    in.NumPmts2 = d.Get<std::int16_t>(NumPmts2);
    in.PmtMthd2 = CodeOf(d, PmtMthd2);
    in.Points2 = d.Get<float>(Points2);
    in.TaxBracket = d.Get<float>(TaxBracket);
    in.MonthlyExpenses = d.Get<double>(MonthlyExpenses);
    in.AnnualExpenseIncrease = d.Get<float>(AnnualExpenseIncrease);
    in.InitialRepairs = d.Get<double>(InitialRepairs);
    in.PropTaxes = d.Get<double>(PropTaxes);
    in.AnnualPropTaxInc = d.Get<float>(AnnualPropTaxInc);
    in.ClosingDate = d.Get<Date>(ClosingDate).day;
    in.SaleDate = d.Get<Date>(SaleDate).day;
    in.UsefulLife = d.Get<float>(UsefulLife);
    in.SellingCosts = d.Get<float>(SellingCosts);
    in.AllowableLosses = d.Get<double>(AllowableLosses);
    in.MonthlyRents = d.Get<double>(MonthlyRents);
    in.AnnualRentInc = d.Get<float>(AnnualRentInc);
    in.OccupancyRate = d.Get<std::int16_t>(OccupancyRate);
    in.DepreciationBasis = d.Get<double>(DepreciationBasis);
    in.TaxEffect = engine::RentalTaxEffectFromListIndex(d.Get<Choice>(TaxEffect).index);
    return in;
}

void TcbRentalAnalysis::Calculate() {
    framework::DataRecord& data = Data();
    // An exact comparison with zero, so any nonzero entry, negative ones included, counts as
    // given.
    const bool salePrice = data.Get<double>(FV) != 0;
    const bool appreciation = data.Get<float>(AnnualAppreciation) != 0;
    // The field is set before the throw, so the correction stays in the record when the
    // calculation is declined. For example, FV 250000 with appreciation 3 leaves appreciation at
    // 0, and the next Calculate proceeds.
    if (salePrice && appreciation) {
        data.Set(AnnualAppreciation, 0.0f);
        throw framework::ECalculationDeclined(
            "Either selling price or appreciation must equal 0.\r\n"
            "Therefore, appreciation being set to 0");
    }
    // For example, with a price of 200000 and both others at 0, FV becomes 200000 and the user
    // calculates again.
    if (!salePrice && !appreciation) {
        data.Set(FV, data.Get<double>(Price));
        throw framework::ECalculationDeclined(
            "Both selling price and appreciation can not be equal to 0\r\n"
            "Therefore, selling price being set to purchase price");
    }
    // Both dates are compared as day numbers. The message comes from the engine's holding-period
    // exception, so the window and the engine word it the same way.
    if (!engine::TcoRentalAnalysis::HoldingPeriodFits(data.Get<Date>(ClosingDate).day,
                                                      data.Get<Date>(SaleDate).day)) {
        throw framework::ECalculationDeclined(engine::ERentalHoldingPeriod().Message());
    }
    // The rows are built in a local vector and moved in only after the engine returns. If the
    // engine throws, years_ keeps the previous calculation's rows.
    std::vector<engine::TRentalYear> years;
    engine_.Calculate(years, Inputs());
    years_ = std::move(years);
}

void TcbRentalAnalysis::ClearResults() {
    // Once the rows are emptied, PrintsPreparedFor, CopyText and Print fall back to the inputs
    // alone.
    CalcBuffer::ClearResults();
    years_.clear();
}

void TcbRentalAnalysis::FormFieldChanged(framework::DataRecord& form, std::size_t field) const {
    // Only a value above 0 clears the other field. Entering 0 or a negative number leaves it
    // alone, and Calculate deals with the both-zero case.
    if (field == AnnualAppreciation && form.Get<float>(AnnualAppreciation) > 0) {
        form.Set(FV, 0.0);
    } else if (field == FV && form.Get<double>(FV) > 0) {
        form.Set(AnnualAppreciation, 0.0f);
    }
}

void TcbRentalAnalysis::UseLocalDefaults() {
    // The base call must come first: it fills PmtMthd1 from the options page, and the copy that
    // follows reads that value.
    CalcBuffer::UseLocalDefaults();
    // The one payment method of the options page applies to both mortgages.
    Data().Set(PmtMthd2, Data().Get<Choice>(PmtMthd1));
}

std::string TcbRentalAnalysis::CopyText() const {
    return rental_text::CopyText(*this);
}

bool TcbRentalAnalysis::Print() const {
    return rental_text::Print(*this);
}

framework::OutputMembers TcbRentalAnalysis::JsonMembers() const {
    // Gives one member object per yearly row with seven values under "years". The list is empty
    // before a calculation or after ClearResults.
    framework::OutputValue::List rows;
    for (const engine::TRentalYear& year : years_) {
        rows.emplace_back(
            framework::OutputValue::Members{{"Year", year.Year},
                                            {"Months", year.Months},
                                            {"CashIn", year.CashIn},
                                            {"CashOut", year.CashOut},
                                            {"NetTaxEffect", year.NetTaxEffect},
                                            {"AfterTaxCashFlow", year.AfterTaxCashFlow},
                                            {"CumulativeCashFlow", year.CumulativeCashFlow}});
    }
    return {{"years", std::move(rows)}};
}

} // namespace quarvex::calculators
