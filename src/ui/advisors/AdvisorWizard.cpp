#include "ui/advisors/AdvisorWizard.h"

#include "ui/advisors/AdvisorStep.h"
#include "ui/platform/QtText.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace quarvex::ui {

using framework::Button;
using framework::Panel;

AdvisorWizard::AdvisorWizard(std::unique_ptr<framework::CalculatorController> controller,
                             UiContext& ui, QWidget* parent)
    : CalculatorWindow(std::move(controller), ui, parent) {
    // Moving on to the last step calculates; the window has no button for it.
    ButtonOf(Button::Calc)->setDefault(false);
    ButtonOf(Button::Calc)->hide();

    btnPrior_ = new QPushButton(QStringLiteral("Pr&ior"), this);
    btnNext_ = new QPushButton(QStringLiteral("Ne&xt"), this);
    for (QPushButton* button : {btnPrior_, btnNext_}) {
        button->setAutoDefault(false);
    }
    connect(btnPrior_, &QPushButton::clicked, this, [this] { Guarded([this] { Prior(); }); });
    connect(btnNext_, &QPushButton::clicked, this, [this] { Guarded([this] { Next(); }); });
    // Beside Options, below the pages: Next also leads off the option page.
    auto* below = static_cast<QBoxLayout*>(layout()->itemAt(1)->layout());
    const int options = below->indexOf(ButtonOf(Button::Options));
    below->insertWidget(options, btnPrior_);
    below->insertWidget(options + 1, btnNext_);

    SetCalculatorPanel(BuildPanel());
    BuildMenus();
}

AdvisorWizard::~AdvisorWizard() = default;

QWidget* AdvisorWizard::BuildPanel() {
    auto* panel = new QWidget(this);
    steps_ = new QStackedWidget(panel);
    auto* commands = new QVBoxLayout;
    for (const Button button : {Button::Close, Button::Help}) {
        commands->addWidget(ButtonOf(button));
    }
    commands->addStretch();
    auto* layout = new QHBoxLayout(panel);
    layout->addWidget(steps_);
    layout->addLayout(commands);
    return panel;
}

void AdvisorWizard::BuildMenus() {
    menuBar_ = new QMenuBar(this);
    // In the window, as every calculator's controls are, whatever the desktop's habit.
    menuBar_->setNativeMenuBar(false);
    layout()->setMenuBar(menuBar_);

    fileMenu_ = menuBar_->addMenu(QStringLiteral("&File"));
    saveAction_ = fileMenu_->addAction(QStringLiteral("&Save"));
    loadAction_ = fileMenu_->addAction(QStringLiteral("&Load"));
    connect(saveAction_, &QAction::triggered, this, [this] { Guarded([this] { Save(); }); });
    connect(loadAction_, &QAction::triggered, this, [this] { Guarded([this] { Load(); }); });

    navigateMenu_ = menuBar_->addMenu(QStringLiteral("&Navigate"));
}

int AdvisorWizard::AddStep(const QString& navigateTitle, QWidget* page) {
    stepTitles_.push_back(navigateTitle);
    return steps_->addWidget(page);
}

void AdvisorWizard::FinishSteps(int inputSteps) {
    const int count = StepCount();
    inputSteps_ = std::clamp(inputSteps, 0, count);
    const int counted = inputSteps_ > 0 ? inputSteps_ : count;
    for (int step = 0; step < count; ++step) {
        if (auto* page = qobject_cast<AdvisorStep*>(steps_->widget(step))) {
            page->SetCounter(step + 1, counted);
            page->Counter()->setVisible(step < counted);
        }
        QAction* jump = navigateMenu_->addAction(stepTitles_[static_cast<std::size_t>(step)]);
        connect(jump, &QAction::triggered, this,
                [this, step] { Guarded([this, step] { GoToStep(step); }); });
        stepActions_.push_back(jump);
    }
    optionsAction_ = navigateMenu_->addAction(QStringLiteral("&Options"));
    connect(optionsAction_, &QAction::triggered, this, [this] {
        if (!OptionsShown()) {
            ToggleOptionsPage();
        }
    });
    navigateMenu_->addSeparator();
    priorAction_ = navigateMenu_->addAction(QStringLiteral("&Prior"));
    nextAction_ = navigateMenu_->addAction(QStringLiteral("&Next"));
    connect(priorAction_, &QAction::triggered, btnPrior_, &QPushButton::click);
    connect(nextAction_, &QAction::triggered, btnNext_, &QPushButton::click);
    AddMenus(*menuBar_);

    if (ui_.windowOptions.showButtonHints) {
        btnPrior_->setToolTip(QStringLiteral("Prior step"));
        btnNext_->setToolTip(QStringLiteral("Next step"));
    }
    steps_->setCurrentIndex(0);
    Refresh();
}

int AdvisorWizard::StepCount() const {
    return steps_->count();
}

int AdvisorWizard::CurrentStep() const {
    return steps_->currentIndex();
}

bool AdvisorWizard::OptionsShown() const {
    return controller_->ShownPanel() == Panel::Options;
}

QWidget* AdvisorWizard::StepPage(int step) const {
    return steps_->widget(step);
}

FieldEditor* AdvisorWizard::EditorOf(std::size_t field) const {
    for (const BoundField& bound : bound_) {
        if (bound.field == field) {
            return bound.editor.get();
        }
    }
    return nullptr;
}

FieldEditor& AdvisorWizard::BindField(std::size_t field, QWidget* parent) {
    const framework::FieldSpec& spec = controller_->Form().Spec(field);
    auto editor = std::make_unique<FieldEditor>(EditorSpec::Of(spec), ui_, parent);
    editor->OnEdited(this, [this, field](const framework::FieldValue& value) {
        Guarded([this, field, &value] {
            controller_->EditField(field, value);
            AfterFieldEdited(field);
        });
    });
    if (MaskedLineEdit* edit = editor->LineEdit()) {
        connect(edit, &MaskedLineEdit::Left, this,
                [this, field] { Guarded([this, field] { OnLeft(field); }); });
    }
    editor->SetValue(controller_->Form().Value(field));
    bound_.push_back({field, std::move(editor)});
    return *bound_.back().editor;
}

void AdvisorWizard::OnLeft(std::size_t field) {
    FieldEditor& editor = *EditorOf(field);
    // Text that was not yet a whole value while typed becomes the form's once left.
    if (!(editor.Value() == controller_->Form().Value(field))) {
        controller_->EditField(field, editor.Value());
        AfterFieldEdited(field);
    }
}

void AdvisorWizard::Prior() {
    if (!OptionsShown() && CurrentStep() > 0) {
        GoToStep(CurrentStep() - 1);
    }
}

void AdvisorWizard::Next() {
    if (OptionsShown()) {
        GoToStep(0);
    } else if (CurrentStep() + 1 < StepCount()) {
        GoToStep(CurrentStep() + 1);
    }
}

void AdvisorWizard::GoToStep(int step) {
    if (step < 0 || step >= StepCount()) {
        return;
    }
    if (OptionsShown()) {
        LeaveOptions();
        if (OptionsShown()) {
            return; // a local default holds no value; the user was told
        }
    }
    if (!CommitForm()) {
        return;
    }
    const std::optional<Detour> detour = EnterStep(step);
    ShowStep(detour ? detour->step : step, detour ? detour->focus : nullptr);
}

std::optional<AdvisorWizard::Detour> AdvisorWizard::EnterStep(int step) {
    if (step == StepCount() - 1 && !RunCalculation()) {
        return Detour{CurrentStep(), nullptr};
    }
    return std::nullopt;
}

bool AdvisorWizard::RunCalculation() {
    const bool calculated = controller_->Calc();
    Refresh();
    return calculated;
}

void AdvisorWizard::ShowStep(int step, QWidget* focus) {
    steps_->setCurrentIndex(step);
    UpdateNavigation();
    if (focus == nullptr) {
        focus = FirstInput();
    }
    if (focus != nullptr) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

void AdvisorWizard::ToggleOptionsPage() {
    // The Options button's own handler: it stores the options when the user goes back.
    ButtonOf(Button::Options)->click();
}

void AdvisorWizard::LeaveOptions() {
    if (OptionsShown()) {
        ToggleOptionsPage();
    }
}

void AdvisorWizard::UpdateNavigation() {
    const bool options = OptionsShown();
    const bool prior = !options && CurrentStep() > 0;
    const bool next = options || CurrentStep() + 1 < StepCount();
    btnPrior_->setEnabled(prior);
    btnNext_->setEnabled(next);
    btnNext_->setText(NextText());
    if (priorAction_ != nullptr) {
        priorAction_->setEnabled(prior);
        nextAction_->setEnabled(next);
        optionsAction_->setEnabled(!options);
    }
    ButtonOf(Button::Options)
        ->setText(options ? QStringLiteral("Bac&k") : QStringLiteral("&Options"));
    const bool files = controller_->Buffer().DataFile().has_value();
    saveAction_->setEnabled(files && controller_->IsEnabled(Button::Save));
    loadAction_->setEnabled(files && controller_->IsEnabled(Button::Load));
}

QString AdvisorWizard::NextText() const {
    const int step = CurrentStep();
    if (inputSteps_ > 0 && !OptionsShown()) {
        if (step == inputSteps_ - 1) {
            return QStringLiteral("&Calc");
        }
        if (step >= inputSteps_ && step + 1 < StepCount()) {
            return QStringLiteral("&More");
        }
    }
    return QStringLiteral("Ne&xt");
}

void AdvisorWizard::RefreshForm() {
    const framework::DataRecord& form = controller_->Form();
    for (BoundField& bound : bound_) {
        bound.editor->SetValue(form.Value(bound.field));
    }
    ShowPages();
    UpdateNavigation();
}

bool AdvisorWizard::CommitForm() {
    for (BoundField& bound : bound_) {
        MaskedLineEdit* edit = bound.editor->LineEdit();
        if (edit == nullptr || edit->isReadOnly()) {
            continue;
        }
        if (edit->HasPendingMessage()) {
            return false; // an entry was just refused; its message is on its way
        }
        if (const auto error = edit->Commit()) {
            // The step that holds the field, with what was typed selected for correction.
            for (int step = 0; step < StepCount(); ++step) {
                if (steps_->widget(step)->isAncestorOf(edit)) {
                    steps_->setCurrentIndex(step);
                }
            }
            UpdateNavigation();
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            ShowError(*error);
            return false;
        }
        if (!(edit->Value() == controller_->Form().Value(bound.field))) {
            controller_->EditField(bound.field, edit->Value());
            AfterFieldEdited(bound.field);
        }
    }
    return CommitPages();
}

QWidget* AdvisorWizard::FirstInput() const {
    const QWidget* page = steps_->currentWidget();
    for (const BoundField& bound : bound_) {
        QWidget* widget = bound.editor->Widget();
        if (page != nullptr && page->isAncestorOf(widget) &&
            (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()) {
            return widget;
        }
    }
    return btnNext_->isEnabled() ? btnNext_ : btnPrior_;
}

} // namespace quarvex::ui
