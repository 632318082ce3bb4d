#include "LeaseBuyCases.h"
#include "specialized/leasebuy/LeaseBuyErrors.h"
#include "specialized/leasebuy/coLoanComp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvex::engines {
namespace {

constexpr std::uint8_t kQuarterlyPeriod = 7;
constexpr std::uint8_t kQuarterlyCompounding = 8;

// 100 000 over 360 months at 7 % with 2 points paid at the start, against 7.5 % without
// points, the property sold after 5 years.
LoanCompInputs SoldAfterFiveYears(ComparedLoan one, ComparedLoan two) {
    LoanCompInputs in;
    in.loans = {one, two};
    in.yearsUntilSale = 5;
    return in;
}

LoanCompInputs Mortgages() {
    return SoldAfterFiveYears({100000, 360, 7, 2, PointsHow::WithFirst},
                              {100000, 360, 7.5f, 0, PointsHow::WithFirst});
}

const coLoanComp& Compare(coLoanComp& engine, const LoanCompInputs& inputs) {
    engine.Init(inputs, cases::UsNumbers());
    return engine;
}

// Worked outside the program (python, decimal arithmetic): payments 100 000 x i / (1 - (1 +
// i)^-360) with i = 7 % / 12 and 7.5 % / 12 are 665.30 and 699.21. The interest of the first
// 60 months, each month's rounded to cents, is 34 049.76 and 36 570.40; loan 1 adds its 2 000
// of points: 36 049.76, which is 520.64 less.
TEST(LoanComp, TheCheaperLoanUntilTheSaleIsRecommended) {
    coLoanComp engine;
    const auto& result = Compare(engine, Mortgages());
    EXPECT_DOUBLE_EQ(result.Loan(0).payment, 665.30);
    EXPECT_DOUBLE_EQ(result.Loan(1).payment, 699.21);
    EXPECT_DOUBLE_EQ(result.Loan(0).points, 2000);
    EXPECT_DOUBLE_EQ(result.Loan(0).interest, 34049.76);
    EXPECT_DOUBLE_EQ(result.Loan(0).cost, 36049.76);
    EXPECT_DOUBLE_EQ(result.Loan(1).cost, 36570.40);
    EXPECT_EQ(result.Recommended(), 1);
    EXPECT_DOUBLE_EQ(result.Saving(), 520.64);
    const std::vector<std::string> expected = {
        "Points Advisor Values",
        "     First, your Monthly payment for loan 1 will be $665.30 and the Monthly payment",
        "for loan 2 will be $699.21.",
        "",
        "     After 60 monthly payments or 5 years, you'll have paid $34,049.76 in interest",
        "alone for loan 1 and another  $2,000.00 in points will have been paid at the time the",
        "loan was taken out. For loan 2 you'll have paid $36,570.40 in interest and $0.00 in",
        "points will have been paid at the time the loan was taken out.",
        "",
        "     Since loan 1 will save you $520.64 before tax considerations, that seems to be",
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
    EXPECT_DOUBLE_EQ(quarterly.Saving(), 520.64);
    EXPECT_EQ(quarterly.Narrative(), monthly.Narrative());
}

// Amortized points are borrowed and repaid with the loan: they cost as much as points paid
// with the first payment, and the interest on them comes on top. Worked outside the program
// (python, decimal arithmetic, each month's interest rounded to cents).
TEST(LoanComp, AmortizedPointsAreACostOfTheLoan) {
    // 2 points on 100 000 over 60 months at 8 %, sold after 5 years. Amortized, the loan is
    // 102 000 and pays 2 068.19: 60 x 2 068.19 - 102 000 = 22 091.40 of interest and 2 000 of
    // points, 24 091.40. Paid with the first payment, 100 000 pays 2 027.64: 21 658.40 of
    // interest and the same 2 000 of points, 23 658.40, the cheaper by 433.00.
    coLoanComp engine;
    Compare(engine, SoldAfterFiveYears({100000, 60, 8, 2, PointsHow::Amortized},
                                       {100000, 60, 8, 2, PointsHow::WithFirst}));
    EXPECT_DOUBLE_EQ(engine.Loan(0).principal, 102000);
    EXPECT_DOUBLE_EQ(engine.Loan(0).interest, 22091.40);
    EXPECT_DOUBLE_EQ(engine.Loan(0).cost, 24091.40);
    EXPECT_DOUBLE_EQ(engine.Loan(1).cost, 23658.40);
    EXPECT_EQ(engine.Recommended(), 2);
    EXPECT_DOUBLE_EQ(engine.Saving(), 433);

    // Sold before the end: 1.5 points amortized into 203 000 at 7 % (1 350.56 a month) pay
    // 69 121.02 of interest in 60 months, 72 121.02 with the 3 000 of points. Loan 2, 200 000
    // over 180 months at 8 % (1 911.30), costs its 72 210.84 of interest: loan 1 saves 89.82.
    Compare(engine, SoldAfterFiveYears({200000, 360, 7, 1.5f, PointsHow::Amortized},
                                       {200000, 180, 8, 0, PointsHow::WithFirst}));
    EXPECT_DOUBLE_EQ(engine.Loan(0).payment, 1350.56);
    EXPECT_DOUBLE_EQ(engine.Loan(0).interest, 69121.02);
    EXPECT_DOUBLE_EQ(engine.Loan(0).cost, 72121.02);
    EXPECT_DOUBLE_EQ(engine.Loan(1).cost, 72210.84);
    EXPECT_EQ(engine.Recommended(), 1);
    EXPECT_DOUBLE_EQ(engine.Saving(), 89.82);
}

// 2 points amortized into 102 000 at 7 % (678.61 a month) against 100 000 at 7.25 % without
// points (682.18), sold after 5 years: 34 730.73 of interest and 2 000 of points against
// 35 309.31 of interest. Leaving the amortized points out would recommend loan 1 with a
// "saving" of 578.58; loan 2 is cheaper by 1 421.42.
TEST(LoanComp, AmortizedPointsNarrative) {
    coLoanComp engine;
    Compare(engine, SoldAfterFiveYears({100000, 360, 7, 2, PointsHow::Amortized},
                                       {100000, 360, 7.25f, 0, PointsHow::WithFirst}));
    const std::vector<std::string> expected = {
        "Points Advisor Values",
        "     First, your Monthly payment for loan 1 will be $678.61 and the Monthly payment",
        "for loan 2 will be $682.18.",
        "",
        "     After 60 monthly payments or 5 years, you'll have paid $34,730.73 in interest",
        "alone for loan 1 and another  $2,000.00 in points is being paid off as part of the",
        "regular payment since the points are being amortized in addition to the original",
        "principal amount. The previous interest amount for this loan includes either all of",
        "part of those points. For loan 2 you'll have paid $35,309.31 in interest and $0.00 in",
        "points will have been paid at the time the loan was taken out.",
        "",
        "     Since loan 2 will save you $1,421.42 before tax considerations, that seems to be",
        "the loan that you should consider as being the best value.",
        "",
    };
    EXPECT_EQ(engine.Narrative(), expected);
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
