#pragma once

#include "specialized/leasebuy/AnalysisGrid.h"

namespace quarvex::engines {

// The purchase side by year. Deductions are positive; cash flows are signed, outflows
// negative.
struct PurchaseFlows {
    Yearly adjustedBasis;
    // Adjustments to taxable income.
    Yearly propertyTaxDeduction;
    Yearly depreciationDeduction;
    Yearly interestDeduction;
    Yearly section179Deduction;
    Yearly salesTaxDeduction;
    Yearly totalDeductions;
    // Cash flows.
    Yearly downPayment;
    Yearly salesTaxPaid;
    Yearly taxSavings;
    Yearly loanPayments;
    Yearly propertyTaxPayments;
    Yearly proceedsFromSale;
    Yearly loanPayoff;
    Yearly taxOnSale;
    Yearly total;

    double salesTax = 0; // positive
    double amountFinanced = 0;
    double payment = 0;
    double resale = 0;
    double finalBasis = 0;
    double cost = 0;         // the sum of the yearly totals
    double presentValue = 0; // their net present value
};

// The lease side by year, signed as the purchase side.
struct LeaseFlows {
    Yearly inclusionAmount;
    // Adjustments to taxable income.
    Yearly acquisitionDeduction;
    Yearly paymentsDeduction;
    Yearly salesTaxDeduction;
    Yearly inclusionIncome;
    Yearly propertyTaxDeduction;
    Yearly miscExpenseDeduction;
    Yearly endOfLeaseDeduction;
    Yearly totalDeductions;
    // Cash flows.
    Yearly taxSavings;
    Yearly payments;
    Yearly refundableDeposit;
    Yearly acquisitionCosts;
    Yearly salesTax;
    Yearly propertyTax;
    Yearly miscExpense;
    Yearly endOfLeaseExpense;
    Yearly proceedsFromSale;
    Yearly optionPrice;
    Yearly taxOnSale;
    Yearly total;

    double salesTaxAmount = 0; // positive
    double resale = 0;
    double optionProfit = 0; // h: resale less option price when the option is taken
    double optionTax = 0;    // positive
    double cost = 0;
    double presentValue = 0;
};

} // namespace quarvex::engines
