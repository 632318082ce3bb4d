#include "amortization/database/AmortTables.h"
#include "amortization/database/TAmortDatabase.h"
#include "amortization/database/TableIndexing.h"
#include "framework/store/RegIni.h"
#include "shell/TipOfTheDay.h"
#include "support/HeldTable.h"
#include "ui/framework/ModalDialogs.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/IndexingDialog.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/TipOfTheDayDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

#include <functional>

// The tip of the day, the indexing dialog and the about box, offscreen.
namespace quarvex::ui {
namespace {

using testing::WhenShown;

// The window opens at index 1, so it shows "second" first. Two clicks then step 1→2→0, which
// proves that Next wraps past the last tip.
TEST(TipWindow, NextTipWalksEveryTipAndWrapsAround) {
    testing::RecordingHelp help;
    TipSettings settings;
    std::vector<std::string> tips = {"first", "second", "third"};
    // The arguments are the settings, the tip list, the starting index and the help sink.
    TLumTipDialogFm window(settings, tips, 1, help);
    EXPECT_EQ(window.windowTitle(), "Tip of the Day");
    EXPECT_EQ(window.TipTitle()->text(), "Did you know...");
    EXPECT_EQ(window.Tip()->text(), "second");
    QTest::mouseClick(window.NextTipButton(), Qt::LeftButton);
    EXPECT_EQ(window.Tip()->text(), "third");
    QTest::mouseClick(window.NextTipButton(), Qt::LeftButton);
    EXPECT_EQ(window.Tip()->text(), "first") << "after the last, the first";
    // With both topics 0, as the main window leaves them, neither button shows.
    window.show();
    // Visibility is only meaningful after show(), so these checks follow the call above.
    EXPECT_FALSE(window.HelpButton()->isVisible());
    EXPECT_FALSE(window.MoreTipsButton()->isVisible());
    EXPECT_TRUE(window.ShowTipsBox()->isChecked());

    settings.caption = "Hints";
    settings.tipTitle = "Remember...";
    // A nonzero help context makes the Help button appear. The other topic stays 0, so More Tips
    // stays hidden.
    settings.helpContext = 98;
    settings.showAtStartup = false;
    // An empty tip list with index 0 must leave the text empty, both before and after Next, rather
    // than reading out of range.
    TLumTipDialogFm other(settings, {}, 0, help);
    other.show();
    EXPECT_EQ(other.windowTitle(), "Hints");
    EXPECT_EQ(other.TipTitle()->text(), "Remember...");
    EXPECT_TRUE(other.Tip()->text().isEmpty());
    QTest::mouseClick(other.NextTipButton(), Qt::LeftButton);
    EXPECT_TRUE(other.Tip()->text().isEmpty()) << "no tips: an empty text";
    EXPECT_TRUE(other.HelpButton()->isVisible());
    EXPECT_FALSE(other.MoreTipsButton()->isVisible());
    EXPECT_FALSE(other.ShowTipsBox()->isChecked());
    // Clicking Help hands helpContext to the RecordingHelp, which appends it to contexts.
    QTest::mouseClick(other.HelpButton(), Qt::LeftButton);
    EXPECT_EQ(help.contexts, std::vector<int>{98});
}

// Execute builds and runs its own modal window, so the test can only reach that window from the
// WhenShown callback.
TEST(TipWindow, ExecuteShowsTheBuiltInTipsAfterItsOwnAndReturnsTheChoice) {
    testing::RecordingHelp help;
    TLumTipDialog tip;
    tip.settings.tips = {"our own tip"};
    std::size_t count = 0;
    // The callback runs while the modal window is up. It must close the window, or Execute would
    // never return.
    WhenShown<TLumTipDialogFm>([&count](TLumTipDialogFm& window) {
        count = window.TipCount();
        EXPECT_LT(window.TipIndex(), count);
        window.ShowTipsBox()->setChecked(false);
        QTest::mouseClick(window.CloseButton(), Qt::LeftButton);
    });
    tip.Execute(help, nullptr);
    // 24 is the one tip set here plus 23 built-in ones.
    EXPECT_EQ(count, 24u);
    // Unchecking the box before closing is written back into tip.settings.
    EXPECT_FALSE(tip.settings.showAtStartup);
}

// The tip of the day stands in the middle of the screen, whichever window opened it.
TEST(TipWindow, OpensInTheMiddleOfTheScreen) {
    testing::RecordingHelp help;
    QWidget owner;
    owner.setGeometry(10, 10, 200, 100);
    owner.show();
    QRect placed;
    WhenShown<TLumTipDialogFm>([&placed](TLumTipDialogFm& window) {
        placed = window.frameGeometry();
        QTest::mouseClick(window.CloseButton(), Qt::LeftButton);
    });
    TLumTipDialog tip;
    tip.Execute(help, &owner);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(placed.isValid());
    // Horizontal centring is allowed 4 pixels of slack.
    EXPECT_LE(std::abs(placed.center().x() - screen.center().x()), 4);
    // The title bar above the inside counts: the whole window is centred.
    EXPECT_LE(std::abs(placed.center().y() - screen.center().y()), 20);
}

// The destructor resets the window and then flushes deferred deletes. This happens while the
// fixture still lives, so queued deletions do not outlive the shell they belong to.
class MainWindowTipsTest : public ::testing::Test {
protected:
    ~MainWindowTipsTest() override {
        window.reset();
        testing::ShellFixture::FlushDeletes();
    }
    // Each call replaces the previous window with a new one on the same fixture and store, which
    // models a fresh start of the program.
    MainWindow& Open() {
        window = std::make_unique<MainWindow>(fixture.Shell(), fixture.StandIns());
        window->show();
        return *window;
    }
    // The store is reopened so the value read is what was actually written.
    bool StoredTips() {
        framework::RegIni stored = fixture.Reopen();
        return shell::ReadShowTips(stored);
    }
    testing::ShellFixture fixture;
    std::unique_ptr<MainWindow> window;
};

// Unchecking "&Show Tips at Startup" stores false as "Tips", and the next start shows no tip;
// the "Tips" item shows the box checked and stores what it shows when closed.
TEST_F(MainWindowTipsTest, TheStartupTipFollowsTipsAndTheMenuItemStoresTheChoice) {
    Open();
    int shown = 0;
    WhenShown<TLumTipDialogFm>([&shown](TLumTipDialogFm& tip) {
        ++shown;
        EXPECT_TRUE(tip.ShowTipsBox()->isChecked());
        tip.ShowTipsBox()->setChecked(false);
        tip.close();
    });
    // The first offer shows the tip once. A second offer on the same window must show nothing.
    window->OfferStartupTip();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(StoredTips());
    window->OfferStartupTip();
    EXPECT_EQ(shown, 1) << "once per start";

    // The store now holds false for "Tips", so this start must stay silent.
    Open(); // the next start
    window->OfferStartupTip();
    // The wait lets any queued tip appear before the test asserts that none did.
    QTest::qWait(50);
    EXPECT_EQ(shown, 1) << "no tip";
    bool checked = false;
    WhenShown<TLumTipDialogFm>([&checked](TLumTipDialogFm& tip) {
        checked = tip.ShowTipsBox()->isChecked();
        QTest::mouseClick(tip.CloseButton(), Qt::LeftButton);
    });
    // The action is found by its object name. It opens the tip with the box checked, and closing
    // it stores true, overriding the false written earlier.
    window->findChild<QAction*>("mnuTips")->trigger();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(StoredTips());
}

class IndexingDialogTest : public ::testing::Test {
protected:
    // The dialog is opened from a zero-delay timer so the work starts inside the event loop. The
    // test then waits up to 20000 ms for Finished.
    void Run(TfrmIndex& dialog) {
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.open(); });
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return dialog.Finished(); }, 20000));
    }
    testing::TempDirectory folder;
    testing::RecordingMessages messages;
};

TEST_F(IndexingDialogTest, TheWorkRunsToDoneAndOnlyThenCloses) {
    {
        // The scope closes the database before the dialog works on the same folder.
        amortization::database::TAmortDatabase db(folder.Path());
        amortization::database::TAccountRec account;
        account.LastName = "Smith";
        account.FirstName = "John";
        db.AddAccount(account);
    }
    // The dialog runs once without and once with a reindex request, each time on a fresh dialog.
    for (const bool pack : {false, true}) {
        TfrmIndex dialog(messages);
        dialog.SetDataFolder(folder.Path());
        dialog.SetReindexRequested(pack);
        EXPECT_EQ(dialog.windowTitle(), "Indexing...");
        // Before running, Close is disabled and the progress bar is hidden.
        EXPECT_FALSE(dialog.CloseButton()->isEnabled());
        EXPECT_FALSE(dialog.ProgressBar()->isVisible());
        Run(dialog);
        EXPECT_FALSE(dialog.Failure());
        EXPECT_EQ(dialog.ProgressBar()->value(), 100);
        EXPECT_TRUE(dialog.ProgressBar()->isVisible());
        EXPECT_EQ(dialog.Status()->text(), "Done...Click on the below door to close.");
        EXPECT_TRUE(dialog.CloseButton()->isEnabled());
        QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_TRUE(messages.shown.empty());
    // After both runs, the single account added above still exists.
    EXPECT_EQ(amortization::database::TAmortDatabase(folder.Path()).AllAccounts().size(), 1u);
}

// Another running program holds a table: the refusal says so, nothing changes, and the dialog
// can be closed.
TEST_F(IndexingDialogTest, ARefusalIsShownAndTheDialogCanClose) {
    { amortization::database::TAmortDatabase db(folder.Path()); }
    testing::HeldTable held(folder.Path(), "Trans.dbf");
    // The test asserts the table is really held, so that the refusal below is genuinely exercised.
    ASSERT_TRUE(held.Held());
    TfrmIndex dialog(messages);
    dialog.SetDataFolder(folder.Path());
    dialog.SetReindexRequested(true);
    Run(dialog);
    ASSERT_TRUE(dialog.Failure());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
    // Only the start of the text is checked, because the message may carry more after the refusal
    // text.
    EXPECT_TRUE(messages.shown[0].text.starts_with(
        std::string(amortization::database::kIndexingRefusedText)))
        << messages.shown[0].text;
    EXPECT_NE(dialog.Status()->text(), "Done...Click on the below door to close.");
    EXPECT_TRUE(dialog.CloseButton()->isEnabled());
    // The dialog is closed through QDialog's reject, and it must hide even after a failure.
    static_cast<QDialog&>(dialog).reject();
    EXPECT_FALSE(dialog.isVisible());
}

// A new user's first start: the tables are made in the empty folder and no window shows.
TEST_F(IndexingDialogTest, TablesOfAnEmptyFolderAreMadeWithoutADialog) {
    // The top-level widgets are counted first so the test can prove that no window was added.
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    CreateDatabaseTables(folder.Path(), messages);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_TRUE(amortization::database::HoldsAmortTables(folder.Path()));
    EXPECT_TRUE(amortization::database::TAmortDatabase(folder.Path()).AllAccounts().empty());

    // A folder that cannot hold them: the reason is said.
    std::ofstream(folder / "taken") << "a file, not a folder";
    // A path named after a regular file cannot serve as a folder, so exactly one error message is
    // expected.
    CreateDatabaseTables(folder / "taken", messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
}

shell::AboutTexts Texts() {
    // The 64 passed here appears as "64-bit" in the version label.
    return shell::MainWindowAboutTexts(64);
}

SystemFacts Facts() {
    // Fixed facts make the labels predictable, in place of the real machine's values.
    SystemFacts facts;
    facts.userName = "John Smith";
    facts.freeDisk = "1 MB";
    facts.screenResolution = "1280 x 1024";
    return facts;
}

TEST(AboutWindow, TwoPagesAndCentredButtons) {
    TAboutBox box(Texts(), true, {"  extra line"}, Facts());
    box.show();
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.Label("ProductName")->text(), "Quarvex!, The Financial Calculator");
    EXPECT_EQ(box.Label("Version")->text(), "Version: 5.00a     05/02/2000     64-bit");
    EXPECT_EQ(box.Label("Comments")->text(),
              "    Helping to make your financial decisions easier.");
    EXPECT_EQ(box.Label("UserName")->text(), "John Smith");
    EXPECT_EQ(box.Label("FreeDisk")->text(), "1 MB");
    // Centred on the middle less and plus 49.
    const int middle = box.width() / 2;
    EXPECT_EQ(box.OkButton()->mapTo(&box, QPoint(0, 0)).x() + box.OkButton()->width() / 2,
              middle - 49);
    EXPECT_EQ(box.MoreButton()->mapTo(&box, QPoint(0, 0)).x() + box.MoreButton()->width() / 2,
              middle + 49);
    EXPECT_EQ(box.Notebook()->currentIndex(), 0);
    QTest::mouseClick(box.MoreButton(), Qt::LeftButton);
    EXPECT_EQ(box.Notebook()->currentIndex(), 1);
    // The More button toggles the notebook between pages 0 and 1, and its caption swaps between
    // "Mo&re" and "P&rior".
    EXPECT_EQ(box.MoreButton()->text(), "P&rior");
    const QStringList lines = box.Memo()->toPlainText().split(QLatin1Char('\n'));
    // The 13 lines are 11 from the texts, one empty line, and the one extra line passed in, which
    // keeps its leading spaces.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], "  Kelvarn Software");
    EXPECT_EQ(lines[11], "") << "an empty line after the maker's";
    EXPECT_EQ(lines[12], "  extra line");
    EXPECT_TRUE(box.Memo()->isReadOnly());
    QTest::mouseClick(box.MoreButton(), Qt::LeftButton);
    EXPECT_EQ(box.Notebook()->currentIndex(), 0);
    EXPECT_EQ(box.MoreButton()->text(), "Mo&re");
    QTest::mouseClick(box.OkButton(), Qt::LeftButton);
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(AboutWindow, WithoutMoreOnlyOkShowsCentred) {
    // Passing false hides More, so OK alone sits at the exact middle.
    TAboutBox box(Texts(), false, {}, Facts());
    box.show();
    EXPECT_FALSE(box.MoreButton()->isVisible());
    EXPECT_EQ(box.OkButton()->mapTo(&box, QPoint(0, 0)).x() + box.OkButton()->width() / 2,
              box.width() / 2);
}

TEST(AboutWindow, TheFactsOfThisMachine) {
    // These are the real machine's facts. freeMemory may be empty, so only its form is checked
    // when it is present.
    const SystemFacts facts = GatherSystemFacts(masks::NumberConventions{});
    EXPECT_FALSE(facts.userName.isEmpty());
    EXPECT_TRUE(facts.freeDisk.endsWith(" MB")) << facts.freeDisk.toStdString();
    EXPECT_TRUE(facts.freeMemory.isEmpty() || facts.freeMemory.endsWith(" in KB"));
    EXPECT_FALSE(facts.osVersion.isEmpty());
}

} // namespace
} // namespace quarvex::ui
