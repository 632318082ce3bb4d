/*
 * These tests cover calculator data files as the command line saves and loads them. A last-entry
 * file written by a window is found through the QUARVEX_CONFIG_DIR and QUARVEX_DATA_DIR variables.
 * A --save run and a later --load run print the same output, and values given after --load
 * override the file's. Files of another calculator's kind, or that are cut short, padded or plain
 * text, exit 1 with "Version Mismatch" and the file's name. Misused file options exit 2, and a
 * failed calculation writes no file. RunCli takes the arguments and an optional environment and
 * returns the exit code, stdout and stderr.
 */
#include "calculators/NetPV.h"
#include "catalog/Catalog.h"
#include "cli/CliRun.h"
#include "cli/arguments/ArgumentGrammar.h"
#include "support/BufferFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvex::cli {
namespace {

using calculators::TcbNetPV;

// Runs in another current folder for the life of the object.
class InFolder {
public:
    // The old folder is recorded before the change so that the destructor can return to it. The
    // two copy operations are deleted so the folder is restored only once.
    explicit InFolder(const std::filesystem::path& folder)
        : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(before_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path before_;
};

// The run happens from an unrelated current folder. Finding Last.npv there shows the file is
// located through the environment variables, not through the working folder.
TEST(CommandLineDataFiles, SettingsFindTheLastFlowsInTheDesktopDataFolder) {
    testing::BufferFixture desktop; // its data folder is <folder>/data, as QUARVEX_DATA_DIR
    {
        // The window lives in its own scope, so it is gone before the file is checked and read.
        TcbNetPV window(desktop.context);
        window.InitData();
        cli::GiveArgument(window, "Flows", "-1000,500,700");
        window.Data().Set(TcbNetPV::DiscountRate, 12.0f);
        window.SaveLast();
    }
    ASSERT_TRUE(std::filesystem::exists(desktop.folder / "data/Last.npv"));
    testing::TempDirectory elsewhere;
    InFolder cd(elsewhere.Path());
    const CliRun run =
        RunCli({"netpv", "--settings"}, {{"QUARVEX_CONFIG_DIR", desktop.folder.Path().string()},
                                         {"QUARVEX_DATA_DIR", (desktop.folder / "data").string()}});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // -1000 + 500/1.01 + 700/1.01^2, at 12 % a year in monthly periods
    EXPECT_NE(run.out.find("$500.00\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("$700.00\n"), std::string::npos) << run.out;
    // Worked out: 500/1.01 = 495.05 and 700/1.0201 = 686.21. Their sum of 1181.26 less the 1000
    // outlay gives 181.26.
    EXPECT_NE(run.out.find("Net Present Value:                $181.26\n"), std::string::npos)
        << run.out;
}

// The first argument is the calculator's stem, used again on its own for the --load run. The file
// is a name created inside a fresh temporary folder.
struct RoundTrip {
    std::vector<std::string> arguments;
    std::string file;
    std::string result; // the result row, independent of the program
};

TEST(CommandLineDataFiles, SaveWritesTheCalculatorsFileAndLoadReadsItBack) {
    // 8 % a year is 0.6667 % a month. Discounting gives 298.01 + 394.72 + 490.13 = 1182.86, and
    // less the 1000 this is 182.86.
    const RoundTrip cases[] = {
        // NPV(8%/12; 300, 400, 500) - 1000
        {{"netpv", "Flows=-1000,300,400,500", "DiscountRate=8", "StartDate=2021-01-01"},
         "flows.npv",
         "Net Present Value:                $182.86\n"},
        // IRR(-1000, 300, 400, 500) = 8.8963 % a month, 106.7561 % a year nominal
        {{"irr", "Flows=-1000,300,400,500", "StartDate=2021-01-01"},
         "flows.irr",
         "(%):         106.7561\n"},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.file);
        testing::TempDirectory folder;
        const std::string file = (folder / c.file).string();
        std::vector<std::string> saving = c.arguments;
        saving.insert(saving.end(), {"--save", file});
        const CliRun saved = RunCli(saving);
        ASSERT_EQ(saved.code, 0) << saved.err;
        EXPECT_NE(saved.out.find(c.result), std::string::npos) << saved.out;

        // The loading run gives no field values at all. Output equal to the saving run's therefore
        // shows that every input came back from the file.
        const CliRun loaded = RunCli({c.arguments.front(), "--load", file});
        EXPECT_EQ(loaded.code, 0) << loaded.err;
        EXPECT_EQ(loaded.out, saved.out);

        // The window's Load takes the file as its own.
        testing::BufferFixture window;
        auto buffer = calculators::FindCalculator(c.arguments.front())->create(window.context);
        buffer->InitData();
        // The same file must also open in a window-side buffer without any message being shown.
        // Its series holds the four flows.
        EXPECT_TRUE(buffer->ReadDataFile(file));
        EXPECT_TRUE(window.messages.shown.empty());
        ASSERT_EQ(buffer->Data().Series().size(), 4u);
        EXPECT_EQ(buffer->Data().Series()[2].amount, 500);
    }
}

TEST(CommandLineDataFiles, ValuesGivenAfterALoadApplyOnTop) {
    testing::TempDirectory folder;
    const std::string file = (folder / "f.npv").string();
    ASSERT_EQ(RunCli({"netpv", "Flows=-1000,600,600", "DiscountRate=8", "--save", file}).code, 0);
    // A rate of 0 given after --load replaces the saved 8 %. The flows then simply add up: -1000 +
    // 600 + 600 = 200.
    const CliRun changed = RunCli({"netpv", "--load", file, "DiscountRate=0"});
    EXPECT_EQ(changed.code, 0) << changed.err;
    EXPECT_NE(changed.out.find("Net Present Value:                $200.00\n"), std::string::npos)
        << changed.out;
}

// The damaged files are all built from one good save: one with its last 5 bytes cut off, one of
// plain text, and one with 12 zero bytes appended. The good file is also loaded by irr, which is
// another calculator.
TEST(CommandLineDataFiles, FilesOfAnotherKindOrDamagedAreRefusedByName) {
    testing::TempDirectory folder;
    const std::string npv = (folder / "good.npv").string();
    ASSERT_EQ(RunCli({"netpv", "Flows=-1000,600,600", "DiscountRate=8", "--save", npv}).code, 0);
    const std::string bytes = testing::ReadFileText(npv);
    testing::WriteFileText(folder / "short.npv", bytes.substr(0, bytes.size() - 5));
    testing::WriteFileText(folder / "text.npv", "Net Present Value\n-1000,600,600\n");
    std::string longer = bytes;
    longer += std::string(12, '\0');
    testing::WriteFileText(folder / "long.npv", longer);
    const std::pair<std::string, std::string> cases[] = {
        {"irr", npv},
        {"netpv", (folder / "short.npv").string()},
        {"netpv", (folder / "text.npv").string()},
        {"netpv", (folder / "long.npv").string()},
    };
    for (const auto& [stem, file] : cases) {
        const CliRun run = RunCli({stem, "--load", file, "DiscountRate=5"});
        EXPECT_EQ(run.code, 1) << stem << " " << file;
        // rfind with position 0 is a prefix test: the error must begin with "Version Mismatch".
        // The same check follows for each file.
        EXPECT_EQ(run.err.rfind("Version Mismatch\n", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // A file that does not exist also exits 1 and is named. Only the name is checked, not the
    // start of the message.
    const std::string missing = (folder / "missing.npv").string();
    const CliRun run = RunCli({"netpv", "--load", missing});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(missing), std::string::npos) << run.err;
}

// Every case must exit 2 with an error that starts "quarvex-calc: ". The cases are --save or
// --load given to loan and equrate, an option left without its file, a second --save, and --pdf.
TEST(CommandLineDataFiles, MisusedFileOptionsExitTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"loan", "PV=1000", "NumPmts=12", "Rate=5", "--save", "x.loan"},
        {"equrate", "--load", "x.equ"},
        {"netpv", "--save"},
        {"netpv", "--load", "--json"},
        {"netpv", "--save", "a.npv", "--save", "b.npv"},
        {"netpv", "--pdf", "a.pdf"}, // this run has no PDF writer
    };
    for (const auto& arguments : cases) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.code, 2) << ::testing::PrintToString(arguments);
        EXPECT_EQ(run.err.rfind("quarvex-calc: ", 0), 0u) << run.err;
    }
}

// Flows that are all negative after the outlay give no IRR, so the run exits 1. No file exists
// afterwards, so --save writes only after a calculation succeeds.
TEST(CommandLineDataFiles, AFailedCalculationSavesNothing) {
    testing::TempDirectory folder;
    const std::string file = (folder / "f.irr").string();
    const CliRun run = RunCli({"irr", "Flows=-1000,-5,-5", "--save", file});
    EXPECT_EQ(run.code, 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace quarvex::cli
