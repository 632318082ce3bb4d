// The four business calculators on the command line: lines and years as indexed arguments,
// their refusals, and their files through --save and --load.

#include "cli/CliRun.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace quarvex::engines {
namespace {

using cli::RunCli;

// Lines are addressed as Line.N.Field, with the keyword and field names case-insensitive. Sale is
// 10 × 8 + 5 × 10 = 130 and cost is 10 × 5 + 5 × 4 = 70, a profit of 60. The margin is 60 / 130 =
// 46.15 % and the return is 60 / 70 = 85.71 %, over 15 units.
const std::vector<std::string> kGrossProfit = {"grossprofit",    "Line.1.Qty=10", "Line.1.Cost=5",
                                               "Line.1.Price=8", "line.2.qty=5",  "Line.2.Cost=4",
                                               "Line.2.PRICE=10"};

// The whole text output is compared, blanks included. Each line row ends with a blank before its
// newline.
TEST(BusinessCommandLine, GrossProfitTakesItsLinesByNumber) {
    const auto run = RunCli(kGrossProfit);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "Gross Profit Calculator\n\n"
                       "1)  Quantity?:    10     Unit Cost?:            $5.00      Sell Price?:   "
                       "          $8.00 \n"
                       "2)  Quantity?:     5     Unit Cost?:            $4.00      Sell Price?:   "
                       "         $10.00 \n"
                       "\n"
                       "Total Sale:             $130.00          Total Cost:                      "
                       "  $70.00\n"
                       "Gross Profit:            $60.00          Gross Profit Margin (%):         "
                       "   46.15\n"
                       "Quantity:                    15          Return on Investment (%):        "
                       "   85.71\n");
}

// (100 × 10 + 300 × 12) / 400 = 4600 / 400 = 11.5, between the lowest cost 10 and the highest 12.
// Lines with no price show Price 0.
TEST(BusinessCommandLine, WeightedAverageJsonListsTheLinesInUse) {
    const auto run = RunCli({"wtavg", "Line.1.Qty=100", "Line.1.Cost=10", "Line.2.Qty=300",
                             "Line.2.Cost=12", "Line.4.Qty=7", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("\"WtAvgCost\": 11.5"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"LowestCost\": 10"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"HighestCost\": 12"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("{\"Label\": \"2)\", \"Qty\": 300, \"Cost\": 12, \"Price\": 0}"),
              std::string::npos)
        << run.out;
    // Line 3's quantity of 0 ends the lines in use.
    EXPECT_EQ(run.out.find("\"4)\""), std::string::npos) << run.out;
}

// Every refusal exits with 2 and names the offending argument. The cases are a negative or
// fractional quantity, a line beyond 50, an unknown field, a cost too large, a year index beyond
// the two years FirstYear to LastYear span, and a year rate too large.
TEST(BusinessCommandLine, ArgumentsALineCannotHoldAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        const char* says;
    };
    const Case cases[] = {
        {{"wtavg", "Line.2.Qty=-5"}, "Line.2.Qty is out of range"},
        {{"wtavg", "Line.1.Qty=2.5"}, "Line.1.Qty takes a whole number"},
        {{"grossprofit", "Line.51.Qty=1"}, "Line takes a number from 1 to 50"},
        {{"grossprofit", "Line.1.Units=1"}, "a line has Qty, Cost, Price"},
        {{"grossprofit", "Line.1.Cost=1e12"}, "Line.1.Cost is out of range"},
        {{"purpwr", "FirstYear=2020", "LastYear=2021", "Year.3=1"},
         "Year takes a number from 1 to 2"},
        {{"purpwr", "Year.1=100"}, "Year.1 is out of range"},
    };
    for (const Case& c : cases) {
        const auto run = RunCli(c.arguments);
        EXPECT_EQ(run.code, 2) << c.arguments.back();
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

// LastYear may come before FirstYear, as long as both come before the years' rates. Two years at
// 10 % give 1000 × 1.1 × 1.1 = 1210 for the equal value and 1000 × 0.9 × 0.9 = 810 for the actual
// value.
TEST(BusinessCommandLine, PurchasingPowerTakesItsYearsAfterTheRange) {
    const auto run = RunCli({"purpwr", "InitialAmount=1000", "LastYear=2021", "FirstYear=2020",
                             "Year.1=10", "Year.2=10", "--today=2021-03-15"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Value Equal to Initial Amount:        $1,210.00\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Actual Value of Initial Amount:          $810.00\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("2021:   10.00\n"), std::string::npos) << run.out;

    // A span of 101 years, and one that runs backwards, are refused by the calculation with exit
    // code 1, not as bad arguments.
    const auto tooMany = RunCli({"purpwr", "FirstYear=1900", "LastYear=2000"});
    EXPECT_EQ(tooMany.code, 1);
    EXPECT_NE(tooMany.err.find("The years may span at most 100 years."), std::string::npos)
        << tooMany.err;
    const auto backwards = RunCli({"purpwr", "FirstYear=2030", "LastYear=2020"});
    EXPECT_EQ(backwards.code, 1);
    EXPECT_NE(backwards.err.find("Last Year should be greater than First Year"), std::string::npos)
        << backwards.err;
}

// Four assets of 1000 make 4000; less 500 of taxes payable, the net worth is 3500.
TEST(BusinessCommandLine, NetWorthOfTheDocumentedExample) {
    const auto run = RunCli({"networth", "CashOnHand=1000", "IRAs=1000", "RealEstate=1000",
                             "Automobiles=1000", "TaxesPayable=500"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Total Assets:                         $4,000.00\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Net Worth:                            $3,500.00"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Taxes Payable?:                    $500.00"), std::string::npos)
        << run.out;
}

// Each calculator saves its file, loads it back, and takes further arguments on top. A third
// gross-profit line adds 10 to make 140. Net worth 1000 - 400 gains a 50 asset to make 650.
// Zeroing the second year's rate leaves 1000 × 1.1 = 1100.
TEST(BusinessCommandLine, EachKindOfFileRoundTripsThroughSaveAndLoad) {
    testing::TempDirectory folder;
    struct Case {
        std::vector<std::string> saving;
        std::vector<std::string> loading; // after --load FILE
        const char* says;
    };
    const Case cases[] = {
        {kGrossProfit, {"Line.3.Qty=1", "Line.3.Price=10"}, "Total Sale:             $140.00"},
        {{"wtavg", "Line.1.Qty=100", "Line.1.Cost=10", "Line.2.Qty=300", "Line.2.Cost=12"},
         {},
         "Weighted Average Cost:          $11.50"},
        {{"networth", "Art=1000", "CreditCards=400"},
         {"Keogh=50"},
         "Net Worth:                   "
         "           $650.00"},
        {{"purpwr", "InitialAmount=1000", "FirstYear=2020", "LastYear=2021", "Year.1=10",
          "Year.2=10"},
         {"Year.2=0"},
         "Value Equal to Initial Amount:        $1,100.00"},
    };
    // The file extension for each case, in case order, used to name the file it saves.
    const char* extensions[] = {"grs", "avg", "nwt", "pwr"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string file = (folder / (std::string("saved.") + extensions[i])).string();
        std::vector<std::string> saving = c.saving;
        saving.insert(saving.end(), {"--save", file});
        const auto saved = RunCli(saving);
        ASSERT_EQ(saved.code, 0) << saved.err;
        // Loading starts with the same calculator that saved, then the case's extra arguments.
        std::vector<std::string> loading = {c.saving.front(), "--load", file};
        loading.insert(loading.end(), c.loading.begin(), c.loading.end());
        const auto loaded = RunCli(loading);
        ASSERT_EQ(loaded.code, 0) << loaded.err;
        EXPECT_NE(loaded.out.find(c.says), std::string::npos) << loaded.out;
        // A file of another calculator is refused.
        const char* other = i == 0 ? "wtavg" : "grossprofit";
        const auto refused = RunCli({other, "--load", file});
        EXPECT_EQ(refused.code, 1) << other;
        EXPECT_NE(refused.err.find("Version Mismatch"), std::string::npos) << refused.err;
    }
}

} // namespace
} // namespace quarvex::engines
