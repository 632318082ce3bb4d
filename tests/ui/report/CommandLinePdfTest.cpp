#include "catalog/Catalog.h"
#include "cli/CliRun.h"
#include "support/CalculatorQuestions.h"
#include "support/PdfText.h"
#include "support/TempDirectory.h"
#include "ui/report/OffscreenPdfPrinting.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>

namespace quarvex::ui {
namespace {

cli::CliRun Calc(const std::vector<std::string>& arguments) {
    return cli::RunCli(arguments, {}, &MakeOffscreenPdfPrinting);
}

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
        const auto question = testing::CalculatorQuestions().find(stem);
        ASSERT_NE(question, testing::CalculatorQuestions().end()) << "no question for " << stem;
        testing::TempDirectory folder;
        const auto file = folder / (stem + ".pdf");
        std::vector<std::string> arguments = {stem};
        arguments.insert(arguments.end(), question->second.arguments.begin(),
                         question->second.arguments.end());
        arguments.insert(arguments.end(), {"--pdf", file.string()});
        const cli::CliRun run = Calc(arguments);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_NE(run.out.find(std::string(entry.Spec().name)), std::string::npos)
            << "the text is printed as well";
        const std::string text = testing::PdfText(file);
        EXPECT_NE(Upper(text).find(Upper(std::string(entry.Spec().name))), std::string::npos)
            << text;
        EXPECT_NE(text.find(question->second.figure), std::string::npos) << text;
        EXPECT_FALSE(testing::ShowsAcceleratorMark(text)) << text;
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
