#include "ScheduleWindowFixture.h"

#include "calculators/series/TcbPVSeries.h"
#include "engines/annuity/calculator/TcbAnnuity.h"
#include "platform/Printing.h"
#include "shell/LauncherTable.h"
#include "ui/dialogs/AccountInfoDialog.h"
#include "ui/dialogs/TfrmFVCFAmountCopy.h"
#include "ui/dialogs/ValueListTyping.h"
#include "ui/schedules/TfrmCFDetail.h"
#include "ui/schedules/TfrmCFRateAmountAdjust.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <cstring>

namespace quarvex::ui {
namespace {

using framework::Button;
using testing::ScheduleWindowTest;
using testing::WindowDriver;
using TcbFV = calculators::series::TcbFV;

TEST_F(ScheduleWindowTest, TheScheduleButtonCalculatesAndShowsTheRowsByCalendarYear) {
    TcalcBaseCF* window = FutureValue();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->SchedulePageShown());
    EXPECT_FALSE(window->Item("actNext")->isEnabled()) << "Navigate waits for the schedule";
    const int inputsWidth = window->width();
    QTest::mouseClick(window->ScheduleButton(), Qt::LeftButton);
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    ASSERT_TRUE(window->SchedulePageShown());
    EXPECT_EQ(window->ScheduleButton()->text(), "&Inputs");
    EXPECT_FALSE(window->ButtonOf(Button::Calc)->isEnabled()) << "Calc acts on the inputs page";
    EXPECT_TRUE(window->Item("actNext")->isEnabled());
    EXPECT_EQ(Tabs(*window), (QStringList{"All", "01", "02", "03"}));
    EXPECT_EQ(window->GridModel()->rowCount(), 24);
    EXPECT_EQ(window->GridModel()->headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Future Value");
    // Each page takes its own size: the fields do not stand in a window as wide as the grid.
    EXPECT_LT(inputsWidth, window->width());

    window->Years()->setCurrentIndex(2);
    EXPECT_EQ(window->GridModel()->rowCount(), 12);
    EXPECT_EQ(Cell(*window, 0, 1), "01/15/2002");
    EXPECT_EQ(Cell(*window, 11, 1), "12/15/2002");

    // Ctrl+PgDn and Next step on, wrapping from the last year to "All"; Prior back.
    QTest::keyClick(window, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(window->Years()->currentIndex(), 3);
    window->Item("actNext")->trigger();
    EXPECT_EQ(window->Years()->currentIndex(), 0);
    window->Item("actPrior")->trigger();
    EXPECT_EQ(window->Years()->currentIndex(), 3);
    window->Item("actFirst")->trigger();
    EXPECT_EQ(window->Years()->currentIndex(), 1);

    QTest::mouseClick(window->ScheduleButton(), Qt::LeftButton);
    EXPECT_FALSE(window->SchedulePageShown());
    EXPECT_TRUE(window->ButtonOf(Button::Calc)->isEnabled());
}

TEST_F(ScheduleWindowTest, FewerThanTwoPeriodsAreAskedForAgain) {
    TcalcBaseCF* window = FutureValue("1");
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->ScheduleButton(), Qt::LeftButton);
    EXPECT_EQ(driver.Messages(),
              (std::vector<std::string>{"Total Periods Should be Greater Than 1 "}));
    EXPECT_FALSE(window->SchedulePageShown());
    EXPECT_TRUE(window->Editor(TcbFV::NumPmts).Widget()->hasFocus());
}

TEST_F(ScheduleWindowTest, PeriodDetailWantsTheAllTabAndWritesBackOnOk) {
    TcalcBaseCF* window = FutureValue();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->ScheduleButton(), Qt::LeftButton);
    window->Years()->setCurrentIndex(1);
    DoubleClickLine(*window, 2);
    EXPECT_EQ(driver.Messages(),
              (std::vector<std::string>{"The 'All' year tab must be selected.\r"}));
    window->Years()->setCurrentIndex(0);

    std::size_t opened = 99;
    std::size_t byYear = 99;
    testing::WhenShown<TfrmCFDetail>([&](TfrmCFDetail& dialog) {
        opened = dialog.Index();
        EXPECT_EQ(dialog.windowTitle(), "Period Detail");
        EXPECT_EQ(dialog.Field(0).Value(), framework::FieldValue(std::string("3/1")));
        TypeInto(dialog.Field(2), "250");
        dialog.MoveByYear()->setChecked(true);
        dialog.Next();
        byYear = dialog.Index();
        TypeInto(dialog.Field(4), "6");
        dialog.accept();
    });
    DoubleClickLine(*window, 2);
    EXPECT_EQ(opened, 2u);
    EXPECT_EQ(byYear, 14u);
    EXPECT_EQ(Cell(*window, 2, 2), "250.00");
    EXPECT_EQ(Cell(*window, 14, 4), "6.0000");
    EXPECT_EQ(Cell(*window, 15, 4), "12.0000");
    const auto& fv = dynamic_cast<const TcbFV&>(window->Schedule());
    EXPECT_DOUBLE_EQ(fv.Data().Get<double>(TcbFV::Principal), 1000 + 23 * 100 + 250);
    EXPECT_EQ(WindowDriver::Text(*window, TcbFV::Principal), "$3,550.00")
        << "the inputs page shows the results worked out again";
}

TEST_F(ScheduleWindowTest, TheCopyButtonOfPeriodDetailFillsARangeThatGrows) {
    TcalcBaseCF* window = FutureValue();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->ScheduleButton(), Qt::LeftButton);
    testing::WhenShown<TfrmCFDetail>([](TfrmCFDetail& dialog) {
        testing::WhenShown<TfrmFVCFAmountCopy>([](TfrmFVCFAmountCopy& copy) {
            EXPECT_EQ(copy.Copy().first, 5);
            EXPECT_EQ(copy.Copy().last, 24);
            copy.AmountField().SetValue(100.0);
            copy.IncreaseField().SetValue(10.0);
            copy.ToField().SetValue(std::int32_t{7});
            copy.accept();
        });
        QTest::mouseClick(dialog.CopyButton(calculators::series::EditRole::Amount), Qt::LeftButton);
        dialog.accept();
    });
    DoubleClickLine(*window, 4);
    EXPECT_EQ(Cell(*window, 4, 2), "100.00");
    EXPECT_EQ(Cell(*window, 5, 2), "110.00");
    EXPECT_EQ(Cell(*window, 6, 2), "121.00");
    EXPECT_EQ(Cell(*window, 7, 2), "100.00");
}

TEST_F(ScheduleWindowTest, TheAnnualListChangesTheAnniversaryRowOnly) {
    TcalcBaseCF* window = FutureValue("36");
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->ScheduleButton(), Qt::LeftButton);
    testing::WhenShown<TfrmCFRateAmountAdjust>([](TfrmCFRateAmountAdjust& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Amount Adjust");
        EXPECT_EQ(dialog.Listed(), (std::vector<std::size_t>{0, 12, 24}));
        testing::TypeIntoEntry(dialog, 1, "250");
        dialog.accept();
    });
    window->Item("actDepositsAnnually")->trigger();
    EXPECT_EQ(Cell(*window, 11, 2), "100.00");
    EXPECT_EQ(Cell(*window, 12, 2), "250.00");
    EXPECT_EQ(Cell(*window, 13, 2), "100.00");
}

TEST_F(ScheduleWindowTest, ClearDepositsLeavesTheStartingAmountAlone) {
    TcalcBaseCF* window = FutureValue("12");
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->ScheduleButton(), Qt::LeftButton);
    window->Item("actClearDeposits")->trigger();
    for (int line = 0; line < 12; ++line) {
        EXPECT_EQ(Cell(*window, line, 2), "0.00") << line;
    }
    EXPECT_EQ(Cell(*window, 11, 7), "1,126.84"); // 1 000 grown a year at 1 % a month, to cents
    EXPECT_EQ(WindowDriver::Text(*window, TcbFV::Deposit), "$0.00");
}

TEST_F(ScheduleWindowTest, ThePopupMenuOfTheFutureValueOpensOnAllOnly) {
    TcalcBaseCF* window = FutureValue();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->PopupMenu(), nullptr) << "no pop-up on the inputs page";
    QTest::mouseClick(window->ScheduleButton(), Qt::LeftButton);
    QMenu* popup = window->PopupMenu();
    ASSERT_NE(popup, nullptr);
    QStringList items;
    for (const QAction* action : popup->actions()) {
        items << action->text();
    }
    EXPECT_EQ(items, (QStringList{"Clear Deposits", "Adjust Deposit Annually",
                                  "Adjust Deposit Periodically", "Fixed Interest Rate",
                                  "Adjust Rate Annually", "Adjust rate periodically"}));
    window->Years()->setCurrentIndex(1);
    EXPECT_EQ(window->PopupMenu(), nullptr);
}

TEST_F(ScheduleWindowTest, ThePresentValueResetsItsCashFlowsFromTheInputs) {
    using P = calculators::series::TcbPVSeries;
    TcalcBaseCF* window = Open("pvseries");
    ASSERT_NE(window, nullptr);
    WindowDriver::Type(*window, P::CashFlowAmount, "100");
    WindowDriver::Type(*window, P::NumPmts, "12");
    WindowDriver::Type(*window, P::Rate, "12");
    QTest::mouseClick(window->ScheduleButton(), Qt::LeftButton);
    ASSERT_TRUE(window->SchedulePageShown());
    EXPECT_EQ(Cell(*window, 0, 4), "99.01");
    EXPECT_EQ(WindowDriver::Text(*window, P::PV), "$1,125.51");
    window->Years()->setCurrentIndex(1);
    EXPECT_NE(window->PopupMenu(), nullptr) << "its pop-up opens on any tab";
    window->Years()->setCurrentIndex(0);
    testing::WhenShown<TfrmCFDetail>([](TfrmCFDetail& dialog) {
        EXPECT_EQ(dialog.CopyButton(calculators::series::EditRole::Rate), nullptr);
        TypeInto(dialog.Field(2), "1100");
        dialog.accept();
    });
    DoubleClickLine(*window, 11);
    EXPECT_EQ(Cell(*window, 11, 2), "1,100.00");
    window->Item("actResetCashFlow")->trigger();
    EXPECT_EQ(Cell(*window, 11, 2), "100.00");
    EXPECT_EQ(WindowDriver::Text(*window, P::PV), "$1,125.51");
}

TEST_F(ScheduleWindowTest, TheAnnuityShowsWhyItsPayoutStopped) {
    using A = engines::TcbAnnuity;
    TcalcBaseCF* window = Open("annuity");
    ASSERT_NE(window, nullptr);
    WindowDriver::Type(*window, A::PV, "100000");
    WindowDriver::Type(*window, A::Withdrawal, "100");
    WindowDriver::Type(*window, A::Rate, "12");
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_EQ(WindowDriver::Text(*window, A::Status), "ANNUITY LASTS BEYOND MAXIMUM TERM!!");
    EXPECT_TRUE(window->Editor(A::Status).Widget()->isVisible());
    QTest::mouseClick(window->ScheduleButton(), Qt::LeftButton);
    EXPECT_EQ(window->GridModel()->rowCount(), 373);
    EXPECT_EQ(Tabs(*window).size(), 33); // "All" and 32 calendar years
}

TEST_F(ScheduleWindowTest, PrintOffersTheAccountFromTheSchedulePageOnly) {
    TcalcBaseCF* window = FutureValue("12");
    ASSERT_NE(window, nullptr);
    auto& printing = driver.context.fixture.printing;
    WindowDriver::Click(*window, Button::Print);
    ASSERT_EQ(printing.kinds.size(), 1u);
    EXPECT_EQ(printing.kinds.back(), Printing::Kind::ResultPage);

    QTest::mouseClick(window->ScheduleButton(), Qt::LeftButton);
    bool offered = false;
    testing::WhenShown<TfrmAcntInfo>([&offered](TfrmAcntInfo& dialog) {
        offered = true;
        dialog.reject();
    });
    WindowDriver::Click(*window, Button::Print);
    EXPECT_TRUE(offered);
    ASSERT_EQ(printing.kinds.size(), 2u);
    EXPECT_EQ(printing.kinds.back(), Printing::Kind::Schedule);
}

TEST_F(ScheduleWindowTest, CopyTakesThePageShown) {
    TcalcBaseCF* window = FutureValue("12");
    ASSERT_NE(window, nullptr);
    WindowDriver::Click(*window, Button::Copy);
    const std::string inputs = driver.context.fixture.clipboard.Last();
    EXPECT_EQ(inputs.find("Per/Yr"), std::string::npos);
    QTest::mouseClick(window->ScheduleButton(), Qt::LeftButton);
    WindowDriver::Click(*window, Button::Copy);
    EXPECT_NE(driver.context.fixture.clipboard.Last().find("Per/Yr\t"), std::string::npos);
}

TEST_F(ScheduleWindowTest, ASavedScheduleLoadsIntoAnotherWindowWithItsTabs) {
    TcalcBaseCF* window = FutureValue();
    ASSERT_NE(window, nullptr);
    const std::string file = (driver.context.fixture.folder / "plan.fv").string();
    driver.context.fileDialogs.answer = file;
    WindowDriver::Click(*window, Button::Save); // calculates first: the file holds the rows
    ASSERT_TRUE(std::filesystem::exists(file))
        << (driver.Messages().empty() ? "" : driver.Messages().front());
    EXPECT_EQ(std::filesystem::file_size(file), 140u + 24u * 92u);

    TcalcBaseCF* other = Open("fvschd");
    ASSERT_NE(other, nullptr);
    WindowDriver::Click(*other, Button::Load);
    EXPECT_EQ(WindowDriver::Text(*other, TcbFV::NumPmts), "24");
    EXPECT_EQ(Tabs(*other), (QStringList{"All", "01", "02", "03"}));
    QTest::mouseClick(other->ScheduleButton(), Qt::LeftButton);
    EXPECT_EQ(other->GridModel()->rowCount(), 24);
}

// A ten-year plan at the highest rate the field takes saves and loads into another window,
// its labels from "109/10" on made again; a file whose rate is out of range is refused with a
// message naming the file and the field, and the window keeps what it shows.
TEST_F(ScheduleWindowTest, WhatIsSavedLoadsAndAValueOutOfRangeIsNamed) {
    TcalcBaseCF* window = FutureValue("120");
    ASSERT_NE(window, nullptr);
    WindowDriver::Type(*window, TcbFV::Rate, "99.9999");
    const std::string file = (driver.context.fixture.folder / "plan.fv").string();
    driver.context.fileDialogs.answer = file;
    WindowDriver::Click(*window, Button::Save);
    ASSERT_TRUE(std::filesystem::exists(file))
        << (driver.Messages().empty() ? "" : driver.Messages().front());

    TcalcBaseCF* other = Open("fvschd");
    ASSERT_NE(other, nullptr);
    WindowDriver::Click(*other, Button::Load);
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front();
    EXPECT_EQ(WindowDriver::Text(*other, TcbFV::NumPmts), "120");
    EXPECT_EQ(WindowDriver::Text(*other, TcbFV::Rate), "99.9999");
    QTest::mouseClick(other->ScheduleButton(), Qt::LeftButton);
    ASSERT_EQ(other->GridModel()->rowCount(), 120);
    EXPECT_EQ(Cell(*other, 108, 0), "109/10");

    std::string bytes = quarvex::testing::ReadFileText(file);
    const float outOfRange = 150.0f;
    std::memcpy(bytes.data() + 60, &outOfRange, sizeof outOfRange); // the annual rate
    quarvex::testing::WriteFileText(file, bytes);
    QTest::mouseClick(other->ScheduleButton(), Qt::LeftButton); // back to the inputs
    WindowDriver::Type(*other, TcbFV::NumPmts, "12");
    WindowDriver::Click(*other, Button::Load);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages().front(),
              "The file \"" + file +
                  "\" cannot be loaded: the value 150 of \"Annual Rate? (%):\" is out of range. "
                  "Enter a number from -99.9999 to 99.9999.");
    EXPECT_EQ(WindowDriver::Text(*other, TcbFV::NumPmts), "12");
}

TEST_F(ScheduleWindowTest, ResetFromTheScheduleDropsTheRowsAndShowsTheInputs) {
    TcalcBaseCF* window = FutureValue();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->ScheduleButton(), Qt::LeftButton);
    ASSERT_TRUE(window->SchedulePageShown());
    WindowDriver::Click(*window, Button::Reset);
    EXPECT_FALSE(window->SchedulePageShown());
    EXPECT_EQ(window->GridModel()->rowCount(), 0);
    EXPECT_EQ(Tabs(*window), QStringList{"All"});
}

TEST_F(ScheduleWindowTest, TheLauncherOffersTheThreeCalculators) {
    for (const char* stem : {"fvschd", "pvseries", "annuity"}) {
        const shell::LauncherEntry* entry = shell::FindLauncherEntry(stem);
        ASSERT_NE(entry, nullptr) << stem;
        EXPECT_TRUE(shell::IsAvailable(*entry)) << stem;
        EXPECT_TRUE(IsWindowRegistered(stem)) << stem;
    }
}

} // namespace
} // namespace quarvex::ui
