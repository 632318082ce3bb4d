// What the command line does with files that are not as they should be: every file it saves it
// loads again, values out of range are named with their file and field, what is not a regular
// file is refused at once, a symbolic link is written through, stored settings are held to
// their fields' ranges.
#include "cli/CliRun.h"
#include "support/SpecialFiles.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>

namespace quarvex::cli {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileText;
using testing::TempDirectory;
using testing::WriteFileText;

// The environment of a desktop user whose settings and data folder are in `folder`.
std::map<std::string, std::string> Desktop(const TempDirectory& folder) {
    return {{"QUARVEX_CONFIG_DIR", folder.Path().string()},
            {"QUARVEX_DATA_DIR", (folder / "data").string()}};
}

void WriteSettings(const TempDirectory& folder, const std::string& values) {
    WriteFileText(folder / "settings.ini", "quarvex-settings 1\n" + values + "end\n");
}

// The figures of the issue: each was saved with exit 0 and then refused on loading.
TEST(CommandLineFileFaults, EveryFileSavedIsLoadedAgain) {
    const std::vector<std::vector<std::string>> cases = {
        {"fvschd", "PV=1000", "NumPmts=24", "Rate=99.9999", "Deposit=100",
         "StartingDate=2024-01-01"},
        {"fvschd", "PV=1000", "NumPmts=24", "Rate=-99.9999", "Deposit=100",
         "StartingDate=2024-01-01"},
        {"annuity", "PV=100000", "Withdrawal=1000", "Rate=-99.9999", "StartDate=2024-01-01"},
        {"annuity", "PV=100000", "Withdrawal=1000", "Rate=5", "InflationRate=99.9999",
         "StartDate=2024-01-01"},
        // Withdrawals that grow past 999,999,999.99 a month in the later years.
        {"annuity", "PV=999999999", "Withdrawal=1000000", "Rate=60", "InflationRate=99.99",
         "StartDate=2024-01-01"},
        // Ten years of months: labels from "109/10" and "100/09" on.
        {"fvschd", "PV=1000", "NumPmts=120", "Rate=5", "Deposit=100", "StartingDate=2024-01-01"},
        {"pvseries", "CashFlowAmount=100", "NumPmts=120", "Rate=5", "StartDate=2024-01-01"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments[3]);
        TempDirectory folder;
        const std::string file = (folder / "saved").string();
        std::vector<std::string> saving = arguments;
        saving.insert(saving.end(), {"--save", file, "--csv"});
        const CliRun saved = RunCli(saving);
        ASSERT_EQ(saved.code, 0) << saved.err;
        const CliRun loaded = RunCli({arguments.front(), "--load", file, "--csv"});
        EXPECT_EQ(loaded.code, 0) << loaded.err;
        EXPECT_EQ(loaded.err, "");
        EXPECT_EQ(loaded.out, saved.out);
    }
}

// A withdrawal below half a cent withdraws nothing and never reaches a file: the command line
// refuses more decimals than the field shows before anything is calculated or saved.
TEST(CommandLineFileFaults, AWithdrawalOfLessThanHalfACentIsRefusedAndNotSaved) {
    TempDirectory folder;
    const std::string file = (folder / "tiny.aty").string();
    const CliRun run = RunCli({"annuity", "PV=100000", "Withdrawal=1e-308", "Rate=5",
                               "StartDate=2024-01-01", "--save", file});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "quarvex-calc: Withdrawal takes at most 2 decimals, as its field shows it, "
                       "not '1e-308'\n");
    EXPECT_FALSE(fs::exists(file));
}

// A value beyond its field's range is named with the file and the field, not called a version
// mismatch.
TEST(CommandLineFileFaults, AValueOutOfRangeIsNamedWithItsFileAndField) {
    TempDirectory folder;
    const std::string file = (folder / "plan.fv").string();
    ASSERT_EQ(RunCli({"fvschd", "PV=1000", "NumPmts=24", "Rate=5", "Deposit=100",
                      "StartingDate=2024-01-01", "--save", file})
                  .code,
              0);
    std::string bytes = ReadFileText(file);
    const auto rate = std::bit_cast<std::array<char, 4>>(150.0f);
    std::memcpy(bytes.data() + 60, rate.data(), rate.size()); // the annual rate
    WriteFileText(file, bytes);
    const CliRun run = RunCli({"fvschd", "--load", file});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "The file \"" + file +
                           "\" cannot be loaded: the value 150 of \"Annual Rate? (%):\" is out of "
                           "range. Enter a number from -99.9999 to 99.9999.\n");
    EXPECT_EQ(run.out, "");
}

// A FIFO as a data file, a settings file or a last-entry file is refused at once, by name.
TEST(CommandLineFileFaults, AFifoIsRefusedByNameInsteadOfWaitedOn) {
    TempDirectory folder;
    testing::MakeFifo(folder / "plan.fv");
    const std::string fifo = (folder / "plan.fv").string();
    EXPECT_TRUE(testing::TrueInChild([&] {
        const CliRun run = RunCli({"fvschd", "--load", fifo});
        return run.code == 1 &&
               run.err == "Cannot read the file \"" + fifo + "\": it is not a regular file.\n";
    }));

    TempDirectory desktop;
    testing::MakeFifo(desktop / "settings.ini");
    EXPECT_TRUE(testing::TrueInChild([&] {
        const CliRun run =
            RunCli({"loan", "--settings", "PV=1000", "NumPmts=12", "Rate=5"}, Desktop(desktop));
        return run.code == 1 && run.err.find((desktop / "settings.ini").string() +
                                             "\": it is not a regular file") != std::string::npos;
    }));

    TempDirectory lastEntry;
    fs::create_directory(lastEntry / "data");
    testing::MakeFifo(lastEntry / "data" / "Last.Brk");
    EXPECT_TRUE(testing::TrueInChild([&] {
        const CliRun run = RunCli({"breakeven", "--settings", "Price=10"}, Desktop(lastEntry));
        return run.err.find((lastEntry / "data" / "Last.Brk").string() +
                            "\": it is not a regular file") != std::string::npos;
    }));
}

// Saving onto a symbolic link writes the file it points to; the link stays.
TEST(CommandLineFileFaults, SavingOntoASymbolicLinkWritesThroughIt) {
    TempDirectory folder;
    fs::create_directory(folder / "plans");
    WriteFileText(folder / "plans" / "real.fv", "old");
    fs::create_symlink("plans/real.fv", folder / "link.fv");
    const std::string link = (folder / "link.fv").string();
    ASSERT_EQ(RunCli({"fvschd", "PV=1000", "NumPmts=24", "Rate=5", "Deposit=100",
                      "StartingDate=2024-01-01", "--save", link})
                  .code,
              0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::file_size(folder / "plans" / "real.fv"), 140u + 24u * 92u);
    EXPECT_EQ(RunCli({"fvschd", "--load", link}).code, 0);
}

// A last-entry file that cannot be read is named: the calculation goes on without it.
TEST(CommandLineFileFaults, ADamagedLastEntryIsNamed) {
    TempDirectory desktop;
    fs::create_directory(desktop / "data");
    const std::string last = (desktop / "data" / "Last.Brk").string();
    WriteFileText(last, std::string(500, '\7'));
    const CliRun run = RunCli({"breakeven", "--settings", "Price=10"}, Desktop(desktop));
    EXPECT_EQ(run.err, "Version Mismatch\n\nThe last entry kept in \"" + last +
                           "\" could not be read; the calculator opens without it.\n");
}

// Stored values beyond what their fields show are named and left aside (the loan amount of
// 5e12, a net worth item of 1e308 that would print 309 digits); the edges are taken.
TEST(CommandLineFileFaults, StoredValuesOutOfRangeAreNamedAndLeftAside) {
    TempDirectory desktop;
    WriteSettings(desktop, "[Software\\Kelvarn Software\\Quarvex!\\Loan Calculator]\n"
                           "\"&Amount of Loan?:\" = real 5e12\n"
                           "\"Annual &Rate? (%):\" = real 99.9999\n"
                           "[Software\\Kelvarn Software\\Quarvex!\\Net Worth Calculator]\n"
                           "\"C&ash On Hand?:\" = real 1e308\n");
    const CliRun loan = RunCli({"loan", "--settings", "NumPmts=12", "Pmt=0"}, Desktop(desktop));
    EXPECT_EQ(loan.err, "quarvex-calc: ignored the stored value \"&Amount of Loan?:\" of Loan "
                        "Calculator: 5e+12 is out of range: Enter a number from "
                        "-999,999,999.99 to 999,999,999.99.\nToo many unknowns. Enter only one "
                        "Zero value.\n");
    const CliRun worth = RunCli({"networth", "--settings"}, Desktop(desktop));
    EXPECT_EQ(worth.code, 0);
    EXPECT_NE(worth.err.find("\"C&ash On Hand?:\" of Net Worth Calculator: 1e+308 is out of "
                             "range"),
              std::string::npos)
        << worth.err;
    EXPECT_LT(worth.out.size(), 4000u);
    EXPECT_EQ(worth.out.find("00000000000000000000"), std::string::npos) << worth.out;
}

// A settings file an editor saved with a byte-order mark first is read as it is.
TEST(CommandLineFileFaults, SettingsWithAByteOrderMarkAreRead) {
    TempDirectory desktop;
    WriteFileText(desktop / "settings.ini",
                  "\xEF\xBB\xBFquarvex-settings 1\n"
                  "[Software\\Kelvarn Software\\Quarvex!\\Loan Calculator]\n"
                  "\"&Amount of Loan?:\" = real 10000\n"
                  "\"Annual &Rate? (%):\" = real 10\n"
                  "end\n");
    const CliRun run = RunCli({"loan", "--settings", "NumPmts=36", "Pmt=0"}, Desktop(desktop));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // 10 000 over 36 months at 10 %: 322.67 a month (the worked example of a level payment).
    EXPECT_NE(run.out.find("$322.67"), std::string::npos) << run.out;
}

} // namespace
} // namespace quarvex::cli
