// Every window of the program fits a work area of 1280x720 (a 1920x1080 laptop at 150 %
// scaling) with its title bar: this test program's screen is of that size.
#include "MainWindowFixture.h"
#include "shell/LauncherTable.h"
#include "ui/framework/CalculatorWindow.h"
#include "ui/platform/ScreenFit.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellFixture.h"
#include "ui/windows/AllWindows.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvex::ui {
namespace {

// What a window manager puts around a window's inside: the title bar of a desktop at 150 %
// (about 30 logical pixels) and a border on the other sides.
constexpr int kTitleBar = 30;
constexpr int kBorder = 4;

// The window, inside its frame, within the screen's work area, once laid out; `placed`: where
// it stands too (the main window is placed by the window manager).
void ExpectFits(const QWidget& window, const std::string& what, bool placed = true) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(area.size(), QSize(1280, 720)) << "the test program's screen";
    const QRect inside = window.geometry();
    EXPECT_LE(inside.width() + 2 * kBorder, area.width()) << what;
    EXPECT_LE(inside.height() + kTitleBar + kBorder, area.height()) << what;
    if (!placed) {
        return;
    }
    // It opened (or grew) whole on the screen.
    EXPECT_GE(inside.left() - kBorder, area.left()) << what;
    EXPECT_GE(inside.top() - kTitleBar, area.top()) << what;
    EXPECT_LE(inside.right() + kBorder, area.right()) << what;
    EXPECT_LE(inside.bottom() + kBorder, area.bottom()) << what;
}

CalculatorWindow* OpenedWindow(const std::string& caption) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<CalculatorWindow*>(widget);
        if (window != nullptr && window->isVisible() &&
            window->windowTitle().toStdString() == caption) {
            return window;
        }
    }
    return nullptr;
}

class WindowsFitScreenTest : public testing::MainWindowFixture {
protected:
    // A calculator's first window, launched as its button does, once laid out.
    CalculatorWindow* Launched(std::string_view stem, const std::string& caption) {
        window->Launch(stem);
        CalculatorWindow* opened = OpenedWindow(caption);
        EXPECT_NE(opened, nullptr) << caption;
        if (opened != nullptr) {
            ExpectFits(*opened, caption);
        }
        return opened;
    }
};

TEST_F(WindowsFitScreenTest, EveryCalculatorWindowFitsOnEachOfItsPanels) {
    ExpectFits(*window, "the main window", false);
    for (const shell::LauncherEntry& entry : shell::LauncherEntries()) {
        window->Launch(entry.stem);
        const std::string caption = std::string(entry.calculatorName) + " 1";
        CalculatorWindow* opened = OpenedWindow(caption);
        ASSERT_NE(opened, nullptr) << caption;
        ExpectFits(*opened, caption);
        QPushButton* options = opened->ButtonOf(framework::Button::Options);
        if (options != nullptr && options->isEnabled()) {
            options->click();
            ExpectFits(*opened, caption + ", options");
            options->click();
        }
        window->Launcher().CloseAll();
        testing::ShellFixture::FlushDeletes();
    }
}

TEST_F(WindowsFitScreenTest, AWindowTooTallScrollsItsPanelsAndCanBeSized) {
    CalculatorWindow* amort = Launched("amort", "Amortization Schedule 1");
    ASSERT_NE(amort, nullptr);
    EXPECT_TRUE(amort->Fit().Scrolls());
    EXPECT_LT(amort->minimumHeight(), amort->maximumHeight()) << "the user can size it";
    QScrollBar* bar = amort->Fit().Area()->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->maximum(), 0) << "the fields and the grid scroll";
    // The buttons below the panels and the status bar stay in the window, not in the scroll.
    for (QWidget* below : {static_cast<QWidget*>(amort->ButtonOf(framework::Button::Print)),
                           amort->findChild<QWidget*>("StatusBar")}) {
        ASSERT_NE(below, nullptr);
        EXPECT_FALSE(amort->Fit().Area()->isAncestorOf(below));
        const QRect inWindow(below->mapTo(amort, QPoint(0, 0)), below->size());
        EXPECT_TRUE(amort->rect().contains(inWindow)) << below->objectName().toStdString();
    }

    // The options panel fits whole: the window takes its fixed size again.
    amort->ButtonOf(framework::Button::Options)->click();
    QApplication::sendPostedEvents();
    EXPECT_FALSE(amort->Fit().Scrolls());
    EXPECT_EQ(amort->minimumSize(), amort->maximumSize());
}

TEST_F(WindowsFitScreenTest, AWindowThatFitsKeepsItsFixedSize) {
    CalculatorWindow* loan = Launched("loan", "Loan Calculator 1");
    ASSERT_NE(loan, nullptr);
    EXPECT_FALSE(loan->Fit().Scrolls());
    EXPECT_EQ(loan->minimumSize(), loan->maximumSize());
    EXPECT_FALSE(loan->Fit().Area()->verticalScrollBar()->isVisible());
}

TEST_F(WindowsFitScreenTest, AStoredPlaceAtTheScreensEdgeOpensTheWholeWindow) {
    for (const QPoint stored : {QPoint(1200, 700), QPoint(0, 0), QPoint(-50, 400)}) {
        fixture.store.SetCurSubKey("Software\\Kelvarn Software\\Quarvex!\\Amortization Schedule 1");
        fixture.store.WriteInteger("Left", stored.x());
        fixture.store.WriteInteger("Top", stored.y());
        window->Launch("amort");
        CalculatorWindow* amort = OpenedWindow("Amortization Schedule 1");
        ASSERT_NE(amort, nullptr);
        ExpectFits(*amort,
                   "stored at " + std::to_string(stored.x()) + "," + std::to_string(stored.y()));
        amort->hide(); // closing would store the corrected place
        window->Launcher().CloseAll();
        testing::ShellFixture::FlushDeletes();
    }
}

// A chart, a summary or the help opens beside the window it belongs to: on its right where
// there is room, else on its left, else over it; whole on the screen.
TEST_F(WindowsFitScreenTest, AWindowOpensBesideItsOwner) {
    const struct {
        QRect anchor;
        QSize size;
        const char* where;
    } cases[] = {
        {{100, 100, 400, 300}, {300, 200}, "right"},
        {{800, 100, 400, 300}, {300, 200}, "left"},
        {{300, 100, 700, 500}, {400, 300}, "over"},
    };
    for (const auto& c : cases) {
        QWidget anchor;
        anchor.setGeometry(c.anchor);
        anchor.show();
        QWidget beside;
        beside.resize(c.size);
        PlaceBeside(&beside, &anchor);
        const QRect placed = beside.geometry();
        const std::string where = c.where;
        if (where == "right") {
            EXPECT_GT(placed.left(), anchor.frameGeometry().right()) << where;
        } else if (where == "left") {
            EXPECT_LT(placed.right(), anchor.frameGeometry().left()) << where;
        } else {
            EXPECT_TRUE(placed.intersects(anchor.geometry())) << where;
        }
        EXPECT_EQ(placed.top(), anchor.geometry().top()) << where;
        ExpectFits(beside, where);
    }
}

} // namespace
} // namespace quarvex::ui
