#include "LeaseBuyCases.h"
#include "engines/leasebuy/LeaseBuyErrors.h"
#include "engines/leasebuy/coLoanComp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvex::engines {
namespace {

constexpr std::uint8_t kQuarterlyPeriod = 7;
constexpr std::uint8_t kQuarterlyCompounding = 8;

// 1 100 000 over 360 months at 7 % with 2 points paid at the start, against 7.5 % without
// points, the property sold after 5 years.
LoanCompInputs Mortgages() {
    LoanCompInputs in;
    in.loans[0] = {1100000, 360, 7, 2, PointsHow::WithFirst};
    in.loans[1] = {1100000, 360, 7.5f, 0, PointsHow::WithFirst};
    in.yearsUntilSale = 5;
    return in;
}

const coLoanComp& Compare(coLoanComp& engine, const LoanCompInputs& inputs) {
    engine.Init(inputs, cases::UsNumbers());
    return engine;
}

// Payments 1 100 000 x i / (1 - (1 + i)^-360) with i = 7 % / 12 and 7.5 % / 12: 7 318.33 and
// 7 691.36. The interest of the first 60 months, each month's rounded to cents, is 374 547.11
// and 402 273.40; loan 1 adds its 22 000 of points: 396 547.11, which is 5 726.29 less.
TEST(LoanComp, TheCheaperLoanUntilTheSaleIsRecommended) {
    coLoanComp engine;
    const auto& result = Compare(engine, Mortgages());
    EXPECT_DOUBLE_EQ(result.Loan(0).payment, 7318.33);
    EXPECT_DOUBLE_EQ(result.Loan(1).payment, 7691.36);
    EXPECT_DOUBLE_EQ(result.Loan(0).points, 22000);
    EXPECT_DOUBLE_EQ(result.Loan(0).interest, 374547.11);
    EXPECT_DOUBLE_EQ(result.Loan(0).cost, 396547.11);
    EXPECT_DOUBLE_EQ(result.Loan(1).cost, 402273.40);
    EXPECT_EQ(result.Recommended(), 1);
    EXPECT_DOUBLE_EQ(result.Saving(), 5726.29);
    const std::vector<std::string> expected = {
        "Points Advisor Values",
        "     First, your Monthly payment for loan 1 will be $7,318.33 and the Monthly payment",
        "for loan 2 will be $7,691.36.",
        "",
        "     After 60 monthly payments or 5 years, you'll have paid $374,547.11 in interest",
        "alone for loan 1 and another  $22,000.00 in points will have been paid at the time",
        "the loan was taken out. For loan 2 you'll have paid $402,273.40 in interest and $0.00",
        "in points will have been paid at the time the loan was taken out.",
        "",
        "     Since loan 1 will save you $5,726.29 before tax considerations, that seems to be",
        "the loan that you should consider as being the best value.",
        "",
    };
    EXPECT_EQ(result.Narrative(), expected);
}

// The term is in months and the sale after whole years of months: a quarterly choice changes
// neither the payments nor the advice, and the narrative still speaks of monthly payments.
TEST(LoanComp, ChosenPeriodsDoNotChangeTheMonthlyComparison) {
    coLoanComp monthly;
    Compare(monthly, Mortgages());
    LoanCompInputs inputs = Mortgages();
    for (auto& loan : inputs.loans) {
        loan.paymentPeriod = kQuarterlyPeriod;
        loan.compounding = kQuarterlyCompounding;
    }
    coLoanComp quarterly;
    Compare(quarterly, inputs);
    EXPECT_EQ(quarterly.Recommended(), 1);
    EXPECT_DOUBLE_EQ(quarterly.Saving(), 5726.29);
    EXPECT_EQ(quarterly.Narrative(), monthly.Narrative());
}

TEST(LoanComp, AmortizedPointsAndASaleAfterTheTerm) {
    // 2 points on 100 000 over 60 months at 8 %, sold after 5 years: amortized, the loan is
    // 102 000 and pays 2 068.19, so 60 x 2 068.19 - 102 000 = 22 091.40 is interest and cost;
    // paid with the first payment, 100 000 pays 2 027.64: 21 658.40 + 2 000 of points.
    LoanCompInputs inputs;
    inputs.loans[0] = {100000, 60, 8, 2, PointsHow::Amortized};
    inputs.loans[1] = {100000, 60, 8, 2, PointsHow::WithFirst};
    inputs.yearsUntilSale = 5;
    coLoanComp engine;
    Compare(engine, inputs);
    EXPECT_DOUBLE_EQ(engine.Loan(0).principal, 102000);
    EXPECT_DOUBLE_EQ(engine.Loan(0).cost, 22091.40);
    EXPECT_DOUBLE_EQ(engine.Loan(1).cost, 23658.40);
    EXPECT_EQ(engine.Recommended(), 1);
    EXPECT_DOUBLE_EQ(engine.Saving(), 1567);

    // Sold before the end: 1.5 points amortized into 203 000 at 7 % (1 350.56 a month); the
    // interest of 60 months is its cost, 69 121.02, the points counted once, not twice. Loan 2,
    // 200 000 over 180 months at 8 % (1 911.30), costs its 72 210.84 of interest.
    inputs.loans[0] = {200000, 360, 7, 1.5f, PointsHow::Amortized};
    inputs.loans[1] = {200000, 180, 8, 0, PointsHow::WithFirst};
    Compare(engine, inputs);
    EXPECT_DOUBLE_EQ(engine.Loan(0).payment, 1350.56);
    EXPECT_DOUBLE_EQ(engine.Loan(0).cost, 69121.02);
    EXPECT_DOUBLE_EQ(engine.Loan(0).interest, 66121.02);
    EXPECT_DOUBLE_EQ(engine.Loan(1).cost, 72210.84);
    EXPECT_EQ(engine.Recommended(), 1);
    EXPECT_DOUBLE_EQ(engine.Saving(), 3089.82);
}

TEST(LoanComp, EqualCostsRecommendLoanTwo) {
    LoanCompInputs inputs = Mortgages();
    inputs.loans[1] = inputs.loans[0];
    coLoanComp engine;
    Compare(engine, inputs);
    EXPECT_EQ(engine.Recommended(), 2);
    EXPECT_DOUBLE_EQ(engine.Saving(), 0);
    EXPECT_EQ(
        engine.Narrative()[9],
        "     Since loan 2 will save you $0.00 before tax considerations, that seems to be the");
}

TEST(LoanComp, RefusalsInTheirOrder) {
    const std::string amount = "Amount of loan can't be 0.\r\rPlease correct.\r\r";
    const std::string count = "Number of payments can't be 0.\r\rPlease correct.\r\r";
    const std::string rate = "Interest rate can't be 0.\r\rPlease correct.\r\r";
    const std::string sold = "Property sold after can't be 0.\r\rPlease correct.\r\r";
    LoanCompInputs inputs = Mortgages();
    for (auto& loan : inputs.loans) {
        loan = {};
    }
    inputs.yearsUntilSale = 0;
    coLoanComp engine;
    // Each check in turn is the first to fail, loan 1 before loan 2.
    const auto expectRefusal = [&](const std::string& message, auto errorTag) {
        try {
            Compare(engine, inputs);
            ADD_FAILURE() << "accepted";
        } catch (const decltype(errorTag)& error) {
            EXPECT_EQ(error.Message(), message);
        }
    };
    expectRefusal(amount, EPntsPV1());
    inputs.loans[0].amount = 1000;
    expectRefusal(amount, EPntsPV2());
    inputs.loans[1].amount = 1000;
    expectRefusal(count, EPntsNumPmts1());
    inputs.loans[0].term = 12;
    expectRefusal(count, EPntsNumPmts2());
    inputs.loans[1].term = 12;
    expectRefusal(rate, EPntsRate1());
    inputs.loans[0].rate = 5;
    expectRefusal(rate, EPntsRate2());
    inputs.loans[1].rate = 5;
    expectRefusal(sold, EPntsSldAftr());
    inputs.yearsUntilSale = 1;
    EXPECT_NO_THROW(Compare(engine, inputs));
}

} // namespace
} // namespace quarvex::engines
