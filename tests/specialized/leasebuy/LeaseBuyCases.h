#pragma once

#include "specialized/advisors/NarrativeText.h"
#include "specialized/leasebuy/LeaseBuyInputs.h"

namespace quarvex::engines::cases {

// Worked cases of the lease-versus-buy advisor; their figures are computed by hand in the
// tests that use them.
//
// A cash comparison: a 30 000 asset bought with 5 000 down and 60 monthly payments at 12 %
// against 36 lease payments of 600; no taxes, no discount, 5-year 200 % declining balance for
// the asset's value.
inline LeaseBuyInputs Cash() {
    LeaseBuyInputs in;
    in.asset = "Delivery Van";
    in.price = 30000;
    in.downPayment = 5000;
    in.loanRate = 12;
    in.purchasePayments = 60;
    in.leasePayment = 600;
    in.leasePayments = 36;
    in.optionPrice = 20000;
    in.life = 5;
    in.method = 3; // "200% DB"
    return in;
}

// The same asset for a business: 6 % sales tax financed, 8 % discount rate, 30 % income tax,
// 20 % on the sale, 2 % property tax on both sides, depreciated with a 2 000 section 179
// expense; the lease with 5 % sales tax paid first, 1 800 acquisition costs amortized, a
// 1 000 refundable deposit, 100 a year of expenses, a 250 termination fee and an option
// price of 8 000.
inline LeaseBuyInputs Business() {
    LeaseBuyInputs in = Cash();
    in.salesTaxRate = 6;
    in.salesTaxFinanced = true;
    in.discountRate = 8;
    in.businessUse = 100;
    in.taxRate = 30;
    in.saleTaxRate = 20;
    in.propertyTaxRate = 2;
    in.propertyTaxOnPurchase = true;
    in.propertyTaxOnLease = true;
    in.depreciated = true;
    in.section179 = 2000;
    in.leaseSalesTaxRate = 5;
    in.acquisitionCosts = 1800;
    in.acquisitionWhen = DeductWhen::Amortize;
    in.refundableDeposit = 1000;
    in.miscAnnualExpense = 100;
    in.terminationFee = 250;
    in.optionPrice = 8000;
    return in;
}

inline advisors::NarrativeNumbers UsNumbers() {
    return {masks::TMasks::ForCountry(1), masks::ConventionsForCountry(1)};
}

} // namespace quarvex::engines::cases
