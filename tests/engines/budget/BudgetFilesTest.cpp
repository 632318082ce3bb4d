#include "engines/budget/calculator/TcbBudget.h"
#include "framework/buffer/DataFileLoad.h"
#include "framework/codec/WholeFile.h"
#include "framework/store/RegIni.h"
#include "support/BufferFixture.h"
#include "support/FileLayout.h"
#include "support/RefusedFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvex::engines::budget {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kSalaries = 0;
constexpr std::size_t kLoanAdvances = 5;
constexpr std::size_t kHealthInsurance = ExpenseIndex(12);
constexpr std::size_t kMedicines = ExpenseIndex(13);
constexpr std::size_t kSavingsIndex = ExpenseIndex(kSavings);

// The offsets of the budget file's parts.
constexpr std::size_t kPrompts = 19;
constexpr std::size_t kActualExpenses = 1166;
constexpr std::size_t kProjectedExpenses = 4382;
constexpr std::size_t kActualIncomes = 7598;
constexpr std::size_t kProjectedIncomes = 8654;

// A budget of a few amounts: projected March salaries 3000 and health insurance 150, actual
// December savings 250 and loan advances 1000, with the salaries renamed.
void Fill(TcbBudget& budget) {
    budget.SetPrompt(kSalaries, "&Wages?:");
    budget.SetAmount(BudgetType::Projected, 2, kSalaries, 3000);
    budget.SetAmount(BudgetType::Projected, 2, kHealthInsurance, 150);
    budget.SetAmount(BudgetType::Actual, 11, kSavingsIndex, 250);
    budget.SetAmount(BudgetType::Actual, 11, kLoanAdvances, 1000);
}

// The same budget's file, laid out by hand.
Bytes ExpectedFile() {
    testing::FileLayout file(9710);
    file.Header("Budget");
    const char* const prompts[] = {
        "&Wages?:", "Pensions and Allo&wances?:", "&Interest Income?:", "&Real Estate Income?:",
        "Other Inco&me?:", "Loan Ad&vances?:",
        // shelter
        "&Mortgage/Rent Payments?:", "Property Ta&xes?:", "House Insurance?:",
        "Electric, Gas && Water?:", "Telephone?:", "Home Maintenance?:",
        "Furniture && Appliances?:",
        // transportation
        "Car Payments?:", "&Gas && Oil?:", "Car &Insurance, License etc?:",
        "Car &Repairs && Maintenance?:", "&Buses, Taxies, Parking etc.:",
        // health: 14, 15, 16, then 13
        "Medicines, Glasses etc?:", "Doctor && Dentist Fees?:", "Personal Grooming?:",
        "He&alth Insurance?:",
        // food and clothing, recreation and education, other expenses
        "Groceries?:", "Restaurant Meals?:", "Clothes && Laundry?:", "Vacations && Travel?:",
        "Clubs && Membership Fees?:", "Movies, Sho&ws, Events etc?:", "Entertaining?:",
        "Education, Boo&ks etc?:", "Babysitting && Child Care?:", "Life Insurance?:",
        "Loan Payments?:", "Charitable Gifts?:", "Li&quor && Cigarettes?:", "Miscellaneous?:",
        "Sa&vings, IRAs etc?:"};
    for (std::size_t i = 0; i < 37; ++i) {
        file.Text(kPrompts + 31 * i, prompts[i]);
    }
    // Every month's totals as text, "$0.00" where nothing is entered.
    for (std::size_t month = 0; month < 12; ++month) {
        file.Text(kActualExpenses + 268 * month, "$0.00");
        file.Text(kProjectedExpenses + 268 * month, "$0.00");
        for (const std::size_t block : {kActualIncomes, kProjectedIncomes}) {
            file.Text(block + 88 * month, "$0.00");
            file.Text(block + 88 * month + 19, "$0.00");
        }
    }
    const std::size_t march = 2;
    const std::size_t december = 11;
    file.Text(kProjectedExpenses + 268 * march, "$150.00");
    file.Number(kProjectedExpenses + 268 * march + 20 + 8 * 12, 150.0);
    file.Text(kProjectedIncomes + 88 * march, "$3,000.00");
    file.Text(kProjectedIncomes + 88 * march + 19, "$2,850.00");
    file.Number(kProjectedIncomes + 88 * march + 40, 3000.0);
    file.Text(kActualExpenses + 268 * december, "$250.00");
    file.Number(kActualExpenses + 268 * december + 20 + 8 * 30, 250.0);
    file.Text(kActualIncomes + 88 * december, "$1,000.00");
    file.Text(kActualIncomes + 88 * december + 19, "$750.00");
    file.Number(kActualIncomes + 88 * december + 40 + 8 * 5, 1000.0);
    return file.bytes;
}

struct BudgetFiles : ::testing::Test {
    testing::BufferFixture fixture;
    TcbBudget budget{fixture.context};

    BudgetFiles() { budget.InitData(); }
    std::filesystem::path PathOf(const std::string& name) const { return fixture.folder / name; }
};

TEST_F(BudgetFiles, BudgetFileIsLaidOutByteForByte) {
    Fill(budget);
    budget.GoToMonth(2); // a month with amounts shown is kept from the record
    budget.WriteDataFile(PathOf("year.bdg").string());
    const Bytes written = codec::ReadWholeFile(PathOf("year.bdg"));
    const Bytes expected = ExpectedFile();
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(written[i], expected[i]) << "at offset " << i;
    }
}

TEST_F(BudgetFiles, BudgetFileReadsBackWithItsPromptsAndAmounts) {
    const auto path = PathOf("year.bdg");
    codec::WriteWholeFile(path, ExpectedFile());
    budget.GoToMonth(11);
    budget.ShowType(BudgetType::Actual);
    ASSERT_TRUE(budget.ReadDataFile(path.string()));
    EXPECT_EQ(budget.Prompts()[kSalaries], "&Wages?:");
    EXPECT_EQ(budget.Prompts()[kHealthInsurance], "He&alth Insurance?:");
    EXPECT_EQ(budget.Prompts()[kMedicines], "Medicines, Glasses etc?:");
    EXPECT_DOUBLE_EQ(budget.Amount(BudgetType::Projected, 2, kSalaries), 3000);
    EXPECT_DOUBLE_EQ(budget.Amount(BudgetType::Projected, 2, kHealthInsurance), 150);
    // December's actual figures are the month shown.
    EXPECT_DOUBLE_EQ(budget.Data().Get<double>(kSavingsIndex), 250);
    EXPECT_DOUBLE_EQ(budget.Data().Get<double>(TcbBudget::Surplus), 750);
    EXPECT_TRUE(fixture.messages.shown.empty());
}

TEST_F(BudgetFiles, PromptsFileIsTheFirstPartOfABudgetFileAndLoadsPromptsOnly) {
    Fill(budget);
    budget.WriteDataFile(PathOf("names.bdp").string());
    const Bytes prompts = codec::ReadWholeFile(PathOf("names.bdp"));
    const Bytes whole = ExpectedFile();
    EXPECT_EQ(prompts, Bytes(whole.begin(), whole.begin() + 1166));

    TcbBudget other(fixture.context);
    other.InitData();
    other.SetAmount(BudgetType::Projected, 0, kSalaries, 1234);
    other.SetAmount(BudgetType::Actual, 6, kSavingsIndex, 42);
    ASSERT_TRUE(other.ReadDataFile(PathOf("names.bdp").string()));
    EXPECT_EQ(other.Prompts()[kSalaries], "&Wages?:");
    EXPECT_DOUBLE_EQ(other.Data().Get<double>(kSalaries), 1234);
    EXPECT_DOUBLE_EQ(other.Amount(BudgetType::Actual, 6, kSavingsIndex), 42);

    // The first 1166 bytes of a budget file are a prompts file too.
    codec::WriteWholeFile(PathOf("cut.bdg"), Bytes(whole.begin(), whole.begin() + 1166));
    TcbBudget third(fixture.context);
    third.InitData();
    ASSERT_TRUE(third.ReadDataFile(PathOf("cut.bdg").string()));
    EXPECT_EQ(third.Prompts()[kSalaries], "&Wages?:");
    EXPECT_DOUBLE_EQ(third.Amount(BudgetType::Projected, 2, kSalaries), 0);
}

TEST_F(BudgetFiles, OtherFilesAreRefusedAndChangeNothing) {
    Bytes otherSignature = ExpectedFile();
    otherSignature[1] = 'b';
    Bytes otherVersion = ExpectedFile();
    otherVersion[18] = 1;
    Bytes cut = ExpectedFile();
    cut.pop_back();
    Bytes tooLongPrompt = ExpectedFile();
    tooLongPrompt[kPrompts] = 31;
    Bytes tooLargeAmount = ExpectedFile();
    testing::FileLayout large(0);
    large.bytes = tooLargeAmount;
    large.Number(kProjectedIncomes + 40, 1e12);
    struct Case {
        Bytes bytes;
        std::string_view field = {}; // of a value out of range
    };
    const Case files[] = {
        {otherSignature}, {otherVersion}, {cut}, {tooLongPrompt}, {large.bytes, "Salaries?:"}, {}};
    budget.SetAmount(BudgetType::Projected, 0, kSalaries, 99);
    for (std::size_t i = 0; i < std::size(files); ++i) {
        SCOPED_TRACE(i);
        const auto path = PathOf("bad" + std::to_string(i) + ".bdg");
        codec::WriteWholeFile(path, files[i].bytes);
        testing::ExpectFileRefused(
            fixture.messages, [&] { return budget.ReadDataFile(path.string()); }, path.string(),
            files[i].field);
    }
    EXPECT_DOUBLE_EQ(budget.Data().Get<double>(kSalaries), 99);
    EXPECT_EQ(budget.Prompts()[kSalaries], "S&alaries?:");
}

TEST_F(BudgetFiles, ATotalTooWideForItsPlaceIsKeptAsAPlainNumber) {
    for (std::size_t place = 0; place < kExpenseCount; ++place) {
        budget.SetAmount(BudgetType::Projected, 0, ExpenseIndex(place), 999999999.99);
    }
    const TBudgetYear year = budget.Year();
    // 31 expenses of 999,999,999.99: "$30,999,999,999.69" fits, the deficit in parentheses
    // would take 20 characters.
    EXPECT_EQ(year.ExpensesOf(BudgetType::Projected, 0).Total, "$30,999,999,999.69");
    EXPECT_EQ(year.IncomesOf(BudgetType::Projected, 0).Surplus, "-30999999999.69");
    budget.WriteDataFile(PathOf("large.bdg").string());
    TcbBudget other(fixture.context);
    other.InitData();
    ASSERT_TRUE(other.ReadDataFile(PathOf("large.bdg").string()));
    EXPECT_NEAR(other.Data().Get<double>(TcbBudget::TotalExpenses), 30999999999.69, 0.001);
}

TEST_F(BudgetFiles, LastEntriesGoToLastBdgAndTheInitialCashNowhere) {
    Fill(budget);
    budget.SetInitialCash(BudgetType::Projected, 500);
    budget.SaveLast();
    const auto last = std::filesystem::path(fixture.application.DefaultDataFolder()) / "Last.bdg";
    ASSERT_EQ(budget.LastEntryPath(), last.string());
    EXPECT_EQ(codec::ReadWholeFile(last), ExpectedFile());
    // Nothing of the budget is kept in the settings store.
    framework::RegIni reopened = fixture.Reopen();
    reopened.SetCurSubKey("Software\\Kelvarn Software\\Quarvex!\\Budget Calculator");
    EXPECT_FALSE(reopened.ReadValue("S&alaries?:").has_value());
    EXPECT_FALSE(reopened.ReadValue("&Wages?:").has_value());

    TcbBudget next(fixture.context);
    next.InitData();
    ASSERT_TRUE(next.LoadLast());
    EXPECT_DOUBLE_EQ(next.Amount(BudgetType::Projected, 2, kSalaries), 3000);
    EXPECT_EQ(next.Prompts()[kSalaries], "&Wages?:");
    EXPECT_DOUBLE_EQ(next.InitialCash(BudgetType::Projected), 0);
}

TEST_F(BudgetFiles, WithoutLastBdgTheBudgetOpensEmptyAndSaysNothing) {
    EXPECT_FALSE(budget.LoadLast());
    EXPECT_TRUE(fixture.messages.shown.empty());
    std::filesystem::create_directories(fixture.application.DefaultDataFolder());
    codec::WriteWholeFile(budget.LastEntryPath(), Bytes(100, 7));
    EXPECT_FALSE(budget.LoadLast());
    EXPECT_EQ(fixture.messages.Texts(),
              std::vector<std::string>{framework::LastEntryRefusal(budget.LastEntryPath())});
}

TEST_F(BudgetFiles, OptionsKeepThePromptFileUnderTheCalculatorsKey) {
    budget.Options().localDefaults[TcbBudget::kPromptFilePath] = std::string("/home/pat/names.bdp");
    budget.Options().flags.lastCalculation = false;
    budget.Options().flags.defaults = true;
    budget.SaveOptions();
    framework::RegIni reopened = fixture.Reopen();
    reopened.SetCurSubKey("Software\\Kelvarn Software\\Quarvex!\\Budget Calculator");
    EXPECT_EQ(reopened.ReadText("Default&Prompt File Path:", ""), "/home/pat/names.bdp");
    EXPECT_EQ(reopened.ReadInteger("DefaultDefaults", -1), 1);
    EXPECT_EQ(reopened.ReadInteger("DefaultLast entered calculation", -1), 0);
    for (const char* flag : {"DefaultLocal", "DefaultGlobal", "DefaultPublisher's"}) {
        EXPECT_NE(reopened.ReadInteger(flag, -1), -1) << flag;
    }

    budget.SetPage(TcbBudget::Page::ExpensePrompts);
    const auto kind = budget.DataFile();
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->extension, "bdp");
    EXPECT_EQ(kind->saveDescription, "Budget Calculator Prompts (*.bdp)");
    EXPECT_EQ(kind->suggestedFile, "/home/pat/names.bdp");
    budget.SetPage(TcbBudget::Page::Income);
    EXPECT_EQ(budget.DataFile()->saveDescription, "Budget Calculator (*.bdg)");
}

} // namespace
} // namespace quarvex::engines::budget
