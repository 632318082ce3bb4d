#include "ui/engines/budget/TcalcBudget.h"

#include "engines/budget/calculator/BudgetHelp.h"
#include "engines/budget/calculator/BudgetRecordText.h"
#include "framework/report/Format.h"
#include "ui/engines/budget/BudgetMenus.h"
#include "ui/engines/budget/PromptValidator.h"
#include "ui/framework/HelpContext.h"
#include "ui/platform/QtText.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

namespace quarvex::ui {

namespace {

using engines::budget::kCategoryCount;
using engines::budget::kIncomeCount;
using engines::budget::TcbBudget;
namespace help = engines::budget::help;

QString HeadingOf(TcbBudget::Page page) {
    switch (page) {
    case TcbBudget::Page::Expenses:
        return QObject::tr("Expenses");
    case TcbBudget::Page::Income:
        return QObject::tr("Income");
    case TcbBudget::Page::ExpensePrompts:
    case TcbBudget::Page::IncomePrompts:
        break;
    }
    return QObject::tr("Edit and Save Prompts");
}

} // namespace

TcalcBudget::TcalcBudget(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                         QWidget* parent)
    : CalculatorWindow(std::move(controller), ui, parent) {
    setObjectName("TcalcBudget");
    menus_ = std::make_unique<BudgetMenus>(*this, ui_.windowOptions.showButtonHints);
    SetCalculatorPanel(BuildPanel());
    AddSaveLoadButtons();
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->setMenuBar(menus_->bar);
    status_ = new QStatusBar(this);
    status_->setSizeGripEnabled(false);
    // A widget of the bar's own: the menus' passing tips do not wipe it out.
    statusText_ = new QLabel(status_);
    status_->addWidget(statusText_, 1);
    layout->addWidget(status_);

    // Copy offers the month shown or the whole year.
    QPushButton* copy = ButtonOf(framework::Button::Copy);
    disconnect(copy, &QPushButton::clicked, this, nullptr);
    auto* copyMenu = new QMenu(copy);
    connect(copyMenu->addAction(tr("Current Month")), &QAction::triggered, this,
            [this] { CopyMonths(TcbBudget::CopyScope::CurrentMonth); });
    connect(copyMenu->addAction(tr("All Months")), &QAction::triggered, this,
            [this] { CopyMonths(TcbBudget::CopyScope::AllMonths); });
    copy->setMenu(copyMenu);

    Refresh();
}

TcalcBudget::~TcalcBudget() = default;

TcbBudget& TcalcBudget::Buffer() {
    return static_cast<TcbBudget&>(controller_->Buffer());
}

const TcbBudget& TcalcBudget::Budget() const {
    return static_cast<const TcbBudget&>(controller_->Buffer());
}

FieldEditor& TcalcBudget::TotalEditor(std::size_t field) const {
    return *totals_.at(field - TcbBudget::TotalExpenses);
}

CategoryRow TcalcBudget::AmountRow(std::size_t category, QWidget* parent) {
    const framework::FieldSpec& spec = controller_->Buffer().Spec().fields[category];
    auto editor = std::make_unique<FieldEditor>(EditorSpec::Of(spec), ui_, parent);
    auto* label = new QLabel(parent);
    label->setBuddy(editor->Widget());
    editor->Widget()->setObjectName(ToQString(spec.control));
    editor->OnEdited(this, [this, category](const framework::FieldValue& value) {
        Guarded([this, category, &value] { OnAmountEdited(category, value); });
    });
    connect(editor->LineEdit(), &MaskedLineEdit::Left, this,
            [this, category] { Guarded([this, category] { OnAmountLeft(category); }); });
    const CategoryRow row{label, editor->Widget()};
    labels_[category] = label;
    amounts_[category] = std::move(editor);
    return row;
}

CategoryRow TcalcBudget::PromptRow(std::size_t category, QWidget* parent) {
    auto* edit = new MaskedLineEdit(std::nullopt, framework::FieldType::Text,
                                    ui_.buffers.conventions, ui_.buffers.messages, parent);
    edit->setValidator(new PromptValidator(edit));
    // Room for a whole prompt.
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() *
                          static_cast<int>(engines::budget::kPromptCapacity + 2));
    edit->setObjectName(ToQString(controller_->Buffer().Spec().fields[category].control) +
                        "Prompt");
    SetHelpContext(edit, help::kPrompts);
    const std::size_t number =
        engines::budget::IsIncome(category) ? category + 1 : category - kIncomeCount + 1;
    auto* label = new QLabel(QString::number(number) + QStringLiteral(")"), parent);
    label->setBuddy(edit);
    connect(edit, &MaskedLineEdit::ValueEdited, this,
            [this, category](const framework::FieldValue& value) {
                Guarded([this, category, &value] { OnPromptEdited(category, value); });
            });
    prompts_[category] = edit;
    return {label, edit};
}

QWidget* TcalcBudget::MakeGroupTotals(QWidget* parent) {
    // The income page shows where the month's money goes, so that the surplus under it reads
    // against the groups of expenses.
    auto* box = new QGroupBox(tr("Expenses This Period"), parent);
    auto* grid = new QGridLayout(box);
    for (std::size_t g = 0; g <= engines::budget::kGroupCount; ++g) {
        const bool total = g == engines::budget::kGroupCount;
        grid->addWidget(new QLabel(total ? tr("Total Expenses:")
                                         : ToQString(engines::budget::GroupHeadings()[g]),
                                   box),
                        static_cast<int>(g), 0);
        auto* amount = new QLabel(box);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(amount, static_cast<int>(g), 1);
        groupTotals_[g] = amount;
    }
    grid->setColumnStretch(0, 1);
    return box;
}

FieldEditor* TcalcBudget::MakeTotal(std::size_t field, QWidget* parent) {
    const framework::FieldSpec& spec = controller_->Buffer().Spec().fields[field];
    auto& made = totals_.at(field - TcbBudget::TotalExpenses);
    made = std::make_unique<FieldEditor>(EditorSpec::Of(spec), ui_, parent);
    made->Widget()->setObjectName(ToQString(spec.control));
    return made.get();
}

QWidget* TcalcBudget::BuildPanel() {
    auto* panel = new QWidget(this);
    heading_ = new QLabel(panel);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);

    stack_ = new QStackedWidget(panel);
    const auto amountRow = [this](std::size_t category, QWidget* parent) {
        return AmountRow(category, parent);
    };
    const auto promptRow = [this](std::size_t category, QWidget* parent) {
        return PromptRow(category, parent);
    };
    QGridLayout* rows = nullptr;
    stack_->addWidget(MakeExpensePage(stack_, amountRow, WideColumn::Caption, rows));
    rows->addWidget(new QLabel(tr("Total Expenses:"), stack_), 0, 0);
    rows->addWidget(MakeTotal(TcbBudget::TotalExpenses, stack_)->Widget(), 0, 1);
    rows->setColumnStretch(0, 1);
    stack_->addWidget(MakeIncomePage(stack_, amountRow, WideColumn::Caption, rows));
    totalIncomeLabel_ = new QLabel(stack_);
    rows->addWidget(totalIncomeLabel_, 0, 0);
    rows->addWidget(MakeTotal(TcbBudget::TotalIncome, stack_)->Widget(), 0, 1);
    rows->addWidget(MakeGroupTotals(stack_), 1, 0, 1, 2);
    rows->addWidget(new QLabel(tr("Surplus or Deficit This Period:"), stack_), 2, 0);
    rows->addWidget(MakeTotal(TcbBudget::Surplus, stack_)->Widget(), 2, 1);
    rows->setColumnStretch(0, 1);
    stack_->addWidget(MakeExpensePage(stack_, promptRow, WideColumn::Field, rows));
    stack_->addWidget(MakeIncomePage(stack_, promptRow, WideColumn::Field, rows));

    auto* left = new QVBoxLayout;
    left->addWidget(heading_);
    left->addWidget(stack_);

    auto* commands = new QVBoxLayout;
    for (const framework::Button button :
         {framework::Button::Calc, framework::Button::Close, framework::Button::Help}) {
        commands->addWidget(ButtonOf(button));
    }
    commands->addSpacing(16);
    commands->addWidget(menus_->buttons);
    commands->addStretch();

    auto* layout = new QHBoxLayout(panel);
    layout->addLayout(left);
    layout->addLayout(commands);
    return panel;
}

void TcalcBudget::OnAmountEdited(std::size_t category, const framework::FieldValue& value) {
    controller_->EditField(category, value);
    ShowTotals();
}

void TcalcBudget::OnAmountLeft(std::size_t category) {
    // What leaving read (text that was not yet a whole value while typed) becomes the form's.
    const framework::FieldValue read = amounts_[category]->Value();
    if (!(read == controller_->Form().Value(category))) {
        OnAmountEdited(category, read);
    }
}

void TcalcBudget::OnPromptEdited(std::size_t category, const framework::FieldValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr || *text == controller_->Form().Prompt(category)) {
        return;
    }
    const std::string prompt = *text;
    controller_->Apply([category, prompt](framework::CalcBuffer& buffer) {
        static_cast<TcbBudget&>(buffer).SetPrompt(category, prompt);
    });
    labels_[category]->setText(ToQString(controller_->Form().Prompt(category)));
}

void TcalcBudget::ShowTotals() {
    const framework::DataRecord& form = controller_->Form();
    for (std::size_t field = TcbBudget::TotalExpenses; field <= TcbBudget::Surplus; ++field) {
        TotalEditor(field).SetValue(form.Value(field));
    }
    const engines::budget::TBudgetTotals totals = engines::budget::TcoBudget::MonthTotals(
        engines::budget::IncomesOf(form), engines::budget::ExpensesOf(form));
    const auto& conventions = ui_.buffers.conventions;
    for (std::size_t g = 0; g < engines::budget::kGroupCount; ++g) {
        groupTotals_[g]->setText(ToQString(report::Format("%m", {totals.Groups[g]}, conventions)));
    }
    groupTotals_.back()->setText(
        ToQString(report::Format("%m", {totals.TotalExpenses}, conventions)));
}

void TcalcBudget::ShowPrompts() {
    const framework::DataRecord& form = controller_->Form();
    for (std::size_t category = 0; category < kCategoryCount; ++category) {
        labels_[category]->setText(ToQString(form.Prompt(category)));
        // The field being typed in keeps its cursor.
        const QString prompt = ToQString(form.Prompt(category));
        if (prompts_[category]->text() != prompt) {
            prompts_[category]->SetValue(form.Prompt(category));
        }
    }
}

void TcalcBudget::RefreshForm() {
    const TcbBudget& budget = Budget();
    const framework::DataRecord& form = controller_->Form();
    for (std::size_t category = 0; category < kCategoryCount; ++category) {
        amounts_[category]->SetValue(form.Value(category));
    }
    ShowPrompts();
    ShowTotals();
    totalIncomeLabel_->setText(
        tr("%1 %2:").arg(ToQString(form.Prompt(TcbBudget::TotalIncome)),
                         ToQString(engines::budget::MonthName(budget.Month()))));
    statusText_->setText(ToQString(budget.Status()));
    ShowPageOnly(budget.ShownPage());
}

void TcalcBudget::ShowPageOnly(Page page) {
    Buffer().SetPage(page);
    stack_->setCurrentIndex(static_cast<int>(page));
    heading_->setText(HeadingOf(page));
    menus_->Refresh(Budget(), controller_->ShownPanel() == framework::Panel::Calculator);
}

bool TcalcBudget::CommitForm() {
    for (std::size_t category = 0; category < kCategoryCount; ++category) {
        MaskedLineEdit* edit = amounts_[category]->LineEdit();
        if (edit->HasPendingMessage()) {
            return false; // an entry was just refused; its message is on its way
        }
        if (const auto error = edit->Commit()) {
            // The page with the field at fault comes to the front, what was typed selected.
            ShowPageOnly(engines::budget::IsIncome(category) ? Page::Income : Page::Expenses);
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            ShowError(*error);
            return false;
        }
        if (!(edit->Value() == controller_->Form().Value(category))) {
            OnAmountEdited(category, edit->Value());
        }
    }
    return true;
}

QWidget* TcalcBudget::FirstInput() const {
    switch (Budget().ShownPage()) {
    case Page::Expenses:
        return amounts_[kIncomeCount]->Widget();
    case Page::Income:
        return amounts_[0]->Widget();
    case Page::ExpensePrompts:
        return prompts_[kIncomeCount];
    case Page::IncomePrompts:
        break;
    }
    return prompts_[0];
}

} // namespace quarvex::ui
