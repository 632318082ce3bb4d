#include "catalog/Catalog.h"
#include "cli/CliRun.h"
#include "support/PdfText.h"
#include "support/TempDirectory.h"
#include "ui/report/OffscreenPdfPrinting.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <map>

namespace quarvex::ui {
namespace {

cli::CliRun Calc(const std::vector<std::string>& arguments) {
    return cli::RunCli(arguments, {}, &MakeOffscreenPdfPrinting);
}

// A question for every calculator, and a figure its printout must show (worked outside the
// program: spreadsheet functions or the calculators' published examples).
const std::map<std::string, std::pair<std::vector<std::string>, std::string>> kQuestions = {
    {"loan", {{"PV=10000", "NumPmts=36", "Rate=10", "Pmt=0"}, "$322.67"}}, // PMT(10%/12, 36)
    {"payreq", {{"FV=10000", "NumPmts=120", "Rate=6"}, "$61.02"}},
    {"preval", {{"FV=10000", "NumPmts=10", "CmpPYR=Annually", "Rate=5"}, "$6,139.13"}},
    {"eoq",
     {{"UnitLotSize=1", "AnnualUnits=1000", "CostToWrite=50", "Price=10", "Rate=10"}, "$316.23"}},
    {"secmor", {{"PP=250000", "CA=50000", "FM=150000", "FT=360", "FIR=6", "SIR=9"}, "$1,274.33"}},
    {"accpmt", {{"PV=100000", "NumPmts=360", "Rate=6", "IncAfter=1", "ExtraPd=100"}, "252"}},
    {"ballpmt", {{"PV=100000", "Rate=6", "FV=50000", "PeriodDue=60"}, "$1,216.64"}},
    {"affhse",
     {{"AnnualIncome=60000", "CashAvailable=20000", "Rate=6", "NumPmts=360", "EstTaxIns=2400",
       "EstMaintenance=1200", "PercentIncome=28"},
      "$183,470.78"}},
    {"interest",
     {{"PV=1000", "Rate=10", "CmpPYR=Simple", "RateBasis=1", "StartDate=2021-01-01",
       "EndDate=2022-01-01"},
      "$100.00"}},
    {"equrate", {{"NominalRate=12"}, "12.6825"}}, // EFFECT(12%, 12)
    {"intrate", {{"AmtInv=1000", "AmtRet=2000", "NumPmts=10", "CmpPYR=Annually"}, "7.18"}},
    {"netpv", {{"Flows=-1000,300,400,500", "DiscountRate=8"}, "$182.86"}},
    {"irr", {{"Flows=-1000,300,400,500"}, "106.75"}},
    {"rembal", {{"PV=10000", "NumPmts=36", "Rate=10", "BalAfter=12"}, "$6,992.59"}},
    {"amort", {{"PV=10000", "NumPmts=36", "Rate=10", "--today=2024-03-01"}, "322.67"}},
    // (10 000 - 1 000) / 5 a year; 5/15 of 9 000 in the first year; 2/5 of 9 000 in the first year.
    {"sldep",
     {{"BookValue=10000", "SalvageValue=1000", "RecoveryPeriod=5", "InService=2024-01-01"},
      "$1,800.00"}},
    {"sumofyears",
     {{"BookValue=10000", "SalvageValue=1000", "RecoveryPeriod=5", "InService=2024-01-01"},
      "$3,000.00"}},
    {"decbal",
     {{"BookValue=10000", "SalvageValue=1000", "RecoveryPeriod=5", "Acceleration=200",
       "InService=2024-01-01"},
      "$3,600.00"}},
    // Five-year property, half-year convention: 32.00 % in the second year.
    {"macrs", {{"BookValue=100000", "RecoveryPeriod=5", "InService=2024-01-01"}, "$32,000.00"}},
    // The figures of the refinance engine's tests: 8 332.50 saved by refinancing.
    {"refinance",
     {{"YearsUntilSale=5", "TaxBracket=28", "DiscountRate=6", "Balance=100000",
       "PeriodsRemaining=300", "CurrentRate=9", "NewAmount=100000", "NewPeriods=360", "NewRate=7"},
      "$8,332.50"}},
    // Bought for 100 000 cash, let at 1 000 a month for the twelve months of 2021, sold for
    // 100 000 in January 2022: 2021 takes in 12 000.
    {"rental",
     {{"Price=100000", "FV=100000", "MonthlyRents=1000", "OccupancyRate=100",
       "ClosingDate=2021-01-01", "SaleDate=2022-01-15"},
      "$12,000.00"}},
    // 25 000 at 1 % a month over 60 months: 556.11 a payment; 5 000 down + 36 payments + the
    // balance after them, 11 813.73, less the 11 520 basis is what the purchase costs.
    {"leasebuy",
     {{"Price=30000", "DownPayment=5000", "LoanRate=12", "PurchasePmts=60", "LeasePmt=600",
       "LeasePmts=36", "OptionPrice=20000", "Life=5"},
      "$25,313.69"}},
    // A 6 % bond maturing 15 July 2030, settled 20 January 2025, at 5.5 %: its price by the
    // bond pricing formula with a fractional first period (the bond engine's tests).
    {"bonds",
     {{"YieldToMaturity=5.5", "CouponRate=6", "Settlement=2025-01-20", "CallDate=2025-01-20",
       "Maturity=2030-07-15"},
      "$102.33933798"}},
    // 1 100 000 over 360 months: 7 318.33 a month at 7 %.
    {"loancomp",
     {{"Amount1=1100000", "Amount2=1100000", "Term1=360", "Term2=360", "Rate1=7", "Rate2=7.5",
       "Points1=2", "YearsUntilSale=5"},
      "$7,318.33"}},
    // Fixed costs of 4 000 and variable costs of 1 000 over a margin of 50 - 25: 200 units,
    // 10 000 of sales.
    {"breakeven",
     {{"Price=50", "Fixed.1.Amount=3000", "Fixed.2.Amount=1000", "Variable.1.Amount=1000",
       "Unit.1.Amount=20", "Unit.2.Amount=5"},
      "$10,000.00"}},
    // The business calculators' published examples: 10 × (8 − 5) + 5 × (10 − 4) = 60; 4 600 for
    // 400 units, 11.50 each; 1 000 × 1.1 × 1.1; four assets of 1 000 less 500 owed.
    {"grossprofit",
     {{"Line.1.Qty=10", "Line.1.Cost=5", "Line.1.Price=8", "Line.2.Qty=5", "Line.2.Cost=4",
       "Line.2.Price=10"},
      "$60.00"}},
    {"wtavg", {{"Line.1.Qty=100", "Line.1.Cost=10", "Line.2.Qty=300", "Line.2.Cost=12"}, "$11.50"}},
    {"purpwr",
     {{"InitialAmount=1000", "FirstYear=2020", "LastYear=2021", "Year.1=10", "Year.2=10"},
      "$1,210.00"}},
    {"networth",
     {{"Checking=1000", "Keogh=1000", "TermDeposits=1000", "Art=1000", "Mortgages=500"},
      "$3,500.00"}},
    // 1 000 at 1 % a month for 12 months, each month to the cent: 1 126.84.
    {"fvschd", {{"PV=1000", "NumPmts=12", "Rate=12", "StartingDate=2001-01-01"}, "$1,126.84"}},
    // 100 a month for 12 months at 1 % a month: PV(1%, 12, -100) = 1 125.51.
    {"pvseries", {{"CashFlowAmount=100", "NumPmts=12", "Rate=12"}, "$1,125.51"}},
    // 100 000 drawn 1 000 a month at no interest: 100 000 in all.
    {"annuity", {{"PV=100000", "Withdrawal=1000", "Rate=0"}, "$100,000.00"}},
    // The monthly budget of the month shown: its salaries and its total income.
    {"budget", {{"Salaries=3000", "Groceries=450"}, "$3,000.00"}},
};

// Upper case, as a schedule's own title may print the calculator's name.
std::string Upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

TEST(CommandLinePdf, EveryCalculatorPrintsItsResultsToAPdf) {
    for (const calculators::CalculatorEntry& entry : calculators::Calculators()) {
        const std::string stem(entry.Spec().stem);
        SCOPED_TRACE(stem);
        const auto question = kQuestions.find(stem);
        ASSERT_NE(question, kQuestions.end()) << "no question for " << stem;
        testing::TempDirectory folder;
        const auto file = folder / (stem + ".pdf");
        std::vector<std::string> arguments = {stem};
        arguments.insert(arguments.end(), question->second.first.begin(),
                         question->second.first.end());
        arguments.insert(arguments.end(), {"--pdf", file.string()});
        const cli::CliRun run = Calc(arguments);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_NE(run.out.find(std::string(entry.Spec().name)), std::string::npos)
            << "the text is printed as well";
        const std::string text = testing::PdfText(file);
        EXPECT_NE(Upper(text).find(Upper(std::string(entry.Spec().name))), std::string::npos)
            << text;
        EXPECT_NE(text.find(question->second.second), std::string::npos) << text;
        // Nothing but the PDF is left in the folder: it was written in one piece.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

TEST(CommandLinePdf, SchedulesPrintEveryPageWithItsHeadings) {
    testing::TempDirectory folder;
    const auto amort = folder / "amort.pdf";
    const cli::CliRun schedule = Calc({"amort", "PV=150000", "NumPmts=360", "Rate=6",
                                       "--today=2024-03-01", "--pdf", amort.string()});
    ASSERT_EQ(schedule.code, 0) << schedule.err;
    const std::string pages = testing::PdfText(amort);
    // PMT(6%/12, 360, -150000) = 899.33; 360 payments need many pages, each numbered.
    EXPECT_NE(pages.find("899.33"), std::string::npos);
    EXPECT_GE(testing::CountOf(pages, "\f"), 8) << pages.substr(0, 2000);
    EXPECT_NE(pages.find("Page: 8"), std::string::npos);
    EXPECT_NE(pages.find("360"), std::string::npos);

    std::string flows = "Flows=-100000";
    for (int i = 0; i < 400; ++i) {
        flows += ",500";
    }
    const auto npv = folder / "netpv.pdf";
    const cli::CliRun table = Calc({"netpv", flows, "DiscountRate=6", "--pdf", npv.string()});
    ASSERT_EQ(table.code, 0) << table.err;
    const std::string flowPages = testing::PdfText(npv);
    EXPECT_GE(testing::CountOf(flowPages, "\f"), 2);
    // Every page of the table carries its headings: three pairs of columns a page.
    EXPECT_GE(testing::CountOf(flowPages, "Date"), 6) << flowPages.substr(0, 3000);
    EXPECT_NE(flowPages.find("Net Present Value"), std::string::npos);
}

// The break-even report: every cost line that counts, each list's total, the results, and a
// heading with its number on every page.
TEST(CommandLinePdf, TheBreakEvenReportRunsOverItsPages) {
    testing::TempDirectory folder;
    const auto file = folder / "breakeven.pdf";
    std::vector<std::string> arguments = {"breakeven", "Price=100"};
    for (const char* list : {"Fixed", "Variable", "Unit"}) {
        for (int line = 1; line <= 50; ++line) {
            const std::string stem = std::string(list) + "." + std::to_string(line);
            arguments.push_back(stem + ".Desc=" + list + " line " + std::to_string(line));
            arguments.push_back(stem + ".Amount=1");
        }
    }
    arguments.insert(arguments.end(), {"--pdf", file.string()});
    const cli::CliRun run = Calc(arguments);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string text = testing::PdfText(file);
    EXPECT_EQ(testing::CountOf(text, "Break Even Advisor"), 4) << text.substr(0, 3000);
    for (const char* part :
         {"Page: 1", "Page: 4", "Fixed line 50", "Unit line 50", "Total Fixed Costs", "$50.00",
          "Total Component Costs", "Units to Break Even", "Material Costs as % of Sales:"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
    // (50 + 50) / (100 - 50) = 2 units, 200 of sales, of which 25 % each fixed and variable.
    EXPECT_NE(text.find("$200.00"), std::string::npos);
    EXPECT_GE(testing::CountOf(text, "25.00"), 2);
}

TEST(CommandLinePdf, AFailedCalculationWritesNoPdf) {
    testing::TempDirectory folder;
    const auto file = folder / "loan.pdf";
    const cli::CliRun run = Calc({"loan", "PV=10000", "NumPmts=36", "--pdf", file.string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace quarvex::ui
