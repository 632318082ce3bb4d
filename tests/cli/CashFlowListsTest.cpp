// The NPV and IRR calculators on the command line with lists as users have them: flows that
// change sign more than once, long lists, lists read from a text file, and saved files holding
// values out of range.
#include "cli/CliRun.h"
#include "framework/dates/Calendar.h"
#include "framework/dates/DateText.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <vector>

namespace quarvex::cli {
namespace {

// The number after "NAME": in the JSON output; NaN when it is not there.
double JsonNumber(const std::string& json, const std::string& name) {
    const std::regex pattern("\"" + name + "\": (-?[0-9.e+-]+)");
    std::smatch match;
    if (!std::regex_search(json, match, pattern)) {
        return std::nan("");
    }
    return std::stod(match[1].str());
}

// The numbers of the list "NAME": [...] in the JSON output.
std::vector<double> JsonNumbers(const std::string& json, const std::string& name) {
    const std::regex pattern("\"" + name + "\": \\[([^\\]]*)\\]");
    std::smatch match;
    std::vector<double> numbers;
    if (!std::regex_search(json, match, pattern)) {
        return {std::nan("")};
    }
    const std::string list = match[1].str();
    const std::regex number("-?[0-9.e+-]+");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), number);
         it != std::sregex_iterator(); ++it) {
        numbers.push_back(std::stod(it->str()));
    }
    return numbers;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

struct SeveralRates {
    std::string flows;
    double irr;                     // percent
    std::vector<double> otherRates; // percent
};

TEST(CashFlowLists, FlowsChangingSignMoreThanOnceHaveTheirRateAndTheOthersListed) {
    // Yearly flows; the rates are the roots of the present value found outside the program.
    const std::vector<SeveralRates> cases = {
        {"Flows=-100,230,-132", 10, {20}},
        // A handheld calculator manual's example: 9.37 %.
        {"Flows=-130000,7000,-10000,20000,20000,20000,12000,-8000,178500", 9.371322199794758, {}},
        {"Flows=-50,-100,600,300,-100", 185.44178284561778, {-76.88954706807807}},
    };
    for (const SeveralRates& c : cases) {
        const CliRun run = RunCli({"irr", c.flows, "PYR=Annually", "--json"});
        ASSERT_EQ(run.code, 0) << c.flows << ": " << run.err;
        EXPECT_NEAR(JsonNumber(run.out, "IRR"), c.irr, 1e-9) << c.flows;
        const std::vector<double> others = JsonNumbers(run.out, "otherRates");
        ASSERT_EQ(others.size(), c.otherRates.size()) << c.flows << ": " << run.out;
        for (std::size_t i = 0; i < others.size(); ++i) {
            EXPECT_NEAR(others[i], c.otherRates[i], 1e-9) << c.flows;
        }
    }
    // The copied text says so too, under the results.
    const CliRun text = RunCli({"irr", "Flows=-100,230,-132", "PYR=Annually"});
    EXPECT_NE(text.out.find("\nOther rate of return: 20.000 %\n"), std::string::npos) << text.out;
    // No real rate at all: still refused.
    const CliRun none = RunCli({"irr", "Flows=-100,250,-200", "PYR=Annually"});
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.err.find("Sorry, can't derive IRR."), std::string::npos) << none.err;
}

TEST(CashFlowLists, TheModifiedRateTakesItsTwoRates) {
    // A spreadsheet's documented MIRR example: 12.61 % with a finance rate of 10 % and a
    // reinvestment rate of 12 %; 13.48 % reinvested at 14 %.
    const std::string flows = "Flows=-120000,39000,30000,21000,37000,46000";
    const CliRun twelve =
        RunCli({"irr", flows, "PYR=Annually", "FinanceRate=10", "ReinvestRate=12", "--json"});
    ASSERT_EQ(twelve.code, 0) << twelve.err;
    EXPECT_NEAR(JsonNumber(twelve.out, "MIRR"), 12.60941303659051, 1e-9);
    const CliRun fourteen =
        RunCli({"irr", flows, "PYR=Annually", "FinanceRate=10", "ReinvestRate=14"});
    EXPECT_NE(fourteen.out.find("Modified IRR (MIRR) (%):                    13.4759\n"
                                "Finance Rate (%):                           10.0000\n"
                                "Reinvestment Rate (%):                      14.0000\n"),
              std::string::npos)
        << fourteen.out;
    // Without them, both are 10 %.
    const CliRun tens = RunCli({"irr", "Flows=-100,230,-132", "PYR=Annually", "--json"});
    EXPECT_NEAR(JsonNumber(tens.out, "MIRR"), 10, 1e-9) << tens.out;
    for (const std::string rate : {"FinanceRate=100", "ReinvestRate=-100", "FinanceRate=ten"}) {
        const CliRun bad = RunCli({"irr", flows, rate});
        EXPECT_EQ(bad.code, 2) << rate;
        EXPECT_NE(bad.err.find(rate.substr(0, rate.find('='))), std::string::npos) << bad.err;
    }
}

// The 2 000 dated flows of the test below, built the same way in the independent computation:
// 1 000 000 out on 5 January 2015, then returns of 700 to 900 one to four days apart, with an
// outlay of about 19 000 on every 500th.
std::string TwoThousandDatedFlows() {
    std::string text = "Date,Amount\n";
    dates::DayNumber date = dates::DMYToDayNumber(5, 1, 2015);
    text += dates::FormatIsoDate(date) + ",-1000000\n";
    for (int k = 1; k < 2000; ++k) {
        date += 1 + (k * k) % 4;
        int amount = 700 + (k * 53) % 201;
        if (k % 500 == 0) {
            amount -= 20000;
        }
        text += dates::FormatIsoDate(date) + "," + std::to_string(amount) + "\n";
    }
    return text;
}

TEST(CashFlowLists, FlowsFromAFileWithTheirDates) {
    testing::TempDirectory folder;
    Write(folder / "flows.csv", TwoThousandDatedFlows());
    const CliRun run = RunCli({"irr", "Flows=@" + (folder / "flows.csv").string(), "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    // The XIRR of the list, from its definition (Newton's method and bisection agree).
    EXPECT_NEAR(JsonNumber(run.out, "IRR"), 12.06344748250313, 1e-8) << run.out.substr(0, 400);
    EXPECT_TRUE(JsonNumbers(run.out, "otherRates").empty()) << run.out.substr(0, 400);
    EXPECT_NEAR(JsonNumber(run.out, "NumPmts"), 2000, 0);
    // The last flow at its own date, not at a monthly one.
    EXPECT_NE(run.out.find("{\"date\": \"2023-03-23\", \"amount\": "), std::string::npos);

    // Amounts only, a tab or a semicolon between, quotes and a byte-order mark: the same
    // periodic list as typed on the command line.
    Write(folder / "amounts.txt",
          "\xEF\xBB\xBF\"Amount\"\r\n-1000\r\n\r\n\"100\"\r\n100\r\n100\r\n");
    const CliRun amounts = RunCli({"irr", "Flows=@" + (folder / "amounts.txt").string()});
    const CliRun typed = RunCli({"irr", "Flows=-1000,100,100,100"});
    EXPECT_EQ(amounts.code, 0) << amounts.err;
    EXPECT_EQ(amounts.out, typed.out);
    Write(folder / "tabs.txt", "2021-01-01\t-1000\n02/01/2021\t500\n2021-03-01;600\n");
    const CliRun tabs =
        RunCli({"netpv", "Flows=@" + (folder / "tabs.txt").string(), "DiscountRate=10", "--json"});
    EXPECT_EQ(tabs.code, 0) << tabs.err;
    // 500 after 31 days and 600 after 59, at 10 % a year over 365-day years.
    const double expected =
        -1000 + 500 / std::pow(1.1, 31 / 365.0) + 600 / std::pow(1.1, 59 / 365.0);
    EXPECT_NEAR(JsonNumber(tabs.out, "NetPV"), expected, 1e-6) << tabs.out;
}

TEST(CashFlowLists, FilesThatAreNoListsAreRefusedNamingTheLine) {
    testing::TempDirectory folder;
    struct Bad {
        std::string text;
        std::string says;
    };
    const std::vector<Bad> cases = {
        {"-1000\n100\nabc\n", "line 3: 'abc' is not an amount"},
        {"2021-01-01,-1000\n2021-02-30,100\n", "line 2: '2021-02-30' is not a date"},
        {"2021-01-01,-1000\n100\n", "line 2: no date where the flows before have one"},
        {"-1000\n2021-02-01,100\n", "line 2: a date where the flows before have none"},
        {"2021-01-01,-1000,5\n", "line 1: '2021-01-01,-1000,5' is neither"},
        {"Amount\n", "no flows"},
        {"-1000\n", "holds 1 flows"},
        {"-1000\n1e300\n", "flow 1 (1e+300) is out of range"},
    };
    for (const Bad& bad : cases) {
        Write(folder / "bad.csv", bad.text);
        const std::string file = (folder / "bad.csv").string();
        const CliRun run = RunCli({"irr", "Flows=@" + file});
        EXPECT_EQ(run.code, 2) << bad.text;
        EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(bad.says), std::string::npos) << run.err;
    }
    const CliRun missing = RunCli({"irr", "Flows=@" + (folder / "none.csv").string()});
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("none.csv"), std::string::npos) << missing.err;
}

TEST(CashFlowLists, AsManyPeriodsAsTheCountHolds) {
    // 5 000 monthly flows of 10 against 30 000: formerly cut to 1 200 without a word.
    testing::TempDirectory folder;
    std::string text = "-30000\n";
    for (int k = 1; k < 5000; ++k) {
        text += "10\n";
    }
    Write(folder / "long.txt", text);
    const CliRun run =
        RunCli({"irr", "Flows=@" + (folder / "long.txt").string(), "PYR=Daily", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(JsonNumber(run.out, "NumPmts"), 5000);
    // 4 999 flows of 10 repay 30 000 at the periodic rate x of 10 (1 - (1+x)^-4999) / x =
    // 30 000 (by bisection outside the program), 365 periods a year.
    EXPECT_NEAR(JsonNumber(run.out, "IRR"), 8.218684036884524, 1e-8) << run.out.substr(0, 300);

    // A count typed alone stands as typed.
    const CliRun count = RunCli({"netpv", "NumPmts=5000", "PYR=Daily", "--json"});
    EXPECT_EQ(count.code, 0) << count.err;
    EXPECT_EQ(JsonNumber(count.out, "NumPmts"), 5000);

    const CliRun tooMany = RunCli({"irr", "NumPmts=40000"});
    EXPECT_EQ(tooMany.code, 2);
    EXPECT_NE(tooMany.err.find("NumPmts takes a whole number from -32768 to 32767"),
              std::string::npos)
        << tooMany.err;
    // Yearly from 2000, 32 767 periods run past the calendar's last day.
    const CliRun pastTheCalendar =
        RunCli({"irr", "NumPmts=32767", "PYR=Annually", "StartDate=2000-01-01"});
    EXPECT_EQ(pastTheCalendar.code, 1);
    EXPECT_NE(pastTheCalendar.err.find("run past 12/31/3999"), std::string::npos)
        << pastTheCalendar.err;
}

} // namespace
} // namespace quarvex::cli
