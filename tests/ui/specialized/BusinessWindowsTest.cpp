/*
 * Opens the business calculator windows for gross profit, weighted average, purchasing power and
 * net worth through a WindowDriver and checks their calculations, clipboard copies, loaded and
 * saved files and the files they leave on closing. BusinessWindows registers those windows once
 * per suite, opens a window by its stem and activates it. The two derived fixtures add helpers for
 * the year fields of the purchasing-power window and for the two amount pages of the net-worth
 * window. WarningAnswers scripts the answers to warning questions, and a file dialog answers with
 * the path set on the driver's context before Load or Save is clicked.
 */
#include "ui/specialized/BusinessWindows.h"
#include "framework/settings/ApplicationValues.h"
#include "framework/store/RegIni.h"
#include "platform/WholeFile.h"
#include "specialized/business/calculator/TcbGrossProfit.h"
#include "specialized/business/calculator/TcbNetWorth.h"
#include "specialized/business/calculator/TcbPurPwr.h"
#include "specialized/business/calculator/TcbWtAvg.h"
#include "ui/calculators/WindowDriver.h"
#include "ui/framework/OptionsPanel.h"
#include "ui/specialized/LineRows.h"
#include "ui/specialized/NetWorthPage.h"
#include "ui/specialized/TcalcCostLines.h"
#include "ui/specialized/TcalcNetWorth.h"
#include "ui/specialized/TcalcPurPwr.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvex::ui {
namespace {

using engines::TcbGrossProfit;
using engines::TcbNetWorth;
using engines::TcbPurPwr;
using engines::TcbWtAvg;
using framework::Button;
using testing::WarningAnswers;
using testing::WindowDriver;

struct BusinessWindows : ::testing::Test {
    WindowDriver driver;
    WarningAnswers answers;

    static void SetUpTestSuite() { RegisterBusinessWindows(); }

    // A stem that makes no window, or a window of another type, gives null with a failed
    // expectation; callers assert on the result before using it.
    template <class Window> Window* Open(std::string_view stem) {
        auto* window = dynamic_cast<Window*>(driver.OpenWindow(stem));
        EXPECT_NE(window, nullptr) << stem;
        if (window != nullptr) {
            EXPECT_TRUE(WindowDriver::Activate(window));
        }
        return window;
    }
    // Types the three columns of one line in order, each through its own line edit.
    static void TypeLine(TcalcCostLines& window, std::size_t line,
                         std::array<const char*, 3> texts) {
        for (std::size_t c = 0; c < texts.size(); ++c) {
            WindowDriver::Type(*window.Lines()->Editor(line, c).LineEdit(), texts[c]);
        }
    }
    testing::BufferFixture& Fixture() { return driver.context.fixture; }
    std::filesystem::path DataFolder() { return Fixture().application.DefaultDataFolder(); }
};

TEST_F(BusinessWindows, GrossProfitOfTwoTypedLines) {
    auto* window = Open<TcalcGrossProfit>("grossprofit");
    ASSERT_NE(window, nullptr);
    LineRows& rows = *window->Lines();
    // Fifty rows are always built, and their number labels read "1)" to "50)".
    ASSERT_EQ(rows.Count(), 50u);
    EXPECT_EQ(rows.NumberLabel(49)->text(), "50)");
    EXPECT_EQ(rows.PromptLabel(0, 2)->text(), "Selling Price ?:");
    EXPECT_EQ(QApplication::focusWidget(), rows.Editor(0, 0).Widget()) << "the first quantity";
    // Worked numbers: sales 10×8 + 5×10 = 130, cost 10×5 + 5×4 = 70, profit 60, margin 60/130 =
    // 46.15, ROI 60/70 = 85.71, quantity 10 + 5 = 15.
    TypeLine(*window, 0, {"10", "5", "8"});
    TypeLine(*window, 1, {"5", "4", "10"});
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_EQ(WindowDriver::Text(*window, TcbGrossProfit::TotalSale), "$130.00");
    EXPECT_EQ(WindowDriver::Text(*window, TcbGrossProfit::TotalCost), "$70.00");
    EXPECT_EQ(WindowDriver::Text(*window, TcbGrossProfit::GrossProfit), "$60.00");
    EXPECT_EQ(WindowDriver::Text(*window, TcbGrossProfit::Margin), "46.15");
    EXPECT_EQ(WindowDriver::Text(*window, TcbGrossProfit::Quantity), "15");
    EXPECT_EQ(WindowDriver::Text(*window, TcbGrossProfit::ROI), "85.71");

    // The copy opens with the window caption and CRLF line ends and holds only the lines in use,
    // so with two lines typed "3)" never appears.
    WindowDriver::Click(*window, Button::Copy);
    const std::string copied = Fixture().clipboard.Last();
    EXPECT_EQ(copied.rfind("Gross Profit Calculator 1\r\n\r\n1)  Quantity?:    10 ", 0), 0u)
        << copied;
    EXPECT_EQ(copied.find("3)"), std::string::npos) << "only the lines in use";
}

TEST_F(BusinessWindows, WeightedAverageOfTwoTypedLines) {
    auto* window = Open<TcalcWtAvg>("wtavg");
    ASSERT_NE(window, nullptr);
    // Worked numbers: weighted cost (100×10 + 300×12)/400 = 11.50 and weighted sale (100×15 +
    // 300×14)/400 = 14.25.
    TypeLine(*window, 0, {"100", "10", "15"});
    TypeLine(*window, 1, {"300", "12", "14"});
    // Calc takes what is typed in the field still being edited.
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_EQ(WindowDriver::Text(*window, TcbWtAvg::WtAvgCost), "$11.50");
    EXPECT_EQ(WindowDriver::Text(*window, TcbWtAvg::WtAvgSale), "$14.25");
    EXPECT_EQ(WindowDriver::Text(*window, TcbWtAvg::LowestCost), "$10.00");
    EXPECT_EQ(WindowDriver::Text(*window, TcbWtAvg::HighestCost), "$12.00");
    EXPECT_EQ(WindowDriver::Text(*window, TcbWtAvg::HighestSale), "$15.00");
}

TEST_F(BusinessWindows, LoadingAFileRecaptionsTheLinesAndResults) {
    TcbGrossProfit saved(Fixture().context);
    saved.InitData();
    // Index 7 is the eighth row; its texts are the number label followed by the three column
    // prompts.
    auto& line = saved.Data().Lines().at(7);
    line.texts = {"Eight)", "Units?:", "Cost?:", "Price?:"};
    // The quantity is stored as a 16-bit integer and the two amounts as doubles; on load the
    // quantity shows as a plain "4".
    line.values = {std::int16_t{4}, 2.0, 3.0};
    saved.Data().SetPrompt(TcbGrossProfit::TotalSale, "Sales:");
    const std::string path = (Fixture().folder / "recaptioned.grs").string();
    saved.WriteDataFile(path);

    auto* window = Open<TcalcGrossProfit>("grossprofit");
    ASSERT_NE(window, nullptr);
    // The file dialog is answered with this path, so Load reads the file without any user step.
    driver.context.fileDialogs.answer = path;
    WindowDriver::Click(*window, Button::Load);
    ASSERT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_EQ(driver.context.fileDialogs.requests.back().defaultExtension, "grs");
    LineRows& rows = *window->Lines();
    EXPECT_EQ(rows.NumberLabel(7)->text(), "Eight)");
    EXPECT_EQ(rows.PromptLabel(7, 0)->text(), "Units?:");
    EXPECT_EQ(rows.Editor(7, 0).LineEdit()->text(), "4");
    EXPECT_EQ(window->PromptLabel(TcbGrossProfit::TotalSale)->text(), "Sales:");

    // A weighted-average file is not one of its files.
    TcbWtAvg other(Fixture().context);
    other.InitData();
    const std::string wrong = (Fixture().folder / "other.grs").string();
    // The wrong file gets the gross-profit extension, so only the file's contents can make Load
    // refuse it.
    other.WriteDataFile(wrong);
    driver.context.fileDialogs.answer = wrong;
    WindowDriver::Click(*window, Button::Load);
    EXPECT_EQ(driver.Messages(), std::vector<std::string>{"Version Mismatch"});
    // After the refused load, the eighth row still carries the caption from the earlier file.
    EXPECT_EQ(rows.NumberLabel(7)->text(), "Eight)");
}

TEST_F(BusinessWindows, TheLastEntryComesBackFromItsFile) {
    auto* window = Open<TcalcWtAvg>("wtavg");
    ASSERT_NE(window, nullptr);
    TypeLine(*window, 0, {"7", "1.5", "2"});
    // Closing writes the last entry to the data folder; DeleteClosedWindows lets the deferred
    // deletes run before the file is looked for.
    WindowDriver::Click(*window, Button::Close);
    testing::UiTestContext::DeleteClosedWindows();
    ASSERT_TRUE(std::filesystem::exists(DataFolder() / "Last.AVG"));
    auto* reopened = Open<TcalcWtAvg>("wtavg");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->Lines()->Editor(0, 0).LineEdit()->text(), "7");
    // The amount comes back in its currency form, "$1.50", and the quantity comes back plain.
    EXPECT_EQ(reopened->Lines()->Editor(0, 1).LineEdit()->text(), "$1.50");
}

struct PurchasingPowerWindow : BusinessWindows {
    TcalcPurPwr* window = nullptr;
    // The window may be null here, so each test asserts on it before use.
    void SetUp() override { window = Open<TcalcPurPwr>("purpwr"); }
    QString Caption(std::size_t entry) const { return window->Grid()->Caption(entry)->text(); }
    QString Year(std::size_t field) const { return WindowDriver::Text(*window, field); }
    // Types a year, then goes on to the initial amount: leaving the year asks for the entries.
    void TypeYear(std::size_t field, const char* year) {
        WindowDriver::Type(*window, field, year);
        // The window is made active again so that moving the focus is a real focus change that
        // leaves the year field.
        EXPECT_TRUE(WindowDriver::Activate(window));
        window->Editor(TcbPurPwr::InitialAmount).Widget()->setFocus(Qt::TabFocusReason);
        // Settle lets queued events run, so the question and the rebuilt grid are finished before
        // the test checks them.
        testing::Settle();
    }
};

TEST_F(PurchasingPowerWindow, OpensOnFortyNineYearsAndCalculates) {
    ASSERT_NE(window, nullptr);
    // 2021 through 2069 inclusive gives 49 entries.
    ASSERT_EQ(window->Grid()->Count(), 49u);
    EXPECT_EQ(Caption(0), "2021:");
    EXPECT_EQ(Caption(48), "2069:");
    WindowDriver::Type(*window, TcbPurPwr::InitialAmount, "1000");
    // The first change asks; the check box switches the question off for the second.
    answers.Expect({true, true});
    TypeYear(TcbPurPwr::FirstYear, "2020");
    // Moving the first year back to 2020 adds a year: 2020–2069 gives 50 entries.
    EXPECT_EQ(window->Grid()->Count(), 50u);
    TypeYear(TcbPurPwr::LastYear, "2021");
    EXPECT_EQ(answers.Asked(), 1);
    EXPECT_TRUE(answers.ShownClear());
    ASSERT_EQ(window->Grid()->Count(), 2u);
    EXPECT_EQ(Caption(1), "2021:");
    EXPECT_TRUE(window->Controller().Buffer().OptionIsSet(TcbPurPwr::WarnMessage));
    WindowDriver::Type(*window->Grid()->Editor(0).LineEdit(), "10");
    WindowDriver::Type(*window->Grid()->Editor(1).LineEdit(), "10");
    // Worked numbers: equal value 1000 × 1.10 × 1.10 = 1210, and actual value 1000 × 0.90 × 0.90 =
    // 810.
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_EQ(WindowDriver::Text(*window, TcbPurPwr::EqualValue), "$1,210.00");
    EXPECT_EQ(WindowDriver::Text(*window, TcbPurPwr::ActualValue), "$810.00");
}

TEST_F(PurchasingPowerWindow, CancelPutsTheYearsBackWithTheirRates) {
    ASSERT_NE(window, nullptr);
    WindowDriver::Type(*window->Grid()->Editor(0).LineEdit(), "5");
    // Both answers are no, so the year change is undone and the rate typed for the first year
    // stays.
    answers.Expect({false, false});
    TypeYear(TcbPurPwr::LastYear, "2030");
    EXPECT_EQ(answers.Asked(), 1);
    EXPECT_EQ(Year(TcbPurPwr::LastYear), "2069");
    ASSERT_EQ(window->Grid()->Count(), 49u);
    // The rate is shown with four decimals, and the form holds it as a long double.
    EXPECT_EQ(window->Grid()->Editor(0).LineEdit()->text(), "5.0000");
    EXPECT_TRUE(window->EntriesInStep());
    EXPECT_EQ(std::get<long double>(window->Controller().Form().Lines().at(0).values.at(0)), 5.0L);
}

// A range the entries cannot follow is refused and the years go back, so the window can
// always be closed.
TEST_F(PurchasingPowerWindow, ARangeThatCannotHaveEntriesIsPutBack) {
    ASSERT_NE(window, nullptr);
    struct Case {
        std::size_t field;
        const char* year;
        const char* message;
    };
    // The first case spans 2021–2200, over 100 years; the second puts the last year before 2021;
    // the third puts the first year after 2069.
    const Case cases[] = {
        {TcbPurPwr::LastYear, "2200", "The years may span at most 100 years."},
        {TcbPurPwr::LastYear, "2000", "Last Year should be greater than First Year"},
        {TcbPurPwr::FirstYear, "2070", "Last Year should be greater than First Year"},
    };
    for (const Case& c : cases) {
        // The message log is cleared for each case, so each comparison sees exactly the one
        // message that case produced.
        Fixture().messages.shown.clear();
        TypeYear(c.field, c.year);
        EXPECT_EQ(driver.Messages(), std::vector<std::string>{c.message}) << c.year;
        EXPECT_EQ(Year(TcbPurPwr::FirstYear), "2021");
        EXPECT_EQ(Year(TcbPurPwr::LastYear), "2069");
        EXPECT_TRUE(window->EntriesInStep());
    }
    EXPECT_EQ(answers.Asked(), 0);
    // QPointer becomes null when the window is deleted, which proves that Close really closed it.
    QPointer<TcalcPurPwr> closing(window);
    WindowDriver::Click(*window, Button::Close);
    testing::UiTestContext::DeleteClosedWindows();
    EXPECT_TRUE(closing.isNull());
}

TEST_F(PurchasingPowerWindow, ClosingWithYearsNotBroughtInLineIsRefusedOnce) {
    ASSERT_NE(window, nullptr);
    // The year is typed but the field is not left, so the grid has not followed it yet when Close
    // is clicked.
    WindowDriver::Type(*window, TcbPurPwr::LastYear, "2030");
    answers.Expect({true, false});
    WindowDriver::Click(*window, Button::Close);
    EXPECT_EQ(driver.Messages(),
              std::vector<std::string>{"Last year must be greater than first year."});
    EXPECT_EQ(QApplication::focusWidget(), window->Editor(TcbPurPwr::InitialAmount).Widget());
    testing::Settle();
    EXPECT_EQ(answers.Asked(), 1);
    // After the first Close, the grid follows the typed range: 2021–2030 gives 10 entries.
    EXPECT_EQ(window->Grid()->Count(), 10u);
    QPointer<TcalcPurPwr> closing(window);
    WindowDriver::Click(*window, Button::Close);
    testing::UiTestContext::DeleteClosedWindows();
    EXPECT_TRUE(closing.isNull());
    // The second Close goes through and writes the last entry.
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "Last.pwr"));
}

struct NetWorthWindow : BusinessWindows {
    TcalcNetWorth* window = nullptr;
    // Open is called from each test rather than from SetUp, so a test can write a prompts file
    // first.
    void Open() { window = BusinessWindows::Open<TcalcNetWorth>("networth"); }
    void TypeAmount(std::size_t field, const char* text) {
        // PageOf finds the page that holds the field, so an amount can be typed whichever page is
        // shown.
        WindowDriver::Type(*window->PageOf(field)->Amount(field).LineEdit(), text);
    }
    QString Status() const { return window->StatusBar()->currentMessage(); }
};

TEST_F(NetWorthWindow, AssetsAndLiabilitiesOnTwoPages) {
    Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ShownPage(), window->AssetsPage());
    EXPECT_EQ(Status(), "Assets");
    EXPECT_EQ(window->ToggleButton()->toolTip(), "Switch between liabilities and assets");
    for (const std::size_t field : {TcbNetWorth::CashOnHand, TcbNetWorth::IRAs,
                                    TcbNetWorth::RealEstate, TcbNetWorth::Automobiles}) {
        // Worked numbers: four assets of 1000 give 4000, and after the 500 liability the net worth
        // is 3500. Only one of these four fields falls in the investment group, whose total is
        // 1000.
        TypeAmount(field, "1000");
    }
    const int width = window->width();
    window->ToggleButton()->click();
    EXPECT_EQ(window->ShownPage(), window->LiabilitiesPage());
    EXPECT_EQ(window->width(), width) << "the window keeps its width";
    EXPECT_EQ(Status(), "Liabilities");
    EXPECT_EQ(window->ToggleButton()->text(), "&Assets");
    TypeAmount(TcbNetWorth::TaxesPayable, "500");
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_EQ(window->Result(TcbNetWorth::TotalAssets).LineEdit()->text(), "$4,000.00");
    EXPECT_EQ(window->Result(TcbNetWorth::TotalLiabilities).LineEdit()->text(), "$500.00");
    EXPECT_EQ(window->Result(TcbNetWorth::NetWorth).LineEdit()->text(), "$3,500.00");
    EXPECT_EQ(window->AssetsPage()->Total(engines::NetWorthGroup::Investment).LineEdit()->text(),
              "$1,000.00");
}

TEST_F(NetWorthWindow, RenamedItemsAreSavedAsAPromptsFileAndCaptionTheAmounts) {
    Open();
    ASSERT_NE(window, nullptr);
    const int width = window->width();
    // Prompts mode shows editable names in place of the amounts and disables Calc until the button
    // is clicked again.
    window->PromptsButton()->click();
    EXPECT_EQ(Status(), "Asset Prompts");
    EXPECT_EQ(window->width(), width) << "the window keeps its width";
    EXPECT_FALSE(window->ButtonOf(Button::Calc)->isEnabled());
    QLineEdit* prompt = window->AssetsPage()->PromptEdit(TcbNetWorth::CashOnHand);
    ASSERT_TRUE(prompt->isVisible());
    EXPECT_EQ(prompt->text(), "C&ash On Hand?:");
    prompt->setFocus();
    prompt->selectAll();
    QTest::keyClicks(prompt, "&Wallet?:");
    const std::string prompts = (Fixture().folder / "names.nwp").string();
    driver.context.fileDialogs.answer = prompts;
    WindowDriver::Click(*window, Button::Save);
    EXPECT_EQ(driver.context.fileDialogs.requests.back().defaultExtension, "nwp");
    // The prompts file has a fixed size whatever name is typed, so this checks that the whole file
    // was written.
    EXPECT_EQ(codec::ReadWholeFile(prompts).size(), 1454u);

    window->PromptsButton()->click();
    EXPECT_EQ(Status(), "Assets");
    EXPECT_EQ(window->AssetsPage()->Caption(TcbNetWorth::CashOnHand)->text(), "&Wallet?:");
    EXPECT_TRUE(window->ButtonOf(Button::Calc)->isEnabled());
    TypeAmount(TcbNetWorth::CashOnHand, "25");
    const std::string statement = (Fixture().folder / "statement.nwt").string();
    driver.context.fileDialogs.answer = statement;
    WindowDriver::Click(*window, Button::Save);
    EXPECT_EQ(driver.context.fileDialogs.requests.back().defaultExtension, "nwt");
    // Traced for "%-25s %16.2m": the copy drops the "&", so "Wallet?:" has 8 characters and is
    // padded with 17 blanks to 25; then comes 1 blank, and "$25.00" is right-aligned in 16 with 10
    // blanks, giving 28 blanks in all.
    WindowDriver::Click(*window, Button::Copy);
    // "%-25s %16.2m"
    EXPECT_NE(Fixture().clipboard.Last().find("Wallet?:" + std::string(28, ' ') + "$25.00\t"),
              std::string::npos)
        << Fixture().clipboard.Last();

    // A window opened with the file names the item as it was saved.
    auto* second = BusinessWindows::Open<TcalcNetWorth>("networth");
    ASSERT_NE(second, nullptr);
    driver.context.fileDialogs.answer = statement;
    WindowDriver::Click(*second, Button::Load);
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_EQ(second->AssetsPage()->Caption(TcbNetWorth::CashOnHand)->text(), "&Wallet?:");
    EXPECT_EQ(second->AssetsPage()->Amount(TcbNetWorth::CashOnHand).LineEdit()->text(), "$25.00");
}

TEST_F(NetWorthWindow, OpensWithTheNamesOfThePromptsFile) {
    TcbNetWorth names(Fixture().context);
    names.InitData();
    names.Data().SetPrompt(TcbNetWorth::Mortgages, "Home &Loan?:");
    // create_directories does nothing when the folder already exists, so the prompts file can
    // always be written.
    std::filesystem::create_directories(DataFolder());
    codec::WriteWholeFile(DataFolder() / "Prompts.Nwp", names.PromptFileBytes());
    Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LiabilitiesPage()->Caption(TcbNetWorth::Mortgages)->text(), "Home &Loan?:");

    // The options page names another file; one that cannot be read leaves the published names.
    window->ButtonOf(Button::Options)->click();
    // Sets the prompt file on the options page; the second Options click leaves that page before
    // Reset.
    FieldEditor& path = window->Options()->LocalDefaultEditor(TcbNetWorth::PromptFile);
    WindowDriver::Type(*path.LineEdit(), "missing.nwp");
    window->ButtonOf(Button::Options)->click();
    WindowDriver::Click(*window, Button::Reset);
    EXPECT_EQ(driver.Messages(),
              std::vector<std::string>{"Error Opening the Prompt File,Using Defaults"});
    // Reset restores the default caption after the failed read, not the one from the file read at
    // opening.
    EXPECT_EQ(window->LiabilitiesPage()->Caption(TcbNetWorth::Mortgages)->text(),
              "Residential &Mortgages?:");
}

} // namespace
} // namespace quarvex::ui
