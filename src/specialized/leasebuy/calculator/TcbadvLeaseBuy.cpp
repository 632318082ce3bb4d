/*
 * Defines the lease-versus-buy advisor: an input table in four groups (general, purchase, lease
 * and business rules), output rows that repeat those inputs under headings, and local defaults.
 * Calculate checks the name lengths and the percentage fields and gathers the record into
 * LeaseBuyInputs. It then runs the engine and writes the engine's resale figures back into the two
 * resale fields unless their override boxes are ticked. CopyText adds the narrative memo to the
 * base text, and the more flag gives the engine's table lines as a memo. ResultMembers reports the
 * present cost of buying and of leasing.
 */
#include "specialized/leasebuy/calculator/TcbadvLeaseBuy.h"

#include "fieldkit/FieldKit.h"
#include "fieldkit/PercentageFields.h"
#include "framework/settings/ChoiceNames.h"
#include "framework/settings/DisplayListItems.h"
#include "specialized/leasebuy/calculator/AdvisorRows.h"
#include "specialized/leasebuy/calculator/HelpContexts.h"

namespace quarvex::engines {

namespace {

using framework::Choice;
using framework::FieldSpec;
using framework::FieldType;
using framework::OutputRow;
using T = TcbadvLeaseBuy;
namespace kit = calculators::kit;
namespace items = framework::list_items;

// Width passed to every output row below.
constexpr int kWidth = 45;
// Default list positions: monthly among the payment frequencies, and double declining among the
// depreciation methods.
constexpr int kMonthlyPosition = 5;
constexpr int kDoubleDecliningPosition = 3;

// Names are plain text inputs, given no help topic.
FieldSpec Name(std::string_view control, std::string_view prompt) {
    return kit::Text(control, prompt, framework::FieldRole::Input);
}

FieldSpec Percent(std::string_view control, std::string_view prompt, int help) {
    return kit::Rate(control, prompt, help);
}

// Both frequency lists default to the same position, so a freshly defaulted record already has the
// equal purchase and lease frequencies that the engine requires.
FieldSpec Frequency(std::string_view control, std::string_view prompt, int help) {
    return kit::List(control, prompt, framework::kPaymentFrequencyNames, help, kMonthlyPosition);
}

// Position 0 is the default; Inputs turns the chosen position into a DeductWhen by casting it.
FieldSpec When(std::string_view control, std::string_view prompt) {
    return kit::List(control, prompt, items::kFirstAmortizeLast, help::kLeaseBuyRules, 0);
}

FieldSpec MethodField() {
    return kit::List("cbxMethod", "Depreciation &method used?:", items::kDepreciationMethod,
                     help::kLeaseBuyRules, kDoubleDecliningPosition);
}

// Made by a function because the table and the local defaults both need the same spec.
FieldSpec LoanRateField() {
    return Percent("oedLoanRate", "&Annual loan rate? (%):", help::kLeaseBuyPurchase);
}

FieldSpec PurchaseFrequencyField() {
    return Frequency("cbxPurchasePYR", "Payment fre&quency?:", help::kLeaseBuyPurchase);
}

// Only position 1 counts as yes; any other position reads as no.
bool Yes(const framework::DataRecord& data, std::size_t field) {
    return data.Get<Choice>(field).index == 1;
}

} // namespace

// The resale override check boxes are stored as yes/no fields; Calculate reads them to decide
// whether the engine's resale may overwrite the entered one.
const framework::CalculatorSpec& TcbadvLeaseBuy::Definition() {
    static const FieldSpec table[] = {
        Name("oedAsset", "&Asset to be bought or leased?:"),
        Name("oedBuyer", "Prospective &buyer or lessee?:"),
        Percent("oedDiscountRate",
                "&Discount rate or cost of capital? (%):", help::kLeaseBuyGeneral),
        {"oedBusinessUse",
         "Percenta&ge used for business? (%):",
         FieldType::Int16,
         framework::FieldRole::Input,
         "iii",
         framework::MaskKind::None,
         {},
         help::kLeaseBuyGeneral,
         std::int16_t{0}},
        calculators::PercentageField(
            "oedTaxRate", "&Marginal tax rate on ordinary income? (%):", help::kLeaseBuyGeneral),
        calculators::PercentageField(
            "oedSaleTaxRate", "Marginal tax rate on &sale of asset? (%):", help::kLeaseBuyGeneral),
        Percent("oedPropertyTaxRate", "Property &tax rate? (%):", help::kLeaseBuyGeneral),
        advisor_rows::YesNo("cbxPropTaxPurchase",
                            "Property tax on pur&chase? (Y/N):", help::kLeaseBuyGeneral),
        advisor_rows::YesNo("cbxPropTaxLease",
                            "Property tax on &lease? (Y/N):", help::kLeaseBuyGeneral),
        kit::Money("oedPrice", "Pri&ce of asset?:", help::kLeaseBuyPurchase),
        Percent("oedSalesTaxRate", "&Sales tax on purchase? (%):", help::kLeaseBuyPurchase),
        advisor_rows::YesNo("cbxTaxFinanced",
                            "&Will sales tax be financed? (Y/N):", help::kLeaseBuyPurchase),
        kit::Money("oedDownPayment", "Purchase &down payment? ($):", help::kLeaseBuyPurchase),
        LoanRateField(),
        kit::Count("oedPurchasePmts", "Number of &monthly payments? (#):", help::kLeaseBuyPurchase),
        PurchaseFrequencyField(),
        kit::Money("oedPurchaseResale",
                   "Estimated resale &value at end of financing?:", help::kLeaseBuyPurchase),
        advisor_rows::YesNo("chkOverridePurchaseResale", "OverRide End Purchase Check Box",
                            help::kLeaseBuyPurchase),
        calculators::PercentageField(
            "oedIntDeductible",
            "Percen&t of interest that is deductible? (%):", help::kLeaseBuyPurchase),
        kit::Money("oedLeasePmt", "Periodi&c lease payment amount?:", help::kLeaseBuyLease),
        kit::Count("oedLeasePmts", "Num&ber of lease payments? (#):", help::kLeaseBuyLease),
        Frequency("cbxLeasePYR", "Payment &frequency?:", help::kLeaseBuyLease),
        Percent("oedLeaseSalesTax",
                "&Sales or Use tax payable at origination? (%):", help::kLeaseBuyLease),
        kit::Money("oedRefundDeposit", "Refun&dable lease deposit?:", help::kLeaseBuyLease),
        kit::Money("oedAcqCosts",
                   "Non refund&able deposit or acquisition costs?:", help::kLeaseBuyLease),
        kit::Money("oedMiscExpense", "&Miscellaneous annual lease expense?:", help::kLeaseBuyLease),
        kit::Money("oedTerminationFee", "&Termination fee?:", help::kLeaseBuyLease),
        kit::Money("oedLeaseResale",
                   "Estimated resale &value at end of lease?:", help::kLeaseBuyLease),
        advisor_rows::YesNo("chkOverrideLeaseResale", "OverRide End Lease Check Box",
                            help::kLeaseBuyLease),
        kit::Money("oedOptionPrice", "End of &lease option price?:", help::kLeaseBuyLease),
        advisor_rows::YesNo("cbxDepreciated",
                            "&Will this asset be depreciated? (Y/N):", help::kLeaseBuyRules),
        kit::Real("oedLife", "&Depreciable life in years?:", FieldType::Single, "##.##",
                  framework::MaskKind::None, help::kLeaseBuyRules),
        MethodField(),
        kit::Money("oedSection179", "Section 179 E&xpense?:", help::kLeaseBuyRules),
        When("cbxAcqWhen", "Deduct &lease's acquisition costs when?:"),
        When("cbxTaxWhen", "Lease's &sales tax paid when?:"),
        advisor_rows::YesNo("cbxAuto", "Is the asset an au&to? (Y/N):", help::kLeaseBuyRules),
        advisor_rows::YesNo("cbxListed",
                            "Is the &asset a listed property? (Y/N):", help::kLeaseBuyRules),
    };
    // Checks only the number of fields; their order must still match the field indices.
    static_assert(std::size(table) == kFieldCount);
    // The lease frequency has no entry here: UseLocalDefaults copies it from the purchase
    // frequency.
    static const framework::LocalDefaultSpec locals[] = {
        kit::DefaultOf(MethodField(), Method),
        kit::DefaultOf(When("cbxAcqWhen", "Deduct &lease's acquisition costs when?:"),
                       AcquisitionWhen),
        kit::DefaultOf(When("cbxTaxWhen", "Lease's &sales tax paid when?:"), SalesTaxWhen),
        kit::DefaultOf(PurchaseFrequencyField(), PurchaseFrequency),
        kit::DefaultOf(LoanRateField(), LoanRate),
    };
    using advisor_rows::Flag;
    using advisor_rows::Heading;
    // Repeats the inputs under four headings; the two resale override check boxes have no row.
    static const OutputRow rows[] = {
        Heading("General Information: ", true),
        kit::ListRow(Asset, kWidth),
        kit::ListRow(Buyer, kWidth),
        kit::NumberRow(DiscountRate, kWidth),
        kit::CountRow(BusinessUse, kWidth),
        kit::NumberRow(TaxRate, kWidth),
        kit::NumberRow(SaleTaxRate, kWidth),
        kit::NumberRow(PropertyTaxRate, kWidth),
        Flag(PropertyTaxOnPurchase, kWidth),
        Flag(PropertyTaxOnLease, kWidth),
        Heading("Purchase Information: ", false),
        kit::MoneyRow(Price, kWidth),
        kit::NumberRow(SalesTaxRate, kWidth),
        Flag(SalesTaxFinanced, kWidth),
        kit::MoneyRow(DownPayment, kWidth),
        kit::NumberRow(LoanRate, kWidth),
        kit::CountRow(PurchasePayments, kWidth),
        kit::ListRow(PurchaseFrequency, kWidth),
        kit::MoneyRow(PurchaseResale, kWidth),
        kit::NumberRow(InterestDeductible, kWidth),
        Heading("Lease Information: ", false),
        kit::MoneyRow(LeasePayment, kWidth),
        kit::CountRow(LeasePayments, kWidth),
        kit::ListRow(LeaseFrequency, kWidth),
        kit::NumberRow(LeaseSalesTaxRate, kWidth),
        kit::MoneyRow(RefundableDeposit, kWidth),
        kit::MoneyRow(AcquisitionCosts, kWidth),
        kit::MoneyRow(MiscExpense, kWidth),
        kit::MoneyRow(TerminationFee, kWidth),
        kit::MoneyRow(LeaseResale, kWidth),
        kit::MoneyRow(OptionPrice, kWidth),
        Heading("Business Rules: ", false),
        Flag(Depreciated, kWidth),
        kit::NumberRow(Life, kWidth),
        kit::ListRow(Method, kWidth),
        kit::MoneyRow(Section179, kWidth),
        kit::ListRow(AcquisitionWhen, kWidth),
        kit::ListRow(SalesTaxWhen, kWidth),
        Flag(Automobile, kWidth),
        Flag(ListedProperty, kWidth),
    };
    // outputFlags declares the flag that OutputFlagText answers with the table lines.
    static const framework::CalculatorSpec spec = {
        .stem = "leasebuy",
        .name = "Lease v. Buy Advisor",
        .maxInstances = 2,
        .helpTopic = help::kLeaseBuy,
        .fields = table,
        .localDefaults = locals,
        .globalDefaults = {},
        .rows = rows,
        .needsOwnWindow = true,
        .outputFlags = advisor_rows::MoreFlag(),
    };
    return spec;
}

TcbadvLeaseBuy::TcbadvLeaseBuy(framework::BufferContext& context)
    : TcbAdvisor(Definition(), context) {}

// Copies the record field by field: list fields pass their position narrowed to a byte, and yes/no
// fields pass through Yes.
LeaseBuyInputs TcbadvLeaseBuy::Inputs() const {
    const framework::DataRecord& d = Data();
    const auto position = [&d](std::size_t field) {
        return static_cast<std::uint8_t>(d.Get<Choice>(field).index);
    };
    LeaseBuyInputs in;
    in.asset = d.Get<std::string>(Asset);
    in.buyer = d.Get<std::string>(Buyer);
    in.discountRate = d.Get<float>(DiscountRate);
    // Business use is held as a whole number of percent; the other rates are floats.
    in.businessUse = d.Get<std::int16_t>(BusinessUse);
    in.taxRate = d.Get<float>(TaxRate);
    in.saleTaxRate = d.Get<float>(SaleTaxRate);
    in.propertyTaxRate = d.Get<float>(PropertyTaxRate);
    in.propertyTaxOnPurchase = Yes(d, PropertyTaxOnPurchase);
    in.propertyTaxOnLease = Yes(d, PropertyTaxOnLease);
    in.price = d.Get<double>(Price);
    in.salesTaxRate = d.Get<float>(SalesTaxRate);
    in.salesTaxFinanced = Yes(d, SalesTaxFinanced);
    in.downPayment = d.Get<double>(DownPayment);
    in.loanRate = d.Get<float>(LoanRate);
    in.purchasePayments = d.Get<std::int16_t>(PurchasePayments);
    // The engine refuses a purchase frequency that differs from the lease frequency.
    in.purchaseFrequency = position(PurchaseFrequency);
    in.purchaseResale = d.Get<double>(PurchaseResale);
    in.purchaseResaleOverridden = Yes(d, PurchaseResaleOverride);
    in.interestDeductible = d.Get<float>(InterestDeductible);
    in.leasePayment = d.Get<double>(LeasePayment);
    in.leasePayments = d.Get<std::int16_t>(LeasePayments);
    in.leaseFrequency = position(LeaseFrequency);
    in.leaseSalesTaxRate = d.Get<float>(LeaseSalesTaxRate);
    in.refundableDeposit = d.Get<double>(RefundableDeposit);
    // Acquisition costs are paid at the start, whatever their deduction choice.
    in.acquisitionCosts = d.Get<double>(AcquisitionCosts);
    in.miscAnnualExpense = d.Get<double>(MiscExpense);
    // The engine deducts and pays the termination fee in the last year of the horizon.
    in.terminationFee = d.Get<double>(TerminationFee);
    in.leaseResale = d.Get<double>(LeaseResale);
    in.leaseResaleOverridden = Yes(d, LeaseResaleOverride);
    in.optionPrice = d.Get<double>(OptionPrice);
    in.depreciated = Yes(d, Depreciated);
    // The engine replaces a life of zero or less with the longer term in whole years; for example,
    // 60 payments at 12 a year give 5.
    in.life = d.Get<float>(Life);
    in.method = position(Method);
    in.section179 = d.Get<double>(Section179);
    // The positions are cast to DeductWhen, so the order of the When list and the order of the
    // enum must agree.
    in.acquisitionWhen = static_cast<DeductWhen>(position(AcquisitionWhen));
    in.salesTaxWhen = static_cast<DeductWhen>(position(SalesTaxWhen));
    in.automobile = Yes(d, Automobile);
    in.listedProperty = Yes(d, ListedProperty);
    return in;
}

void TcbadvLeaseBuy::Calculate() {
    // A name longer than kNameCapacity is refused with a message built from its field's caption,
    // before the engine or any field is changed.
    for (const std::size_t name : {Asset, Buyer}) {
        if (Data().Get<std::string>(name).size() > kNameCapacity) {
            throw framework::EBadArgument(framework::Caption(Data().Prompt(name)) +
                                          " takes at most " + std::to_string(kNameCapacity) +
                                          " characters.");
        }
    }
    // Shares of a whole: the business use, the tax rates, the interest deducted.
    calculators::RequirePercentages(Data(),
                                    {BusinessUse, TaxRate, SaleTaxRate, InterestDeductible});
    // Init computes into a fresh engine and takes it over only when nothing throws, so a refusal
    // leaves the previous analysis in place; MarkCalculated follows only a successful Init.
    engine_.Init(Inputs(), Context().messages, advisor_rows::Numbers(Context()));
    MarkCalculated();
    // Without an override, the engine ignores the entered resale and uses the asset's basis at the
    // end of the horizon. Writing that figure back shows the value that was used, and a later
    // calculation ignores it again.
    if (!Yes(Data(), PurchaseResaleOverride)) {
        Data().Set(PurchaseResale, engine_.Purchase().resale);
    }
    if (!Yes(Data(), LeaseResaleOverride)) {
        Data().Set(LeaseResale, engine_.Lease().resale);
    }
}

// After the base defaults, the lease frequency takes the purchase frequency, so the two start
// equal as the engine requires; the purchase frequency must already hold its default when it is
// copied.
void TcbadvLeaseBuy::UseLocalDefaults() {
    CalcBuffer::UseLocalDefaults();
    Data().Set(LeaseFrequency, Data().Value(PurchaseFrequency));
}

std::string TcbadvLeaseBuy::CopyText() const {
    // The narrative memo follows the base text only after a calculation; otherwise an empty list
    // is passed.
    return CalcBuffer::CopyText() +
           advisor_rows::CopiedMemo(Calculated() ? Narrative() : std::vector<std::string>{});
}

std::string TcbadvLeaseBuy::OutputFlagText(std::string_view flag) const {
    // Any other flag, or this flag before a calculation, gives empty text.
    if (flag != advisor_rows::kMoreFlag || !Calculated()) {
        return {};
    }
    return advisor_rows::CopiedMemo(TableLines());
}

framework::OutputMembers TcbadvLeaseBuy::ResultMembers() const {
    // Both are present values of the yearly totals at the discount rate, rounded to cents by the
    // engine.
    return {{"FinanceCost", engine_.Purchase().presentValue},
            {"LeaseCost", engine_.Lease().presentValue}};
}

} // namespace quarvex::engines
