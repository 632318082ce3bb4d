#include "specialized/leasebuy/coLeaseBuy.h"

#include "amortization/simple/MakeSimpleAmort.h"
#include "finance/EngineTypes.h"
#include "finance/RateConversion.h"
#include "finance/TCalcPmt.h"
#include "finance/cashflow/TCalcNPV.h"
#include "specialized/depreciation/coMACRS.h"
#include "specialized/leasebuy/HorizonDepreciation.h"
#include "specialized/leasebuy/LeaseBuyErrors.h"
#include "specialized/leasebuy/LeaseBuyNarrative.h"
#include "specialized/leasebuy/YearlyMath.h"

#include <algorithm>
#include <cmath>

namespace quarvex::engines {

namespace {

// The option to buy at the end of the lease is taken only for a gain of more than this.
constexpr double kOptionThreshold = 1.0;

std::size_t At(int year) {
    return static_cast<std::size_t>(year);
}

} // namespace

void coLeaseBuy::Init(const LeaseBuyInputs& inputs, Messages& messages,
                      const advisors::NarrativeNumbers& numbers) {
    // Computed aside and taken over whole: a refusal anywhere leaves the last analysis as it
    // was, never half replaced.
    coLeaseBuy next;
    next.Analyse(inputs, messages, numbers);
    *this = std::move(next);
}

void coLeaseBuy::Analyse(const LeaseBuyInputs& inputs, Messages& messages,
                         const advisors::NarrativeNumbers& numbers) {
    LeaseBuyInputs checked = inputs;
    const AnalysisGrid grid = AnalysisGrid::Of(engine::PeriodsPerYear(inputs.purchaseFrequency),
                                               inputs.purchasePayments, inputs.leasePayments);
    Validate(checked, grid);

    inputs_ = std::move(checked);
    grid_ = grid;
    assetBasis_ = HorizonDepreciation::Of(inputs_.price, inputs_.life, inputs_.method, grid_).basis;
    ComputePurchase();
    ComputeLease(messages);
    narrative_ = LeaseBuyNarrative(inputs_, grid_, purchase_, lease_, numbers);
}

void coLeaseBuy::Validate(LeaseBuyInputs& inputs, const AnalysisGrid& grid) const {
    if (inputs.purchaseFrequency != inputs.leaseFrequency) {
        throw ELeaseFreq();
    }
    if (grid.years > kMostYears) {
        throw ELeaseOvrMaxYrs();
    }
    if (!(inputs.life > 0)) {
        // The longer of the two terms in whole years of their own frequency.
        const int longer = std::max(inputs.purchasePayments, inputs.leasePayments);
        inputs.life = static_cast<float>(std::max(0, (longer + grid.perYear - 1) / grid.perYear));
    }
    if (inputs.price == 0) {
        throw ELeasePrice(kLeasePriceZeroMessage);
    }
    if (inputs.price <= inputs.downPayment) {
        throw ELeasePrice(kLeasePriceMessage);
    }
    if (!(inputs.loanRate > 0)) {
        throw ELeasePurchaseInt();
    }
    if (inputs.purchasePayments <= 0) {
        throw ELeaseNumPmts(kLeaseNumPmtsMessage);
    }
    // With no lease payments there is no horizon to compare over, and an amortized cost
    // would be spread over no payments at all.
    if (inputs.leasePayments <= 0) {
        throw ELeaseNumPmts(kLeaseNumLeasePmtsMessage);
    }
    if (inputs.depreciated && !(inputs.life > 0)) {
        throw ELeaseLife();
    }
}

double coLeaseBuy::PresentValue(const Yearly& flows, double discountRate) {
    std::vector<engine::TPeriodicCashFlow> list;
    list.reserve(flows.size());
    for (const double amount : flows) {
        list.push_back({0, amount});
    }
    return Cents(static_cast<double>(
        engine::TCalcNPV().NPV(list, 0, static_cast<long double>(discountRate) / 100)));
}

Yearly coLeaseBuy::PropertyTax(bool applies) const {
    Yearly tax = grid_.Zeros();
    if (!applies || !(inputs_.propertyTaxRate > 0)) {
        return tax;
    }
    for (int year = 1; year <= grid_.LastYear(); ++year) {
        tax[At(year)] =
            Cents(inputs_.propertyTaxRate * 0.01 * assetBasis_[At(year)] * grid_.ShareOf(year));
    }
    return tax;
}

std::vector<double> coLeaseBuy::Spread(double amount) const {
    // Equal parts rounded to cents, the last payment taking what rounding left over, so the
    // parts add up to the amount exactly.
    const auto count = static_cast<std::size_t>(grid_.horizon);
    std::vector<double> parts(count, Cents(amount / grid_.horizon));
    parts.back() = Cents(amount - parts.front() * static_cast<double>(count - 1));
    return parts;
}

Yearly coLeaseBuy::TaxSavings(const Yearly& deductions) const {
    return Scaled(deductions, inputs_.taxRate * 0.01 * inputs_.businessUse * 0.01);
}

void coLeaseBuy::ComputePurchase() {
    PurchaseFlows& p = purchase_;
    const LeaseBuyInputs& in = inputs_;
    const int last = grid_.LastYear();
    const Yearly none = grid_.Zeros();

    p.salesTax = Cents(in.salesTaxRate * 0.01 * in.price);
    const double financedTax = in.salesTaxFinanced ? p.salesTax : 0.0;
    p.amountFinanced = Cents(in.price - in.downPayment + financedTax);

    p.adjustedBasis = assetBasis_;
    p.finalBasis = assetBasis_.back();
    p.resale = in.purchaseResaleOverridden ? in.purchaseResale : p.finalBasis;
    p.depreciationDeduction =
        in.depreciated ? HorizonDepreciation::Of((in.price + financedTax - in.section179) *
                                                     in.businessUse * 0.01,
                                                 in.life, in.method, grid_)
                             .depreciation
                       : none;

    // The loan: level payments at the periodic rate of its own frequency, interest from its
    // schedule, the balance left at the end of the horizon paid off.
    const int perYear = grid_.perYear;
    p.payment = engine::TCalcPmt().Payment(
        p.amountFinanced, in.purchasePayments,
        static_cast<double>(engine::PeriodicRate(perYear, perYear, in.loanRate)));
    const auto code = static_cast<std::uint8_t>(in.purchaseFrequency + 1);
    auto loan = amortization::MakeSimpleAmort(engine::AmortMethod::Normal);
    amortization::SimpleAmortTerms terms;
    terms.NumPmts = in.purchasePayments;
    terms.PYR = code;
    terms.CmpPYR = code;
    terms.PV = p.amountFinanced;
    terms.Pmt = p.payment;
    terms.Rate = in.loanRate;
    terms.AdjustLastMthd = amortization::LastPeriodAdjust::NoAdjustment;
    loan->Init(terms);
    loan->Calculate();
    std::vector<double> interest(static_cast<std::size_t>(grid_.horizon));
    for (int period = 1; period <= grid_.horizon; ++period) {
        interest[static_cast<std::size_t>(period - 1)] = loan->InterestOf(period);
    }
    p.interestDeduction = grid_.ByYear(interest);
    const double payoff = Cents(loan->BalanceAfter(grid_.horizon));

    p.propertyTaxDeduction = PropertyTax(in.propertyTaxOnPurchase);
    p.section179Deduction = OnlyIn(grid_, 0, in.section179);
    p.salesTaxDeduction = OnlyIn(grid_, 0, p.salesTax);
    p.totalDeductions =
        SumRows({&p.propertyTaxDeduction, &p.depreciationDeduction, &p.interestDeduction,
                 &p.section179Deduction, &p.salesTaxDeduction});

    p.downPayment = OnlyIn(grid_, 0, -in.downPayment);
    p.salesTaxPaid = OnlyIn(grid_, 0, in.salesTaxFinanced ? 0.0 : -p.salesTax);
    p.taxSavings = TaxSavings(p.totalDeductions);
    p.loanPayments = Scaled(grid_.EveryPayment(p.payment), -1);
    p.propertyTaxPayments = Scaled(p.propertyTaxDeduction, -1);
    p.proceedsFromSale = OnlyIn(grid_, last, p.resale);
    p.loanPayoff = OnlyIn(grid_, last, -payoff);
    p.taxOnSale = OnlyIn(
        grid_, last,
        p.resale == p.finalBasis ? 0.0 : Cents(-(p.resale - p.finalBasis) * in.saleTaxRate * 0.01));
    p.total = SumRows({&p.downPayment, &p.salesTaxPaid, &p.taxSavings, &p.loanPayments,
                       &p.propertyTaxPayments, &p.proceedsFromSale, &p.loanPayoff, &p.taxOnSale});
    p.cost = Total(p.total);
    p.presentValue = PresentValue(p.total, in.discountRate);
}

void coLeaseBuy::ComputeLease(Messages& messages) {
    LeaseFlows& l = lease_;
    const LeaseBuyInputs& in = inputs_;
    const int last = grid_.LastYear();

    // The acquisition costs are paid at the start, and deducted when their choice says:
    // "Amortize" spreads the deduction over the payments of the horizon, "Last" takes it in
    // the last year. The sales tax is paid when its choice says, and deducted as it is paid:
    // at the start, with each payment, or in the last year.
    l.salesTaxAmount = Cents(in.leaseSalesTaxRate * 0.01 * in.price);
    const std::vector<double> taxPerPayment =
        Spread(in.salesTaxWhen == DeductWhen::Amortize ? l.salesTaxAmount : 0.0);
    const auto deduction = [&](DeductWhen when, double amount) {
        switch (when) {
        case DeductWhen::First:
            return OnlyIn(grid_, 0, amount);
        case DeductWhen::Amortize:
            return grid_.ByYear(Spread(amount));
        case DeductWhen::Last:
            break;
        }
        return OnlyIn(grid_, last, amount);
    };

    const Yearly leasePayments = grid_.EveryPayment(in.leasePayment);
    const Yearly amortizedTax = grid_.ByYear(taxPerPayment);
    l.paymentsDeduction = SumRows({&leasePayments, &amortizedTax});
    l.acquisitionDeduction = deduction(in.acquisitionWhen, in.acquisitionCosts);
    l.salesTaxDeduction = in.salesTaxWhen == DeductWhen::Amortize
                              ? grid_.Zeros()
                              : deduction(in.salesTaxWhen, l.salesTaxAmount);

    l.inclusionAmount = grid_.Zeros();
    if (in.automobile) {
        coMACRS::LoadInclusionAmounts(last, l.inclusionAmount, in.price, in.businessUse, messages);
        l.inclusionAmount.resize(At(last) + 1);
        l.inclusionAmount = Scaled(l.inclusionAmount, 1);
    }
    l.inclusionIncome = Scaled(l.inclusionAmount, -1);
    l.propertyTaxDeduction = PropertyTax(in.propertyTaxOnLease);
    // An annual expense, so a partial last year takes the share of its payments, as the
    // property tax does.
    l.miscExpenseDeduction = grid_.Zeros();
    for (int year = 1; year <= last; ++year) {
        l.miscExpenseDeduction[At(year)] = Cents(in.miscAnnualExpense * grid_.ShareOf(year));
    }
    l.endOfLeaseDeduction = OnlyIn(grid_, last, in.terminationFee);
    l.totalDeductions = SumRows({&l.acquisitionDeduction, &l.paymentsDeduction,
                                 &l.salesTaxDeduction, &l.inclusionIncome, &l.propertyTaxDeduction,
                                 &l.miscExpenseDeduction, &l.endOfLeaseDeduction});

    l.resale = in.leaseResaleOverridden ? in.leaseResale : assetBasis_.back();
    const bool optionTaken = l.resale - in.optionPrice > kOptionThreshold;
    l.optionProfit = optionTaken ? Cents(l.resale - in.optionPrice) : 0.0;
    l.optionTax = Cents(in.saleTaxRate * 0.01 * l.optionProfit);

    l.taxSavings = TaxSavings(l.totalDeductions);
    l.payments = Scaled(l.paymentsDeduction, -1);
    l.refundableDeposit = OnlyIn(grid_, 0, -in.refundableDeposit);
    l.refundableDeposit[At(last)] += in.refundableDeposit;
    l.acquisitionCosts = OnlyIn(grid_, 0, -in.acquisitionCosts);
    // Paid in the year it is deducted; amortized, it is paid with the payments.
    l.salesTax = Scaled(l.salesTaxDeduction, -1);
    l.propertyTax = Scaled(l.propertyTaxDeduction, -1);
    l.miscExpense = Scaled(l.miscExpenseDeduction, -1);
    l.endOfLeaseExpense = Scaled(l.endOfLeaseDeduction, -1);
    l.proceedsFromSale = OnlyIn(grid_, last, optionTaken ? l.resale : 0.0);
    l.optionPrice = OnlyIn(grid_, last, optionTaken ? -in.optionPrice : 0.0);
    l.taxOnSale = OnlyIn(grid_, last, -l.optionTax);
    l.total = SumRows({&l.taxSavings, &l.payments, &l.refundableDeposit, &l.acquisitionCosts,
                       &l.salesTax, &l.propertyTax, &l.miscExpense, &l.endOfLeaseExpense,
                       &l.proceedsFromSale, &l.optionPrice, &l.taxOnSale});
    l.cost = Total(l.total);
    l.presentValue = PresentValue(l.total, in.discountRate);
}

} // namespace quarvex::engines
