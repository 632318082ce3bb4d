#include "AmortWindowFixture.h"

#include "ui/amortization/AmortValueDialog.h"
#include "ui/amortization/TfrmAmortSettings.h"
#include "ui/framework/FieldEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace quarvex::ui {
namespace {

using testing::AmortWindowFixture;
using TcbAmort = amortization::TcbAmort;

struct AmortDialogsTest : AmortWindowFixture {};

TEST_F(AmortDialogsTest, LoanSettingsOpenOnTheLoansSettingsAndTakeTheChoicesOnOk) {
    TcalcAmort* window = Open();
    ASSERT_NE(window, nullptr);
    Enter(*window, "10000", "36", "10", "0", "01/01/2021", "02/01/2021");
    Calc(*window);
    ASSERT_TRUE(window->ResultsShown());

    // Cancel changes nothing, whatever was chosen.
    WhenShown<TfrmAmortSettings>([](TfrmAmortSettings& dialog) {
        dialog.List(0)->setCurrentIndex(3);
        dialog.reject();
    });
    window->OpenLoanSettings();
    EXPECT_EQ(window->Amort().State().Settings, amortization::AmortCalcState().Settings);
    EXPECT_TRUE(window->ResultsShown());

    // OK without a change keeps the results.
    WhenShown<TfrmAmortSettings>([](TfrmAmortSettings& dialog) { dialog.accept(); });
    window->OpenLoanSettings();
    EXPECT_TRUE(window->ResultsShown());

    QStringList shown;
    WhenShown<TfrmAmortSettings>([&shown](TfrmAmortSettings& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Loan Settings");
        for (std::size_t i = 0; i < TfrmAmortSettings::kListCount; ++i) {
            EXPECT_EQ(dialog.List(i)->objectName(), TfrmAmortSettings::ListNames()[i]);
            shown << dialog.List(i)->currentText();
        }
        dialog.findChild<QComboBox*>("cbxRateBasis")->setCurrentIndex(3);
        dialog.findChild<QComboBox*>("cbxPointsAre")->setCurrentIndex(2);
        dialog.findChild<QComboBox*>("cbxShortInterestCalcMthd")->setCurrentIndex(0);
        EXPECT_TRUE(dialog.Changed());
        dialog.accept();
    });
    window->OpenLoanSettings();
    // The publisher's settings, as the lists show them.
    EXPECT_EQ(shown.at(0), "Ordinary");
    EXPECT_EQ(shown.at(1), "No Acceleration");
    EXPECT_EQ(shown.at(2), "With Origination") << "points paid code 1 shows entry 0";
    const amortization::AmortSettings& taken = window->Amort().State().Settings;
    EXPECT_EQ(static_cast<int>(taken.RateBasis), 3);
    EXPECT_EQ(static_cast<int>(taken.PointsPaidMthd), 3) << "entry 2 is code 3";
    EXPECT_EQ(static_cast<int>(taken.ShortInterestCalcMthd), 1) << "entry 0 is code 1";
    EXPECT_FALSE(window->ResultsShown()) << "new settings: the schedule goes";
    EXPECT_FALSE(window->Amort().HasResults());
    EXPECT_EQ(window->Marker(TcbAmort::Pmt)->palette().color(QPalette::WindowText),
              TcalcBase::kMarkerRed);

    // The next Calc uses them: the status bar names the new rate basis.
    Calc(*window);
    ASSERT_TRUE(window->ResultsShown());
    WhenShown<TfrmAmortSettings>([](TfrmAmortSettings& dialog) {
        EXPECT_EQ(dialog.List(0)->currentIndex(), 3) << "opens on the loan's settings";
        dialog.reject();
    });
    window->OpenLoanSettings();
}

TEST_F(AmortDialogsTest, TheSingleValueDialogsAskWithTheirTextsAndKeepTheValue) {
    TcalcAmort* window = Open();
    ASSERT_NE(window, nullptr);
    const struct {
        std::function<void()> ask;
        QString caption;
        QString text;
        QString typed;
    } cases[] = {
        {[window] { window->AskBalloonPeriod(); }, "Balloon Period",
         "Enter the period number that the ballon payment is due.", "24"},
        {[window] { window->AskOneTimeFees(); }, "One Time Fees",
         "Loan application fees, credit check fees etc.", "350"},
        {[window] { window->AskInterestOnlyPeriods(); }, "Initial Interest Only",
         "Initial loan periods where no principle is collected.", "6"},
    };
    for (const auto& c : cases) {
        QStringList labels;
        QString caption;
        WhenShown<AmortValueDialog>([&](AmortValueDialog& dialog) {
            caption = dialog.windowTitle();
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                labels << label->text();
            }
            QLineEdit* edit = dialog.Editor().LineEdit();
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, c.typed);
            dialog.accept();
        });
        c.ask();
        EXPECT_EQ(caption, c.caption);
        EXPECT_TRUE(labels.contains(c.text)) << c.text.toStdString();
    }
    const amortization::AmortCalcState& state = window->Amort().State();
    EXPECT_EQ(state.BalloonPeriod, 24);
    EXPECT_DOUBLE_EQ(state.OneTimeFees, 350.0);
    EXPECT_EQ(state.IntOnlyPmts, 6);
    EXPECT_EQ(window->Item("actBalloonPeriod")->toolTip(), "Current value 24");
    EXPECT_EQ(window->Item("actInterestOnly")->toolTip(), "Current value 6");
}

// A schedule worked out without a balloon or interest-only payments, or under the other choice
// of forcing or optimising the payment, would be printed and copied beside the new value: a
// change takes the results away, the solved payment's marker turns red and Calc acts again;
// the same value kept leaves them. The fees only count in the APR, derived afresh each time,
// and "Recalc Pmt After 0 Pmt" is a rule of the next Recalc: the schedule, edits and all, stays.
TEST_F(AmortDialogsTest, ATermThatShapesTheScheduleTakesItAwayTheFeesDoNot) {
    TcalcAmort* window = Open();
    ASSERT_NE(window, nullptr);
    Enter(*window, "100000", "360", "6", "0", "01/01/2020", "02/01/2020");
    const auto answer = [](const QString& typed) {
        WhenShown<AmortValueDialog>([typed](AmortValueDialog& dialog) {
            QLineEdit* edit = dialog.Editor().LineEdit();
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            dialog.accept();
        });
    };
    const auto markerColour = [window] {
        return window->Marker(TcbAmort::Pmt)->palette().color(QPalette::WindowText);
    };
    const std::function<void()> asks[] = {[window] { window->AskBalloonPeriod(); },
                                          [window] {
                                              window->AskInterestOnlyPeriods();
                                          }};
    for (const auto& ask : asks) {
        Calc(*window);
        ASSERT_TRUE(window->ResultsShown());
        answer("0");
        ask();
        EXPECT_TRUE(window->ResultsShown()) << "nothing changed";
        answer("12");
        ask();
        EXPECT_FALSE(window->ResultsShown());
        EXPECT_FALSE(window->Amort().HasResults());
        EXPECT_TRUE(window->ButtonOf(framework::Button::Calc)->isEnabled());
        EXPECT_EQ(markerColour(), TcalcBase::kMarkerRed);
    }
    for (const char* item : {"actForcePmtCalc", "actOptimizePmts"}) {
        Calc(*window);
        ASSERT_TRUE(window->ResultsShown());
        window->Item(item)->trigger();
        EXPECT_FALSE(window->ResultsShown()) << item;
        EXPECT_TRUE(window->ButtonOf(framework::Button::Calc)->isEnabled()) << item;
        EXPECT_EQ(markerColour(), TcalcBase::kMarkerRed) << item;
        window->Item(item)->trigger(); // back as it was
    }

    // The next Calc schedules the balloon: the twelfth payment pays the loan off.
    Calc(*window);
    ASSERT_TRUE(window->ResultsShown());
    EXPECT_EQ(window->Amort().State().BalloonPeriod, 12);
    EXPECT_EQ(window->Amort().Schedule().FinalBalance(), 0);
    EXPECT_EQ(window->Amort().Schedule().LastTransNo(), 12);

    // An edited row stays through a change of the fees and of "Recalc Pmt After 0 Pmt".
    const_cast<TcbAmort&>(window->Amort()).EditableSchedule()[3].ExtraPmt = 500;
    answer("350");
    window->AskOneTimeFees();
    EXPECT_DOUBLE_EQ(window->Amort().State().OneTimeFees, 350.0);
    window->Item("actRecalcPmtAfterZero")->trigger();
    EXPECT_TRUE(window->ResultsShown());
    EXPECT_FALSE(window->ButtonOf(framework::Button::Calc)->isEnabled());
    EXPECT_EQ(window->Amort().Schedule()[3].ExtraPmt, 500);
    EXPECT_EQ(markerColour(), TcalcBase::kMarkerGreen);
}

} // namespace
} // namespace quarvex::ui
