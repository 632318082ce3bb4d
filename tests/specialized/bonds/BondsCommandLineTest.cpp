#include "cli/CliRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvex::engines {
namespace {

// The July bond of BondPricingTest on the command line, and what is added to it.
std::vector<std::string> JulyBond(std::vector<std::string> more) {
    std::vector<std::string> arguments = {"bonds", "CouponRate=6", "Settlement=2025-01-20",
                                          "CallDate=2025-01-20", "Maturity=2030-07-15"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(BondsCommandLine, PriceYieldAndParValue) {
    const auto priced = cli::RunCli(JulyBond({"YieldToMaturity=5.5"}));
    ASSERT_EQ(priced.code, 0) << priced.err;
    EXPECT_NE(priced.out.find("Current Price?:                  $102.33933798\n"),
              std::string::npos)
        << priced.out;
    const auto yielded = cli::RunCli(JulyBond({"Price=95.5", "--json"}));
    ASSERT_EQ(yielded.code, 0) << yielded.err;
    EXPECT_NE(yielded.out.find("\"YieldToMaturity\": 7.00164647"), std::string::npos)
        << yielded.out;
    const auto thousand = cli::RunCli(JulyBond({"YieldToMaturity=5.5", "ParValue=1000"}));
    ASSERT_EQ(thousand.code, 0) << thousand.err;
    EXPECT_NE(thousand.out.find("$1,023.39337979"), std::string::npos) << thousand.out;
}

TEST(BondsCommandLine, BondWithoutACallDate) {
    // No call date given: no call, and the yield to maturity alone is searched for.
    const auto run =
        cli::RunCli({"bonds", "CouponRate=6", "Settlement=2025-01-20", "Maturity=2030-07-15",
                     "Price=95.5", "--json", "--today=2025-01-17"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("\"CallDate\": null"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"YieldToCall\": 0,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"YieldToMaturity\": 7.00164647"), std::string::npos) << run.out;
}

TEST(BondsCommandLine, MonthEndBondCallableAtMaturity) {
    // 6 % maturing on 28 February 2030, settled 15 May 2024 at 5 % on 30/360: coupons on the
    // last days of February and August, 75 days accrued (1.25), the price 104.96609346 and
    // the durations as BondPricingTest and BondSensitivityTest work them; called at 104 on
    // its maturity date, it yields 5.57736491 % to the call (as worked outside the program).
    const auto run =
        cli::RunCli({"bonds", "CouponRate=6", "Settlement=2024-05-15", "Maturity=2030-02-28",
                     "CallDate=2030-02-28", "CallPrice=104", "YieldToMaturity=5", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const char* member : {"\"Price\": 104.96609346", "\"AccruedInterest\": 1.25,",
                               "\"YieldToCall\": 5.5773649097", "\"MacaulayDuration\": 4.94368393",
                               "\"ModifiedDuration\": 4.82310627", "\"Convexity\": 28.09520743"}) {
        EXPECT_NE(run.out.find(member), std::string::npos) << member << "\n" << run.out;
    }
}

TEST(BondsCommandLine, DatesFollowEachOtherInTheOrderGiven) {
    // A call date after maturity takes the maturity date along; a maturity before the call
    // date brings the call date back.
    const auto run = cli::RunCli({"bonds", "Settlement=2025-01-20", "CallDate=2031-01-15",
                                  "Maturity=2030-07-15", "YieldToMaturity=5", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("\"CallDate\": \"2030-07-15\", \"Maturity\": \"2030-07-15\""),
              std::string::npos)
        << run.out;
}

TEST(BondsCommandLine, RefusalsAndMessages) {
    const auto twoUnknowns = cli::RunCli(JulyBond({}));
    EXPECT_EQ(twoUnknowns.code, 1);
    EXPECT_EQ(twoUnknowns.err, "Too many unknowns. Enter only one Zero value.\n");
    // The search's message goes to stderr; the run still prints what it found.
    const auto outOfRange =
        cli::RunCli({"bonds", "Price=101", "CouponRate=0", "Settlement=2025-01-20",
                     "CallDate=2025-01-20", "Maturity=2030-07-15"});
    EXPECT_EQ(outOfRange.code, 0);
    EXPECT_EQ(outOfRange.err, "Rate calculation out of range.\n");
    const auto badPar = cli::RunCli(JulyBond({"YieldToMaturity=5", "ParValue=par"}));
    EXPECT_EQ(badPar.code, 2);
    EXPECT_NE(badPar.err.find("ParValue takes an amount"), std::string::npos) << badPar.err;
    // Its inputs are kept as the last entries only: there is no file of a bond.
    const auto save = cli::RunCli(JulyBond({"YieldToMaturity=5", "--save", "bond.bnd"}));
    EXPECT_EQ(save.code, 2);
}

} // namespace
} // namespace quarvex::engines
