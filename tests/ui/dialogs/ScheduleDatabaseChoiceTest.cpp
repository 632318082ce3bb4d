#include "framework/settings/ApplicationValues.h"
#include "framework/store/RegIni.h"
#include "support/TempDirectory.h"
#include "ui/dialogs/GlobalSettingsDialog.h"
#include "ui/dialogs/ScheduleDatabaseBox.h"
#include "ui/dialogs/UiFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// "Schedule database" in Preferences: the data folder or a PostgreSQL server, kept in the
// settings file and in the run's values when the dialog closes; never a password.
namespace quarvex::ui {
namespace {

constexpr const char* kRoot = "Software\\Kelvarn Software\\Quarvex!";

class ScheduleDatabaseChoiceTest : public ::testing::Test {
protected:
    ~ScheduleDatabaseChoiceTest() override { delete dialog.data(); }

    ScheduleDatabaseBox& Open() {
        dialog = new TfrmGlobals(fixture.ui, values);
        dialog->show();
        dialog->NextPage();
        dialog->NextPage();
        return *dialog->ScheduleDatabase();
    }
    void TypeServer(const QString& text) {
        QLineEdit* field = dialog->ScheduleDatabase()->ServerField();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    void Close() { QTest::mouseClick(dialog->findChild<QPushButton*>("btnClose"), Qt::LeftButton); }
    std::string Stored() const {
        framework::RegIni stored = fixture.Reopen();
        stored.SetCurSubKey(kRoot);
        return stored.ReadText("Schedule Database:", "<none>");
    }

    testing::UiFixture fixture;
    framework::ApplicationValues values;
    QPointer<TfrmGlobals> dialog;
};

TEST_F(ScheduleDatabaseChoiceTest, TheServerChosenIsKeptAndTheDataFolderIsTheDefault) {
    ScheduleDatabaseBox& box = Open();
    EXPECT_TRUE(box.isVisible()) << "on the third page";
    EXPECT_TRUE(box.FolderChoice()->isChecked());
    EXPECT_FALSE(box.ServerField()->isEnabled());
    // Typing a server's string chooses the server.
    box.ServerChoice()->setChecked(true);
    TypeServer("host=db.office.lan dbname=quarvex user=ann");
    Close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Stored(), "host=db.office.lan dbname=quarvex user=ann");
    EXPECT_EQ(values.ScheduleDatabase(), "host=db.office.lan dbname=quarvex user=ann");

    ScheduleDatabaseBox& again = Open();
    EXPECT_TRUE(again.ServerChoice()->isChecked());
    EXPECT_EQ(again.ServerField()->text(), "host=db.office.lan dbname=quarvex user=ann");
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnDefaults"), Qt::LeftButton);
    EXPECT_TRUE(again.FolderChoice()->isChecked());
    Close();
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(values.ScheduleDatabase(), "");
}

// A string with a password, none, or one libpq cannot read is refused naming the fault; the
// dialog stays open on the third page and nothing is stored.
TEST_F(ScheduleDatabaseChoiceTest, AStringThatCannotBeKeptIsRefused) {
    ScheduleDatabaseBox& box = Open();
    for (const QString& given : {QStringLiteral("host=db dbname=quarvex password=hunter2"),
                                 QStringLiteral(""), QStringLiteral("host=db dbname")}) {
        box.ServerChoice()->setChecked(true);
        TypeServer(given);
        dialog->PriorPage();
        Close();
        ASSERT_TRUE(dialog->isVisible()) << given.toStdString();
        EXPECT_EQ(dialog->CurrentPage(), 3);
        ASSERT_FALSE(fixture.messages.shown.empty());
        EXPECT_EQ(fixture.messages.shown.back().text.find("hunter2"), std::string::npos);
        EXPECT_EQ(Stored(), "<none>");
    }
    EXPECT_NE(fixture.messages.shown[0].text.find("~/.pgpass"), std::string::npos);
    EXPECT_NE(fixture.messages.shown[1].text.find("or choose the data folder"), std::string::npos);
}

// "Test connection" answers in the background; a server that is not there is named.
TEST_F(ScheduleDatabaseChoiceTest, TestConnectionNamesAServerThatIsNotThere) {
    ScheduleDatabaseBox& box = Open();
    quarvex::testing::TempDirectory nowhere;
    box.ServerChoice()->setChecked(true);
    TypeServer(QString::fromStdString("host=" + nowhere.Path().string() + " dbname=quarvex"));
    QSignalSpy done(&box, &ScheduleDatabaseBox::TestDone);
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnTestConnection"), Qt::LeftButton);
    EXPECT_TRUE(box.Testing());
    ASSERT_TRUE(done.wait(30000));
    EXPECT_FALSE(box.Testing());
    EXPECT_TRUE(box.Status()->text().startsWith(QString::fromStdString(
        "Cannot connect to the PostgreSQL server " + nowhere.Path().string() + ":5432/quarvex")))
        << box.Status()->text().toStdString();
}

} // namespace
} // namespace quarvex::ui
