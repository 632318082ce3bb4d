#include "finance/RefinanceErrors.h"
#include "specialized/refinance/coRefinance.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarvex::engines {
namespace {

// 100 000 at 9 % with 300 monthly payments left, against a new loan at 7 % over 360 months;
// sold after 5 years, interest deductible in the 28 % bracket, money worth 6 % a year.
RefinanceInputs Example(double newAmount) {
    RefinanceInputs in;
    in.yearsUntilSale = 5;
    in.taxBracket = 28;
    in.discountRate = 6;
    in.balance = 100000;
    in.periodsRemaining = 300;
    in.currentRate = 9;
    in.newAmount = newAmount;
    in.newPeriods = 360;
    in.newRate = 7;
    return in;
}

// Worked outside the program with interest rounded to cents each month:
//   current payment  PMT(0.75 %, 300, 100 000) = 839.20; 60 payments pay 43 624.16 of
//                    interest and 6 727.84 of principal; after tax 43 624.16 × 0.72 = 31 409.40
//   new payment      PMT(7/12 %, 360, 100 000) = 665.30; 60 payments pay 34 049.76 of interest
//                    and 5 868.24 of principal; after tax 24 515.83
//   reinvesting the 173.90 saved each month at 0.5 % a month, each month's interest (to
//   cents) discounted by 1.005^k: 1 438.94.
// The new loan costs 6 893.57 less: a saving of 6 893.57 + 1 438.94 = 8 332.50 (nothing is
// paid up front). The lost deduction, 6 893.57 × 0.28 = 1 930.20, is part of the after-tax
// costs already; taking it off again would say 6 402.31.
TEST(RefinanceEngine, RefinancingTheWholeBalance) {
    const RefinanceResults out = coRefinance().Calculate(Example(100000));
    EXPECT_DOUBLE_EQ(out.CurrentPayment, 839.20);
    EXPECT_DOUBLE_EQ(out.NewPayment, 665.30);
    EXPECT_NEAR(out.CurrentPaidDown, 6727.84, 0.005);
    EXPECT_NEAR(out.NewPaidDown, 5868.24, 0.005);
    EXPECT_NEAR(out.CurrentCost, 31409.40, 0.005);
    EXPECT_NEAR(out.NewCost, 24515.83, 0.005);
    EXPECT_NEAR(out.ReinvestGain, 1438.94, 0.005);
    EXPECT_EQ(out.UpFrontEffect, 0);
    EXPECT_NEAR(out.LostDeduction, 1930.20, 0.005);
    EXPECT_NEAR(out.NetSavings, 8332.50, 0.005);
}

// A new loan of 90 000: the borrower pays 10 000 in cash at closing. That cash would have
// earned 0.5 % a month for 60 months; each month's interest (50.00, then 50.25, ... to the
// cent) discounted by 1.005^k comes to 2 985.05, an income forgone. With the new payment
// PMT(7/12 %, 360, 90 000) = 598.77 the 60 payments pay 30 644.83 of interest, 22 064.28
// after tax, 9 345.12 less than the current loan; reinvesting the 240.43 a month gives
// 1 989.42; the lost deduction is 9 345.12 × 0.28 = 2 616.63.
//   forgone income added, deduction taken off again: 9 345.12 + 1 989.42 + 2 985.05 − 2 616.63
//     = 11 702.95
//   forgone income taken off:                        9 345.12 + 1 989.42 − 2 985.05 − 2 616.63
//     = 5 732.85
//   and the deduction counted once, in the costs:    9 345.12 + 1 989.42 − 2 985.05 = 8 349.49
TEST(RefinanceEngine, CashPaidUpFrontIsACostAndTheDeductionCountsOnce) {
    const RefinanceResults out = coRefinance().Calculate(Example(90000));
    EXPECT_DOUBLE_EQ(out.NewPayment, 598.77);
    EXPECT_NEAR(out.CurrentCost, 31409.40, 0.005);
    EXPECT_NEAR(out.NewCost, 22064.28, 0.005);
    EXPECT_NEAR(out.ReinvestGain, 1989.42, 0.005);
    EXPECT_NEAR(out.UpFrontEffect, 2985.05, 0.005);
    EXPECT_NEAR(out.LostDeduction, 2616.63, 0.005);
    EXPECT_NEAR(out.NetSavings, 8349.49, 0.005);
}

// A larger loan: the extra cash is invested at the discount rate and owed at the new rate
// after tax, both compounding monthly (each month's interest to the cent) and discounted by
// the discount rate's 1 + r per month, over the 60 months to the sale. Worked outside the
// program (python):
//   120 000 at 6 %: the 20 000 earns 5 970.17 and costs 4 898.94 at 7 % x 0.72 = 5.04 %: a
//     gain of 1 071.23. Its share of the new loan's after-tax interest, 20 000 / 120 000 of
//     29 418.98, is 4 903.16, which the gain counts instead: 1 990.42 saved + 337.93
//     reinvested (the payments 839.20 and 798.36) + 1 071.23 + 4 903.16 = 8 302.73.
//   at 4 %: it earns 3 986.70 and costs 5 153.41, a loss of 1 166.70; 5 959.70 in all.
//   at 0 %: it earns nothing and costs 5 718.33; 1 175.25 in all.
//   110 000 at 6 %, not deductible: it earns 2 985.05 and costs 3 569.15 at the full 7 %, a
//     loss of 584.10; 6 169.43 saved + 888.45 - 584.10 + 3 404.98 = 9 878.75.
TEST(RefinanceEngine, ExtraCashBorrowedEarnsLessWhatItCosts) {
    struct Case {
        double newAmount;
        double discountRate;
        bool deductible;
        double extraCapital;
        double extraInterest;
        double netSavings;
    };
    const Case cases[] = {
        {120000, 6, true, 1071.23, 4903.16, 8302.73},
        {120000, 4, true, -1166.70, 4903.16, 5959.70},
        {120000, 0, true, -5718.33, 4903.16, 1175.25},
        {110000, 6, false, -584.10, 3404.98, 9878.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.newAmount << " at " << c.discountRate << "%");
        RefinanceInputs in = Example(c.newAmount);
        in.discountRate = c.discountRate;
        in.deductible = c.deductible;
        const RefinanceResults out = coRefinance().Calculate(in);
        EXPECT_NEAR(out.ExtraCapital, c.extraCapital, 0.005);
        EXPECT_NEAR(out.ExtraInterest, c.extraInterest, 0.005);
        EXPECT_NEAR(out.NetSavings, c.netSavings, 0.005);
        EXPECT_EQ(out.UpFrontEffect, 0);
    }
}

TEST(RefinanceEngine, InputsAreRefusedInTheirOrder) {
    using namespace engine::refinance;
    struct Case {
        const char* what;
        std::function<void(RefinanceInputs&)> change;
        std::string message;
    };
    const std::string zero = "No Zero Values allowed.";
    const Case cases[] = {
        {"500 periods left", [](RefinanceInputs& in) { in.periodsRemaining = 500; },
         "Original mortgage over maximum number of years."},
        {"500 new payments", [](RefinanceInputs& in) { in.newPeriods = 500; },
         "Possible mortgage over maximum number of years."},
        {"both beyond 40 years",
         [](RefinanceInputs& in) {
             in.periodsRemaining = 500;
             in.newPeriods = 500;
         },
         "Original mortgage over maximum number of years."},
        {"quarterly against monthly",
         [](RefinanceInputs& in) {
             in.newPerYear = 4;
             in.newPeriods = 120;
         },
         "Each loan must be for same periods per year."},
        {"no periods left", [](RefinanceInputs& in) { in.periodsRemaining = 0; }, zero},
        {"no new payments", [](RefinanceInputs& in) { in.newPeriods = 0; }, zero},
        {"no current rate", [](RefinanceInputs& in) { in.currentRate = 0; }, zero},
        {"no new rate", [](RefinanceInputs& in) { in.newRate = 0; }, zero},
        {"no years", [](RefinanceInputs& in) { in.yearsUntilSale = 0; }, zero},
    };
    for (const Case& c : cases) {
        RefinanceInputs in = Example(100000);
        c.change(in);
        try {
            coRefinance().Calculate(in);
            ADD_FAILURE() << c.what;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.message) << c.what;
        }
    }
    // Forty years exactly is allowed.
    RefinanceInputs in = Example(100000);
    in.periodsRemaining = 480;
    in.newPeriods = 480;
    EXPECT_NO_THROW(coRefinance().Calculate(in));
}

// Not deductible: the costs are the plain interest plus all the points and closing costs,
// and no deduction is lost. Sold after 5 years, a 360-payment loan pays its penalty.
TEST(RefinanceEngine, PointsCostsAndPenalty) {
    RefinanceInputs in = Example(100000);
    in.pointsPercent = 2;
    in.closingCosts = 1500;
    in.prepaymentPenalty = 1000;
    in.deductible = false;
    RefinanceResults out = coRefinance().Calculate(in);
    EXPECT_NEAR(out.CurrentCost, 43624.16, 0.005);
    EXPECT_NEAR(out.NewCost, 34049.76 + 2000 + 1500 + 1000, 0.005);
    EXPECT_EQ(out.LostDeduction, 0);

    // Deductible: the 2 000 of points are paid in full, and save the tax on what is deducted
    // by the sale. Amortized, that is 60 of the 360 payments' share: 2 000 - 2 000 x 60 / 360
    // x 0.28 = 1 906.67 (not the 240.00 that only the after-tax share deducted would say).
    in.deductible = true;
    in.points = PointsDeduction::Amortized;
    out = coRefinance().Calculate(in);
    // 34 049.76 x 0.72 + 1 906.67 + 1 500 + 1 000.
    EXPECT_NEAR(out.NewCost, 28922.49, 0.005);
    in.points = PointsDeduction::WithFirst;
    out = coRefinance().Calculate(in);
    EXPECT_NEAR(out.NewCost, 24515.83 + 2000 * 0.72 + 1500 + 1000, 0.005);
}

// Once one loan is paid off before the sale only the other is still paid, and the one left
// to pay is what could have been invested. Worked outside the program (python, decimal
// arithmetic, each period's interest rounded to cents, discounted by 1.01^k):
//   30 000 at 9 % with 12 payments left (2 623.54) against 30 000 at 3 % over 360 (126.48),
//   sold after 3 years, 28 % bracket, money worth 12 % a year. For 12 months the 2 497.06
//   saved each month earns 1 860.12; for the 24 months after the current loan would have
//   been paid off, the new payment it still asks forgoes 309.41: a gain of 1 550.71. The
//   after-tax costs are 1 067.44 and 1 883.92: a net saving of 734.22. Charging the current
//   payment instead (6 418.12 forgone) would report a loss of 5 374.48.
//   100 000 at 9 % with 300 left (839.20) against 40 000 at 6 % over 36 (1 216.88) and 60 000
//   paid in cash, sold after 5 years, money worth 6 %: the 377.68 more a month for 36 months
//   forgoes 1 181.73; the 24 months after the new loan is paid off free the current payment,
//   which earns 1 007.82: -173.91 in all.
TEST(RefinanceEngine, ALoanPaidOffBeforeTheSaleFreesItsPayment) {
    RefinanceInputs in = Example(30000);
    in.yearsUntilSale = 3;
    in.discountRate = 12;
    in.balance = 30000;
    in.periodsRemaining = 12;
    in.newRate = 3;
    RefinanceResults out = coRefinance().Calculate(in);
    EXPECT_DOUBLE_EQ(out.CurrentPayment, 2623.54);
    EXPECT_DOUBLE_EQ(out.NewPayment, 126.48);
    EXPECT_NEAR(out.CurrentCost, 1067.44, 0.005);
    EXPECT_NEAR(out.NewCost, 1883.92, 0.005);
    EXPECT_NEAR(out.ReinvestGain, 1550.71, 0.005);
    EXPECT_NEAR(out.NetSavings, 734.22, 0.005);

    in = Example(40000);
    in.newPeriods = 36;
    in.newRate = 6;
    out = coRefinance().Calculate(in);
    EXPECT_DOUBLE_EQ(out.NewPayment, 1216.88);
    EXPECT_NEAR(out.ReinvestGain, -173.91, 0.005);
}

} // namespace
} // namespace quarvex::engines
