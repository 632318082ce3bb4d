/*
 * Tests the depreciation calculators in two ways: as buffers built on a BufferFixture context,
 * filled through Data().Set and run with Calculate, and as the command line through cli::RunCli,
 * which returns an exit code with its out and err text. The buffer tests check the copied text,
 * the defaults set by InitData and UseGlobalDefaults, and that a refused Calculate keeps the
 * earlier schedule. The command-line tests check the catalog stems, the JSON and CSV output,
 * saving and loading files, and the refusals that end in exit code 1 with nothing on out.
 */
#include "catalog/Catalog.h"
#include "cli/CliRun.h"
#include "specialized/depreciation/calculator/TcbDecBal.h"
#include "specialized/depreciation/calculator/TcbMACRS.h"
#include "specialized/depreciation/calculator/TcbSlDep.h"
#include "specialized/depreciation/calculator/TcbSumofYears.h"
#include "support/BufferFixture.h"

#include <gtest/gtest.h>

namespace quarvex::engines {
namespace {

using framework::Choice;
using framework::Date;

// CopyText gives the title, each input's label with its formatted value, then the schedule, all
// with CRLF line ends. Straight line spreads 9000 over 5 years at 1800 a year. Service from April
// counts 9 of 12 months, so the first year is 1350, and the 450 left falls in a sixth year, ending
// at the 1000 salvage value.
TEST(DepreciationCalculators, CopyTextListsTheInputsThenTheSchedule) {
    testing::BufferFixture fixture;
    TcbSlDep buffer(fixture.context);
    buffer.InitData();
    buffer.SetTitle("Straight Line Depreciation Calculator");
    auto& data = buffer.Data();
    data.Set(TcbSlDep::Asset, std::string("Press"));
    data.Set(TcbSlDep::BookValue, 10000.0);
    data.Set(TcbSlDep::SalvageValue, 1000.0);
    data.Set(TcbSlDep::RecoveryPeriod, 5.0f);
    data.Set(TcbSlDep::BusinessUse, std::int16_t{100});
    // DMYToDayNumber takes day, month, year. This is 1 April, which prints month first as
    // 04/01/2021.
    data.Set(TcbSlDep::InService, Date{dates::DMYToDayNumber(1, 4, 2021)});
    buffer.Calculate();
    EXPECT_EQ(buffer.CopyText(), "Straight Line Depreciation Calculator\r\n\r\n"
                                 "Asset?:                       Press\r\n"
                                 "Book Value?:                   $10,000.00\r\n"
                                 "Salvage Value?:                 $1,000.00\r\n"
                                 "Recovery Period?:                    5.00\r\n"
                                 "Business Use? (%):                    100\r\n"
                                 "Placed Into Service?:          04/01/2021\r\n"
                                 "\r\nDepreciation Schedule\r\n\r\n"
                                 "Year           Depreciation   Adjusted Basis\r\n\r\n"
                                 "2021              $1,350.00        $8,650.00\r\n"
                                 "2022              $1,800.00        $6,850.00\r\n"
                                 "2023              $1,800.00        $5,050.00\r\n"
                                 "2024              $1,800.00        $3,250.00\r\n"
                                 "2025              $1,800.00        $1,450.00\r\n"
                                 "2026                $450.00        $1,000.00\r\n");
}

// InitData fills in the calculator's own starting values, with the in-service date taken from the
// fixture's clock. The MACRS and declining-balance calculators start with different asset names.
TEST(DepreciationCalculators, PublishersValuesAndTheGlobalDefaults) {
    testing::BufferFixture fixture;
    const std::int32_t today = fixture.clock.Today();
    TcbMACRS macrs(fixture.context);
    macrs.InitData();
    EXPECT_EQ(macrs.Data().Get<std::string>(TcbMACRS::Asset), "Business Car #1");
    EXPECT_EQ(macrs.Data().Get<std::int16_t>(TcbMACRS::BusinessUse), 100);
    EXPECT_EQ(macrs.Data().Get<Choice>(TcbMACRS::Method), Choice{3});
    EXPECT_EQ(macrs.Data().Get<Choice>(TcbMACRS::Convention), Choice{0});
    EXPECT_EQ(macrs.Data().Get<Date>(TcbMACRS::InService), Date{today});
    TcbDecBal declining(fixture.context);
    declining.InitData();
    EXPECT_EQ(declining.Data().Get<std::string>(TcbDecBal::Asset), " ");
    // The global settings' publisher's values: 200 % DB, Mid Year.
    macrs.Data().Set(TcbMACRS::Method, Choice{5});
    // UseGlobalDefaults overwrites the Method choice just set to 5, bringing it back to 3.
    macrs.UseGlobalDefaults();
    EXPECT_EQ(macrs.Data().Get<Choice>(TcbMACRS::Method), Choice{3});
}

// A 5-year MACRS schedule under the starting convention has 6 rows. A zero recovery period then
// makes Calculate throw ECalculationDeclined, and those 6 rows must survive the refusal.
TEST(DepreciationCalculators, MacrsRecoveryPeriodOfNothingKeepsTheSchedule) {
    testing::BufferFixture fixture;
    TcbMACRS buffer(fixture.context);
    buffer.InitData();
    buffer.Data().Set(TcbMACRS::BookValue, 10000.0);
    buffer.Data().Set(TcbMACRS::RecoveryPeriod, 5.0f);
    buffer.Calculate();
    ASSERT_EQ(buffer.Schedule().size(), 6u);
    buffer.Data().Set(TcbMACRS::RecoveryPeriod, 0.0f);
    try {
        buffer.Calculate();
        FAIL() << "no refusal";
    } catch (const framework::ECalculationDeclined& error) {
        EXPECT_EQ(error.Message(), "Recovery Period can't Be Zero");
    }
    EXPECT_EQ(buffer.Schedule().size(), 6u);
}

// FindCalculator looks a calculator up by its command-line stem and returns null when the stem is
// unknown.
TEST(DepreciationCommandLine, TheCatalogOffersTheFourCalculators) {
    for (const char* stem : {"sldep", "sumofyears", "decbal", "macrs"}) {
        EXPECT_NE(calculators::FindCalculator(stem), nullptr) << stem;
    }
}

// Sum of years takes 9000 × 5/15 = 3000 in 2021, leaving a basis of 7000, then 9000 × 4/15 = 2400.
TEST(DepreciationCommandLine, JsonRowsCsvAndFiles) {
    const auto json = cli::RunCli({"sumofyears", "BookValue=10000", "SalvageValue=1000",
                                   "RecoveryPeriod=5", "InService=2021-01-10", "--json"});
    ASSERT_EQ(json.code, 0) << json.err;
    EXPECT_NE(json.out.find("\"rows\": [{\"Year\": \"2021\", \"Depreciation\": 3000, "
                            "\"AdjustedBasis\": 7000}, {\"Year\": \"2022\", \"Depreciation\": "
                            "2400"),
              std::string::npos)
        << json.out;

    // In mid-quarter, a November start is in the fourth quarter, which keeps 0.125 of the year:
    // 0.125 × 40 % × 10000 = 500. Then 40 % of the 9500 left gives 3800. The schedule ends at a
    // basis of 0, since MACRS has no salvage value here.
    const auto csv = cli::RunCli({"macrs", "BookValue=10000", "RecoveryPeriod=5",
                                  "InService=2021-11-10", "Convention=Mid Quarter", "--csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    EXPECT_EQ(csv.out, "Year,Depreciation,AdjustedBasis\n2021,500.00,9500.00\n"
                       "2022,3800.00,5700.00\n2023,2280.00,3420.00\n2024,1368.00,2052.00\n"
                       "2025,1094.40,957.60\n2026,957.60,0.00\n");

    // The file lives in a temporary folder. --save writes the inputs, and --load on the same
    // calculator reads Asset and BookValue back into the JSON.
    testing::TempDirectory folder;
    const std::string file = (folder / "van.mac").string();
    const auto saved =
        cli::RunCli({"macrs", "BookValue=31000", "RecoveryPeriod=5", "Asset=Van", "--save", file});
    ASSERT_EQ(saved.code, 0) << saved.err;
    const auto loaded = cli::RunCli({"macrs", "--load", file, "--json"});
    ASSERT_EQ(loaded.code, 0) << loaded.err;
    EXPECT_NE(loaded.out.find("\"Asset\": \"Van\""), std::string::npos) << loaded.out;
    EXPECT_NE(loaded.out.find("\"BookValue\": 31000"), std::string::npos) << loaded.out;
    // Loading a MACRS file into the straight-line calculator fails, with "Version Mismatch" in the
    // error text.
    const auto wrongKind = cli::RunCli({"sldep", "--load", file});
    EXPECT_NE(wrongKind.code, 0);
    EXPECT_NE(wrongKind.err.find("Version Mismatch"), std::string::npos) << wrongKind.err;
}

// The July start does not prorate the first year: the 2021 row is the full 40 % of 10000.
TEST(DepreciationCommandLine, DecliningBalanceOnTheAdjustedBasis) {
    // 10 000 less 1 000 salvage over five years at 200 %: a spreadsheet's VDB with switching
    // year by year, 4 000, 2 400, 1 440, 864 and 296, ending at the salvage value.
    const auto csv =
        cli::RunCli({"decbal", "BookValue=10000", "SalvageValue=1000", "RecoveryPeriod=5",
                     "Acceleration=200", "InService=2021-07-01", "--csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    EXPECT_EQ(csv.out, "Year,Depreciation,AdjustedBasis\n2021,4000.00,6000.00\n"
                       "2022,2400.00,3600.00\n2023,1440.00,2160.00\n2024,864.00,1296.00\n"
                       "2025,296.00,1000.00\n");
}

// BusinessUse of 100 passes and 101 fails in each listed calculator. The failure gives exit code
// 1, names the field's label with its range, and writes no schedule.
TEST(DepreciationCommandLine, BusinessUseTakesAHundredAndNoMore) {
    for (const char* stem : {"sldep", "sumofyears", "macrs"}) {
        SCOPED_TRACE(stem);
        const auto whole =
            cli::RunCli({stem, "BookValue=10000", "RecoveryPeriod=5", "BusinessUse=100", "--csv"});
        EXPECT_EQ(whole.code, 0) << whole.err;
        const auto over =
            cli::RunCli({stem, "BookValue=10000", "RecoveryPeriod=5", "BusinessUse=101", "--csv"});
        EXPECT_EQ(over.code, 1);
        EXPECT_NE(over.err.find("Business Use? (%) takes a percentage from 0 to 100.\n"),
                  std::string::npos)
            << over.err;
        EXPECT_EQ(over.out, "");
    }
}

// The refusal gives exit code 1 and the exact error text on err, with nothing on out.
TEST(DepreciationCommandLine, SalvageAboveTheBookValueIsRefusedInEachCalculator) {
    for (const char* stem : {"sldep", "sumofyears", "decbal"}) {
        const auto run = cli::RunCli(
            {stem, "BookValue=10000", "SalvageValue=12000", "RecoveryPeriod=5", "--csv"});
        EXPECT_EQ(run.code, 1) << stem;
        EXPECT_EQ(run.err, "The salvage value can't be more than the book value.\n") << stem;
        EXPECT_EQ(run.out, "") << stem;
    }
}

} // namespace
} // namespace quarvex::engines
