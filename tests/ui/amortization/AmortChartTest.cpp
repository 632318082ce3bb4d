#include "AmortWindowFixture.h"

#include "support/PdfText.h"
#include "ui/amortization/AmortChartWindow.h"
#include "ui/dialogs/AccountInfoDialog.h"
#include "ui/platform/PdfPrinting.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineSeries>
#include <QMenu>

#include <regex>

namespace quarvex::ui {
namespace {

using testing::AmortWindowFixture;
using TcbAmort = amortization::TcbAmort;

struct AmortChartTest : AmortWindowFixture {
    // 200 000 over 30 years of monthly payments at 6 %, the first on 02/01/2020: the payment
    // is PMT(0.5 %, 360, -200000) = 1 199.10, and the last of 360 payments falls in 2050.
    TcalcAmort* OpenCalculatedLoan(const QString& amount = "200000") {
        TcalcAmort* window = Open();
        if (window == nullptr) {
            return nullptr;
        }
        Enter(*window, amount, "360", "6", "0", "01/01/2020", "02/01/2020");
        Calc(*window);
        EXPECT_TRUE(window->ResultsShown());
        return window;
    }

    static AmortChartWindow* OpenChart(TcalcAmort& window) {
        window.Item("actScheduleChart")->trigger();
        return window.Chart();
    }

    static double Sum(const QBarSet& bars) {
        double sum = 0;
        for (qsizetype i = 0; i < bars.count(); ++i) {
            sum += bars.at(i);
        }
        return sum;
    }

    // The balance series is the rows of the tab shown, point for point.
    static void ExpectBalanceOfTab(const TcalcAmort& window, const AmortChartWindow& chart) {
        const auto view =
            window.Amort().ViewOfTab(static_cast<std::size_t>(window.Years()->currentIndex()));
        const auto& schedule = window.Amort().Schedule();
        const QList<QPointF> points = chart.Balance()->points();
        ASSERT_EQ(static_cast<std::size_t>(points.size()), view.EndRow - view.FirstRow);
        for (std::size_t row = view.FirstRow; row < view.EndRow; ++row) {
            const QPointF& point = points[static_cast<qsizetype>(row - view.FirstRow)];
            EXPECT_EQ(point.x(), schedule[row].PmtNo) << "row " << row;
            EXPECT_EQ(point.y(), schedule[row].PrinBal) << "row " << row;
        }
    }
};

TEST_F(AmortChartTest, TheItemIsShownAndActsOnlyWithResults) {
    TcalcAmort* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->findChild<QMenu*>("mnuCharts")->menuAction()->isVisible());
    QAction* item = window->Item("actScheduleChart");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Schedule Chart");
    EXPECT_FALSE(item->isEnabled());
    window->ShowScheduleChart();
    EXPECT_EQ(window->Chart(), nullptr) << "no chart without a schedule";

    Enter(*window, "200000", "360", "6", "0", "01/01/2020", "02/01/2020");
    Calc(*window);
    ASSERT_TRUE(window->ResultsShown());
    EXPECT_TRUE(item->isEnabled());
    AmortChartWindow* chart = OpenChart(*window);
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    chart->close();
    EXPECT_EQ(OpenChart(*window), chart) << "one chart per window, opened again";
    EXPECT_TRUE(chart->isVisible());
    // The "Charting module" button beside Recalc opens the same chart.
    chart->close();
    EXPECT_EQ(window->ChartButton()->toolTip(), "Charting module");
    QTest::mouseClick(window->ChartButton(), Qt::LeftButton);
    EXPECT_EQ(window->Chart(), chart);
    EXPECT_TRUE(chart->isVisible());

    // A changed input takes the schedule away: the item goes grey and the chart empties.
    Type(*window, TcbAmort::PV, "150000");
    EXPECT_FALSE(window->ResultsShown());
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(chart->Balance()->count(), 0);
    EXPECT_EQ(chart->PrincipalBars()->count(), 0);
    EXPECT_EQ(chart->InterestBars()->count(), 0);
}

TEST_F(AmortChartTest, ThirtyYearsOfMonthlyPaymentsAreDrawnRowByRowAndYearByYear) {
    TcalcAmort* window = OpenCalculatedLoan();
    ASSERT_NE(window, nullptr);
    AmortChartWindow* chart = OpenChart(*window);
    ASSERT_NE(chart, nullptr);

    const QList<QPointF> points = chart->Balance()->points();
    ASSERT_EQ(points.size(), 361) << "the opening row and 360 payments";
    EXPECT_EQ(points.front(), QPointF(0, 200000));
    EXPECT_EQ(points.back(), QPointF(360, 0));
    ExpectBalanceOfTab(*window, *chart);

    // One pair of bars per fiscal year, 2020 to 2050.
    EXPECT_EQ(chart->PrincipalBars()->count(), 31);
    EXPECT_EQ(chart->InterestBars()->count(), 31);
    const auto all = window->Amort().ViewOfTab(0);
    EXPECT_NEAR(Sum(*chart->PrincipalBars()), all.RunningPrincipal, 0.005);
    EXPECT_NEAR(Sum(*chart->InterestBars()), all.RunningInt, 0.005);
    // Independently: the principal repaid is the amount, and the interest is what 360
    // payments of 1 199.10 pay beyond it (the last payment takes up the cents).
    EXPECT_NEAR(Sum(*chart->PrincipalBars()), 200000, 0.005);
    EXPECT_NEAR(Sum(*chart->InterestBars()), 360 * 1199.10 - 200000, 2.0);

    // A year tab: the balance of that year's rows only, January 2021 (payment 12) to
    // December (payment 23).
    window->Years()->setCurrentIndex(2);
    ASSERT_EQ(window->Years()->tabText(2), "21");
    ASSERT_EQ(chart->Balance()->count(), 12);
    EXPECT_EQ(chart->Balance()->at(0).x(), 12);
    EXPECT_EQ(chart->Balance()->at(11).x(), 23);
    ExpectBalanceOfTab(*window, *chart);
    EXPECT_EQ(chart->PrincipalBars()->count(), 31) << "the years stay whole";
}

TEST_F(AmortChartTest, TheChartFollowsRecalcAndANewCalc) {
    TcalcAmort* window = OpenCalculatedLoan();
    ASSERT_NE(window, nullptr);
    AmortChartWindow* chart = OpenChart(*window);
    ASSERT_NE(chart, nullptr);

    // 50 000 paid extra with the twelfth payment: the loan ends years sooner.
    auto& rows = const_cast<TcbAmort&>(window->Amort()).EditableSchedule();
    rows[12].ExtraPmt = 50000;
    QTest::mouseClick(window->RecalcButton(), Qt::LeftButton);
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_TRUE(window->ResultsShown());
    ExpectBalanceOfTab(*window, *chart);
    EXPECT_LT(chart->Balance()->count(), 361);
    EXPECT_EQ(chart->Balance()->points().back().y(), 0);
    const auto all = window->Amort().ViewOfTab(0);
    EXPECT_NEAR(Sum(*chart->PrincipalBars()), all.RunningPrincipal, 0.005);
    EXPECT_NEAR(Sum(*chart->InterestBars()), all.RunningInt, 0.005);
    EXPECT_EQ(chart->PrincipalBars()->count(),
              static_cast<qsizetype>(window->Amort().Tabs().size()));

    Enter(*window, "100000", "360", "6", "0");
    Calc(*window);
    ASSERT_TRUE(window->ResultsShown());
    ASSERT_EQ(chart->Balance()->count(), 361);
    EXPECT_EQ(chart->Balance()->at(0).y(), 100000);
    EXPECT_EQ(chart->Balance()->points().back().y(), 0);
    EXPECT_NEAR(Sum(*chart->PrincipalBars()), 100000, 0.005);
}

TEST_F(AmortChartTest, CopyPutsBothChartsOnTheClipboardAsAPicture) {
    TcalcAmort* window = OpenCalculatedLoan();
    ASSERT_NE(window, nullptr);
    AmortChartWindow* chart = OpenChart(*window);
    ASSERT_NE(chart, nullptr);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(chart->CopyButton(), Qt::LeftButton);
    const QImage picture = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.height(), chart->BalanceView()->height() + chart->YearsView()->height());
    EXPECT_GE(picture.width(), chart->BalanceView()->width());
}

// The schedule prints alone unless the open chart window is asked to print with it; then its
// charts follow on a page of their own.
TEST_F(AmortChartTest, TheChartsPrintAfterTheScheduleOnlyWhenAsked) {
    TcalcAmort* window = OpenCalculatedLoan();
    ASSERT_NE(window, nullptr);
    auto& printing = context.fixture.printing;
    const auto pagesOfOnePrint = [&] {
        const int before = printing.canvas.pages;
        const std::size_t jobs = printing.titles.size();
        // The schedule asks whom it is prepared for first.
        WhenShown<TfrmAcntInfo>([](TfrmAcntInfo& dialog) { dialog.reject(); });
        QTest::mouseClick(window->ButtonOf(framework::Button::Print), Qt::LeftButton);
        EXPECT_EQ(printing.titles.size(), jobs + 1) << "one print job";
        return printing.canvas.pages - before;
    };
    const int schedulePages = pagesOfOnePrint();

    AmortChartWindow* chart = OpenChart(*window);
    ASSERT_NE(chart, nullptr);
    EXPECT_FALSE(chart->PrintWithScheduleBox()->isChecked());
    EXPECT_EQ(pagesOfOnePrint(), schedulePages) << "not asked";
    chart->PrintWithScheduleBox()->setChecked(true);
    EXPECT_EQ(pagesOfOnePrint(), schedulePages + 1) << "asked: the chart page follows";
    chart->close();
    EXPECT_EQ(pagesOfOnePrint(), schedulePages) << "a closed chart window prints nothing";
}

TEST_F(AmortChartTest, ThePrintedChartPageCarriesBothChartsUnderItsHeading) {
    TcalcAmort* window = OpenCalculatedLoan();
    ASSERT_NE(window, nullptr);
    AmortChartWindow* chart = OpenChart(*window);
    ASSERT_NE(chart, nullptr);
    const auto file = context.fixture.folder / "chart.pdf";
    PdfPrinting pdf(file);
    ASSERT_TRUE(pdf.Print("Schedule Chart", Printing::Kind::Schedule,
                          [&](ReportCanvas& canvas) { chart->PrintPage(canvas); }));
    const std::string text = testing::PdfText(file);
    EXPECT_NE(text.find("Schedule Chart"), std::string::npos) << text;
    EXPECT_NE(text.find("Principal and Interest by Year"), std::string::npos) << text;
    EXPECT_NE(text.find("Payment #"), std::string::npos) << text;
    // The fiscal years are labelled under their bars, whole and apart: 31 years of two-digit
    // labels do not fit side by side, so every other one, 2020 to 2050 as the tabs name them.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(20\s+22\s+24\s+26[\s\S]*46\s+48\s+50)")))
        << text;
}

// The axes read: the payments of a year with a single payment are not one number written five
// times, the balance has thousands separators, forty years of bars keep their labels apart,
// and Esc closes the window.
TEST_F(AmortChartTest, AxesReadAtAGlanceAndEscCloses) {
    TcalcAmort* window = Open();
    ASSERT_NE(window, nullptr);
    // 200 000 at 6 % over 480 months from 02/01/2020: the last payment, alone in its year,
    // falls in January 2060.
    Enter(*window, "200000", "480", "6", "0", "01/01/2020", "02/01/2020");
    Calc(*window);
    ASSERT_TRUE(window->ResultsShown());
    AmortChartWindow* chart = OpenChart(*window);
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));

    EXPECT_TRUE(chart->BalanceAxis()->categoriesLabels().contains("200,000"))
        << chart->BalanceAxis()->categoriesLabels().join(' ').toStdString();
    EXPECT_EQ(chart->PaymentsAxis()->categoriesLabels(),
              QStringList({"0", "100", "200", "300", "400", "500"}));
    window->Years()->setCurrentIndex(window->Years()->count() - 1);
    const QStringList payments = chart->PaymentsAxis()->categoriesLabels();
    EXPECT_EQ(payments, QStringList({"480", "481"})) << "the last year: payment 480 alone";

    const QStringList years = chart->YearsAxis()->categoriesLabels();
    ASSERT_FALSE(years.isEmpty());
    EXPECT_EQ(years.front(), "20");
    const QFontMetrics metrics(chart->YearsAxis()->labelsFont());
    const double room = chart->YearsView()->chart()->plotArea().width();
    EXPECT_LE(years.size() * metrics.horizontalAdvance("0000"), room)
        << years.join(' ').toStdString();
    EXPECT_GT(years.size(), 3) << "not thinned to nothing";

    QTest::keyClick(chart, Qt::Key_Escape);
    EXPECT_FALSE(chart->isVisible());
}

// The chart opens beside its schedule (over it where the screen has no room beside), level
// with it, not in a corner of the screen.
TEST_F(AmortChartTest, TheChartOpensBesideItsSchedule) {
    TcalcAmort* window = OpenCalculatedLoan();
    ASSERT_NE(window, nullptr);
    window->move(40, 60);
    QApplication::processEvents();
    AmortChartWindow* chart = OpenChart(*window);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->geometry().top(), window->geometry().top());
    EXPECT_GE(chart->geometry().left(), window->geometry().left());
}

} // namespace
} // namespace quarvex::ui
