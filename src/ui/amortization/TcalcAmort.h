#pragma once

#include "amortization/calculator/TcbAmort.h"
#include "amortization/database/StoredLoan.h"
#include "amortization/database/TLoanRec.h"
#include "amortization/editing/PaymentValues.h"
#include "amortization/editing/RateValues.h"
#include "amortization/editing/RowEditLog.h"
#include "ui/amortization/AmortValueDialog.h"
#include "ui/framework/ScheduleGrid.h"
#include "ui/framework/TcalcBase.h"

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
class QTabBar;
class QTableView;

namespace quarvex::framework {
struct TAccountDetails;
}

namespace quarvex::ui {

class AmortChartWindow;
class AmortScheduleModel;
class AmortStatusBar;
class AmortTotalsPanel;
class TfrmAprInfo;

// The "Amortization Schedule" window: the ten fields of a loan, and once it is calculated its
// whole schedule in a grid, one tab per fiscal year (and "All"), the year's and the running
// totals, and the status bar's rate basis, acceleration, last payment and legend of the
// grid's marks. Menus hold the loan's settings, the balloon period, the one-time fees, the
// initial interest-only periods, the three switches and the month the fiscal year ends.
//
// Results are shown or hidden as a whole: hidden, the grid, tabs and totals are gone and only
// Calc acts; shown, Calc waits for a change while Recalc, Print, Copy and the year buttons
// act. Any change of a field or of the loan settings, and Reset, hide them and clear the
// schedule.
class TcalcAmort : public TcalcBase {
    Q_OBJECT
public:
    enum class YearMove { First, Prior, Next, Last };

    TcalcAmort(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
               QWidget* parent = nullptr);
    ~TcalcAmort() override;

    const amortization::TcbAmort& Amort() const;

    // Calc and Recalc as the button, the menu and F9 / Ctrl+F9 do them. When rows were edited
    // (Period Details, the payment and rate lists) since the schedule was calculated, Calc
    // first asks whether to keep the edits in the new schedule, start over from the inputs,
    // or calculate nothing.
    void CalcSchedule();
    void RecalcSchedule();
    bool ResultsShown() const { return resultsShown_; }

    // The year tabs: 0 "All", then one per fiscal year.
    QTabBar* Years() const { return years_; }
    void MoveYear(YearMove move);
    // Ctrl+PgUp (-1) and Ctrl+PgDn (+1): one tab back or on, wrapping around.
    void StepYear(int step);

    QTableView* Grid() const { return grid_; }
    AmortScheduleModel* GridModel() const { return model_; }
    AmortTotalsPanel* Totals() const { return totals_; }
    AmortStatusBar* Status() const { return status_; }
    QMenuBar* Menus() const { return menus_; }
    // A menu item by its object name ("actRecalc", "actYearEnding6"); null when none.
    QAction* Item(const std::string& name) const;
    QPushButton* RecalcButton() const { return recalc_; }
    // "Charting module": the schedule chart, as "Charts" > "&Schedule Chart".
    QPushButton* ChartButton() const { return chartButton_; }
    QPushButton* YearButton(YearMove move) const;

    // "Loan Settings...": the dialog on the current settings; closed changed, its settings
    // become the loan's and the results go.
    void OpenLoanSettings();
    // The single-value dialogs of the menu.
    void AskBalloonPeriod();
    void AskOneTimeFees();
    void AskInterestOnlyPeriods();

    // "APR Detail": the 26 figures of the calculated loan's annual percentage rate.
    void ShowAprDetail();
    // "&APR Disclosure": the disclosure information, then the printed statement.
    void ShowAprDisclosure();

    // "&Schedule Chart": the window's chart of the schedule shown, opened or brought up.
    void ShowScheduleChart();
    // The chart once opened (it stays with the window, closed or not); null before.
    AmortChartWindow* Chart() const { return chart_; }

    // Schedule editing (a double click on the grid, "Payments...", "Rates...", "Summary"):
    // Period Details on the grid's selected row, with the "All" tab only.
    void OpenPeriodDetails();
    // "Payments..." and "Rates...": the lists of a calculated loan not of the Rule of 78s;
    // annual rates from the grid's selected row. Afterwards "All" shows.
    void AdjustPayments(amortization::editing::AdjustMode mode,
                        amortization::editing::PaymentKind kind);
    void AdjustRates(amortization::editing::AdjustMode mode, amortization::editing::RateKind kind);
    // "Summary": the comparison schedule rebuilt, then the summary window.
    void ShowSummary();

    // The schedule database: Save (Ctrl+S) recalculates and saves the loan with its rows
    // under an account; Load (Ctrl+L) first offers to save a schedule that was not saved,
    // then gets a saved loan and shows it recalculated, with its dates and settings.
    void Save() override;
    void Load() override;
    // The number of the loan last loaded, which the next Save offers; empty after a Save.
    std::string LoanNo() const { return loan_ ? loan_->LoanNo : std::string(); }

protected:
    void RefreshForm() override;
    void AfterFieldEdited(std::size_t field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The schedule, followed by the chart's page when its window asks for it.
    void PrintResults() override;

private:
    amortization::TcbAmort& MutableAmort();
    void BuildResultsPart();
    void BuildMenus();
    QMenu* BuildLoanMenu();
    QMenu* BuildYearEndingMenu(QMenu* parent);
    QAction* AddItem(QMenu* menu, const QString& text, const std::string& name);
    void AddLaterItem(QMenu* menu, const QString& text, const std::string& name);
    void BuildShortcuts();
    void WireScheduleEditing();
    std::size_t SelectedRow() const;
    // The APR, the disclosure and the summary are worked out from balanced rows: rows edited
    // since the last Calc or Recalc are recalculated first, as Recalc does. False when that
    // failed (its message shown).
    bool RecalcEditedRows();
    enum class EditsAtCalc { None, Keep, Cancel };
    // Calc's question when edits were made; "No" forgets them.
    EditsAtCalc AskAboutEdits();
    // The edits written into the schedule Calc just made, recalculated.
    void CarryEdits();
    void ShowAllAgain();
    // F1 on a menu item with a help page: the page opens.
    bool HelpOnMenuItem(QObject* watched, QEvent* event);
    void WatchFieldFocus();

    void ShowResults();
    void HideResults();
    // The inputs changed: the schedule goes, the results hide, the marker turns red.
    void DropResults();
    void ApplyEnabling();
    void YieldKeysToMenus();
    void ShowStatus();
    // Each status panel as wide as the longest text it shows.
    void ReserveStatusRoom();
    void RebuildTabs(int selected);
    void ShowTab(int tab);
    // The totals under the grid's payment, principal and interest columns, wherever they are.
    void AlignTotals();
    void SelectTab(int tab);
    void SetYearEnding(int month);
    void SetState(const amortization::AmortCalcState& state);
    // The balloon period, the interest-only payments or a switch that shapes Calc changed: a
    // schedule worked out without it goes, as after a changed field.
    void ChangeTerms(const amortization::AmortCalcState& state);
    // The loan's terms changed (loan settings, balloon, ...): the schedule goes and the solved
    // value shown is no longer the calculated one.
    void TermsChanged();
    void ShowStateInMenus();
    bool AskValue(const AmortValueDialog::Question& question, framework::FieldValue& value);

    // The run's account details: the borrower the schedule database window and the
    // disclosure dialog show and hand on to the printouts (TcalcAmortDatabase.cpp).
    framework::TAccountDetails& RunAccount();
    // The schedule database's side of Save and Load (TcalcAmortDatabase.cpp).
    bool ScheduleIsSaved() const;
    // The loan record exchanged with the database: kept after a load, dropped after a save.
    std::optional<amortization::database::TLoanRec> loan_;
    // The version of the loan loaded: a save over it is refused once another program saved it.
    std::optional<amortization::database::LoanVersion> loanVersion_;
    // The copied text of the loan as last saved or loaded: what is shown since is unsaved
    // when it differs.
    std::string savedLoanText_;
    std::unique_ptr<framework::TAccountDetails> ownAccount_;

    // The disclosure statement's dialog (the creditor and the requirements are kept while the
    // window is open; the borrower is the run's account).
    TfrmAprInfo* disclosureInfo_ = nullptr;
    AmortChartWindow* chart_ = nullptr;
    QMenuBar* menus_ = nullptr;
    YearTabBar* years_ = nullptr;
    QTableView* grid_ = nullptr;
    AmortScheduleModel* model_ = nullptr;
    AmortTotalsPanel* totals_ = nullptr;
    AmortStatusBar* status_ = nullptr;
    QWidget* results_ = nullptr;
    QPushButton* recalc_ = nullptr;
    QPushButton* chartButton_ = nullptr;
    std::array<QPushButton*, 4> yearButtons_{};
    std::map<std::string, QAction*> items_;
    bool resultsShown_ = false;
    // Rows were changed by Period Details or the payment and rate lists and not recalculated.
    bool rowsEdited_ = false;
    // Every row edit since the loan was last calculated from its inputs alone (or loaded): it
    // outlives a change of the inputs, so that Calc can offer to keep it.
    amortization::editing::RowEditLog edits_;
};

// Registers the window for the calculator "amort".
void RegisterAmortizationWindows();

} // namespace quarvex::ui
