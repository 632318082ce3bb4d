/*
 * Builds the lease-versus-buy memo from the inputs, the grid and the two computed flow tables.
 * Each anonymous helper writes one paragraph as a single string. The helpers read totals from the
 * yearly rows through Total and format money and percentages with the supplied NarrativeNumbers.
 * LeaseBuyNarrative then passes the paragraphs in a fixed order to AppendParagraph. Cash totals
 * are signed with outflows negative, so most are negated before being said as costs.
 */
#include "specialized/leasebuy/LeaseBuyNarrative.h"

#include "specialized/leasebuy/YearlyMath.h"

namespace quarvex::engines {

namespace {

using advisors::NarrativeNumbers;

// "3 years", "1 year", "2 years and 6 payments", "6 payments".
std::string PeriodText(const AnalysisGrid& grid) {
    // Either part is left out when zero: 2 years with a remainder of 6 gives "2 years and 6
    // payments", and 0 and 0 give an empty string.
    std::string text;
    if (grid.years > 0) {
        text = std::to_string(grid.years) + (grid.years == 1 ? " year" : " years");
    }
    if (grid.remainder > 0) {
        text += (text.empty() ? "" : " and ") + std::to_string(grid.remainder) +
                (grid.remainder == 1 ? " payment" : " payments");
    }
    return text;
}

// Gates the sentences about tax savings on both a positive business-use percentage and a positive
// tax rate.
bool TaxesMatter(const LeaseBuyInputs& in) {
    return in.businessUse > 0 && in.taxRate > 0;
}

std::string Assumptions(const LeaseBuyInputs& in, const NarrativeNumbers& numbers) {
    std::string text = "In analyzing whether you should lease or finance the acquisition of the ";
    // An empty asset name falls back to the generic word "asset".
    text += in.asset.empty() ? "asset, " : in.asset + ", ";
    text += "there were a number of assumptions made. ";
    text += "First, the initial value of the asset is " + numbers.Money(in.price) + ". ";
    if (in.discountRate > 0) {
        text += "The discount rate, or cost of capital, is " + numbers.Percent(in.discountRate, 2) +
                "%. ";
    }
    if (in.taxRate > 0) {
        text +=
            "The marginal tax rate on ordinary income is " + numbers.Percent(in.taxRate, 2) + "%. ";
    }
    if (in.businessUse > 0) {
        text += "The asset will be used for business " + numbers.Percent(in.businessUse, 0) +
                "% of the time. ";
        text += in.depreciated ? "Depreciation will be taken on the buy side. "
                               : "No depreciation will be taken. ";
        if (in.section179 > 0) {
            text += "A section 179 expense deduction of " + numbers.Money(in.section179) +
                    " will be taken. ";
        }
    } else {
        text += "The asset will not be used for business. ";
        text += "There will be no allowance for depreciation nor will a 179 expense deduction be "
                "taken. ";
    }
    // The cash-versus-present-value wording switches at 0.1 percent, not at zero.
    if (in.discountRate < 0.1) {
        text += "Since a discount rate was NOT indicated, the conclusion is based upon a Cash "
                "Analysis. By not entering a discount rate, you are indicating that receiving one "
                "dollar four years from now is the same as having one dollar today.";
    } else {
        text += "The conclusion drawn here is based upon a Present Value Analysis. That is, the "
                "net difference between buying and leasing is expressed in today's dollars. ";
    }
    return text;
}

std::string FinanceSide(const LeaseBuyInputs& in, const AnalysisGrid& grid, const PurchaseFlows& p,
                        const NarrativeNumbers& numbers) {
    std::string text = "Looking first at the finance side of the lease vs buy equation, ";
    text += "the amount financed is " + numbers.Money(p.amountFinanced);
    // "including sales tax" needs both the financed flag and a nonzero computed tax.
    text += in.salesTaxFinanced && p.salesTax > 0 ? " including sales tax. " : ". ";
    text += "During the " + PeriodText(grid) + " analyzed you will make " +
            std::to_string(grid.horizon) + " payments of " + numbers.Money(p.payment) +
            ", a total of " + numbers.Money(-Total(p.loanPayments)) + ". ";
    // The three cases test the computed salesTax first, then the financed flag, so a financed
    // purchase with no tax reads as untaxed.
    if (p.salesTax == 0) {
        text += "There is no sales tax being collected on this purchase. ";
    } else if (in.salesTaxFinanced) {
        text += "The sales tax of " + numbers.Money(p.salesTax) +
                " is being financed along with the purchase. ";
    } else {
        text += "Also, since the taxes are not being financed, there will be an up front charge "
                "of " +
                numbers.Money(p.salesTax) + ". ";
    }
    text += "At the end of that time the fair market value (adjusted basis) of the asset will be " +
            numbers.Money(p.finalBasis) + ". ";
    // When resale equals the final basis, nothing is said about a sale or its tax.
    if (p.resale != p.finalBasis) {
        // A resale value of the user's own: the sale the figures count is said, and its tax.
        text +=
            "It is then sold for its estimated resale value of " + numbers.Money(p.resale) + ". ";
        // taxOnSale is signed as a cash flow, so negating it gives a positive amount owed or a
        // negative amount saved. For example, a row total of -300 reads as a 300 liability.
        const double taxOnSale = -Total(p.taxOnSale);
        if (taxOnSale > 0) {
            text += "(There will be a tax liability of " + numbers.Money(taxOnSale) +
                    " as the result of this sale.) ";
        } else if (taxOnSale < 0) {
            text += "(The loss on this sale saves " + numbers.Money(-taxOnSale) + " of tax.) ";
        }
    }
    // Sum of the signed outflow rows, negated to a positive figure. Proceeds from sale and tax
    // savings are left out, so only cash spent is counted.
    const double outOfPocket =
        -(Total(p.downPayment) + Total(p.salesTaxPaid) + Total(p.loanPayments) +
          Total(p.propertyTaxPayments) + Total(p.loanPayoff));
    text += "Your out-of-pocket expenses, the down payment, the loan payments, any taxes paid and "
            "the loan payoff, come to " +
            numbers.Money(outOfPocket) + ". ";
    if (TaxesMatter(in)) {
        text += "Since the asset will be used for business, the government helps to underwrite "
                "the purchase cost by granting various deductions. ";
        text += "Your tax savings from these deductions come to " +
                numbers.Money(Total(p.taxSavings)) + ". ";
    }
    text += "The net cost to finance the use of this asset for " + PeriodText(grid) + " is " +
            numbers.Money(-p.cost) + " or expressed in today's money (NPV), that equals " +
            numbers.Money(-p.presentValue) + ". ";
    return text;
}

std::string LeaseSide(const LeaseBuyInputs& in, const AnalysisGrid& grid, const LeaseFlows& l,
                      const NarrativeNumbers& numbers) {
    std::string text = "Looking next at the lease side, ";
    // grid.horizon is also the count the finance paragraph gives as the number of loan payments.
    text += "the " + std::to_string(grid.horizon) + " lease payments come to " +
            numbers.Money(-Total(l.payments)) + ". ";
    // The lease's other outflow rows are totalled and negated. Payments, the refundable deposit
    // and tax savings are reported separately.
    const double other = -(Total(l.acquisitionCosts) + Total(l.salesTax) + Total(l.propertyTax) +
                           Total(l.miscExpense) + Total(l.endOfLeaseExpense));
    text += "Other out-of-pocket expenses, the acquisition costs, sales tax, property tax, annual "
            "expenses and the termination fee, come to " +
            numbers.Money(other) + ". ";
    // Taken from the input amount, not from the refundableDeposit row.
    if (in.refundableDeposit > 0) {
        text += "The refundable deposit of " + numbers.Money(in.refundableDeposit) +
                " is paid at the start and returned at the end of the lease. ";
    }
    if (TaxesMatter(in)) {
        text += "Again, since the asset will be used for business, there are various tax "
                "deductions which help to offset the cost of the lease. ";
        text += "Your tax savings from these deductions come to " +
                numbers.Money(Total(l.taxSavings)) + ". ";
    }
    // The buy-and-resell sentence is written only for a positive optionProfit.
    if (l.optionProfit > 0) {
        text += "Since the fair market value is greater than the end-of-lease option price, this "
                "analysis will assume that the asset is bought and then immediately sold for a "
                "profit of " +
                numbers.Money(l.optionProfit) + ". ";
        // optionTax is stored positive, so it is said without negation.
        if (l.optionTax > 0) {
            text += "(There will be a tax liability of " + numbers.Money(l.optionTax) +
                    " as the result of this sale.) ";
        }
    }
    text += "The net cost to lease this asset for " + PeriodText(grid) + " is " +
            numbers.Money(-l.cost) + " or expressed in today's money (NPV), that equals " +
            numbers.Money(-l.presentValue) + ". ";
    return text;
}

} // namespace

std::string LeaseBuyConclusion(const PurchaseFlows& purchase, const LeaseFlows& lease,
                               const NarrativeNumbers& numbers) {
    // Present values are negative for a cost: the lower value is the dearer side.
    const double leaseCost = -lease.presentValue;
    const double financeCost = -purchase.presentValue;
    // The comparison is strict, so equal costs fall through to the leasing text with a zero
    // difference. For example, lease PV -12000 and purchase PV -10500 give 12000 > 10500, so the
    // lease costs 1500 more.
    if (leaseCost > financeCost) {
        return "the lease will cost " + numbers.Money(leaseCost - financeCost) +
               " more than the financing scenario (" + numbers.Money(leaseCost) + " vs. " +
               numbers.Money(financeCost) +
               "). All things being equal, it seems as if the financing is the best course to "
               "follow. ";
    }
    return "the financing will cost " + numbers.Money(financeCost - leaseCost) +
           " more than leasing (" + numbers.Money(financeCost) + " vs. " +
           numbers.Money(leaseCost) +
           "). All things being equal, it seems that leasing is the best course to follow. ";
}

std::vector<std::string> LeaseBuyNarrative(const LeaseBuyInputs& inputs, const AnalysisGrid& grid,
                                           const PurchaseFlows& purchase, const LeaseFlows& lease,
                                           const NarrativeNumbers& numbers) {
    std::vector<std::string> memo;
    advisors::AppendParagraph(memo, Assumptions(inputs, numbers));
    advisors::AppendParagraph(memo, FinanceSide(inputs, grid, purchase, numbers));
    advisors::AppendParagraph(memo, LeaseSide(inputs, grid, lease, numbers));
    // The conclusion text starts in lower case because it completes this sentence.
    advisors::AppendParagraph(memo, "Bottom line? Assuming that the asset will be disposed of, it "
                                    "is ESTIMATED that " +
                                        LeaseBuyConclusion(purchase, lease, numbers));
    // The empty closing paragraph still goes through AppendParagraph, like every other paragraph.
    advisors::AppendParagraph(memo, "");
    return memo;
}

} // namespace quarvex::engines
