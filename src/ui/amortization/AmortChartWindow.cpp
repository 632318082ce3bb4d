#include "ui/amortization/AmortChartWindow.h"

#include "framework/masks/NumberFormat.h"
#include "framework/report/ResultPage.h"
#include "ui/amortization/ChartTicks.h"
#include "ui/platform/PainterCanvas.h"
#include "ui/platform/QtText.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvex::ui {

namespace {

constexpr int kChartWidth = 640;
constexpr int kChartHeight = 300;
// At most this many ticks on an axis: fewer where a step of 1, 2 or 5 needs fewer.
constexpr int kMostPaymentTicks = 8;
constexpr int kMostAmountTicks = 6;
// The printed chart page: its margins in inches.
constexpr double kChartPageTop = 0.75;
constexpr double kChartPageSide = 0.75;

QChartView* NewView(QChart* chart, const char* name, QWidget* parent) {
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(kChartWidth, kChartHeight);
    return view;
}

// An axis whose labels stand at the ticks and read as we write them.
QCategoryAxis* TickAxis(QChart* chart, Qt::Alignment side) {
    auto* axis = new QCategoryAxis(chart);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(axis, side);
    return axis;
}

void ClearLabels(QCategoryAxis* axis) {
    for (const QString& label : axis->categoriesLabels()) {
        axis->remove(label);
    }
}

// The axis over `ticks`, each labelled by `label`.
template <class Label>
void SetTicks(QCategoryAxis* axis, const AxisTicks& ticks, const Label& label) {
    ClearLabels(axis);
    axis->setStartValue(ticks.first);
    axis->setRange(ticks.first, ticks.Last());
    for (const double value : ticks.Values()) {
        axis->append(label(value), value);
    }
}

} // namespace

AmortChartWindow::AmortChartWindow(const amortization::TcbAmort& amort, QWidget* parent)
    : QWidget(parent, Qt::Window), amort_(amort) {
    setObjectName(QStringLiteral("frmScheduleChart"));
    setWindowTitle(QStringLiteral("Schedule Chart"));
    auto* column = new QVBoxLayout(this);
    charts_ = new QWidget(this);
    auto* charts = new QVBoxLayout(charts_);
    charts->setContentsMargins(0, 0, 0, 0);
    column->addWidget(charts_);
    BuildBalanceChart();
    BuildYearsChart();
    charts->addWidget(balanceView_);
    charts->addWidget(yearsView_);

    auto* commands = new QHBoxLayout;
    printWithSchedule_ = new QCheckBox(QStringLiteral("&Print with the schedule"), this);
    printWithSchedule_->setObjectName(QStringLiteral("chkPrintWithSchedule"));
    printWithSchedule_->setToolTip(
        QStringLiteral("Print these charts on a page after the printed schedule"));
    commands->addWidget(printWithSchedule_);
    commands->addStretch();
    copy_ = new QPushButton(QStringLiteral("&Copy"), this);
    copy_->setObjectName(QStringLiteral("btnCopy"));
    copy_->setToolTip(QStringLiteral("Copy the charts as a picture"));
    connect(copy_, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    commands->addWidget(copy_);
    commands->addWidget(close);
    column->addLayout(commands);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void AmortChartWindow::BuildBalanceChart() {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Balance"));
    balance_ = new QLineSeries(chart);
    balance_->setName(QStringLiteral("Balance after payment"));
    chart->addSeries(balance_);
    payments_ = TickAxis(chart, Qt::AlignBottom);
    payments_->setTitleText(QStringLiteral("Payment #"));
    balance_->attachAxis(payments_);
    balanceAmounts_ = TickAxis(chart, Qt::AlignLeft);
    balance_->attachAxis(balanceAmounts_);
    balanceView_ = NewView(chart, "chtBalance", charts_);
}

void AmortChartWindow::BuildYearsChart() {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Principal and Interest by Year"));
    auto* bars = new QBarSeries(chart);
    principal_ = new QBarSet(QStringLiteral("Principal"), bars);
    interest_ = new QBarSet(QStringLiteral("Interest"), bars);
    bars->append(principal_);
    bars->append(interest_);
    chart->addSeries(bars);
    years_ = TickAxis(chart, Qt::AlignBottom);
    years_->setTitleText(QStringLiteral("Year"));
    // Two-digit years fit under their bars, but the axis guesses their room before it has
    // any and would shorten every one to "...".
    years_->setTruncateLabels(false);
    years_->setGridLineVisible(false);
    bars->attachAxis(years_);
    yearAmounts_ = TickAxis(chart, Qt::AlignLeft);
    bars->attachAxis(yearAmounts_);
    yearsView_ = NewView(chart, "chtYears", charts_);
}

void AmortChartWindow::ShowTab(int tab) {
    if (!amort_.HasResults() || tab < 0) {
        Clear();
        return;
    }
    DrawBalance(amort_.ViewOfTab(static_cast<std::size_t>(tab)));
    DrawYears();
}

void AmortChartWindow::DrawBalance(const amortization::TcbAmort::TabView& view) {
    const amortization::TAmortSchedule& schedule = amort_.Schedule();
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(view.EndRow - view.FirstRow));
    double highest = 0;
    for (std::size_t row = view.FirstRow; row < view.EndRow; ++row) {
        const amortization::TTransRec& record = schedule[row];
        points.append(QPointF(record.PmtNo, record.PrinBal));
        highest = std::max(highest, record.PrinBal);
    }
    balance_->replace(points);
    if (!points.isEmpty()) {
        SetTicks(payments_,
                 NiceTicks(points.front().x(), points.back().x(), kMostPaymentTicks, true),
                 [](double value) { return QString::number(std::llround(value)); });
    }
    SetTicks(balanceAmounts_, NiceTicks(0, std::max(highest, 1.0), kMostAmountTicks, true),
             [this](double value) { return Amount(value); });
}

QString AmortChartWindow::Amount(double value) const {
    return ToQString(masks::FormatNumber(value, 0, amort_.Context().conventions));
}

void AmortChartWindow::DrawYears() {
    QStringList labels;
    QList<qreal> principal;
    QList<qreal> interest;
    double highest = 0;
    const std::vector<amortization::YearTab> tabs = amort_.Tabs();
    for (std::size_t tab = 1; tab <= tabs.size(); ++tab) {
        const amortization::TcbAmort::TabView year = amort_.ViewOfTab(tab);
        labels.append(ToQString(tabs[tab - 1].Label));
        principal.append(year.YearPrincipal);
        interest.append(year.YearInterest);
        highest = std::max({highest, year.YearPrincipal, year.YearInterest});
    }
    principal_->remove(0, principal_->count());
    interest_->remove(0, interest_->count());
    principal_->append(principal);
    interest_->append(interest);
    // A bar stands at its year's index; the labels that fit stand under theirs.
    ClearLabels(years_);
    const int count = static_cast<int>(labels.size());
    years_->setStartValue(-0.5);
    years_->setRange(-0.5, std::max(count, 1) - 0.5);
    const QFontMetrics metrics(years_->labelsFont());
    const double room = yearsView_->chart()->plotArea().width() > 0
                            ? yearsView_->chart()->plotArea().width()
                            : kChartWidth * 0.8;
    const int every =
        CategoryLabelStep(count, metrics.horizontalAdvance(QStringLiteral("0000")), room);
    for (int year = 0; year < count; year += every) {
        years_->append(labels[year], year);
    }
    SetTicks(yearAmounts_, NiceTicks(0, std::max(highest, 1.0), kMostAmountTicks, true),
             [this](double value) { return Amount(value); });
}

void AmortChartWindow::Clear() {
    balance_->clear();
    principal_->remove(0, principal_->count());
    interest_->remove(0, interest_->count());
    ClearLabels(years_);
}

bool AmortChartWindow::PrintsWithSchedule() const {
    return isVisible() && printWithSchedule_->isChecked();
}

void AmortChartWindow::PrintPage(ReportCanvas& canvas) const {
    auto* painterCanvas = dynamic_cast<PainterCanvas*>(&canvas);
    if (painterCanvas == nullptr) {
        return;
    }
    canvas.GotoY(kChartPageTop);
    canvas.SetBold(true);
    canvas.PrintCenter("Schedule Chart", report::PageWidth / 2);
    canvas.SetBold(false);
    const double chartsTop = kChartPageTop + 0.5;
    const double chartHeight = (canvas.PageHeight() - chartsTop - kChartPageTop) / 2;
    QPainter& painter = painterCanvas->Painter();
    const auto draw = [&](QChartView* view, double top) {
        view->render(&painter,
                     painterCanvas->DeviceRect(kChartPageSide, top,
                                               report::PageWidth - 2 * kChartPageSide, chartHeight),
                     QRect(), Qt::KeepAspectRatio);
    };
    draw(balanceView_, chartsTop);
    draw(yearsView_, chartsTop + chartHeight);
}

void AmortChartWindow::CopyToClipboard() {
    QGuiApplication::clipboard()->setImage(charts_->grab().toImage(), QClipboard::Clipboard);
}

} // namespace quarvex::ui
