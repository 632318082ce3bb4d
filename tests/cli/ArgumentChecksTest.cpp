#include "catalog/Catalog.h"
#include "cli/CliRun.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the command line takes as a field's value, and what it refuses: results, dates outside
// the calendar's years, figures finer than their fields show, texts longer than their fields
// hold.
namespace quarvex::cli {
namespace {

using framework::FieldType;

std::string SomeValueFor(FieldType type) {
    switch (type) {
    case FieldType::Text:
        return "Funday";
    case FieldType::Date:
        return "2024-01-01";
    default:
        return "1";
    }
}

// Every result of every calculator: the calculation works it out, so an argument giving one
// is refused before anything is calculated (it used to be kept, and printed as given).
TEST(ArgumentChecks, EveryResultFieldIsRefusedAsAnArgument) {
    int results = 0;
    for (const calculators::CalculatorEntry& entry : calculators::Calculators()) {
        const framework::CalculatorSpec& spec = entry.Spec();
        for (const framework::FieldSpec& field : spec.fields) {
            if (!field.IsResult()) {
                continue;
            }
            ++results;
            const std::string argument = std::string(field.Name()) + "=" + SomeValueFor(field.type);
            const CliRun run = RunCli({std::string(spec.stem), argument});
            EXPECT_EQ(run.code, kExitBadArguments) << spec.stem << " " << argument;
            EXPECT_EQ(run.err, "quarvex-calc: " + std::string(field.Name()) + " is a result of " +
                                   std::string(spec.stem) +
                                   ": the calculation works it out, it cannot be given\n")
                << spec.stem << " " << argument;
            EXPECT_EQ(run.out, "") << spec.stem << " " << argument;
        }
    }
    EXPECT_GT(results, 0);
}

TEST(ArgumentChecks, TheStartingDayIsTheWeekdayOfTheStartingDate) {
    const CliRun run =
        RunCli({"fvschd", "PV=1000", "NumPmts=12", "Rate=5", "StartingDate=2024-03-04", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    // 4 March 2024 was a Monday.
    EXPECT_NE(run.out.find("\"StartingDay\": \"Monday\""), std::string::npos) << run.out;
}

TEST(ArgumentChecks, DatesAreRefusedWithTheReason) {
    const std::string range = "a date from 1600-01-01 to 3999-12-31";
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"interest", "StartDate=4000-01-01"}, "StartDate takes " + range + ", not '4000-01-01'"},
        {{"interest", "StartDate=1599-12-31"}, "StartDate takes " + range + ", not '1599-12-31'"},
        {{"interest", "StartDate=0000-01-01"}, "StartDate takes " + range + ", not '0000-01-01'"},
        {{"interest", "StartDate=2023-02-29"},
         "StartDate takes a date as YYYY-MM-DD, not '2023-02-29': there is no such day"},
        {{"interest", "StartDate=24-01-01"},
         "StartDate takes a date as YYYY-MM-DD, not '24-01-01'"},
        {{"interest", "StartDate=01/15/2024"},
         "StartDate takes a date as YYYY-MM-DD, not '01/15/2024'"},
        {{"loan", "--today=9999-01-01"}, "--today takes " + range + ", not '9999-01-01'"},
        {{"loan", "--today=2024-13-01"},
         "--today takes a date as YYYY-MM-DD, not '2024-13-01': there is no such day"},
        {{"amort", "PV=1000", "NumPmts=12", "Rate=5", "--summary", "4000-01-01"},
         "--summary takes a payment number (0 to 65535) or " + range + ", not '4000-01-01'"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.code, kExitBadArguments) << c.arguments.back();
        EXPECT_EQ(run.err, "quarvex-calc: " + c.err + "\n") << c.arguments.back();
        EXPECT_EQ(run.out, "");
    }
}

// A number of days that carries the end date past the last day of the calendar is refused; it
// used to leave the end date where it was, before the start.
TEST(ArgumentChecks, AnEndDateBeyondTheCalendarIsRefused) {
    const std::vector<std::string> interest = {"interest", "PV=1000", "Rate=5",
                                               "--today=2024-01-01"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), interest.begin(), interest.end());
        return more;
    };
    const CliRun beyond = RunCli(with({"StartDate=3999-12-31", "NumDays=30"}));
    EXPECT_EQ(beyond.code, kExitCalculationError) << beyond.out;
    EXPECT_EQ(beyond.err, "The end date would fall after 12/31/3999: the calendar runs from "
                          "01/01/1600 to 12/31/3999.\n");
    EXPECT_EQ(beyond.out, "");

    // The last day itself is still a date.
    const CliRun last = RunCli(with({"StartDate=3999-12-01", "NumDays=30", "--json"}));
    ASSERT_EQ(last.code, 0) << last.err;
    EXPECT_NE(last.out.find("\"EndDate\": \"3999-12-31\""), std::string::npos) << last.out;
}

TEST(ArgumentChecks, NumbersFinerThanTheirFieldShowsAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        std::string err; // empty: taken
    };
    const std::vector<Case> cases = {
        {{"loan", "PV=10000.005", "NumPmts=36", "Rate=10"},
         "PV takes at most 2 decimals, as its field shows it, not '10000.005'"},
        {{"loan", "PV=10000.001", "NumPmts=36", "Rate=10"},
         "PV takes at most 2 decimals, as its field shows it, not '10000.001'"},
        {{"loan", "PV=10000.01", "NumPmts=36", "Rate=10"}, ""},
        {{"loan", "PV=10000.010000", "NumPmts=36", "Rate=10"}, ""},
        {{"loan", "PV=1.5e4", "NumPmts=36", "Rate=10"}, ""},
        {{"loan", "PV=0.1", "NumPmts=36", "Rate=10"}, ""},
        {{"loan", "PV=999999999.99", "NumPmts=36", "Rate=10"}, ""},
        {{"loan", "PV=10000", "NumPmts=36", "Rate=10.12345"},
         "Rate takes at most 4 decimals, as its field shows it, not '10.12345'"},
        {{"loan", "PV=10000", "NumPmts=36", "Rate=10.1234"}, ""},
        {{"loan", "PV=10000", "NumPmts=36", "Rate=99.9999"}, ""},
        // The bond's price shows eight decimals.
        {{"bonds", "Price=98.12345678"}, ""},
        {{"bonds", "Price=98.123456789"},
         "Price takes at most 8 decimals, as its field shows it, not '98.123456789'"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.arguments);
        if (c.err.empty()) {
            EXPECT_EQ(run.err.find("decimals"), std::string::npos) << c.arguments[1] << run.err;
        } else {
            EXPECT_EQ(run.code, kExitBadArguments) << c.arguments[1];
            EXPECT_EQ(run.err, "quarvex-calc: " + c.err + "\n");
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST(ArgumentChecks, TextsLongerThanTheirFieldHoldsAreRefusedAtOnce) {
    const std::vector<std::string> refinance = {
        "refinance",     "Balance=100000",    "PeriodsRemaining=300",
        "CurrentRate=8", "NewAmount=100000",  "NewPeriods=360",
        "NewRate=6",     "YearsUntilSale=10", "TaxBracket=28",
        "DiscountRate=5"};
    for (const char* field : {"Asset", "CurrentLender", "NewLender"}) {
        std::vector<std::string> arguments = refinance;
        arguments.push_back(std::string(field) + "=" + std::string(10000, 'x'));
        const CliRun tooLong = RunCli(arguments);
        EXPECT_EQ(tooLong.code, kExitBadArguments) << field;
        EXPECT_EQ(tooLong.err, "quarvex-calc: " + std::string(field) +
                                   " takes at most 30 characters, not 10000\n");
        EXPECT_EQ(tooLong.out, "");

        // Thirty characters, two of them outside ASCII, fit and come back whole.
        arguments.back() = std::string(field) + "=Caisse d'épargne du Léman 123";
        arguments.push_back("--json");
        const CliRun fits = RunCli(arguments);
        EXPECT_EQ(fits.code, 0) << field << ": " << fits.err;
        EXPECT_NE(fits.out.find("\"Caisse d'épargne du Léman 123\""), std::string::npos);
    }
}

// A text read from a file ends at its first NUL (a length byte raised past the text used to
// bring the padding after it into the output); control characters typed in arguments reach the
// terminal escaped, never as the sequences themselves.
TEST(ArgumentChecks, TextsEndAtANulAndControlCharactersAreShownEscaped) {
    testing::TempDirectory folder;
    const std::string saved = (folder / "costs.brk").string();
    const std::vector<std::string> costs = {"breakeven", "Price=50", "Fixed.1.Desc=Rent",
                                            "Fixed.1.Amount=3000", "Unit.1.Amount=20"};
    std::vector<std::string> save = costs;
    save.insert(save.end(), {"--save", saved});
    ASSERT_EQ(RunCli(save).code, 0);
    std::string bytes = testing::ReadFileText(saved);
    const auto rent = bytes.find(std::string("\x04Rent\0\0", 7));
    ASSERT_NE(rent, std::string::npos);
    bytes[rent] = 20; // the length byte claims the padding after the text
    testing::WriteFileText(saved, bytes);

    const CliRun text = RunCli({"breakeven", "--load", saved});
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.out, RunCli(costs).out);
    EXPECT_EQ(text.out.find('\0'), std::string::npos);
    const CliRun json = RunCli({"breakeven", "--load", saved, "--json"});
    EXPECT_NE(json.out.find("\"Fixed.1.Desc\": \"Rent\","), std::string::npos) << json.out;
    EXPECT_EQ(json.out.find("\\u0000"), std::string::npos);

    const std::string clear = "\x1b[2J";          // clears the screen
    const std::string title = "\x1b]0;owned\x07"; // sets the window's title
    struct Case {
        std::vector<std::string> arguments;
        std::string shown; // in the output or the message
    };
    const std::vector<Case> cases = {
        {{"breakeven", "Price=50", "Fixed.1.Desc=A" + clear, "Fixed.1.Amount=3000",
          "Unit.1.Amount=20"},
         "A\\x1B[2J"},
        {{"breakeven", "Price=50", "Fixed.1.Desc=B" + title, "Fixed.1.Amount=3000",
          "Unit.1.Amount=20", "--json"},
         "B\\u001b]0;owned\\u0007"},
        {{"loan", "PV=" + clear}, "not '\\x1B[2J'"},
        {{"loan" + title}, "no calculator 'loan\\x1B]0;owned\\x07'"},
        {{"loan", "--bell\x07"}, "unknown argument '--bell\\x07'"},
        {{"loan", "PYR=Monthly\rPV=5"}, "'Monthly\\x0DPV=5' is not an entry"},
        {{"loan", "PYR=\xc2\x9b"
                  "2J"},
         "'\\u009B2J' is not an entry"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.arguments);
        const std::string all = run.out + run.err;
        EXPECT_NE(all.find(c.shown), std::string::npos) << all;
        for (const char control : {'\x1b', '\x07', '\r', '\x9b'}) {
            EXPECT_EQ(all.find(control), std::string::npos) << c.shown;
        }
    }
}

TEST(ArgumentChecks, NegativeZeroIsZero) {
    const CliRun run = RunCli({"affhse", "CashAvailable=-0", "AnnualIncome=50000", "Rate=6",
                               "NumPmts=360", "PercentIncome=28"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Cash Available is   0.00% of House Price."), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("-0.00"), std::string::npos) << run.out;
}

TEST(ArgumentChecks, FieldListsCountTheLinesThereAre) {
    for (const char* stem : {"grossprofit", "wtavg"}) {
        const CliRun run = RunCli({stem, "--fields"});
        EXPECT_NE(run.out.find("Line.N.Qty\tQuantity?: of line N, 1 to 50\n"), std::string::npos)
            << run.out;
    }
    const CliRun years = RunCli({"purpwr", "--fields", "--today=2024-06-01"});
    EXPECT_EQ(years.out.find("1 to 0"), std::string::npos) << years.out;
}

TEST(ArgumentChecks, AFileOfAnotherKindIsNamedWithItsArticle) {
    testing::TempDirectory folder;
    const std::string file = (folder / "other.bin").string();
    testing::WriteFileText(file, "not a data file of any kind");
    const std::pair<const char*, std::string> cases[] = {
        {"annuity", " is not an Annuity Schedule (*.aty) file\n"},
        {"irr", " is not an IRR (*.irr) file\n"},
        {"fvschd", " is not an FV Calculator (*.fv) file\n"},
        {"pvseries", " is not a PV of a Series (*.pvs) file\n"},
        {"netpv", " is not a Net Present Value (*.npv) file\n"},
    };
    for (const auto& [stem, said] : cases) {
        const CliRun run = RunCli({stem, "--load", file});
        EXPECT_EQ(run.code, kExitCalculationError) << stem;
        EXPECT_NE(run.err.find(file + said), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace quarvex::cli
