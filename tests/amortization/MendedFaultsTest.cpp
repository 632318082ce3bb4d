// Behaviour where the rules as first written went wrong; each test shows the sound result.
#include "AmortTestSupport.h"
#include "amortization/CalculateSchedule.h"
#include "amortization/EAmort.h"
#include "amortization/methods/MakeFlexAmort.h"
#include "amortization/simple/MakeSimpleAmort.h"
#include "engine/TCalcPmt.h"
#include "engine/coLoan.h"

#include <gtest/gtest.h>

namespace quarvex::amortization::testing {
namespace {

struct Loan {
    AmortInputs inputs;
    TAmortSchedule schedule;
    AmortResults results;
};

Loan Calculated(const std::string& text) {
    Loan loan{ParseLoan(text), {}, {}};
    loan.results = CalculateSchedule(loan.inputs, loan.schedule, TestContext());
    return loan;
}

void Recalculate(Loan& loan) {
    loan.results = RecalculateSchedule(loan.inputs, loan.schedule, TestContext());
}

// A payment of exactly the interest while unpaid interest is outstanding once cleared the
// running unpaid interest, which then earned interest under the US Rule.
TEST(MendedFaults, UnpaidInterestOutlivesAPaymentOfExactlyTheInterest) {
    Loan loan = Calculated("force=1 rate=12 n=24 usrule=1");
    // The payment kept as a calculation with the user's payment keeps it: in every row but the
    // last, whose payment is the last-period adjustment's.
    for (std::size_t k = 0; k + 1 < loan.schedule.Records().size(); ++k) {
        loan.schedule[k].CalcPmt = false;
    }
    loan.schedule[4].Pmt = 0; // skipped
    Recalculate(loan);
    const double unpaid = loan.schedule[4].RunningAccruedInt;
    ASSERT_GT(unpaid, 0);
    loan.schedule[5].Pmt = loan.schedule[5].Interest; // exactly the interest
    Recalculate(loan);
    const TTransRec& interestOnly = loan.schedule[5];
    ASSERT_DOUBLE_EQ(interestOnly.Pmt, interestOnly.Interest);
    EXPECT_DOUBLE_EQ(interestOnly.RunningAccruedInt, unpaid);
    EXPECT_EQ(interestOnly.AccruedInt, 0);
    // Row 6 accrues on the balance without the unpaid interest: 1 % of (balance - unpaid).
    const TTransRec& next = loan.schedule[6];
    EXPECT_NEAR(next.Interest, std::round((interestOnly.PrinBal - unpaid) * 1.0) / 100, 1e-9);
    ExpectScheduleIdentities(loan.schedule, true, "interest-only payment after a skip");
}

TEST(MendedFaults, SimpleRuleOf78sChargesInterest) {
    auto engine = MakeSimpleAmort(AmortMethod::RuleOf78s);
    SimpleAmortTerms terms;
    terms.NumPmts = 12;
    terms.PV = 10000;
    terms.Pmt = 900;
    terms.Rate = 15;
    terms.AmortMthd = AmortMethod::RuleOf78s;
    engine->Init(terms);
    engine->Calculate();
    // Not 10 000 - 6 x 900 = 4 600: the first six periods carry 12..7 / 78 of the 800 charged.
    EXPECT_NEAR(engine->BalanceAfter(6), 10000 - 6 * 900 + 800 * 57.0 / 78, 0.03);
    EXPECT_NEAR(engine->RunningInterestOf(12), 800, 0.05);
}

TEST(MendedFaults, ASolvedRateUndoesTheBasisCorrection) {
    // The payment of 879.16 on 10 000 over 12 months is solved at 9.00 % under "Ordinary".
    const Loan ordinary = Calculated("pmt=879.16 rate=0 org=1/15/2024 first=2/15/2024");
    EXPECT_EQ(ordinary.results.Unknown, engine::coLoan::kRate);
    // Under "Ordinary/365" the solver works with rate x 360/365; the loan's rate is the one
    // the schedule accrues at, 365/360 of it, and the schedule ends where the payment says.
    const Loan days = Calculated("pmt=879.16 rate=0 basis=1 org=1/15/2024 first=2/15/2024");
    EXPECT_NEAR(days.inputs.Rate, ordinary.inputs.Rate * 365 / 360, 0.0002);
    EXPECT_LT(std::fabs(days.results.Engine.FinalBalance), 0.10);
    // Under "Actual/360" it works with rate x 365/360, and the loan's rate is 360/365 of it.
    const Loan actual360 = Calculated("pmt=879.16 rate=0 basis=3 org=1/15/2024 first=2/15/2024");
    EXPECT_NEAR(actual360.inputs.Rate, ordinary.inputs.Rate * 360 / 365, 0.0002);
    EXPECT_LT(std::fabs(actual360.results.Engine.FinalBalance), 0.50);
    // "Actual/365" charges a year's rate over a year: no correction.
    const Loan actual365 = Calculated("pmt=879.16 rate=0 basis=4 org=1/15/2024 first=2/15/2024");
    EXPECT_NEAR(actual365.inputs.Rate, ordinary.inputs.Rate, 0.0002);
}

// A solved payment fits the interest the rows charge under every rate basis, so the last
// payment of a 30-year loan stays near the others without optimisation. The correction used
// to go to "Actual/365" (which charges a year's rate over a year and needs none) instead of
// "Actual/360" (which charges 365 days at a 360th of the rate): both were solved too low, and
// their last payments took about 13 600 and 14 100 more than the others.
TEST(MendedFaults, EveryRateBasisSolvesAPaymentThatEndsTheLoan) {
    for (const int basis : {0, 1, 2, 3, 4}) {
        const Loan loan =
            Calculated("force=1 n=360 pv=200000 rate=6.5 basis=" + std::to_string(basis) +
                       " org=1/15/2024 first=2/15/2024");
        const double regular = loan.inputs.Pmt;
        const double last = loan.results.Engine.LastPmt;
        ASSERT_EQ(loan.schedule.Count(), 361) << "basis " << basis;
        // The payment is rounded to the cent (a few units over 360 payments) and "Ordinary/365"
        // corrects its rate in proportion, not by the power; the actual bases also charge the
        // eight leap days of 30 years (some 600 at the end). The fault left 13 600 and more.
        const double tolerance[] = {10, 50, 10, 1000, 1000};
        EXPECT_NEAR(last, regular, tolerance[basis])
            << "basis " << basis << ": regular " << regular << ", last " << last;
    }
}

// A long first period whose odd-days interest is amortized solves the payment again on the
// larger balance: the loan's payment is the one the rows pay, with or without optimisation,
// and a recalculation keeps it.
TEST(MendedFaults, TheLoansPaymentIsTheOneTheRowsPay) {
    for (const std::string extra : {"", " pmt=880", " optimize=1", " accel=1"}) {
        const bool entered = extra == " pmt=880";
        Loan loan =
            Calculated(std::string(entered ? "force=0" : "force=1") +
                       " rate=9 n=120 org=1/1/2024 first=2/16/2024 oddpaid=3 oddcalc=1" + extra);
        ASSERT_GT(loan.results.Engine.OddDaysInterest, 0) << extra;
        const double rowPmt = loan.schedule[2].Pmt;
        EXPECT_DOUBLE_EQ(loan.results.EnginePmt, rowPmt) << extra;
        if (extra == " accel=1") {
            EXPECT_DOUBLE_EQ(loan.inputs.Pmt, 2 * rowPmt) << extra; // half of it every 2 weeks
        } else {
            EXPECT_DOUBLE_EQ(loan.inputs.Pmt, rowPmt) << extra;
        }
        const std::size_t rows = loan.schedule.Records().size();
        Recalculate(loan);
        EXPECT_DOUBLE_EQ(loan.schedule[2].Pmt, rowPmt) << extra;
        EXPECT_EQ(loan.schedule.Records().size(), rows) << extra;
    }
}

TEST(MendedFaults, ASingleInterestOnlyPaymentRepaysTheLoan) {
    const Loan loan = Calculated("force=1 rate=9 method=3 n=1 period=9 cmp=10 first=1/1/2025");
    ASSERT_EQ(loan.schedule.Count(), 2);
    const TTransRec& only = loan.schedule[1];
    EXPECT_DOUBLE_EQ(only.Principal, 10000);
    EXPECT_DOUBLE_EQ(only.Pmt, 10000 + only.Interest);
    EXPECT_EQ(only.PrinBal, 0);
}

TEST(MendedFaults, FixedPrincipalChargesTheOddDaysOnce) {
    // Actual/365, first payment 46 days after origination: the opening row charges the 15
    // odd days, row 1 the 31 days of the regular period after them.
    const Loan loan = Calculated("force=1 rate=9 method=2 basis=4 org=1/1/2024 first=2/16/2024");
    EXPECT_EQ(loan.schedule[0].DaysSince, 15);
    EXPECT_EQ(loan.schedule[1].DaysSince, 31);
    EXPECT_GT(loan.results.Engine.OddDaysInterest, 0);
}

TEST(MendedFaults, RuleOf78sChargesFinancedPointsOnce) {
    // Financed points are part of the balance; the finance charge is what the payments bring
    // in beyond it, so the schedule still ends at 0 without a last-payment correction.
    const Loan loan = Calculated("force=1 rate=9 method=5 points=2 pointspaid=3 adjust=0");
    EXPECT_DOUBLE_EQ(loan.schedule[0].PrinBal, 10200);
    EXPECT_LT(std::fabs(loan.results.Engine.FinalBalance), 0.01);
    EXPECT_NEAR(loan.results.Engine.TotalInterest, 12 * loan.inputs.Pmt - 10200, 0.01);
}

TEST(MendedFaults, AmortizedOddDaysInterestKeepsABalloonAndTheTerm) {
    const Loan loan = Calculated("force=1 n=360 pv=100000 rate=6 balloon=60 "
                                 "org=1/1/2024 first=2/16/2024 oddpaid=3 oddcalc=1");
    const double oddDays = loan.results.Engine.OddDaysInterest;
    ASSERT_GT(oddDays, 0);
    // Solved again over the loan's 360 payments, not over the 60 rows to the balloon.
    EXPECT_DOUBLE_EQ(loan.results.EnginePmt,
                     engine::TCalcPmt().Payment(100000 + oddDays, 360, 0.005));
    EXPECT_GT(loan.results.BalloonPmt, 90000);
}

TEST(MendedFaults, PointsAndASolvedAmount) {
    const Loan loan = Calculated("pv=0 pmt=879.16 rate=9 points=2 pointspaid=1");
    EXPECT_EQ(loan.results.Unknown, engine::coLoan::kPV);
    // The amount is lent to the cent, and the points are 2 % of it.
    EXPECT_DOUBLE_EQ(loan.inputs.PV, std::round(loan.inputs.PV * 100) / 100);
    EXPECT_DOUBLE_EQ(loan.results.PointsAmt, std::round(loan.inputs.PV * 2) / 100);
    EXPECT_GT(loan.results.PointsAmt, 0);
    for (const TTransRec& row : loan.schedule.Records()) {
        EXPECT_DOUBLE_EQ(row.Interest * 100, std::round(row.Interest * 100)) << row.TransNo;
    }
}

TEST(MendedFaults, ContinuousCompoundingTakesARateChangeFromTheNextPeriod) {
    Loan loan = Calculated("force=1 rate=9 cmp=0 basis=4 n=24");
    const double before = loan.schedule[6].Interest;
    for (std::size_t k = 6; k < loan.schedule.Records().size(); ++k) {
        loan.schedule[k].AccrualRt = 12;
    }
    Recalculate(loan);
    EXPECT_DOUBLE_EQ(loan.schedule[6].Interest, before); // row 6's period runs at row 5's rate
    EXPECT_GT(loan.schedule[7].Interest, before);
}

TEST(MendedFaults, AZeroRateInARowSolvesWithoutInterest) {
    Loan loan = Calculated("force=1 rate=9 n=24");
    for (std::size_t k = 10; k < loan.schedule.Records().size(); ++k) {
        loan.schedule[k].Rate = 0;
        loan.schedule[k].AccrualRt = 0;
    }
    Recalculate(loan); // the loan solver would take the zero rate for its unknown
    const double balance = loan.schedule[10].PrinBal;
    EXPECT_DOUBLE_EQ(loan.schedule[11].Pmt, std::round(balance / 14 * 100) / 100);
    EXPECT_EQ(loan.schedule[11].Interest, 0);
    ExpectScheduleIdentities(loan.schedule, true, "zero rate");
}

TEST(MendedFaults, TermsPastTheCalendarAreRefusedBeforeTheSolver) {
    // More payments than the loan solver counts (32 767) cannot end before 2079.
    AmortInputs in = ParseLoan("force=1 rate=9 n=40000 period=0 cmp=1");
    TAmortSchedule schedule;
    try {
        CalculateSchedule(in, schedule, TestContext());
        FAIL() << "did not raise";
    } catch (const EAmort& error) {
        EXPECT_EQ(error.Code(), 208);
    }
}

} // namespace
} // namespace quarvex::amortization::testing
