#pragma once

#include "ui/framework/TcalcBase.h"
#include "ui/schedules/ScheduleWindowSpec.h"

#include <map>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QTableView;

namespace quarvex::calculators::series {
class TcbSchedule;
}

namespace quarvex::ui {

class ScheduleGridModel;
class YearTabBar;

// The window of a calculator with a dated schedule: an inputs page (the calculator's fields),
// a schedule page (the rows in a grid under one tab per calendar year, "All" first) and the
// options page. "Sche&dule" turns from the inputs to the schedule, calculating first, and
// "&Inputs" back; Calc acts on the inputs page only. The grid's rows are changed through the
// "&Adjust" menu, the grid's pop-up menu and a double click (the period detail), with "All"
// chosen; the schedule is then calculated again. Copy and Print take the page shown: the
// schedule page adds the rows, and its printout offers the account information first.
class TcalcBaseCF : public TcalcBase {
    Q_OBJECT
public:
    enum class YearMove { All, First, Prior, Next, Last };

    TcalcBaseCF(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                const ScheduleWindowSpec& spec, QWidget* parent = nullptr);
    ~TcalcBaseCF() override;

    const calculators::series::TcbSchedule& Schedule() const;

    bool SchedulePageShown() const;
    // Calc: the schedule calculated from the inputs (kept, with its edits, while no input
    // changed); "Schedule": the same, then the schedule page, or back to the inputs.
    void CalcSchedule();
    void ToggleSchedule();

    YearTabBar* Years() const { return years_; }
    QTableView* Grid() const { return grid_; }
    ScheduleGridModel* GridModel() const { return model_; }
    QMenuBar* Menus() const { return menus_; }
    QPushButton* ScheduleButton() const { return schedule_; }
    // A menu item by its object name ("actNext", "actClearDeposits"); null when none.
    QAction* Item(const std::string& name) const;
    // The pop-up menu of the grid, as a right click at `line` would open it; null when it
    // does not open there.
    QMenu* PopupMenu();

    void MoveYear(YearMove move);
    // The period detail on the grid's current row (a double click).
    void OpenPeriodDetail();
    void Adjust(const AdjustItem& item);

protected:
    void RefreshForm() override;
    // The schedule page's printout asks for the Account Information first.
    void PrintResults() override;
    void Save() override;
    void Load() override;

private:
    calculators::series::TcbSchedule& MutableSchedule();
    QWidget* BuildSchedulePage();
    void BuildMenus();
    void BuildShortcuts();
    void ShowPage(bool schedule);
    // After the calculator changed the rows: the form and the grid show them.
    void ShowCalculated(int tab);
    void ShowTab(int tab);
    bool AllTabChosen();
    std::size_t CurrentRow() const;
    void AnnualList(bool rates);
    void ApplyEnabling();
    bool Calculate();

    const ScheduleWindowSpec& spec_;
    QStackedWidget* inner_ = nullptr;
    QPushButton* schedule_ = nullptr;
    QMenuBar* menus_ = nullptr;
    QMenu* adjustMenu_ = nullptr;
    QMenu* navigateMenu_ = nullptr;
    QMenu* popup_ = nullptr;
    YearTabBar* years_ = nullptr;
    QTableView* grid_ = nullptr;
    ScheduleGridModel* model_ = nullptr;
    std::map<std::string, QAction*> items_;
};

} // namespace quarvex::ui
