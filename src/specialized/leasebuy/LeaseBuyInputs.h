#pragma once

#include <cstdint>
#include <string>

namespace quarvex::engines {

// When the lease's acquisition costs and its sales tax are deducted: the positions of the
// "First", "Amortize", "Last" list.
enum class DeductWhen : std::uint8_t { First, Amortize, Last };

// Everything the lease-versus-buy advisor is asked, by wizard step. Percentages are percent
// (7.5 for 7.5 %); frequencies are payment-period positions (5 is "Monthly").
struct LeaseBuyInputs {
    // General information.
    std::string asset;
    std::string buyer;
    float discountRate = 0;
    std::int16_t businessUse = 0;
    float taxRate = 0;
    float saleTaxRate = 0;
    float propertyTaxRate = 0;
    bool propertyTaxOnPurchase = false;
    bool propertyTaxOnLease = false;

    // Purchase.
    double price = 0;
    float salesTaxRate = 0;
    bool salesTaxFinanced = false;
    double downPayment = 0;
    float loanRate = 0;
    std::int32_t purchasePayments = 0;
    std::uint8_t purchaseFrequency = 5;
    double purchaseResale = 0;
    bool purchaseResaleOverridden = false;
    float interestDeductible = 0; // collected and reported; all interest is deducted

    // Lease.
    double leasePayment = 0;
    std::int32_t leasePayments = 0;
    std::uint8_t leaseFrequency = 5;
    float leaseSalesTaxRate = 0;
    double refundableDeposit = 0;
    double acquisitionCosts = 0;
    double miscAnnualExpense = 0;
    double terminationFee = 0;
    double leaseResale = 0;
    bool leaseResaleOverridden = false;
    double optionPrice = 0;

    // Business rules.
    bool depreciated = false;
    float life = 0;
    std::uint8_t method = 3; // "200% DB"
    double section179 = 0;
    DeductWhen acquisitionWhen = DeductWhen::First;
    DeductWhen salesTaxWhen = DeductWhen::First;
    bool automobile = false;
    bool listedProperty = false; // collected and reported; no rule of its own
};

} // namespace quarvex::engines
