#include "cli/CliRun.h"
#include "specialized/breakeven/calculator/TcbBreakEven.h"
#include "support/BufferFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvex::cli {
namespace {

using engines::TcbBreakEven;

// The example worked by hand in BreakEvenEngineTest: 200 units, 10 000 of sales.
const std::vector<std::string> kExample = {"breakeven",           "Price=50",
                                           "Fixed.1.Desc=Rent",   "Fixed.1.Amount=3000",
                                           "Fixed.2.Amount=1000", "Variable.1.Amount=1000",
                                           "Unit.1.Amount=20",    "Unit.2.Amount=5"};

TEST(BreakEvenCli, CostLinesAsIndexedArguments) {
    const CliRun run = RunCli(kExample);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Break Even Advisor\n\nSelling Price\n", 0), 0u) << run.out;
    for (const char* line : {"Rent                                                 $3,000.00\n",
                             "Fixed Costs?:                                        $1,000.00\n",
                             " Units to Break Even  (#):                               200.00\n",
                             " Sales @ Break-Even:                                 $10,000.00\n",
                             " Material Costs as % of Sales:                            50.00\n"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    }
    // A line after an empty one does not count.
    std::vector<std::string> gap = kExample;
    gap.insert(gap.end(), {"Fixed.2.Amount=0", "Fixed.3.Amount=1000"});
    const CliRun skipped = RunCli(gap);
    ASSERT_EQ(skipped.code, 0) << skipped.err;
    // (3 000 + 1 000) / 25
    EXPECT_NE(skipped.out.find(" Units to Break Even  (#):                               160.00\n"),
              std::string::npos)
        << skipped.out;
}

TEST(BreakEvenCli, WhatItCannotTakeOrAnswer) {
    const std::pair<std::vector<std::string>, std::string> badArguments[] = {
        {{"breakeven", "Fixed.51.Amount=5"}, "breakeven has no field 'Fixed.51.Amount'"},
        {{"breakeven", "Unit.1.Amount=1000000000"}, "Unit.1.Amount is out of range"},
        {{"breakeven", "Price=cheap"}, "Price takes"},
    };
    for (const auto& [arguments, message] : badArguments) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.code, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    testing::TempDirectory folder;
    const std::string file = (folder / "shop.brk").string();
    const std::pair<std::vector<std::string>, std::string> refusals[] = {
        {{"breakeven", "Price=25", "Unit.1.Amount=25", "--save", file},
         "Selling Price Must Be Greater Than Cost"},
        {{"breakeven", "Price=50", "Fixed.4.Desc=" + std::string(26, 'x'), "--save", file},
         "The description of fixed cost 4 takes at most 25 characters."},
    };
    for (const auto& [arguments, message] : refusals) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.code, 1) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(file)) << "a refused calculation saves nothing";
    }
}

TEST(BreakEvenCli, SavedLoadedAndTheDesktopsLastEntry) {
    testing::TempDirectory folder;
    const std::string file = (folder / "shop.brk").string();
    std::vector<std::string> saving = kExample;
    saving.insert(saving.end(), {"--save", file});
    const CliRun saved = RunCli(saving);
    ASSERT_EQ(saved.code, 0) << saved.err;
    EXPECT_EQ(std::filesystem::file_size(file), 19u + 14608u);
    const CliRun loaded = RunCli({"breakeven", "--load", file});
    EXPECT_EQ(loaded.code, 0) << loaded.err;
    EXPECT_EQ(loaded.out, saved.out);
    // A price of 75 on top: margin 50, 100 units.
    const CliRun changed = RunCli({"breakeven", "--load", file, "Price=75"});
    EXPECT_NE(changed.out.find(" Units to Break Even  (#):                               100.00\n"),
              std::string::npos)
        << changed.out;

    // What the desktop program kept when its window closed, read with --settings.
    testing::BufferFixture desktop;
    {
        TcbBreakEven window(desktop.context);
        window.InitData();
        window.Data().Set(TcbBreakEven::Price, 10.0);
        window.Data().Set(TcbBreakEven::AmountField(TcbBreakEven::CostList::Fixed, 0), 90.0);
        window.Data().Set(TcbBreakEven::AmountField(TcbBreakEven::CostList::Unit, 0), 1.0);
        window.SaveLast();
    }
    const CliRun last = RunCli({"breakeven", "--settings"},
                               {{"QUARVEX_CONFIG_DIR", desktop.folder.Path().string()},
                                {"QUARVEX_DATA_DIR", (desktop.folder / "data").string()}});
    EXPECT_EQ(last.code, 0) << last.err;
    // 90 / (10 - 1)
    EXPECT_NE(last.out.find(" Units to Break Even  (#):                                10.00\n"),
              std::string::npos)
        << last.out;
}

} // namespace
} // namespace quarvex::cli
