// The twelve worked examples of Regulation Z, Appendix J, entered in the amortization window as
// a user enters them: the loan and its settings, Calc, the odd payments typed into their rows
// in Period Details, then APR Detail (AppendixJExamples.h has the loans and the figures).
#include "AmortWindowFixture.h"

#include "amortization/calculator/AppendixJExamples.h"
#include "framework/dates/Calendar.h"
#include "framework/dates/DateText.h"
#include "ui/amortization/AprDetailWindow.h"
#include "ui/amortization/TfrmAmortDetail.h"
#include "ui/amortization/TfrmAmortSettings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

namespace quarvex::ui {
namespace {

using amortization::testing::AppendixJAmount;
using amortization::testing::AppendixJExample;
using amortization::testing::AppendixJExamples;
using amortization::testing::Decimals;
using testing::AmortWindowFixture;

struct AppendixJWindowTest : AmortWindowFixture {
    static QString UsDate(const char* iso) {
        return QString::fromStdString(
            dates::FormatUsDate(dates::ParseIsoDate(iso), dates::YearDigits::Four));
    }

    // The loan's settings in "Loan Settings...", then the loan typed and calculated.
    void EnterAndCalc(TcalcAmort& window, const AppendixJExample& e) {
        WhenShown<TfrmAmortSettings>([&e](TfrmAmortSettings& dialog) {
            dialog.findChild<QComboBox*>("cbxAdjustLastMthd")->setCurrentIndex(e.adjustLast);
            dialog.findChild<QComboBox*>("cbxTwiceMonthly")->setCurrentIndex(e.twiceMonthly);
            dialog.findChild<QComboBox*>("cbxLongInterestPmtMthd")->setCurrentIndex(0);
            dialog.findChild<QComboBox*>("cbxShortInterestPmtMthd")->setCurrentIndex(0);
            dialog.accept();
        });
        window.OpenLoanSettings();
        if (window.Item("actForcePmtCalc")->isChecked()) {
            window.Item("actForcePmtCalc")->trigger();
        }
        Enter(window, QString::fromStdString(AppendixJAmount(e.amount)),
              QString::number(e.payments), e.rate,
              QString::fromStdString(AppendixJAmount(e.payment)), UsDate(e.org), UsDate(e.first));
        Choose(window, TcbAmort::PYR, e.period);
        Choose(window, TcbAmort::CmpPYR, e.period + 1);
        // Each example starts over from its own inputs: Calc's question about the payments
        // typed into the last example's rows is answered No, and is none of this example's
        // messages.
        auto& messages = context.fixture.messages;
        const auto before = static_cast<std::ptrdiff_t>(messages.shown.size());
        messages.answer = MessageResult::No;
        Calc(window);
        messages.answer = MessageResult::Ok;
        if (static_cast<std::ptrdiff_t>(messages.shown.size()) > before &&
            messages.shown[static_cast<std::size_t>(before)].buttons ==
                MessageButtons::YesNoCancel) {
            messages.shown.erase(messages.shown.begin() + before);
        }
    }

    // A double click on the row in the grid, the payment typed in Period Details, OK.
    static void TypePayment(TcalcAmort& window, int row, double payment) {
        WhenShown<TfrmAmortDetail>([payment](TfrmAmortDetail& dialog) {
            MaskedLineEdit& edit = *dialog.Editor(TfrmAmortDetail::Payment).LineEdit();
            edit.setFocus(Qt::TabFocusReason);
            edit.selectAll();
            QTest::keyClicks(&edit, QString::fromStdString(AppendixJAmount(payment)));
            dialog.accept();
        });
        QTableView* grid = window.Grid();
        const QModelIndex cell = grid->model()->index(row, 2);
        grid->setCurrentIndex(cell);
        emit grid->doubleClicked(cell);
    }
};

TEST_F(AppendixJWindowTest, TheTwelveExamplesInTheWindowsAprDetail) {
    TcalcAmort* window = Open();
    ASSERT_NE(window, nullptr);
    for (const AppendixJExample& e : AppendixJExamples()) {
        EnterAndCalc(*window, e);
        ASSERT_TRUE(window->ResultsShown()) << e.name;
        for (const auto& [row, payment] : e.typed) {
            TypePayment(*window, row, payment);
            EXPECT_EQ(window->Amort().Schedule()[static_cast<std::size_t>(row)].Pmt, payment)
                << e.name << " row " << row;
        }
        std::string shown;
        WhenShown<TfrmAmortAPR>([&shown](TfrmAmortAPR& detail) {
            shown = detail.Field(25)->text().toStdString(); // "Disclosed Rate (APR) (%):"
            detail.reject();
        });
        window->Item("actAprDetail")->trigger();
        EXPECT_EQ(shown, Decimals(e.solved, 4)) << e.name;
        EXPECT_EQ(Decimals(std::stod(shown.empty() ? "0" : shown), 2), Decimals(e.published, 2))
            << e.name;
        // The typed payments stayed through the recalculation APR Detail runs first.
        const auto& rows = window->Amort().Schedule().Records();
        ASSERT_EQ(rows.size(), e.flows.size() + 1) << e.name;
        EXPECT_EQ(rows.back().Pmt, e.flows.back()) << e.name;
        EXPECT_TRUE(Messages().empty()) << e.name << ": " << Messages().front();
    }
}

} // namespace
} // namespace quarvex::ui
