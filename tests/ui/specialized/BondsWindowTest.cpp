#include "specialized/bonds/calculator/TcbBonds.h"
#include "ui/calculators/WindowDriver.h"
#include "ui/framework/OptionsPanel.h"
#include "ui/shell/Launchable.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace quarvex::ui {
namespace {

using engines::TcbBonds;
using framework::Button;
using testing::WindowDriver;

struct BondsWindowTest : ::testing::Test {
    WindowDriver driver;
    TcalcBase* window = driver.Open("bonds");

    QString Text(std::size_t field) { return WindowDriver::Text(*window, field); }
    void Type(std::size_t field, const char* text) { WindowDriver::Type(*window, field, text); }

    // The 6 % bond of the engine's tests, maturing 15 July 2030, settled 20 January 2025 and
    // no longer callable.
    void TypeJulyBond() {
        Type(TcbBonds::CouponRate, "6");
        Type(TcbBonds::Settlement, "01/20/2025");
        Type(TcbBonds::Maturity, "07/15/2030");
        Type(TcbBonds::CallDate, "01/20/2025");
    }
};

TEST_F(BondsWindowTest, OpensFromTheLauncherWithThePublishersValues) {
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Launchable(*shell::FindLauncherEntry("bonds")));
    EXPECT_EQ(window->windowTitle(), "Bond Calculator 1");
    EXPECT_EQ(window->NoteLabel()->text(), "Enter a '0' (Zero) above for the unknown value.");
    // Under the two fields it speaks of.
    const int noteAt = window->NoteLabel()->y();
    EXPECT_GT(noteAt, window->Editor(TcbBonds::YieldToMaturity).Widget()->y());
    EXPECT_LT(noteAt, window->Editor(TcbBonds::CouponRate).Widget()->y());
    // The price field holds the widest price it takes.
    QWidget* price = window->Editor(TcbBonds::Price).Widget();
    EXPECT_GE(price->width(),
              price->fontMetrics().horizontalAdvance(QStringLiteral("$999,999,999.99999999")));
    EXPECT_EQ(window->PromptLabel(TcbBonds::Price)->text(), "Cu&rrent Price?:");
    // Today is 15 March 2021 in the tests; three days to settlement.
    EXPECT_EQ(Text(TcbBonds::Settlement), "03/18/2021");
    EXPECT_EQ(Text(TcbBonds::CallDate), "") << "no call until one is typed";
    EXPECT_EQ(Text(TcbBonds::Maturity), "03/19/2021");
    EXPECT_EQ(Text(TcbBonds::CouponRate), "5.0000");
    EXPECT_EQ(Text(TcbBonds::CallPrice), "$100.00");
    EXPECT_FALSE(window->Marker(TcbBonds::Price)->isVisible());
}

TEST_F(BondsWindowTest, SolvesThePriceAndMarksIt) {
    TypeJulyBond();
    Type(TcbBonds::YieldToMaturity, "5.5");
    WindowDriver::Click(*window, Button::Calc);
    ASSERT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    // As worked outside the program (the engine's tests).
    EXPECT_EQ(Text(TcbBonds::Price), "$102.33933798");
    EXPECT_EQ(Text(TcbBonds::AccruedInterest), "$0.08333333");
    EXPECT_EQ(Text(TcbBonds::CurrentYield), "5.86284816621");
    EXPECT_EQ(Text(TcbBonds::YieldToCall), "0.00000000000");
    EXPECT_EQ(Text(TcbBonds::MacaulayDuration), "4.76133424");
    EXPECT_EQ(Text(TcbBonds::ModifiedDuration), "4.63390194");
    EXPECT_EQ(Text(TcbBonds::Convexity), "25.68796467");
    QLabel* marker = window->Marker(TcbBonds::Price);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(marker->palette().color(QPalette::WindowText), TcalcBase::kMarkerGreen);
    EXPECT_FALSE(window->Marker(TcbBonds::YieldToMaturity)->isVisible());

    // Both filled in, a new coupon rate: the price again, its marker red until then.
    Type(TcbBonds::CouponRate, "7");
    EXPECT_EQ(marker->palette().color(QPalette::WindowText), TcalcBase::kMarkerRed);
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(marker->palette().color(QPalette::WindowText), TcalcBase::kMarkerGreen);
    EXPECT_NE(Text(TcbBonds::Price), "$102.33933798");
}

TEST_F(BondsWindowTest, BondWithNoCallIsCalculatedWithoutAMessage) {
    // The bond typed over the opening values (settled 18 March 2021), its call date left
    // empty: its yield from a discount price (as worked outside the program), no yield to
    // call, and nothing to answer. The maturity date left moves no empty call date.
    ASSERT_TRUE(WindowDriver::Activate(window));
    Type(TcbBonds::CouponRate, "6");
    Type(TcbBonds::Maturity, "07/15/2026");
    QTest::keyClick(&WindowDriver::Edit(*window, TcbBonds::Maturity), Qt::Key_Tab);
    EXPECT_EQ(Text(TcbBonds::CallDate), "");
    Type(TcbBonds::Price, "95.5");
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_EQ(Text(TcbBonds::YieldToMaturity), "7.02486389055");
    EXPECT_EQ(Text(TcbBonds::YieldToCall), "0.00000000000");

    // A call typed, then cleared again: the bond has no call once more.
    Type(TcbBonds::CallDate, "07/15/2025");
    Type(TcbBonds::CallPrice, "102");
    WindowDriver::Click(*window, Button::Calc);
    ASSERT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_NE(Text(TcbBonds::YieldToCall), "0.00000000000");
    Type(TcbBonds::CallDate, "");
    QTest::keyClick(&WindowDriver::Edit(*window, TcbBonds::CallDate), Qt::Key_Backspace);
    QTest::keyClick(&WindowDriver::Edit(*window, TcbBonds::CallDate), Qt::Key_Tab);
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_EQ(Text(TcbBonds::CallDate), "");
    EXPECT_EQ(Text(TcbBonds::YieldToCall), "0.00000000000");
}

TEST_F(BondsWindowTest, RefusalKeepsWhatWasTyped) {
    TypeJulyBond();
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_EQ(driver.Messages(),
              std::vector<std::string>{"Too many unknowns. Enter only one Zero value."});
    EXPECT_EQ(Text(TcbBonds::Maturity), "07/15/2030");
    EXPECT_EQ(Text(TcbBonds::CouponRate), "6.0000");
}

TEST_F(BondsWindowTest, LeavingTheMaturityBeforeTheCallDateMovesTheCallDate) {
    ASSERT_TRUE(WindowDriver::Activate(window));
    Type(TcbBonds::Maturity, "07/15/2030");
    Type(TcbBonds::CallDate, "07/15/2028");
    Type(TcbBonds::Maturity, "01/15/20");
    // While typed, a date that is not yet the one meant moves nothing.
    EXPECT_EQ(Text(TcbBonds::CallDate), "07/15/2028");
    QTest::keyClicks(&WindowDriver::Edit(*window, TcbBonds::Maturity), "27");
    QTest::keyClick(&WindowDriver::Edit(*window, TcbBonds::Maturity), Qt::Key_Tab);
    EXPECT_EQ(Text(TcbBonds::CallDate), "01/15/2027");
    // A call date left after maturity takes the maturity along.
    Type(TcbBonds::CallDate, "07/15/2031");
    QTest::keyClick(&WindowDriver::Edit(*window, TcbBonds::CallDate), Qt::Key_Tab);
    EXPECT_EQ(Text(TcbBonds::Maturity), "07/15/2031");
}

TEST_F(BondsWindowTest, ParValueAndDaysToSettlementOnTheOptionsPage) {
    WindowDriver::Click(*window, Button::Options);
    OptionsPanel& options = *window->Options();
    ASSERT_NE(options.OtherOptionsGroup(), nullptr);
    FieldEditor& par = options.LocalDefaultEditor(TcbBonds::ParValue);
    FieldEditor& days = options.LocalDefaultEditor(TcbBonds::DaysToSettlement);
    EXPECT_EQ(par.LineEdit()->text(), "$100.00");
    EXPECT_EQ(days.LineEdit()->text(), "3");
    EXPECT_EQ(options.LocalDefaultEditor(TcbBonds::DefaultCouponRate).LineEdit()->text(), "5.0000");
    EXPECT_TRUE(par.Widget()->isEnabled()) << "whatever the defaults choice";
    WindowDriver::Type(*par.LineEdit(), "1000");
    WindowDriver::Click(*window, Button::Options);

    TypeJulyBond();
    Type(TcbBonds::CallPrice, "1000");
    Type(TcbBonds::YieldToMaturity, "5.5");
    WindowDriver::Click(*window, Button::Calc);
    ASSERT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_EQ(Text(TcbBonds::Price), "$1,023.39337979");
    framework::RegIni stored = driver.context.fixture.Reopen();
    stored.SetCurSubKey(window->Controller().Buffer().StoreKey());
    EXPECT_EQ(stored.ReadReal("DefaultPar &Value?:", 0), 1000);
}

} // namespace
} // namespace quarvex::ui
