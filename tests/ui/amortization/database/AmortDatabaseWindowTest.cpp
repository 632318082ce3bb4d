#include "ui/amortization/AmortWindowFixture.h"

#include "amortization/CalculateSchedule.h"
#include "amortization/database/AmortTables.h"
#include "amortization/database/TAmortDatabase.h"
#include "framework/dates/SystemClock.h"
#include "framework/settings/ApplicationValues.h"
#include "ui/amortization/AmortScheduleModel.h"
#include "ui/amortization/database/DbNavigator.h"
#include "ui/amortization/database/TfrmAmortDb.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

// The "Amort Database" window reached from the amortization window, offscreen: a calculated
// loan saved under a new borrower, found again, loaded into a second window, linked to a
// co-borrower and deleted.
namespace quarvex::ui {
namespace {

using amortization::database::TAmortDatabase;
using framework::Button;
using NavButton = DbNavigator::Button;
using TcbAmort = amortization::TcbAmort;

struct AmortDatabaseWindowTest : testing::AmortWindowFixture {
    AmortDatabaseWindowTest() { context.fixture.application.SetDataPath(Folder().string()); }
    std::filesystem::path Folder() const { return context.fixture.folder / "data"; }
    framework::TAccountDetails& Borrower() {
        return context.fixture.application.EnsureAccountDetails();
    }

    // A window with 200 000 over 360 months at 6 % from April 2024 calculated.
    TcalcAmort* Calculated() {
        TcalcAmort* window = Open();
        Enter(*window, "200000", "360", "6", "0", "04/01/2024", "05/01/2024");
        Calc(*window);
        EXPECT_TRUE(window->ResultsShown());
        return window;
    }

    // Runs `drive` on the database window once it shows, then does `command`.
    static void WithDatabaseWindow(const std::function<void(TfrmAmortDb&)>& drive,
                                   const std::function<void()>& command) {
        bool shown = false;
        WhenShown<TfrmAmortDb>([&shown, drive](TfrmAmortDb& window) {
            shown = true;
            drive(window);
            if (window.isVisible()) {
                window.reject();
            }
        });
        command();
        EXPECT_TRUE(shown) << "the database window did not show";
    }
    static void Press(TfrmAmortDb& window, const char* name) {
        QPushButton* button = window.Button(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static int CurrentRow(QTableView* grid) { return grid->selectionModel()->currentIndex().row(); }

    // Saves the window's loan under the account the window preselects (or asks to make) as a
    // new loan; returns its number.
    std::string SaveAsNewLoan(TcalcAmort& window) {
        std::string number;
        WithDatabaseWindow(
            [&number](TfrmAmortDb& db) {
                EXPECT_EQ(db.windowTitle(), "Amort Database - Save");
                EXPECT_EQ(db.Button("btnCommit")->text(), "&Save");
                EXPECT_FALSE(db.Button("btnCommit")->isEnabled()) << "not on the account page";
                Press(db, "btnLoans");
                Press(db, "btnNewLoan");
                number = db.LoanFigure(0)->text().toStdString();
                Press(db, "btnCommit");
            },
            [&window] { window.ButtonOf(Button::Save)->click(); });
        return number;
    }
};

// The rows as the grid shows them, with every amount and date: what two windows must agree on.
std::vector<std::string> Rows(const TcalcAmort& window) {
    std::vector<std::string> rows;
    for (const amortization::TTransRec& row : window.Amort().Schedule().Records()) {
        char text[160];
        std::snprintf(text, sizeof text, "%s %d %.2f %.2f %.2f %.2f %.4f", row.PmtNoYr.c_str(),
                      row.TransDate, row.Pmt, row.Principal, row.Interest, row.PrinBal,
                      static_cast<double>(row.Rate));
        rows.emplace_back(text);
    }
    return rows;
}

TEST_F(AmortDatabaseWindowTest, ASavedLoanLoadsIntoASecondWindowWithTheSameSchedule) {
    TcalcAmort* first = Calculated();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Item("actSave")->isEnabled());
    EXPECT_TRUE(first->Item("actLoad")->isEnabled());
    EXPECT_EQ(first->ButtonOf(Button::Save)->toolTip(), "Save data [Ctrl][S]");
    Borrower().firstName = "John";
    Borrower().lastName = "Smith";
    context.fixture.messages.answers = {MessageResult::Yes}; // "Create and account for ..."
    EXPECT_EQ(SaveAsNewLoan(*first), "1");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Create and account for John Smith"});
    EXPECT_EQ(Borrower().accountNo, "SMIJOH001");
    {
        TAmortDatabase db(Folder());
        EXPECT_EQ(db.LoadLoan("1").schedule.Count(), 361);
        EXPECT_EQ(db.LinksOf("SMIJOH001").size(), 1u);
    }

    TcalcAmort* second = Open();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->ResultsShown());
    EXPECT_FALSE(second->Item("actSave")->isEnabled()) << "nothing to save yet";
    WithDatabaseWindow(
        [](TfrmAmortDb& db) {
            EXPECT_EQ(db.windowTitle(), "Amort Database - Get");
            EXPECT_FALSE(db.Button("btnNewAcct")->isEnabled());
            EXPECT_EQ(db.AccountFields()[0].edit->text(), "SMIJOH001");
            Press(db, "btnLoans");
            EXPECT_EQ(CurrentRow(db.LinkGrid()), 0);
            EXPECT_EQ(db.LoanFigure(1)->text(), "200,000.00");
            EXPECT_EQ(db.LoanFigure(4)->text(), "1,199.10");
            Press(db, "btnCommit");
        },
        [second] { second->Item("actLoad")->trigger(); });
    ASSERT_TRUE(second->ResultsShown()) << (Messages().empty() ? "" : Messages().back());
    EXPECT_EQ(second->LoanNo(), "1");
    EXPECT_EQ(Rows(*second), Rows(*first));
    // The dates and figures of the loan, not the window's own.
    EXPECT_EQ(second->Editor(TcbAmort::OrgDate).LineEdit()->text(), "04/01/2024");
    EXPECT_EQ(second->Editor(TcbAmort::FirstPmtDate).LineEdit()->text(), "05/01/2024");
    EXPECT_EQ(second->Editor(TcbAmort::Pmt).LineEdit()->text(), "$1,199.10");
    EXPECT_EQ(Tabs(*second), Tabs(*first));
    EXPECT_EQ(second->GridModel()->rowCount(), 361);
    EXPECT_TRUE(second->Item("actSave")->isEnabled());
}

// Before a load over a schedule nobody saved: "There is an active unsaved loan...". Yes saves
// it first; No goes on to the load. A schedule just saved or loaded is not asked about.
TEST_F(AmortDatabaseWindowTest, TheUnsavedLoanQuestion) {
    TcalcAmort* window = Calculated();
    ASSERT_NE(window, nullptr);
    const std::string question = "There is an active unsaved loan.\r\rDo you want to save it?\r\r";
    context.fixture.messages.answers = {MessageResult::No};
    WithDatabaseWindow([](TfrmAmortDb&) {}, [window] { window->Item("actLoad")->trigger(); });
    ASSERT_EQ(Messages(), std::vector<std::string>{question});
    EXPECT_EQ(context.fixture.messages.shown.back().icon, MessageIcon::Warning);
    EXPECT_EQ(context.fixture.messages.shown.back().buttons, MessageButtons::YesNo);
    EXPECT_TRUE(window->ResultsShown()) << "cancelled: the schedule stays";

    // Yes: the save window first, then the load window.
    Borrower().firstName = "Ann";
    Borrower().lastName = "Adams";
    context.fixture.messages.answers = {MessageResult::Yes, MessageResult::Yes};
    bool loadShown = false;
    WithDatabaseWindow(
        [&loadShown](TfrmAmortDb& save) {
            EXPECT_EQ(save.windowTitle(), "Amort Database - Save");
            Press(save, "btnLoans");
            Press(save, "btnNewLoan");
            WhenShown<TfrmAmortDb>([&loadShown](TfrmAmortDb& load) {
                loadShown = load.windowTitle() == "Amort Database - Get";
                load.reject();
            });
            Press(save, "btnCommit");
        },
        [window] { window->Item("actLoad")->trigger(); });
    EXPECT_TRUE(loadShown);
    EXPECT_EQ(TAmortDatabase(Folder()).LinksOf("ADAANN001").size(), 1u);

    // Saved: the next load asks nothing.
    const std::size_t asked = Messages().size();
    WithDatabaseWindow([](TfrmAmortDb&) {}, [window] { window->Item("actLoad")->trigger(); });
    EXPECT_EQ(Messages().size(), asked);
}

class AmortDatabaseSearchTest : public AmortDatabaseWindowTest {
protected:
    // Smith (Boston) with loans 1 to 11, amounts 10 000 to 110 000; Adams (Austin) with none.
    void SetUp() override {
        TAmortDatabase db(Folder());
        amortization::database::TAccountRec smith;
        smith.FirstName = "John";
        smith.LastName = "Smith";
        smith.City = "Boston";
        db.AddAccount(smith);
        amortization::database::TAccountRec adams;
        adams.FirstName = "Ann";
        adams.LastName = "Adams";
        adams.City = "Austin";
        db.AddAccount(adams);
        const dates::FixedClock clock(dates::DMYToDayNumber(1, 1, 2024));
        for (int loan = 1; loan <= 11; ++loan) {
            amortization::database::LoanCalculation calculation;
            calculation.inputs.PV = 10000.0 * loan;
            calculation.inputs.NumPmts = 12;
            calculation.inputs.Rate = 6;
            calculation.inputs.OrgDate = dates::DMYToDayNumber(15, loan, 2024);
            calculation.inputs.FirstPmtDate = dates::DMYToDayNumber(15, loan, 2024) + 31;
            amortization::TAmortSchedule rows;
            const amortization::AmortResults results = amortization::CalculateSchedule(
                calculation.inputs, rows, amortization::AmortContext{clock});
            db.SaveLoan(
                "SMIJOH001",
                amortization::database::MakeLoanRec(std::to_string(loan), calculation, results),
                rows);
        }
    }
};

QString CurrentLoanNo(const TfrmAmortDb& db) {
    const QAbstractItemModel* model = db.LoanGrid()->model();
    return model->index(db.LoanGrid()->selectionModel()->currentIndex().row(), 0).data().toString();
}

// The searches of both pages, a co-borrower linked from the loan list, and a shared loan
// deleted with both its links and all its rows.
TEST_F(AmortDatabaseSearchTest, FindLinkAndDeleteThroughTheWindow) {
    TcalcAmort* window = Open();
    ASSERT_NE(window, nullptr);
    WithDatabaseWindow(
        [this](TfrmAmortDb& db) {
            // Accounts by last name first: Adams, Smith.
            EXPECT_EQ(db.AccountSearchColumn()->currentText(), "Last Name");
            EXPECT_EQ(db.AccountGrid()->model()->rowCount(), 2);
            QTest::keyClicks(db.AccountSearchText(), "sm");
            EXPECT_EQ(db.AccountFields()[3].edit->text(), "Smith");
            db.AccountSearchColumn()->setCurrentIndex(4); // City
            emit db.AccountSearchColumn()->activated(4);
            EXPECT_TRUE(db.AccountSearchText()->text().isEmpty());
            QTest::keyClicks(db.AccountSearchText(), "au");
            EXPECT_EQ(db.AccountFields()[3].edit->text(), "Adams");
            EXPECT_EQ(CurrentRow(db.AccountGrid()), 0) << "Austin before Boston";

            // Adams takes loan 10 as co-borrower, found in the list of every loan.
            Press(db, "btnLoans");
            EXPECT_EQ(db.LinkGrid()->model()->rowCount(), 0);
            Press(db, "btnLinkAdditional");
            EXPECT_EQ(db.Pages()->currentIndex(), 2);
            EXPECT_EQ(db.LoanGrid()->model()->rowCount(), 11);
            db.LoanComparison()->setCurrentIndex(1); // " >"
            QTest::keyClicks(db.LoanSearchText(), "9");
            QTest::mouseClick(db.SearchButton(), Qt::LeftButton);
            EXPECT_EQ(CurrentLoanNo(db), "10");
            ASSERT_TRUE(db.ContinueButton()->isEnabled());
            QTest::mouseClick(db.ContinueButton(), Qt::LeftButton);
            EXPECT_EQ(CurrentLoanNo(db), "11");
            QTest::mouseClick(db.ContinueButton(), Qt::LeftButton);
            EXPECT_EQ(db.SearchStatus()->text(), "No loan found.");
            db.LoanSearchBy()->setCurrentIndex(2); // Amount
            EXPECT_FALSE(db.ContinueButton()->isEnabled()) << "a change of the fields";
            db.LoanSearchText()->clear();
            QTest::keyClicks(db.LoanSearchText(), "95000");
            QTest::mouseClick(db.SearchButton(), Qt::LeftButton);
            EXPECT_EQ(CurrentLoanNo(db), "10");
            db.LoanSearchBy()->setCurrentIndex(1); // Origination date
            db.LoanSearchText()->setText("13/45/2024");
            QTest::mouseClick(db.SearchButton(), Qt::LeftButton);
            EXPECT_EQ(Messages().back(), "Error");
            Press(db, "btnLinkLoan");
            EXPECT_EQ(db.Pages()->currentIndex(), 1);
            EXPECT_EQ(db.LoanFigure(0)->text(), "10");
            EXPECT_EQ(db.LinkGrid()->model()->rowCount(), 1);

            // Deleted from Adams' page: the warning about Smith's link, then all of it goes.
            context.fixture.messages.answers = {MessageResult::Yes};
            QTest::mouseClick(db.LoanNavigator()->ButtonOf(NavButton::Delete), Qt::LeftButton);
            EXPECT_EQ(Messages().back(),
                      "This loan has other links. Those will be lost.\rTo remove link from this "
                      "account, please press \"Remove Linked Loan\"\rDelete this loan?");
            EXPECT_EQ(db.LinkGrid()->model()->rowCount(), 0);
        },
        [window] { window->Item("actLoad")->trigger(); });
    TAmortDatabase db(Folder());
    EXPECT_TRUE(db.LinksOf("ADAANN001").empty());
    EXPECT_EQ(db.LinksOf("SMIJOH001").size(), 10u);
    EXPECT_FALSE(db.LoanProperties("10"));
    EXPECT_TRUE(db.RowsTable().RecordsWithKey(amortization::database::kLoanNoTag, "10").empty());
    EXPECT_FALSE(window->ResultsShown()) << "cancelled: nothing loaded";
}

TEST_F(AmortDatabaseSearchTest, AChangedAccountIsNotLostWhenTheWindowCloses) {
    TcalcAmort* window = Open();
    ASSERT_NE(window, nullptr);
    WithDatabaseWindow(
        [this](TfrmAmortDb& db) {
            QLineEdit* city = db.AccountFields()[7].edit;
            city->setFocus();
            city->selectAll();
            QTest::keyClicks(city, "Denver");
            EXPECT_TRUE(db.AccountNavigator()->ButtonOf(NavButton::Post)->isEnabled());
            context.fixture.messages.answers = {MessageResult::Cancel, MessageResult::Yes};
            db.reject();
            EXPECT_TRUE(db.isVisible()) << "Cancel: the window stays";
            db.reject();
            EXPECT_FALSE(db.isVisible());
        },
        [window] { window->Item("actLoad")->trigger(); });
    EXPECT_EQ(Messages(), std::vector<std::string>(2, "Save changes "));
    EXPECT_EQ(TAmortDatabase(Folder()).FindAccount("ADAANN001")->City, "Denver");
}

} // namespace
} // namespace quarvex::ui
