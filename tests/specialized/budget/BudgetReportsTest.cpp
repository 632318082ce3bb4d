/*
 * Prints the budget's reports onto the fixture's recording canvas and checks the texts,
 * coordinates and alignments recorded there. The reports are the cash flows with their running
 * balance, the yearly analysis of actual against projected amounts, and the monthly budget pages.
 * Find and LineOf look texts up by exact match. LineOf gathers everything recorded at the height
 * of the first match, so a y shared by later pages adds their texts too. Extent converts a
 * recorded text into the inches it covers, using the report font's fixed pitch, so overlap can be
 * checked.
 */
#include "framework/settings/ApplicationValues.h"
#include "specialized/budget/calculator/TcbBudget.h"
#include "support/BufferFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarvex::engines::budget {
namespace {

using Printed = testing::RecordingCanvas::Printed;

constexpr std::size_t kSalaries = 0;
constexpr std::size_t kRent = ExpenseIndex(0);
// The savings expense converted to its field index, the same index space as kSalaries and kRent.
constexpr std::size_t kSavingsIndex = ExpenseIndex(kSavings);

struct BudgetReports : ::testing::Test {
    testing::BufferFixture fixture;
    TcbBudget budget{fixture.context};

    BudgetReports() {
        budget.SetTitle("Budget Calculator 1");
        budget.InitData();
    }
    const std::vector<Printed>& Printout() const { return fixture.printing.canvas.printed; }
    // The texts printed on the line where `text` stands first, left to right (and on the same
    // line of the pages after it).
    std::vector<std::string> LineOf(const std::string& text) const {
        // Only the first exact match sets the height that the rest of the line is gathered by.
        const auto found = std::find_if(Printout().begin(), Printout().end(),
                                        [&](const Printed& p) { return p.text == text; });
        std::vector<std::string> line;
        // An absent text yields an empty line, so the comparison fails with a readable difference
        // instead of dereferencing the end.
        if (found == Printout().end()) {
            return line;
        }
        // Texts come in recording order, which the reports print left to right.
        for (const Printed& p : Printout()) {
            if (p.y == found->y) {
                line.push_back(p.text);
            }
        }
        return line;
    }
    // Returns the first exact match, or null when no recorded text equals `text`.
    const Printed* Find(const std::string& text) const {
        for (const Printed& p : Printout()) {
            if (p.text == text) {
                return &p;
            }
        }
        return nullptr;
    }
};

// Initial cash 1000; January brings 3000 and costs 2500, February brings 3000 and costs 3500:
// the balance is 1500 after January and 1000 after February.
TEST_F(BudgetReports, CashFlowsCarryTheBalanceAndLeaveTheInitialCashAsItWas) {
    // Only January and February have flows, so from March to December the balance stays at 1000.
    // Printing must not fold the balance back into the initial cash.
    budget.SetInitialCash(BudgetType::Projected, 1000);
    budget.SetAmount(BudgetType::Projected, 0, kSalaries, 3000);
    budget.SetAmount(BudgetType::Projected, 0, kRent, 2500);
    budget.SetAmount(BudgetType::Projected, 1, kSalaries, 3000);
    budget.SetAmount(BudgetType::Projected, 1, kRent, 3500);

    ASSERT_TRUE(budget.PrintCashFlows(BudgetType::Projected));
    EXPECT_EQ(LineOf("Initial Balance:"),
              (std::vector<std::string>{"Initial Balance:", "$1,000.00"}));
    EXPECT_EQ(LineOf("January"), (std::vector<std::string>{"January", "$3,000.00", "$2,500.00",
                                                           "$500.00", "$1,500.00"}));
    EXPECT_EQ(LineOf("February"), (std::vector<std::string>{"February", "$3,000.00", "$3,500.00",
                                                            "($500.00)", "$1,000.00"}));
    EXPECT_EQ(LineOf("December").back(), "$1,000.00");
    EXPECT_NE(Find("Projected Cash Flows"), nullptr);
    EXPECT_DOUBLE_EQ(budget.InitialCash(BudgetType::Projected), 1000);

    // An aborted print changes nothing either.
    fixture.printing.cancel = true;
    EXPECT_FALSE(budget.PrintCashFlows(BudgetType::Projected));
    EXPECT_DOUBLE_EQ(budget.InitialCash(BudgetType::Projected), 1000);
    for (const TBdgAnalysisRecord& month : budget.Analysis()) {
        EXPECT_DOUBLE_EQ(month.InitialCash[TypeIndex(BudgetType::Projected)], 1000);
    }
}

TEST_F(BudgetReports, PrintInCourierNewTenWithTheirColumnsAtFixedInches) {
    // The window font set here must not reach the report, which switches to its own fixed font at
    // size 10.
    fixture.font = {"Times New Roman", 14};
    budget.SetAmount(BudgetType::Actual, 0, kSalaries, 3000);
    ASSERT_TRUE(budget.PrintCashFlows(BudgetType::Actual));
    EXPECT_EQ(fixture.printing.canvas.fontName, "Courier New");
    EXPECT_EQ(fixture.printing.canvas.fontSize, 10);
    EXPECT_EQ(fixture.printing.kinds.back(), Printing::Kind::Schedule);
    EXPECT_NE(Find("Actual Cash Flows "), nullptr); // the heading keeps its trailing blank
    // Expected headings with their x in inches and their alignment. Month is left-aligned at 1.0,
    // and the four amount columns are right-aligned at 1.75-inch steps.
    const struct {
        const char* heading;
        double x;
        const char* how;
    } columns[] = {{"Month", 1.0, "left"},
                   {"Cash InFlows", 2.75, "right"},
                   {"Cash OutFlows", 4.5, "right"},
                   {"Monthly Diff", 6.25, "right"},
                   {"Balance", 8.0, "right"}};
    for (const auto& column : columns) {
        const Printed* printed = Find(column.heading);
        ASSERT_NE(printed, nullptr) << column.heading;
        EXPECT_DOUBLE_EQ(printed->x, column.x) << column.heading;
        EXPECT_EQ(printed->how, column.how) << column.heading;
    }
    const Printed* page = Find("Page: 1");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->bold);
    EXPECT_NE(Find("Prepared On: 03/15/21"), nullptr);
    EXPECT_NE(Find("Budget Calculator 1"), nullptr);
}

// Salaries projected at 2000 and earned 2500 are 125 % of the projection; a category with
// nothing projected shows 0.
TEST_F(BudgetReports, AnalysisComparesTheYearsActualWithItsProjection) {
    budget.SetAmount(BudgetType::Projected, 4, kSalaries, 2000);
    budget.SetAmount(BudgetType::Actual, 4, kSalaries, 2500);
    budget.SetAmount(BudgetType::Actual, 7, kRent, 900);
    budget.SetAmount(BudgetType::Projected, 7, ExpenseIndex(25), 300); // life insurance
    budget.SetAmount(BudgetType::Projected, 7, kSavingsIndex, 5000);   // left out
    budget.SetAmount(BudgetType::Actual, 7, ExpenseIndex(25), 150);
    ASSERT_TRUE(budget.PrintAnalysis());
    EXPECT_EQ(LineOf("Salaries"),
              (std::vector<std::string>{"Salaries", "$2,000.00", "$2,500.00", "125"}));
    EXPECT_EQ(LineOf("Shelter"), (std::vector<std::string>{"Shelter", "$0.00", "$900.00", "0"}));
    EXPECT_EQ(LineOf("Other Expenses"),
              (std::vector<std::string>{"Other Expenses", "$300.00", "$150.00", "50"}));
    EXPECT_EQ(LineOf("Total Expenses"),
              (std::vector<std::string>{"Total Expenses", "$300.00", "$1,050.00", "350"}));
    EXPECT_NE(Find("INCOME (Excluding Loan Advances)"), nullptr);
    EXPECT_NE(Find("EXPENSES (Excluding savings )"), nullptr);
}

TEST_F(BudgetReports, MonthlyBudgetPrintsEachChosenMonthAndTypeOnAPageOfItsOwn) {
    // When printed, a single '&' is dropped and '&&' becomes '&', giving "Car Repairs & Rent?:".
    budget.SetPrompt(kRent, "Car &Repairs && Rent?:");
    budget.SetAmount(BudgetType::Projected, 2, kRent, 1100);
    budget.SetAmount(BudgetType::Actual, 3, kRent, 1150);
    TcbBdgInfo& choice = budget.PrintChoice();
    // A range from 3 to 4 is March and April. Both types give two pages per month, four pages in
    // all, each with its own title.
    choice.range = TcbBdgInfo::Range::Months;
    choice.from = 3;
    choice.to = 4;
    choice.what = TcbBdgInfo::What::Both;
    ASSERT_TRUE(budget.Print());
    EXPECT_EQ(fixture.printing.canvas.pages, 4);
    int titles = 0;
    for (const Printed& p : Printout()) {
        titles += p.text == "  Budget for the Month of  March" ||
                  p.text == "  Budget for the Month of  April";
    }
    EXPECT_EQ(titles, 4);
    // The expenses stand in two columns: the shelter's beside food and clothing.
    const std::vector<std::string> march = LineOf("Car Repairs & Rent?:");
    ASSERT_GE(march.size(), 4u);
    EXPECT_EQ(
        std::vector<std::string>(march.begin(), march.begin() + 4),
        (std::vector<std::string>{"Car Repairs & Rent?:", "$1,100.00", "Groceries?:", "$0.00"}));
    EXPECT_EQ(Find("Prepared For:"), nullptr); // no account information was confirmed

    // A range whose start comes after its end raises EBadArgument when printed.
    choice.from = 5;
    choice.to = 4;
    EXPECT_THROW(budget.Print(), framework::EBadArgument);
}

// Courier New 10 sets twelve characters to the inch: where each printed text begins and ends.
struct Extent {
    double from;
    double to;
};
// At twelve characters to the inch, "$99,999.99" is 10 / 12 ≈ 0.83 inch wide. Right-aligned at
// 2.75 it spans about 1.92 to 2.75; centred text straddles x, and anything else starts at x.
Extent ExtentOf(const Printed& printed) {
    const double width = static_cast<double>(printed.text.size()) / 12;
    if (printed.how == "right") {
        return {printed.x - width, printed.x};
    }
    if (printed.how == "center") {
        return {printed.x - width / 2, printed.x + width / 2};
    }
    return {printed.x, printed.x + width};
}

// Every category renamed to the thirty characters a prompt holds, each amount 99 999.99: no
// name runs into its amount, no amount into the next column.
TEST_F(BudgetReports, MonthlyBudgetKeepsTheLongestNamesClearOfTheirAmounts) {
    for (std::size_t category = 0; category < kCategoryCount; ++category) {
        // Twenty-nine N's plus "?" make 30 characters, the most a prompt holds.
        budget.SetPrompt(category, std::string(29, 'N') + "?");
        budget.SetAmount(BudgetType::Projected, 0, category, 99999.99);
    }
    ASSERT_TRUE(budget.Print());
    std::vector<Printed> printed = Printout();
    // Sorting by row and then by left edge makes vector neighbours neighbours on the printed line.
    std::sort(printed.begin(), printed.end(), [](const Printed& a, const Printed& b) {
        return a.y != b.y ? a.y < b.y : ExtentOf(a).from < ExtentOf(b).from;
    });
    int rows = 0;
    // Each text is checked only against the one to its left on the same row. An amount is counted
    // only when something stands before it on that row.
    for (std::size_t i = 1; i < printed.size(); ++i) {
        if (printed[i].y != printed[i - 1].y) {
            continue;
        }
        rows += printed[i].text == "$99,999.99";
        EXPECT_LT(ExtentOf(printed[i - 1]).to, ExtentOf(printed[i]).from)
            << "'" << printed[i - 1].text << "' runs into '" << printed[i].text << "'";
    }
    // Every category's amount must have printed, each beside a name.
    EXPECT_EQ(rows, static_cast<int>(kCategoryCount));
}

TEST_F(BudgetReports, MonthlyBudgetCarriesThePreparedForBlockOnceConfirmed) {
    // Confirmed account details and SetPreparedForShown(true) together bring in the block that the
    // plain monthly print leaves out.
    framework::TAccountDetails& account = fixture.application.EnsureAccountDetails();
    account.firstName = "Pat";
    account.lastName = "Saver";
    account.city = "Springfield";
    account.state = "IL";
    budget.SetPreparedForShown(true);
    ASSERT_TRUE(budget.Print());
    EXPECT_NE(Find("Prepared For: Pat Saver"), nullptr); // the page heading
    // "%-27s %25s" rows.
    EXPECT_NE(Find("Prepared For:" + std::string(14 + 1 + 16, ' ') + "Pat Saver"), nullptr);
    // The city row has an empty caption (27 blanks) and a blank, then the 15-character city and
    // state right-aligned in 25 behind 10 blanks.
    EXPECT_NE(Find(std::string(27 + 1 + 10, ' ') + "Springfield, IL"), nullptr);
}

} // namespace
} // namespace quarvex::engines::budget
