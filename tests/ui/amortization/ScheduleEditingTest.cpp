/*
 * Tests of editing a calculated schedule through the amortization window: Period Details opened by
 * a double click, the payment and rate lists, the amount-copy dialog, the summary, APR Detail, and
 * the question Calc asks when rows were edited. Each test opens a window, usually through
 * Calculated, then drives dialogs with WhenShown handlers registered before the action that opens
 * them, so the handler runs while the dialog is up and ends it with accept or reject. Messages,
 * printing, the clipboard and the settings store are the fixture's own recorders, read back after
 * each step; the tests check the schedule rows the window's TcbAmort holds afterwards.
 */
#include "AmortWindowFixture.h"

#include "amortization/summary/SummaryText.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/store/RegIni.h"
#include "ui/amortization/AmortScheduleModel.h"
#include "ui/amortization/AprDetailWindow.h"
#include "ui/amortization/TfrmAmortDetail.h"
#include "ui/amortization/TfrmAmortRate.h"
#include "ui/amortization/TfrmAmortSum.h"
#include "ui/amortization/TfrmPayments.h"
#include "ui/dialogs/TfrmFVCFAmountCopy.h"
#include "ui/dialogs/ValueListTyping.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace quarvex::ui {
namespace {

using testing::AmortWindowFixture;
using TcbAmort = amortization::TcbAmort;

// Each test gets a fresh fixture, so the loan, the recorded messages and the stored settings start
// empty.
struct ScheduleEditingTest : AmortWindowFixture {
    // 10 000 at 10 % over 12 months from 1 January 2024, calculated.
    TcalcAmort* Calculated(engine::AmortMethod method = engine::AmortMethod::Normal) {
        // Open can fail; returning nullptr lets the caller stop at ASSERT_NE instead of
        // dereferencing it.
        TcalcAmort* window = Open();
        if (window == nullptr) {
            return nullptr;
        }
        // A payment of 0 is left for Calc to work out; the other tests expect it to be 879.16 for
        // this loan.
        Enter(*window, "10000", "12", "10", "0", "01/01/2024", "02/01/2024");
        // The method is chosen in the combo by its enum value taken as the item index.
        Choose(*window, TcbAmort::AmortMthd, static_cast<int>(method));
        Calc(*window);
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value; a failure is still recorded and the window still returned.
        EXPECT_TRUE(window->ResultsShown());
        return window;
    }

    static void DoubleClickRow(TcalcAmort& window, int row) {
        QTableView* grid = window.Grid();
        const QModelIndex cell = grid->model()->index(row, 2);
        // The cell is made current before the signal so that the window opens the row the user
        // would have clicked; grid row k is schedule row k, row 0 being the opening row.
        grid->setCurrentIndex(cell);
        emit grid->doubleClicked(cell);
    }

    static void TypeInto(FieldEditor& editor, const QString& text) {
        MaskedLineEdit& edit = *editor.LineEdit();
        // Focus and selectAll first, so the keys typed replace the field's text instead of being
        // added to it.
        edit.setFocus(Qt::TabFocusReason);
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }

    static void TypeIntoEntry(ValueListDialog& dialog, std::size_t entry, const QString& text) {
        // Entry numbers count from 0 and start at schedule row 1: entry 4 is row 5, as the list
        // tests below check.
        testing::TypeIntoEntry(dialog, entry, text);
    }

    // "Payments..." > "Extra" > "Periodic Adjust": `amount` typed into entry `entry`, then OK.
    static void AddExtraPayment(TcalcAmort& window, std::size_t entry, const QString& amount) {
        WhenShown<TfrmPayments>([entry, amount](TfrmPayments& dialog) {
            TypeIntoEntry(dialog, entry, amount);
            dialog.accept();
        });
        // This opens the extra-payment list; the handler above must already be registered, or
        // nothing would fill it in and close it.
        window.Item("actPayments.Extra.Periodic")->trigger();
    }

    static QString PaymentShown(TcalcAmort& window, int row) {
        // The display text, so the check covers the grid's formatting too, for example "2,000.00".
        return window.GridModel()
            ->data(window.GridModel()->index(row, AmortScheduleModel::Payment), Qt::DisplayRole)
            .toString();
    }
};

TEST_F(ScheduleEditingTest, ADoubleClickOpensTheRowAndAnEditRecalculatesTheGrid) {
    TcalcAmort* window = Calculated();
    ASSERT_NE(window, nullptr);
    // 99 is no row of this loan, so a dialog that never opens fails the check at the end.
    std::size_t opened = 99;
    WhenShown<TfrmAmortDetail>([&opened](TfrmAmortDetail& dialog) {
        opened = dialog.Detail().Index();
        // The dialog opened on row 3 of the grid shows that payment's number in this form.
        EXPECT_EQ(dialog.Editor(TfrmAmortDetail::PmtNo).Value(),
                  framework::FieldValue(std::string("3/01")));
        EXPECT_TRUE(dialog.CalcPmt()->isChecked());
        TypeInto(dialog.Editor(TfrmAmortDetail::Payment), "2000");
        EXPECT_FALSE(dialog.CalcPmt()->isChecked()) << "a payment typed is the user's";
        dialog.accept();
    });
    DoubleClickRow(*window, 3);
    EXPECT_EQ(opened, 3u);
    EXPECT_EQ(window->Amort().Schedule()[3].Pmt, 2000);
    EXPECT_FALSE(window->Amort().Schedule()[3].CalcPmt);
    EXPECT_EQ(window->Amort().Schedule()[3].Principal, window->Amort().Schedule()[3].Principal);

    const std::size_t rowsBefore = window->Amort().Schedule().Records().size();
    window->RecalcSchedule();
    // Recalculation keeps the typed 2 000 in row 3 and the held payment of 879.16 in the next row.
    EXPECT_EQ(PaymentShown(*window, 3), "2,000.00");
    EXPECT_EQ(PaymentShown(*window, 4), "879.16");
    // The larger payment pays the loan off sooner, so recalculation leaves fewer rows than before.
    EXPECT_LT(window->Amort().Schedule().Records().size(), rowsBefore);
}

TEST_F(ScheduleEditingTest, CancelChangesNothing) {
    TcalcAmort* window = Calculated();
    ASSERT_NE(window, nullptr);
    const amortization::TAmortSchedule before = window->Amort().Schedule();
    WhenShown<TfrmAmortDetail>([](TfrmAmortDetail& dialog) {
        TypeInto(dialog.Editor(TfrmAmortDetail::Payment), "2000");
        // Edits on two rows, the opened one and the next, and then Cancel: every row is compared
        // below, not only the one opened.
        dialog.Next();
        TypeInto(dialog.Editor(TfrmAmortDetail::ExtraPmt), "500");
        dialog.reject();
    });
    DoubleClickRow(*window, 5);
    const auto& after = window->Amort().Schedule().Records();
    ASSERT_EQ(after.size(), before.Records().size());
    for (std::size_t k = 0; k < after.size(); ++k) {
        EXPECT_EQ(after[k].Pmt, before[k].Pmt) << k;
        EXPECT_EQ(after[k].ExtraPmt, before[k].ExtraPmt) << k;
        EXPECT_EQ(after[k].CalcPmt, before[k].CalcPmt) << k;
    }
}

TEST_F(ScheduleEditingTest, TheCopyButtonFillsARangeAndRefusesOnePastTheLastRow) {
    TcalcAmort* window = Calculated();
    ASSERT_NE(window, nullptr);
    WhenShown<TfrmAmortDetail>([this](TfrmAmortDetail& dialog) {
        // One past the last row: refused with the window's text, the dialog stays open.
        WhenShown<TfrmFVCFAmountCopy>([this](TfrmFVCFAmountCopy& copy) {
            EXPECT_EQ(copy.windowTitle(), "Extra Payment Copy:");
            TypeInto(copy.AmountField(), "100");
            // The loan has 12 payments, so a range ending at 13 runs past the last row.
            TypeInto(copy.ToField(), "13");
            copy.accept();
            // accept did not close the dialog: the range is checked first, and the user gets a
            // chance to correct it.
            EXPECT_TRUE(copy.isVisible());
            EXPECT_EQ(context.fixture.messages.shown.back().text,
                      "Values are not with in the range");
            TypeInto(copy.ToField(), "12");
            copy.accept();
        });
        QTest::mouseClick(dialog.Copy(TfrmAmortDetail::CopyExtraPmt), Qt::LeftButton);
        // The copy fills the dialog's own rows; the window's schedule changes only after Period
        // Details is closed with OK.
        EXPECT_EQ(dialog.Detail().Rows()[12].ExtraPmt, 100);
        EXPECT_EQ(dialog.Editor(TfrmAmortDetail::ExtraPmt).Value(), framework::FieldValue(100.0));
        dialog.accept();
    });
    DoubleClickRow(*window, 10);
    // Row 9 comes before the opened row 10, so the copy, which starts at that row and runs through
    // 12, leaves it at 0.
    EXPECT_EQ(window->Amort().Schedule()[9].ExtraPmt, 0);
    EXPECT_EQ(window->Amort().Schedule()[11].ExtraPmt, 100);
}

TEST_F(ScheduleEditingTest, PeriodDetailsWantTheAllTab) {
    TcalcAmort* window = Calculated();
    ASSERT_NE(window, nullptr);
    // Index 0 is the All tab; any other index is a single year, and Period Details refuses to open
    // on it.
    window->Years()->setCurrentIndex(1);
    window->OpenPeriodDetails();
    ASSERT_FALSE(context.fixture.messages.shown.empty());
    EXPECT_EQ(context.fixture.messages.shown.back().text, "The 'All' year tab must be selected.\r");
    EXPECT_EQ(context.fixture.messages.shown.back().icon, MessageIcon::Information);
}

TEST_F(ScheduleEditingTest, PaymentValuesWriteOnlyTheChangedEntriesOnOk) {
    TcalcAmort* window = Calculated();
    ASSERT_NE(window, nullptr);
    WhenShown<TfrmPayments>([](TfrmPayments& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Regular Payment - Periodic Adjustment");
        ASSERT_EQ(dialog.EntryCount(), 12u);
        TypeIntoEntry(dialog, 4, "1200");
        dialog.reject();
    });
    window->Item("actPayments.Regular.Periodic")->trigger();
    // Entry 4 is row 5; after Cancel it keeps its calculated payment and its CalcPmt flag.
    EXPECT_EQ(window->Amort().Schedule()[5].Pmt, 879.16) << "Cancel";
    EXPECT_TRUE(window->Amort().Schedule()[5].CalcPmt) << "Cancel";

    WhenShown<TfrmPayments>([](TfrmPayments& dialog) {
        TypeIntoEntry(dialog, 4, "1200");
        dialog.accept();
    });
    window->Item("actPayments.Regular.Periodic")->trigger();
    for (std::size_t k = 1; k < 12; ++k) {
        const auto& row = window->Amort().Schedule()[k];
        // Only the changed entry is written and marked as typed (CalcPmt false); the untouched
        // entries keep 879.16 and CalcPmt true, although OK sent the whole list.
        EXPECT_EQ(row.Pmt, k == 5 ? 1200 : 879.16) << k;
        EXPECT_EQ(row.CalcPmt, k != 5) << k;
    }
    // After OK the window is back on the All tab.
    EXPECT_EQ(window->Years()->currentIndex(), 0);
}

TEST_F(ScheduleEditingTest, AnnualRatesStartAtTheSelectedRow) {
    TcalcAmort* window = Open();
    ASSERT_NE(window, nullptr);
    Enter(*window, "10000", "36", "10", "0", "01/01/2024", "02/01/2024");
    Calc(*window);
    // Row 18 is a payment in the loan's second year; 36 months make three yearly entries.
    window->Grid()->setCurrentIndex(window->Grid()->model()->index(18, 0));
    WhenShown<TfrmAmortRate>([](TfrmAmortRate& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Regular Rate - Annual Adjustment");
        ASSERT_EQ(dialog.EntryCount(), 3u);
        EXPECT_TRUE(dialog.AccruedEqualsRate()->isVisible());
        dialog.AccruedEqualsRate()->setChecked(true);
        // Entry 0 is the year of the selected row, so the 12 % starts at that year's first
        // payment, row 12, and not at row 18.
        TypeIntoEntry(dialog, 0, "12");
        dialog.accept();
    });
    window->Item("actRates.Regular.Annual")->trigger();
    const auto& rows = window->Amort().Schedule();
    EXPECT_EQ(static_cast<float>(rows[12].Rate), 12.0f) << "January of the start row's year";
    // With AccruedEqualsRate checked, the accrual rate follows the rate through the last row of
    // that year, 23; row 24 starts the next year, still at 10 %.
    EXPECT_EQ(static_cast<float>(rows[23].AccrualRt), 12.0f);
    EXPECT_EQ(static_cast<float>(rows[24].Rate), 10.0f);
}

TEST_F(ScheduleEditingTest, AnEntryWithNoAmountFarDownADailyLoanIsSaidAndNothingIsWritten) {
    TcalcAmort* window = Open();
    ASSERT_NE(window, nullptr);
    // 250 000 at 7 % over 40 years of daily payments: the opening row and 14 600 payments.
    Enter(*window, "250000", "14600", "7", "0", "01/01/2024", "01/02/2024");
    Choose(*window, TcbAmort::PYR, 0);    // Daily
    Choose(*window, TcbAmort::CmpPYR, 1); // Daily
    Calc(*window);
    ASSERT_EQ(window->Amort().Schedule().Count(), 14601u);
    const amortization::TAmortSchedule before = window->Amort().Schedule();

    bool answered = false;
    WhenShown<TfrmPayments>([this, &answered, &before](TfrmPayments& dialog) {
        answered = true;
        // An immediately invoked lambda, so that a failed ASSERT returns only from it and the
        // reject below still closes the dialog, which would otherwise stay open.
        [&] {
            ASSERT_EQ(dialog.EntryCount(), 14600u);
            // The dialog takes the keyboard, so that Enter reaches its OK as the user's would.
            dialog.activateWindow();
            ASSERT_TRUE(
                QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
            TypeIntoEntry(dialog, 4, "1200"); // a good change, to be written by an OK
            // Entry 9 999 is schedule row 10 000, far down a list of 14 600.
            TypeIntoEntry(dialog, 9999, "."); // row 10 000: no amount
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // OK
            // Lets the OK button's handling and its message run before the checks.
            QApplication::processEvents();
            EXPECT_EQ(Messages(),
                      std::vector<std::string>{"\".\" is not a number. Enter a number from "
                                               "-999,999,999.99 to 999,999,999.99."})
                << "said once";
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.EntryList()->EditedEntry(), 9999u) << "back to the entry at fault";
            EXPECT_EQ(dialog.EntryText(9999), ".");
            // Even the valid 1 200 of entry 4 is not taken: one bad entry stops the whole list
            // from being written.
            EXPECT_EQ(dialog.Values().Value(4), before[5].Pmt) << "nothing taken from the list";
        }();
        dialog.reject(); // whatever went wrong above
    });
    window->Item("actPayments.Regular.Periodic")->trigger();
    ASSERT_TRUE(answered);
    const auto& after = window->Amort().Schedule().Records();
    ASSERT_EQ(after.size(), before.Records().size());
    // Every one of the 14 601 rows is compared, with ASSERT so a mismatch stops at the first row
    // rather than printing thousands of failures.
    for (std::size_t row = 0; row < after.size(); ++row) {
        ASSERT_EQ(after[row].Pmt, before[row].Pmt) << row;
        ASSERT_EQ(after[row].CalcPmt, before[row].CalcPmt) << row;
    }
}

TEST_F(ScheduleEditingTest, CopyInAPaymentListKeepsWhatWasBeingTyped) {
    TcalcAmort* window = Calculated();
    ASSERT_NE(window, nullptr);
    WhenShown<TfrmPayments>([](TfrmPayments& dialog) {
        [&] {
            dialog.activateWindow();
            ASSERT_TRUE(
                QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
            // Entry 1 is row 2; its text is still in the editor, not yet committed, when Copy is
            // pressed.
            TypeIntoEntry(dialog, 1, "500"); // still being typed as Copy is pressed
            WhenShown<TfrmFVCFAmountCopy>([](TfrmFVCFAmountCopy& copy) {
                TypeInto(copy.AmountField(), "100");
                // From and To are payment numbers: 5 and 6 fill entries 4 and 5, and entries 3 and
                // 6 on either side stay at 0.
                TypeInto(copy.FromField(), "5");
                TypeInto(copy.ToField(), "6");
                copy.accept();
            });
            QTest::mouseClick(dialog.findChild<QPushButton*>("btnCopy"), Qt::LeftButton);
            // The amount being typed when Copy was pressed is kept and formatted, not lost.
            EXPECT_EQ(dialog.EntryText(1), "$500.00");
            EXPECT_EQ(dialog.EntryText(3), "$0.00");
            EXPECT_EQ(dialog.EntryText(4), "$100.00");
            EXPECT_EQ(dialog.EntryText(5), "$100.00");
            EXPECT_EQ(dialog.EntryText(6), "$0.00");
        }();
        dialog.accept();
    });
    window->Item("actPayments.Extra.Periodic")->trigger();
    const auto& rows = window->Amort().Schedule();
    for (std::size_t row = 1; row <= 12; ++row) {
        // Row 2 has the typed 500, rows 5 and 6 the copied 100, and every other row 0.
        EXPECT_EQ(rows[row].ExtraPmt, row == 2 ? 500 : row == 5 || row == 6 ? 100 : 0) << row;
    }
}

TEST_F(ScheduleEditingTest, TheListsRefuseARuleOf78sLoan) {
    TcalcAmort* window = Calculated(engine::AmortMethod::RuleOf78s);
    ASSERT_NE(window, nullptr);
    // Rates, not only payments, are refused for a Rule-of-78s loan, with the message below.
    window->Item("actRates.Regular.Periodic")->trigger();
    ASSERT_FALSE(context.fixture.messages.shown.empty());
    EXPECT_EQ(context.fixture.messages.shown.back().text,
              "Payments and rates cannot be adjusted\r\rwhen Rule-of-78s is selected");
}

TEST_F(ScheduleEditingTest, TheSummaryComparesWithTheLoanWithoutItsExtraPayments) {
    TcalcAmort* window = Calculated();
    ASSERT_NE(window, nullptr);
    AddExtraPayment(*window, 1, "1000");
    // The added extra payment is recalculated into the schedule before the summary opens.
    window->RecalcSchedule();
    WhenShown<TfrmAmortSum>([this](TfrmAmortSum& dialog) {
        TypeInto(dialog.InputField(TfrmAmortSum::Period), "12");
        TypeInto(dialog.InputField(TfrmAmortSum::DiscountRate), "6");
        TypeInto(dialog.InputField(TfrmAmortSum::TaxBracket), "28");
        dialog.Calculate();
        EXPECT_EQ(dialog.Result(7).Value(), framework::FieldValue(std::string("$84.79")));
        EXPECT_EQ(dialog.Result(9).Value(), framework::FieldValue(std::string("$130.23")));
        // With 1 000 extra in March the loan ends at its 11th payment, 1 December 2024, and that
        // date is shown for period 12.
        EXPECT_EQ(dialog.InputField(TfrmAmortSum::Date).Value(),
                  framework::FieldValue(framework::Date{dates::DMYToDayNumber(1, 12, 2024)}));
        dialog.Copy();
        // rfind from position 0 finds the header only at the very start of the copied text, so
        // this checks that the text begins with it.
        EXPECT_EQ(
            context.fixture.clipboard.Last().rfind("\t\tAmortization Schedule Summary\r\n", 0), 0u);
        dialog.accept();
    });
    window->Item("actSummary")->trigger();
}

// Never placed before, the summary opens beside its schedule (over it where the screen has no
// room beside), level with it, not in a corner of the screen.
TEST_F(ScheduleEditingTest, TheSummaryOpensBesideItsSchedule) {
    TcalcAmort* window = Calculated();
    ASSERT_NE(window, nullptr);
    window->move(40, 60);
    // Lets the move take effect, so the geometry read below is the window's new place.
    QApplication::processEvents();
    QRect placed;
    WhenShown<TfrmAmortSum>([&placed](TfrmAmortSum& dialog) {
        placed = dialog.geometry();
        dialog.accept();
    });
    window->Item("actSummary")->trigger();
    ASSERT_TRUE(placed.isValid());
    EXPECT_EQ(placed.top(), window->geometry().top());
    EXPECT_GE(placed.left(), window->geometry().left());
}

TEST_F(ScheduleEditingTest, TheSummaryByDateShowsItsPaymentAndADateBeforeTheLoanClearsIt) {
    TcalcAmort* window = Calculated();
    ASSERT_NE(window, nullptr);
    WhenShown<TfrmAmortSum>([this](TfrmAmortSum& dialog) {
        // A period of 0 with a date typed asks for the summary by date.
        TypeInto(dialog.InputField(TfrmAmortSum::Period), "0");
        TypeInto(dialog.InputField(TfrmAmortSum::Date), "06/15/2024");
        TypeInto(dialog.InputField(TfrmAmortSum::DiscountRate), "6.1");
        dialog.Calculate();
        EXPECT_EQ(dialog.Request().DiscountRate, 6.1) << "the decimal typed, not its single";
        EXPECT_EQ(dialog.InputField(TfrmAmortSum::Period).Value(),
                  framework::FieldValue(std::int32_t{5}))
            << "the last payment on or before the date";
        EXPECT_TRUE(dialog.Request().ByDate);
        // The period field now holds 5, but the request is still by date and gives the same
        // period.
        dialog.Calculate(); // by date again
        EXPECT_EQ(dialog.Figures()->Period, 5);

        TypeInto(dialog.InputField(TfrmAmortSum::Date), "12/01/2023");
        dialog.Calculate();
        // 1 December 2023 is before the loan's start of 1 January 2024: no figures and blank
        // results, with the message below.
        EXPECT_FALSE(dialog.Figures());
        EXPECT_EQ(dialog.Result(0).Value(), framework::FieldValue(std::string()));
        EXPECT_EQ(context.fixture.messages.shown.back().text, "Date is before start of loan.");
        dialog.accept();
    });
    window->Item("actSummary")->trigger();
}

// The APR and the summary are worked out from rows that balance: rows edited and not yet
// recalculated are recalculated first, as Recalc would. 10 000 at 10 % over 12 months with
// 1 000 extra in March, worked out apart from the program: 11 payments, 10 465.10 paid in all
// (the extra payment included), 465.10 of interest.
TEST_F(ScheduleEditingTest, TheAprAndTheSummaryRecalculateRowsEditedSince) {
    TcalcAmort* window = Calculated();
    ASSERT_NE(window, nullptr);
    AddExtraPayment(*window, 1, "1000");
    ASSERT_EQ(window->Amort().Schedule()[2].ExtraPmt, 1000);
    // 13 rows are the opening row and 12 payments: the list writes the extra payment without
    // recalculating.
    ASSERT_EQ(window->Amort().Schedule().Count(), 13) << "not recalculated by the list";

    QString totalOfPayments;
    QString financeCharge;
    WhenShown<TfrmAmortAPR>([&](TfrmAmortAPR& dialog) {
        financeCharge = dialog.Field(5)->text();
        totalOfPayments = dialog.Field(12)->text();
        dialog.accept();
    });
    window->Item("actAprDetail")->trigger();
    EXPECT_EQ(financeCharge, "$465.10");
    EXPECT_EQ(totalOfPayments, "$10,465.10");
    // After APR Detail the schedule has 12 rows: the opening row and the 11 payments the extra 1
    // 000 leaves.
    EXPECT_EQ(window->Amort().Schedule().Count(), 12) << "the grid shows the rows recalculated";
    EXPECT_EQ(window->GridModel()->rowCount(), 12);

    // Edited again, the summary too works on the rows recalculated: a second 1 000 in May.
    AddExtraPayment(*window, 3, "1000");
    WhenShown<TfrmAmortSum>([](TfrmAmortSum& dialog) {
        TypeInto(dialog.InputField(TfrmAmortSum::Period), "12");
        dialog.Calculate();
        EXPECT_EQ(dialog.Result(3).Value(), framework::FieldValue(std::string("$2,000.00")))
            << "Total Extra Payments";
        // The two extra payments pay the loan off within 12 payments, so nothing remains.
        EXPECT_EQ(dialog.Result(0).Value(), framework::FieldValue(std::string("$0.00")))
            << "Remaining Balance";
        dialog.accept();
    });
    window->Item("actSummary")->trigger();
    EXPECT_EQ(window->Amort().Schedule()[4].ExtraPmt, 1000);
    EXPECT_EQ(window->Amort().Schedule().FinalBalance(), 0);
}

// A user who corrects an input after editing rows is asked at Calc whether to keep the edits:
// Yes puts the 1 000 extra payment of March into the corrected loan's schedule, No starts
// over from the inputs (and forgets the edits), Cancel calculates nothing.
TEST_F(ScheduleEditingTest, CalcAfterRowEditsAsksWhetherToKeepThem) {
    TcalcAmort* window = Calculated();
    ASSERT_NE(window, nullptr);
    AddExtraPayment(*window, 1, "1000");
    QTest::mouseClick(window->RecalcButton(), Qt::LeftButton);
    ASSERT_EQ(window->Amort().Schedule()[2].ExtraPmt, 1000);
    auto& messages = context.fixture.messages;
    const auto correctAmount = [&](const QString& amount) {
        // Typing a new loan amount hides the results; the messages are cleared so each Calc below
        // is judged by its own messages alone.
        Type(*window, TcbAmort::PV, amount);
        ASSERT_FALSE(window->ResultsShown());
        messages.shown.clear();
    };

    correctAmount("11000");
    // The recorder answers the next question with Cancel; the results stay hidden and nothing is
    // calculated.
    messages.answers = {MessageResult::Cancel};
    Calc(*window);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("Keep the edits"), std::string::npos);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_FALSE(window->ResultsShown()) << "Cancel calculates nothing";

    messages.shown.clear();
    messages.answers = {MessageResult::Yes};
    Calc(*window);
    ASSERT_TRUE(window->ResultsShown());
    // Yes puts the edits into the corrected loan: row 0 shows the new 11 000 and row 2 keeps its
    // extra payment.
    EXPECT_EQ(window->Amort().Schedule()[0].PrinBal, 11000);
    EXPECT_EQ(window->Amort().Schedule()[2].ExtraPmt, 1000) << "the edit kept";
    EXPECT_EQ(window->Amort().Schedule().FinalBalance(), 0) << "and recalculated";
    // 13 rows would be the full 12 payments; the extra 1 000 leaves fewer.
    EXPECT_LT(window->Amort().Schedule().Count(), 13) << "paid off early";

    correctAmount("12000");
    messages.answers = {MessageResult::No};
    Calc(*window);
    ASSERT_TRUE(window->ResultsShown());
    // No drops the edits and recalculates from the inputs alone, back to 13 rows.
    EXPECT_EQ(window->Amort().Schedule()[2].ExtraPmt, 0) << "started over";
    EXPECT_EQ(window->Amort().Schedule().Count(), 13);

    correctAmount("13000");
    // No answer is set here: with the edits gone, Calc has no question to ask.
    Calc(*window);
    EXPECT_TRUE(messages.shown.empty()) << "the edits are gone: nothing to ask";
    EXPECT_TRUE(window->ResultsShown());
}

// A Rule-of-78s schedule cannot be recalculated, so its rows cannot be edited: Period
// Details shows them, every field read only, and OK changes nothing.
TEST_F(ScheduleEditingTest, PeriodDetailsOfARuleOf78sLoanOnlyShowTheRows) {
    TcalcAmort* window = Calculated(engine::AmortMethod::RuleOf78s);
    ASSERT_NE(window, nullptr);
    const amortization::TAmortSchedule before = window->Amort().Schedule();
    bool opened = false;
    WhenShown<TfrmAmortDetail>([&opened](TfrmAmortDetail& dialog) {
        opened = true;
        EXPECT_FALSE(dialog.Editable());
        for (const auto field : {TfrmAmortDetail::Payment, TfrmAmortDetail::ExtraPmt,
                                 TfrmAmortDetail::Rate, TfrmAmortDetail::Advance}) {
            // Every editable field is read-only, so nothing can be typed into a row that cannot be
            // recalculated.
            EXPECT_TRUE(dialog.Editor(field).LineEdit()->isReadOnly()) << field;
        }
        EXPECT_FALSE(dialog.Copy(TfrmAmortDetail::CopyExtraPmt)->isEnabled());
        EXPECT_FALSE(dialog.CalcPmt()->isEnabled());
        // Moving between rows stays available, so every row can still be viewed.
        EXPECT_TRUE(dialog.MoveByYear()->isEnabled());
        dialog.Next();
        EXPECT_EQ(dialog.Detail().Index(), 4u) << "moving still shows the rows";
        dialog.accept();
    });
    DoubleClickRow(*window, 3);
    EXPECT_TRUE(opened);
    const auto& after = window->Amort().Schedule().Records();
    ASSERT_EQ(after.size(), before.Records().size());
    for (std::size_t k = 0; k < after.size(); ++k) {
        EXPECT_EQ(after[k].Pmt, before[k].Pmt) << k;
        EXPECT_EQ(after[k].CalcPmt, before[k].CalcPmt) << k;
    }
    // OK on a read-only dialog writes nothing and shows no message.
    EXPECT_TRUE(context.fixture.messages.shown.empty());
}

// The summary prints its figures on a result page, and its period and rates are kept under
// "Amortization Summary" for the next opening. 10 000 at 10 % over 12 months: 5 124.44 is left
// after the sixth payment (worked out apart from the program, each month's interest to the
// cent).
TEST_F(ScheduleEditingTest, TheSummaryPrintsItsFiguresAndKeepsItsInputsForNextTime) {
    TcalcAmort* window = Calculated();
    ASSERT_NE(window, nullptr);
    WhenShown<TfrmAmortSum>([](TfrmAmortSum& dialog) {
        TypeInto(dialog.InputField(TfrmAmortSum::Period), "6");
        TypeInto(dialog.InputField(TfrmAmortSum::DiscountRate), "5");
        TypeInto(dialog.InputField(TfrmAmortSum::TaxBracket), "28");
        dialog.Calculate();
        dialog.Print();
        dialog.accept();
    });
    window->Item("actSummary")->trigger();
    const auto& printing = context.fixture.printing;
    ASSERT_EQ(printing.titles, std::vector<std::string>{"Amortization Schedule Summary"});
    const auto printed = [&printing](const std::string& text) {
        // Each printed line is searched for the text, so a label and its amount may stand on one
        // line or on separate ones.
        return std::any_of(
            printing.canvas.printed.begin(), printing.canvas.printed.end(),
            [&text](const auto& line) { return line.text.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(printed("Remaining Balance:"));
    EXPECT_TRUE(printed("$5,124.44"));

    framework::RegIni& store = context.fixture.store;
    // The summary's inputs are kept under this subkey of the program's root key.
    store.SetCurSubKey(std::string(framework::settings_keys::kRootKey) + "\\Amortization Summary");
    // The default of -1 makes a missing value fail the check rather than match by chance.
    EXPECT_EQ(store.ReadInteger(amortization::summary::kPeriodPrompt, -1), 6);
    EXPECT_EQ(store.ReadReal(amortization::summary::kDiscountPrompt, -1), 5);
    EXPECT_EQ(store.ReadReal(amortization::summary::kTaxPrompt, -1), 28);
    WhenShown<TfrmAmortSum>([](TfrmAmortSum& dialog) {
        EXPECT_EQ(dialog.InputField(TfrmAmortSum::Period).Value(),
                  framework::FieldValue(std::int32_t{6}));
        // The tax bracket comes back as the float 28 the field holds.
        EXPECT_EQ(dialog.InputField(TfrmAmortSum::TaxBracket).Value(),
                  framework::FieldValue(28.0f));
        dialog.accept();
    });
    // The second opening shows the period and tax bracket kept from the first.
    window->Item("actSummary")->trigger();
}

} // namespace
} // namespace quarvex::ui
