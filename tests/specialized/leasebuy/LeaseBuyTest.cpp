#include "LeaseBuyCases.h"
#include "platform/WholeFile.h"
#include "specialized/depreciation/InclusionSource.h"
#include "specialized/depreciation/InclusionTable.h"
#include "specialized/leasebuy/LeaseBuyErrors.h"
#include "specialized/leasebuy/YearlyMath.h"
#include "specialized/leasebuy/coLeaseBuy.h"
#include "support/RecordingMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvex::engines {
namespace {

using Lines = std::vector<std::string>;

// The cash case's assumptions and its lease side, paragraphs its variants share.
const Lines kCashAssumptions = {
    "In analyzing whether you should lease or finance the acquisition of the Delivery Van,",
    "there were a number of assumptions made. First, the initial value of the asset is",
    "$30,000.00. The asset will not be used for business. There will be no allowance for",
    "depreciation nor will a 179 expense deduction be taken. Since a discount rate was NOT",
    "indicated, the conclusion is based upon a Cash Analysis. By not entering a discount",
    "rate, you are indicating that receiving one dollar four years from now is the same as",
    "having one dollar today.",
    "",
};
const Lines kCashLeaseSide = {
    "Looking next at the lease side, the 36 lease payments come to $21,600.00. Other",
    "out-of-pocket expenses, the acquisition costs, sales tax, property tax, annual",
    "expenses and the termination fee, come to $0.00. The net cost to lease this asset for",
    "3 years is $21,600.00 or expressed in today's money (NPV), that equals $21,600.00.",
    "",
};

Lines Joined(std::initializer_list<Lines> parts) {
    Lines joined;
    for (const Lines& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

constexpr std::uint8_t kWeekly = 1;
constexpr std::uint8_t kQuarterly = 7;

class LeaseBuyTest : public ::testing::Test {
protected:
    const coLeaseBuy& Run(const LeaseBuyInputs& inputs) {
        engine.Init(inputs, messages, cases::UsNumbers());
        return engine;
    }
    void ExpectRefused(const LeaseBuyInputs& inputs, const std::string& message) {
        try {
            Run(inputs);
            ADD_FAILURE() << "accepted; expected: " << message;
        } catch (const ELease& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }

    testing::RecordingMessages messages;
    coLeaseBuy engine;
};

TEST_F(LeaseBuyTest, SixtyPurchasePaymentsAgainstThirtySixLeasePaymentsCompareOverThreeYears) {
    const auto& result = Run(cases::Cash());
    EXPECT_EQ(result.Grid().horizon, 36);
    EXPECT_EQ(result.Grid().LastYear(), 3);
    const PurchaseFlows& p = result.Purchase();
    // 25 000 at 1 % a month over 60: 25 000 x 0.01 / (1 - 1.01^-60) = 556.11. After 36 payments
    // the balance is about what the last 24 are worth, 556.11 x (1 - 1.01^-24) / 0.01 = 11 813.7;
    // month by month, each month's interest rounded to cents as the loan's schedule rounds it
    // (a month on an exact half cent, such as 1 % of a balance ending in 50 cents, goes the way
    // its double lies), it is 11 813.73.
    EXPECT_DOUBLE_EQ(p.amountFinanced, 25000);
    EXPECT_DOUBLE_EQ(p.payment, 556.11);
    EXPECT_DOUBLE_EQ(p.loanPayoff[3], -11813.73);
    // 200 % declining balance over 5 years from mid-year: 6 000, 9 600, then half of 5 760.
    EXPECT_EQ(p.adjustedBasis, (Yearly{30000, 24000, 14400, 11520}));
    // Interest of each year of the schedule, each month's rounded to cents.
    EXPECT_EQ(p.interestDeduction, (Yearly{0, 2791.08, 2298.72, 1743.89}));
    // -5 000; 12 x -556.11 = -6 673.32 a year; the last adds 11 520 - 11 813.73.
    EXPECT_EQ(p.total, (Yearly{-5000, -6673.32, -6673.32, -6967.05}));
    EXPECT_DOUBLE_EQ(p.cost, -25313.69);
    // No discount rate: the present value is the plain sum.
    EXPECT_DOUBLE_EQ(p.presentValue, -25313.69);
    EXPECT_EQ(result.Lease().total, (Yearly{0, -7200, -7200, -7200}));
    EXPECT_DOUBLE_EQ(result.Lease().presentValue, -21600);
    EXPECT_TRUE(result.FavoursLeasing());
}

TEST_F(LeaseBuyTest, BusinessCaseYearByYear) {
    const auto& result = Run(cases::Business());
    const PurchaseFlows& p = result.Purchase();
    // Financed tax 6 % of 30 000 = 1 800 adds to the loan: 30 000 - 5 000 + 1 800.
    EXPECT_DOUBLE_EQ(p.amountFinanced, 26800);
    EXPECT_DOUBLE_EQ(p.payment, 596.15);
    // Depreciated base (30 000 + 1 800 - 2 000) x 100 % = 29 800: 5 960, 9 536, 14 304 x 0.4 / 2.
    EXPECT_EQ(p.depreciationDeduction, (Yearly{0, 5960, 9536, 2860.80}));
    // Property tax 2 % of 24 000, 14 400, 11 520.
    EXPECT_EQ(p.propertyTaxDeduction, (Yearly{0, 480, 288, 230.40}));
    // Year 0: section 179 + sales tax = 3 800; later interest + depreciation + property tax.
    EXPECT_EQ(p.totalDeductions, (Yearly{3800, 9432.04, 12288.21, 4960.65}));
    EXPECT_EQ(p.taxSavings, (Yearly{1140, 2829.61, 3686.46, 1488.20}));
    // Year 0: -5 000 + 1 140; the last: -7 153.80 + 1 488.20 - 230.40 + 11 520 - 12 664.30.
    EXPECT_EQ(p.total, (Yearly{-3860, -4804.19, -3755.34, -7040.30}));
    // -3 860 - 4 804.19 / 1.08 - 3 755.34 / 1.08^2 - 7 040.30 / 1.08^3.
    EXPECT_DOUBLE_EQ(p.presentValue, -17116.74);

    const LeaseFlows& l = result.Lease();
    // Year 1: 1 800 / 36 = 50 a payment (600) + 7 200 + 480 + 100; the last adds the fee 250.
    EXPECT_EQ(l.totalDeductions, (Yearly{1500, 8380, 8188, 8380.40}));
    // Year 0: -1 800 - 1 500 - 1 000 + 450. The last: -7 200 + 2 514.12 - 100 - 230.40
    // + (11 520 - 8 000) + 1 000 - 20 % of 3 520 - 250.
    EXPECT_EQ(l.total, (Yearly{-3850, -5266, -5131.60, -1450.28}));
    EXPECT_DOUBLE_EQ(l.optionProfit, 3520);
    EXPECT_DOUBLE_EQ(l.presentValue, -14276.72);
}

// Every total is the sum of the rows above it, and the costs are the sum and the present
// value of the totals.
TEST_F(LeaseBuyTest, TableColumnsAddUpToTheTotalsAndTheirPresentValues) {
    for (const auto& inputs : {cases::Cash(), cases::Business()}) {
        const auto& result = Run(inputs);
        const PurchaseFlows& p = result.Purchase();
        const LeaseFlows& l = result.Lease();
        EXPECT_EQ(p.totalDeductions,
                  SumRows({&p.propertyTaxDeduction, &p.depreciationDeduction, &p.interestDeduction,
                           &p.section179Deduction, &p.salesTaxDeduction}));
        EXPECT_EQ(p.total, SumRows({&p.downPayment, &p.salesTaxPaid, &p.taxSavings, &p.loanPayments,
                                    &p.propertyTaxPayments, &p.proceedsFromSale, &p.loanPayoff,
                                    &p.taxOnSale}));
        EXPECT_EQ(l.totalDeductions,
                  SumRows({&l.acquisitionDeduction, &l.paymentsDeduction, &l.salesTaxDeduction,
                           &l.inclusionIncome, &l.propertyTaxDeduction, &l.miscExpenseDeduction,
                           &l.endOfLeaseDeduction}));
        EXPECT_EQ(l.total,
                  SumRows({&l.taxSavings, &l.payments, &l.refundableDeposit, &l.acquisitionCosts,
                           &l.salesTax, &l.propertyTax, &l.miscExpense, &l.endOfLeaseExpense,
                           &l.proceedsFromSale, &l.optionPrice, &l.taxOnSale}));
        EXPECT_DOUBLE_EQ(p.cost, Total(p.total));
        EXPECT_DOUBLE_EQ(l.cost, Total(l.total));
        const double rate = inputs.discountRate;
        EXPECT_DOUBLE_EQ(p.presentValue, coLeaseBuy::PresentValue(p.total, rate));
        EXPECT_DOUBLE_EQ(l.presentValue, coLeaseBuy::PresentValue(l.total, rate));
    }
}

TEST_F(LeaseBuyTest, RefusalsInTheirOrder) {
    struct Case {
        void (*change)(LeaseBuyInputs&);
        std::string message;
    };
    const Case cases[] = {
        {[](LeaseBuyInputs& in) { in.leaseFrequency = kQuarterly; }, kLeaseFreqMessage},
        // 31 years of weekly payments.
        {[](LeaseBuyInputs& in) {
             in.purchaseFrequency = in.leaseFrequency = kWeekly;
             in.purchasePayments = in.leasePayments = 52 * 31;
         },
         "Error - Too many periods for lease."},
        {[](LeaseBuyInputs& in) { in.price = 0; }, "Purchase price can't be Zero."},
        {[](LeaseBuyInputs& in) { in.downPayment = 30000; },
         "Purchase price must be greater than down payment"},
        {[](LeaseBuyInputs& in) { in.loanRate = 0; }, "Purchase interest rate can't be Zero."},
        {[](LeaseBuyInputs& in) { in.purchasePayments = 0; },
         "Number of purchase payment periods can't be Zero."},
        {[](LeaseBuyInputs& in) { in.leasePayments = 0; },
         "Number of lease payment periods can't be Zero."},
    };
    for (const Case& c : cases) {
        LeaseBuyInputs inputs = cases::Cash();
        c.change(inputs);
        ExpectRefused(inputs, c.message);
    }
}

// A refusal that comes after the checks (a method no schedule knows) leaves the last
// analysis whole: its figures and its narrative still belong together.
TEST_F(LeaseBuyTest, ALateRefusalLeavesTheLastAnalysisWhole) {
    const Lines narrative = Run(cases::Cash()).Narrative();
    LeaseBuyInputs inputs = cases::Business();
    inputs.method = 9;
    EXPECT_THROW(Run(inputs), Exception);
    EXPECT_EQ(engine.Narrative(), narrative);
    EXPECT_DOUBLE_EQ(engine.Purchase().amountFinanced, 25000);
    EXPECT_EQ(engine.Lease().total, (Yearly{0, -7200, -7200, -7200}));
}

TEST_F(LeaseBuyTest, ThirtyYearsOfWeeklyPaymentsAreAnalysedInFull) {
    LeaseBuyInputs inputs = cases::Cash();
    inputs.purchaseFrequency = inputs.leaseFrequency = kWeekly;
    inputs.purchasePayments = inputs.leasePayments = 52 * 30; // 1 560 payments
    inputs.leasePayment = 150;
    const auto& result = Run(inputs);
    EXPECT_EQ(result.Grid().horizon, 1560);
    ASSERT_EQ(result.Purchase().loanPayments.size(), 31U);
    // Every payment counted: 52 x 150 in each year.
    for (int year = 1; year <= 30; ++year) {
        EXPECT_DOUBLE_EQ(result.Lease().payments[static_cast<std::size_t>(year)], -7800);
    }
    // What the payments repaid, less their interest, is the loan less what is left of it.
    const PurchaseFlows& p = result.Purchase();
    EXPECT_NEAR(-Total(p.loanPayments) - Total(p.interestDeduction),
                p.amountFinanced + p.loanPayoff[30], 0.005);
}

// An unentered life is the longer term in years of the common frequency: 20 quarterly
// payments are 5 years, not 20 / 12 rounded up.
TEST_F(LeaseBuyTest, DefaultLifeCountsYearsOfTheChosenFrequency) {
    LeaseBuyInputs inputs = cases::Cash();
    inputs.purchaseFrequency = inputs.leaseFrequency = kQuarterly;
    inputs.purchasePayments = 20;
    inputs.leasePayments = 12;
    inputs.life = 0;
    inputs.depreciated = true;
    EXPECT_FLOAT_EQ(Run(inputs).Life(), 5);
    inputs.purchasePayments = 21; // 5.25 years
    EXPECT_FLOAT_EQ(Run(inputs).Life(), 6);
}

// 1 800 of acquisition costs at 30 % tax, fully for business, cost 1 800 - 540 = 1 260
// however their deduction is timed; with no discount the lease costs exactly that much more.
TEST_F(LeaseBuyTest, AcquisitionCostsAndLastSalesTaxAreAlwaysPaid) {
    LeaseBuyInputs inputs = cases::Cash();
    inputs.businessUse = 100;
    inputs.taxRate = 30;
    const double without = Run(inputs).Lease().cost;
    inputs.acquisitionCosts = 1800;
    for (const DeductWhen when : {DeductWhen::First, DeductWhen::Amortize, DeductWhen::Last}) {
        inputs.acquisitionWhen = when;
        const auto& lease = Run(inputs).Lease();
        EXPECT_DOUBLE_EQ(lease.cost, without - 1260) << static_cast<int>(when);
        EXPECT_DOUBLE_EQ(lease.acquisitionCosts[0], -1800);
        EXPECT_DOUBLE_EQ(Total(lease.acquisitionDeduction), 1800);
    }
    EXPECT_DOUBLE_EQ(Run(inputs).Lease().acquisitionDeduction[3], 1800); // "Last"

    // Sales tax of 5 % of 30 000 = 1 500 paid and deducted in the last year.
    inputs.acquisitionCosts = 0;
    inputs.leaseSalesTaxRate = 5;
    inputs.salesTaxWhen = DeductWhen::Last;
    const auto& lease = Run(inputs).Lease();
    EXPECT_EQ(lease.salesTax, (Yearly{0, 0, 0, -1500}));
    EXPECT_EQ(lease.salesTaxDeduction, (Yearly{0, 0, 0, 1500}));
    EXPECT_DOUBLE_EQ(lease.cost, without - 1050); // 1 500 - 450
}

// The lease's sales tax, 6 % of 30 000 = 1 800, at 30 % tax, fully for business, discounted
// at 8 %: paid and deducted at the start it costs 1 800 - 540 = 1 260 today; with the
// payments, 50 a payment less 30 %, 420 a year for three years, 420 (1/1.08 + 1/1.08^2 +
// 1/1.08^3) = 1 082.38; in the last year, 1 260 / 1.08^3 = 1 000.23 (computed with the
// closed forms; the two present values are each to the cent, so their difference is within
// a cent).
TEST_F(LeaseBuyTest, SalesTaxIsPaidAndDeductedWhenItsChoiceSays) {
    LeaseBuyInputs inputs = cases::Cash();
    inputs.businessUse = 100;
    inputs.taxRate = 30;
    inputs.discountRate = 8;
    const double without = Run(inputs).Lease().presentValue;
    inputs.leaseSalesTaxRate = 6;
    struct Case {
        DeductWhen when;
        double presentValue; // what the tax adds to the lease's present value
        Yearly paid;
    };
    const Case cases[] = {
        {DeductWhen::First, -1260, {-1800, 0, 0, 0}},
        {DeductWhen::Amortize, -1082.38, {0, 0, 0, 0}},
        {DeductWhen::Last, -1000.23, {0, 0, 0, -1800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.when));
        inputs.salesTaxWhen = c.when;
        const LeaseFlows& lease = Run(inputs).Lease();
        EXPECT_NEAR(lease.presentValue - without, c.presentValue, 0.0101);
        EXPECT_EQ(lease.salesTax, c.paid);
        // Deducted once, on its own or with the 36 payments of 600.
        EXPECT_DOUBLE_EQ(Total(lease.salesTaxDeduction) + Total(lease.paymentsDeduction),
                         21600 + 1800);
    }
}

// Spread over 36 payments, 1 000 is 35 parts of 27.78 and a last of 27.70, and a sales tax of
// 5 % of 30 000 = 1 500 is 35 parts of 41.67 and a last of 41.55: the parts add up exactly.
TEST_F(LeaseBuyTest, AmortizedCostsAddUpToTheCost) {
    LeaseBuyInputs inputs = cases::Cash();
    inputs.acquisitionCosts = 1000;
    inputs.acquisitionWhen = DeductWhen::Amortize;
    inputs.leaseSalesTaxRate = 5;
    inputs.salesTaxWhen = DeductWhen::Amortize;
    const LeaseFlows& lease = Run(inputs).Lease();
    // 12 x 27.78 = 333.36; 11 x 27.78 + 27.70 = 333.28.
    EXPECT_EQ(lease.acquisitionDeduction, (Yearly{0, 333.36, 333.36, 333.28}));
    // 7 200 + 12 x 41.67 = 7 700.04; 7 200 + 11 x 41.67 + 41.55 = 7 699.92.
    EXPECT_EQ(lease.paymentsDeduction, (Yearly{0, 7700.04, 7700.04, 7699.92}));
    EXPECT_DOUBLE_EQ(Total(lease.payments), -23100);
    EXPECT_DOUBLE_EQ(lease.salesTax[0], 0); // paid with the payments
}

// The sales tax is money owed: financing it makes the loan larger and the deductions larger.
TEST_F(LeaseBuyTest, FinancedSalesTaxEnlargesTheLoanAndTheDeductions) {
    LeaseBuyInputs inputs = cases::Business();
    inputs.section179 = 179;
    const auto& p = Run(inputs).Purchase();
    EXPECT_DOUBLE_EQ(p.amountFinanced, 26800);    // 30 000 - 5 000 + 1 800
    EXPECT_DOUBLE_EQ(p.totalDeductions[0], 1979); // 179 + 1 800
    // (30 000 + 1 800 - 179) x 0.4 x 0.5 = 6 324.20.
    EXPECT_DOUBLE_EQ(p.depreciationDeduction[1], 6324.20);
    EXPECT_DOUBLE_EQ(p.salesTaxPaid[0], 0);

    inputs.salesTaxFinanced = false;
    const auto& paid = Run(inputs).Purchase();
    EXPECT_DOUBLE_EQ(paid.amountFinanced, 25000);
    EXPECT_DOUBLE_EQ(paid.salesTaxPaid[0], -1800);
    EXPECT_DOUBLE_EQ(paid.depreciationDeduction[1], 5964.20); // 29 821 x 0.2
}

// A lease of 39 monthly payments ends 3 payments into its fourth year, which takes 3 / 12 of
// the 1 200 of annual expenses, as it takes its share of the property tax: 300, not 1 200.
// Worked outside the program (python): deductions of 8 400 a year (7 200 + 1 200), then 1 800
// + 300; at 30 % the flows are -5 880 a year and -2 100 + 630 = -1 470, in all -19 110.
TEST_F(LeaseBuyTest, APartialLastYearTakesItsShareOfTheAnnualExpense) {
    LeaseBuyInputs inputs = cases::Cash();
    inputs.leasePayments = 39;
    inputs.miscAnnualExpense = 1200;
    inputs.businessUse = 100;
    inputs.taxRate = 30;
    const LeaseFlows& lease = Run(inputs).Lease();
    EXPECT_EQ(lease.miscExpenseDeduction, (Yearly{0, 1200, 1200, 1200, 300}));
    EXPECT_EQ(lease.totalDeductions, (Yearly{0, 8400, 8400, 8400, 2100}));
    EXPECT_EQ(lease.total, (Yearly{0, -5880, -5880, -5880, -1470}));
    EXPECT_DOUBLE_EQ(lease.presentValue, -19110);
}

// A purchase that ends with money in hand (a resale of 70 000 gives +33 166.31) against a
// lease that costs 21 600: compared by size alone the purchase would look the dearer. The
// narrative says what the asset is sold for, as the figures count it.
TEST_F(LeaseBuyTest, ASideThatEarnsIsNeverTakenForTheDearerOne) {
    LeaseBuyInputs inputs = cases::Cash();
    inputs.purchaseResaleOverridden = true;
    inputs.purchaseResale = 70000;
    const auto& result = Run(inputs);
    // -25 313.69 + (70 000 - 11 520).
    EXPECT_DOUBLE_EQ(result.Purchase().presentValue, 33166.31);
    EXPECT_FALSE(result.FavoursLeasing());
    const Lines expected = Joined(
        {kCashAssumptions,
         {
             "Looking first at the finance side of the lease vs buy equation, the amount financed",
             "is $25,000.00. During the 3 years analyzed you will make 36 payments of $556.11, a",
             "total of $20,019.96. There is no sales tax being collected on this purchase. At the",
             "end of that time the fair market value (adjusted basis) of the asset will be",
             "$11,520.00. It is then sold for its estimated resale value of $70,000.00. Your",
             "out-of-pocket expenses, the down payment, the loan payments, any taxes paid and the",
             "loan payoff, come to $36,833.69. The net cost to finance the use of this asset for 3",
             "years is ($33,166.31) or expressed in today's money (NPV), that equals ($33,166.31).",
             "",
         },
         kCashLeaseSide,
         {
             "Bottom line? Assuming that the asset will be disposed of, it is ESTIMATED that the",
             "lease will cost $54,766.31 more than the financing scenario ($21,600.00 vs.",
             "($33,166.31)). All things being equal, it seems as if the financing is the best",
             "course to follow.",
             "",
             "",
         }});
    EXPECT_EQ(result.Narrative(), expected);
}

TEST_F(LeaseBuyTest, EqualCostsFavourLeasing) {
    LeaseBuyInputs inputs = cases::Cash();
    inputs.purchaseResaleOverridden = true;
    inputs.purchaseResale = 11520 + 3713.69; // the purchase now also costs 21 600
    const auto& result = Run(inputs);
    EXPECT_DOUBLE_EQ(result.Purchase().presentValue, -21600);
    EXPECT_TRUE(result.FavoursLeasing());
}

// A leased automobile of 70 500 falls in the bracket over 70 000: inclusion amounts 63, 136 and
// 201 for years 1 to 3 at full business use, which reduce the lease's deductions and so its
// tax savings at 30 % by 18.90, 40.80 and 60.30.
TEST_F(LeaseBuyTest, AnAutomobileLeaseCountsItsInclusionAmounts) {
    codec::WriteWholeFile(ProgramFolder() + "auto.bin",
                          InclusionTableBytes(ParseInclusionSource(
                              "year,2025\nend,72000\n70000,63,136,201,240,277\n")));
    LeaseBuyInputs inputs = cases::Cash();
    inputs.price = 70500;
    inputs.downPayment = 10000;
    inputs.businessUse = 100;
    inputs.taxRate = 30;
    const Yearly before = Run(inputs).Lease().taxSavings;
    inputs.automobile = true;
    const LeaseFlows& lease = Run(inputs).Lease();
    EXPECT_EQ(lease.inclusionAmount, (Yearly{0, 63, 136, 201}));
    EXPECT_EQ(lease.inclusionIncome, (Yearly{0, -63, -136, -201}));
    EXPECT_NEAR(before[1] - lease.taxSavings[1], 18.90, 1e-9);
    EXPECT_NEAR(before[3] - lease.taxSavings[3], 60.30, 1e-9);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LeaseBuyTest, CashNarrative) {
    const Lines expected = Joined(
        {kCashAssumptions,
         {
             "Looking first at the finance side of the lease vs buy equation, the amount financed",
             "is $25,000.00. During the 3 years analyzed you will make 36 payments of $556.11, a",
             "total of $20,019.96. There is no sales tax being collected on this purchase. At the",
             "end of that time the fair market value (adjusted basis) of the asset will be",
             "$11,520.00. Your out-of-pocket expenses, the down payment, the loan payments, any",
             "taxes paid and the loan payoff, come to $36,833.69. The net cost to finance the use",
             "of this asset for 3 years is $25,313.69 or expressed in today's money (NPV), that",
             "equals $25,313.69.",
             "",
         },
         kCashLeaseSide,
         {
             "Bottom line? Assuming that the asset will be disposed of, it is ESTIMATED that the",
             "financing will cost $3,713.69 more than leasing ($25,313.69 vs. $21,600.00). All",
             "things being equal, it seems that leasing is the best course to follow.",
             "",
             "",
         }});
    EXPECT_EQ(Run(cases::Cash()).Narrative(), expected);
}

TEST_F(LeaseBuyTest, BusinessNarrative) {
    // Out of pocket: 5 000 + 36 x 596.15 + 998.40 of property tax + 12 664.30 = 40 124.10.
    const Lines expected = {
        "In analyzing whether you should lease or finance the acquisition of the Delivery Van,",
        "there were a number of assumptions made. First, the initial value of the asset is",
        "$30,000.00. The discount rate, or cost of capital, is 8.00%. The marginal tax rate on",
        "ordinary income is 30.00%. The asset will be used for business 100% of the time.",
        "Depreciation will be taken on the buy side. A section 179 expense deduction of",
        "$2,000.00 will be taken. The conclusion drawn here is based upon a Present Value",
        "Analysis. That is, the net difference between buying and leasing is expressed in",
        "today's dollars.",
        "",
        "Looking first at the finance side of the lease vs buy equation, the amount financed",
        "is $26,800.00 including sales tax. During the 3 years analyzed you will make 36",
        "payments of $596.15, a total of $21,461.40. The sales tax of $1,800.00 is being",
        "financed along with the purchase. At the end of that time the fair market value",
        "(adjusted basis) of the asset will be $11,520.00. Your out-of-pocket expenses, the",
        "down payment, the loan payments, any taxes paid and the loan payoff, come to",
        "$40,124.10. Since the asset will be used for business, the government helps to",
        "underwrite the purchase cost by granting various deductions. Your tax savings from",
        "these deductions come to $9,144.27. The net cost to finance the use of this asset for",
        "3 years is $19,459.83 or expressed in today's money (NPV), that equals $17,116.74.",
        "",
        "Looking next at the lease side, the 36 lease payments come to $21,600.00. Other",
        "out-of-pocket expenses, the acquisition costs, sales tax, property tax, annual",
        "expenses and the termination fee, come to $4,848.40. The refundable deposit of",
        "$1,000.00 is paid at the start and returned at the end of the lease. Again, since the",
        "asset will be used for business, there are various tax deductions which help to",
        "offset the cost of the lease. Your tax savings from these deductions come to",
        "$7,934.52. Since the fair market value is greater than the end-of-lease option price,",
        "this analysis will assume that the asset is bought and then immediately sold for a",
        "profit of $3,520.00. (There will be a tax liability of $704.00 as the result of this",
        "sale.) The net cost to lease this asset for 3 years is $15,697.88 or expressed in",
        "today's money (NPV), that equals $14,276.72.",
        "",
        "Bottom line? Assuming that the asset will be disposed of, it is ESTIMATED that the",
        "financing will cost $2,840.02 more than leasing ($17,116.74 vs. $14,276.72). All",
        "things being equal, it seems that leasing is the best course to follow.",
        "",
        "",
    };
    EXPECT_EQ(Run(cases::Business()).Narrative(), expected);
}

} // namespace
} // namespace quarvex::engines
