#pragma once

#include "ui/framework/CalculatorWindow.h"
#include "ui/framework/FieldEditor.h"

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace quarvex::ui {

// The window of an advisor: numbered step pages stacked in the calculator panel, the option
// page of every calculator (what the window opens with) behind them, and the buttons and
// services of CalculatorWindow (Copy, Print, Reset, Undo, Options, Close, Help; Save and Load
// from the File menu). There is no Calc button: moving on to the last step calculates.
//
//   - "Pr&ior" and "Ne&xt" move one step; Prior is disabled on the first step, Next on the
//     last. On the option page Prior is disabled and Next goes to the first step.
//   - "&Options" shows the option page; it reads "Bac&k" there and returns to the step left.
//   - The menu bar holds "&File" ("&Save", "&Load", enabled when the buffer keeps files),
//     "&Navigate" (one entry per step, "&Options", then "&Prior" and "&Next"), and the menus
//     a derived window adds (AddMenus).
//   - Every move first reads the steps' controls into the form (CommitPages); an entry that
//     holds no value keeps the user where they are.
//
// A derived window builds its steps in its constructor: AddStep for each page in order
// (AdvisorStep gives the heading, explanations and counter), BindField for each control of a
// field of the data record, then FinishSteps once. It may override the hooks below.
class AdvisorWizard : public CalculatorWindow {
    Q_OBJECT
public:
    AdvisorWizard(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                  QWidget* parent = nullptr);
    ~AdvisorWizard() override;

    int StepCount() const;
    // The step shown, 0-based; the step the option page returns to while it shows.
    int CurrentStep() const;
    bool OptionsShown() const;
    QWidget* StepPage(int step) const;

    // Moves as the buttons and the Navigate menu do (see above).
    void Prior();
    void Next();
    void GoToStep(int step);

    QPushButton* PriorButton() const { return btnPrior_; }
    QPushButton* NextButton() const { return btnNext_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    QMenu* FileMenu() const { return fileMenu_; }
    QMenu* NavigateMenu() const { return navigateMenu_; }
    QAction* SaveAction() const { return saveAction_; }
    QAction* LoadAction() const { return loadAction_; }
    QAction* StepAction(int step) const { return stepActions_.at(static_cast<std::size_t>(step)); }
    QAction* OptionsAction() const { return optionsAction_; }
    QAction* PriorAction() const { return priorAction_; }
    QAction* NextAction() const { return nextAction_; }

    // The control of a bound field; null when the field has none.
    FieldEditor* EditorOf(std::size_t field) const;

protected:
    // Adds a step page after those added so far; `navigateTitle` names it in the Navigate
    // menu ("&Selling Price"). Returns its 0-based number.
    int AddStep(const QString& navigateTitle, QWidget* page);
    // After the last AddStep: numbers the AdvisorStep counters, builds the Navigate menu, adds
    // the derived window's menus and shows the first step with the form's values.
    // `inputSteps` > 0 says that only the first so many pages ask questions and the pages after
    // them show results: the counters number the questions ("1/3" to "3/3") and the results
    // pages show none, and Next reads "&Calc" on the last step of questions and "&More" on a
    // results page that another follows. With 0 every page counts as a step.
    void FinishSteps(int inputSteps = 0);

    // A control on a step page for field `field` of the data record (an entry field or a
    // drop-down list, with the field's mask and help); the user's edits reach the form as they
    // are typed, and the form's values are shown on every refresh. The caller places it.
    FieldEditor& BindField(std::size_t field, QWidget* parent);

    // Hooks.
    // After the bound fields show the form's values: what else the pages show (texts, totals).
    virtual void ShowPages() {}
    // After the bound fields were read into the form: the controls of the window's own; false
    // (after telling the user) keeps the user on the step.
    virtual bool CommitPages() { return true; }
    // The user changed bound field `field` and the form has it.
    virtual void AfterFieldEdited(std::size_t /*field*/) {}
    // Where to go instead of `step` when the user moves there, and what to focus.
    struct Detour {
        int step = 0;
        QWidget* focus = nullptr;
    };
    // Called with the form read, before step `step` shows. The base calculates on entering
    // the last step (RunCalculation) and keeps the user on the step left when that fails.
    virtual std::optional<Detour> EnterStep(int step);
    // Menus of the derived window (a Reports menu), added to the menu bar after Navigate.
    virtual void AddMenus(QMenuBar& /*bar*/) {}

    // Calculates from the form and shows the results; false when the calculation refused
    // (its message has been shown, the form keeps what was typed).
    bool RunCalculation();

private:
    void RefreshForm() final;
    bool CommitForm() final;
    QWidget* FirstInput() const override;

    QWidget* BuildPanel();
    void BuildMenus();
    void ShowStep(int step, QWidget* focus);
    void LeaveOptions();
    void ToggleOptionsPage();
    void UpdateNavigation();
    // What Next says on the step shown (see FinishSteps).
    QString NextText() const;
    void OnLeft(std::size_t field);

    struct BoundField {
        std::size_t field = 0;
        std::unique_ptr<FieldEditor> editor;
    };

    QStackedWidget* steps_ = nullptr;
    std::vector<QString> stepTitles_;
    int inputSteps_ = 0;
    std::vector<BoundField> bound_;
    QPushButton* btnPrior_ = nullptr;
    QPushButton* btnNext_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* navigateMenu_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* loadAction_ = nullptr;
    std::vector<QAction*> stepActions_;
    QAction* optionsAction_ = nullptr;
    QAction* priorAction_ = nullptr;
    QAction* nextAction_ = nullptr;
};

} // namespace quarvex::ui
