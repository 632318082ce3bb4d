// The NPV and IRR windows with lists as users have them: thousands of flows, lists imported from
// and exported to text files, and flows with more than one rate of return.
#include "calculators/IRR.h"
#include "calculators/NetPV.h"
#include "support/TempDirectory.h"
#include "ui/calculators/TcalcCashFlows.h"
#include "ui/calculators/WindowDriver.h"
#include "ui/framework/OptionsPanel.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <fstream>

namespace quarvex::ui {
namespace {

using calculators::TcbIRR;
using calculators::TcbNetPV;
using framework::Button;
using testing::WarningAnswers;
using testing::WindowDriver;

struct CashFlowListWindowsTest : ::testing::Test {
    WindowDriver driver;
    WarningAnswers answers;
    testing::TempDirectory folder;

    TcalcCashFlows* Open(const char* stem) {
        auto* window = dynamic_cast<TcalcCashFlows*>(driver.Open(stem));
        EXPECT_NE(window, nullptr);
        if (window != nullptr) {
            EXPECT_TRUE(WindowDriver::Activate(window));
        }
        return window;
    }
    std::string File(const std::string& name, const std::string& text) const {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Import from the file the dialog is answered with.
    void Import(TcalcCashFlows& window, const std::string& path) {
        driver.context.fileDialogs.answer = path;
        QTest::mouseClick(window.ImportButton(), Qt::LeftButton);
        testing::Settle();
    }
    static QString Text(TcalcCashFlows& window, std::size_t field) {
        return WindowDriver::Text(window, field);
    }
};

TEST_F(CashFlowListWindowsTest, ImportFillsTheFieldsAndTheGridAndExportWritesThemBack) {
    TcalcCashFlows* window = Open("irr");
    Import(*window, File("flows.csv", "Date,Amount\n2001-01-01,-1000\n2001-02-01,600\n"
                                      "2001-03-01,600\n"));
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_EQ(driver.context.fileDialogs.requests.back().filter,
              "Cash Flows (*.csv;*.txt)|*.csv;*.txt|All files (*.*)|*.*");
    EXPECT_EQ(Text(*window, TcbIRR::PV), "($1,000.00)");
    EXPECT_EQ(Text(*window, TcbIRR::NumPmts), "3");
    EXPECT_EQ(Text(*window, TcbIRR::StartDate), "01/01/2001");
    ASSERT_EQ(window->Grid()->Count(), 2u);
    EXPECT_EQ(window->Grid()->Caption(1)->text(), "03/01/01:");
    EXPECT_EQ(window->Grid()->Editor(1).LineEdit()->text(), "$600.00");
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_EQ(Text(*window, TcbIRR::IRR), "156.795");

    // A flow changed in the grid is what Export writes.
    WindowDriver::Type(*window->Grid()->Editor(1).LineEdit(), "650");
    const std::string out = (folder / "out.csv").string();
    driver.context.fileDialogs.answer = out;
    QTest::mouseClick(window->ExportButton(), Qt::LeftButton);
    EXPECT_EQ(testing::ReadFileText(out), "Date,Amount\n2001-01-01,-1000\n2001-02-01,600\n"
                                          "2001-03-01,650\n");
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front();
}

TEST_F(CashFlowListWindowsTest, DatesOfTheirOwnAreImportedOnlyWhenTheUserSaysSo) {
    TcalcCashFlows* window = Open("netpv");
    const std::string own = File("own.csv", "2001-01-01,-1000\n2001-01-20,500\n2001-03-01,600\n");
    const QString countBefore = Text(*window, TcbNetPV::NumPmts);
    driver.context.fixture.messages.answer = MessageResult::No;
    Import(*window, own);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0], "The dates in " + own +
                                        " are not one payment period apart.\rImport the amounts "
                                        "at the dates of the grid?");
    EXPECT_EQ(Text(*window, TcbNetPV::NumPmts), countBefore) << "No changes nothing";

    driver.context.fixture.messages.answer = MessageResult::Yes;
    Import(*window, own);
    EXPECT_EQ(Text(*window, TcbNetPV::NumPmts), "3");
    ASSERT_EQ(window->Grid()->Count(), 2u);
    EXPECT_EQ(window->Grid()->Caption(0)->text(), "02/01/2001:");
    EXPECT_EQ(window->Grid()->Editor(0).LineEdit()->text(), "$500.00");

    // A file that is no list is said, naming the line, and changes nothing.
    driver.context.fixture.messages.shown.clear();
    const std::string bad = File("bad.csv", "-1000\n100\nten\n");
    Import(*window, bad);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0], bad + ", line 3: 'ten' is not an amount");
    EXPECT_EQ(Text(*window, TcbNetPV::NumPmts), "3");
}

TEST_F(CashFlowListWindowsTest, ThousandsOfFlowsShowInAListThatTakesTheirAmounts) {
    TcalcCashFlows* window = Open("irr");
    std::string text = "-30000\n";
    for (int k = 1; k < 5000; ++k) {
        text += "10\n";
    }
    Import(*window, File("long.txt", text));
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_EQ(Text(*window, TcbIRR::NumPmts), "5,000");
    FlowEntries& entries = *window->Entries();
    EXPECT_EQ(entries.Count(), 4999u);
    EXPECT_TRUE(entries.List()->isVisibleTo(window));
    EXPECT_FALSE(window->Grid()->isVisibleTo(window));
    EXPECT_EQ(window->Grid()->Count(), 0u) << "the hidden grid holds no entries";
    EXPECT_TRUE(window->GridInStep());

    // Typed into the list, an amount reaches the calculation.
    MaskedLineEdit* last = entries.List()->EditEntry(4998);
    ASSERT_NE(last, nullptr);
    last->selectAll();
    QTest::keyClicks(last, "20010");
    entries.List()->FinishEditing();
    EXPECT_EQ(window->Controller().Form().Series()[4998].amount, 20010);
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_NE(Text(*window, TcbIRR::IRR), "0.000");

    // Back to a few: the grid again.
    WindowDriver::Type(*window, TcbIRR::NumPmts, "13");
    answers.Expect({true, false});
    window->Editor(TcbIRR::StartDate).Widget()->setFocus(Qt::TabFocusReason);
    testing::Settle();
    EXPECT_EQ(window->Grid()->Count(), 12u);
    EXPECT_TRUE(window->Grid()->isVisibleTo(window));
    EXPECT_FALSE(entries.List()->isVisibleTo(window));
}

TEST_F(CashFlowListWindowsTest, SeveralRatesOfReturnAreSaidUnderTheResults) {
    TcalcCashFlows* window = Open("irr");
    QWidget* others = window->Editor(TcbIRR::OtherRates).Widget();
    EXPECT_FALSE(others->isVisibleTo(window)) << "nothing to say yet";
    Import(*window, File("two.csv", "-100\n230\n-132\n"));
    answers.Expect({true, false});
    WindowDriver::Choose(*window, TcbIRR::PYR, 9); // Annually
    testing::Settle();
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_EQ(Text(*window, TcbIRR::IRR), "10.000");
    EXPECT_EQ(Text(*window, TcbIRR::MIRR), "10.000");
    EXPECT_TRUE(others->isVisibleTo(window));
    EXPECT_EQ(window->Editor(TcbIRR::OtherRates).LineEdit()->text(),
              "Other rate of return: 20.000 %");

    // The MIRR's rates are options of the calculator, 10 % at first.
    WindowDriver::Click(*window, Button::Options);
    for (const auto rate : {TcbIRR::FinanceRate, TcbIRR::ReinvestRate}) {
        MaskedLineEdit* edit = window->Options()->LocalDefaultEditor(rate).LineEdit();
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isVisibleTo(window));
        EXPECT_EQ(edit->text(), "10.0000");
    }
}

} // namespace
} // namespace quarvex::ui
