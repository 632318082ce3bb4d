// Every button of the main window opens its calculator's own window.
#include "ui/windows/AllWindows.h"
#include "MainWindowFixture.h"
#include "shell/Launcher.h"
#include "shell/LauncherTable.h"
#include "ui/shell/Launchable.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvex::ui {
namespace {

using AllWindowsTest = testing::MainWindowFixture;

// For each launcher entry, the window must be launchable and carry a hint other than the
// not-available one, and its button, looked up by object name, must be enabled.
TEST_F(AllWindowsTest, NoButtonSaysItIsNotAvailable) {
    for (const shell::LauncherEntry& entry : shell::LauncherEntries()) {
        EXPECT_TRUE(Launchable(entry)) << entry.stem;
        EXPECT_NE(LaunchHint(entry), shell::kNotAvailableHint) << entry.stem;
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(entry.buttonName));
        ASSERT_NE(button, nullptr) << entry.buttonName;
        EXPECT_TRUE(button->isEnabled()) << entry.buttonName;
    }
}

TEST_F(AllWindowsTest, EachButtonOpensItsCalculatorNumberOne) {
    for (const shell::LauncherEntry& entry : shell::LauncherEntries()) {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(entry.buttonName));
        ASSERT_NE(button, nullptr) << entry.buttonName;
        QTest::mouseClick(button, Qt::LeftButton);
        // Each pass closes every window before the next click, so exactly one window should be
        // open.
        const auto open = window->Launcher().OpenWindows();
        EXPECT_EQ(open.size(), 1u) << entry.stem;
        if (open.size() != 1) {
            continue;
        }
        EXPECT_EQ(open[0].stem, entry.stem);
        // The caption ends in " 1" only because each pass closes the windows and flushes the
        // deferred deletes before the next click.
        EXPECT_EQ(open[0].caption, std::string(entry.calculatorName) + " 1");
        bool shown = false;
        // Passes when any visible top-level widget has that title.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            shown |= widget->isVisible() && widget->windowTitle().toStdString() == open[0].caption;
        }
        EXPECT_TRUE(shown) << open[0].caption;
        // FlushDeletes runs the deferred deletes of the closed windows, so no window from this
        // pass is left for the next one.
        window->Launcher().CloseAll();
        testing::ShellFixture::FlushDeletes();
    }
}

} // namespace
} // namespace quarvex::ui
