#pragma once

#include "amortization/calculator/TcbAmort.h"
#include "platform/ReportCanvas.h"

#include <QWidget>

class QBarSet;
class QCategoryAxis;
class QCheckBox;
class QChartView;
class QLineSeries;
class QPushButton;

namespace quarvex::ui {

// The "Schedule Chart" window of one amortization window: the balance after each row of the
// year tab shown (every row under "All"), and the principal against the interest paid in each
// fiscal year. It draws the calculated schedule and its year totals as they stand and keeps
// no figure of its own, so the owner redraws it whenever the schedule or the tab changes.
// Its axes step by 1, 2 or 5 times a power of ten, amounts with the user's thousands
// separators, and the years under the bars leave out as many labels as they must not to run
// together. Esc closes it.
class AmortChartWindow : public QWidget {
    Q_OBJECT
public:
    explicit AmortChartWindow(const amortization::TcbAmort& amort, QWidget* parent = nullptr);

    // Draws the schedule with the rows of year tab `tab` (0 "All") in the balance chart.
    void ShowTab(int tab);
    // No schedule: both charts empty.
    void Clear();
    // Both charts as one picture on the clipboard.
    void CopyToClipboard();
    // The user asked, with the window open, for the charts to print after the schedule.
    bool PrintsWithSchedule() const;
    // Both charts on the report's current page under a heading; drawn on a painter canvas
    // only (a canvas of text lines has nowhere to draw a picture).
    void PrintPage(ReportCanvas& canvas) const;

    QLineSeries* Balance() const { return balance_; }
    QBarSet* PrincipalBars() const { return principal_; }
    QBarSet* InterestBars() const { return interest_; }
    QChartView* BalanceView() const { return balanceView_; }
    QChartView* YearsView() const { return yearsView_; }
    QPushButton* CopyButton() const { return copy_; }
    QCheckBox* PrintWithScheduleBox() const { return printWithSchedule_; }
    // The axes: payment numbers and balance of the first chart, years and amounts of the
    // second; their labels are the texts of their ticks.
    QCategoryAxis* PaymentsAxis() const { return payments_; }
    QCategoryAxis* BalanceAxis() const { return balanceAmounts_; }
    QCategoryAxis* YearsAxis() const { return years_; }
    QCategoryAxis* YearAmountsAxis() const { return yearAmounts_; }

private:
    void BuildBalanceChart();
    void BuildYearsChart();
    void DrawBalance(const amortization::TcbAmort::TabView& view);
    void DrawYears();
    // An amount as an axis shows it: whole units with the user's thousands separators.
    QString Amount(double value) const;

    const amortization::TcbAmort& amort_;
    QWidget* charts_ = nullptr;
    QChartView* balanceView_ = nullptr;
    QChartView* yearsView_ = nullptr;
    QLineSeries* balance_ = nullptr;
    QBarSet* principal_ = nullptr;
    QBarSet* interest_ = nullptr;
    QCategoryAxis* payments_ = nullptr;
    QCategoryAxis* balanceAmounts_ = nullptr;
    QCategoryAxis* years_ = nullptr;
    QCategoryAxis* yearAmounts_ = nullptr;
    QPushButton* copy_ = nullptr;
    QCheckBox* printWithSchedule_ = nullptr;
};

} // namespace quarvex::ui
