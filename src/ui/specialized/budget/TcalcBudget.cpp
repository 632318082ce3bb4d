/*
 * Builds the budget window's panel and keeps it in step with the controller's form and the
 * TcbBudget buffer. The constructor makes the menus, then two stacked pages: expenses by group,
 * and incomes with their total, the expense-group summary and the surplus. It also adds the status
 * bar and replaces the base window's Copy and Reset handlers. An edit in an amount field goes to
 * the controller through OnAmountEdited, which then redraws only the totals. RefreshForm redraws
 * everything from the form and ends in ShowPageOnly, which records the page in the buffer before
 * the menus are refreshed from it. CommitForm commits every category's field in order and stops at
 * the first that refuses.
 */
#include "ui/specialized/budget/TcalcBudget.h"

#include "framework/report/Format.h"
#include "specialized/budget/calculator/BudgetHelp.h"
#include "specialized/budget/calculator/BudgetRecordText.h"
#include "ui/framework/HelpContext.h"
#include "ui/platform/QtText.h"
#include "ui/specialized/budget/BudgetMenus.h"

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

// Heading above the stack: both prompt pages share one caption, so they leave the switch and reach
// the last return.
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
    // Must come before BuildPanel, which places menus_->buttons in the command column; with the
    // order swapped, menus_ would still be null there.
    menus_ = std::make_unique<BudgetMenus>(*this, ui_.windowOptions.showButtonHints);
    SetCalculatorPanel(BuildPanel());
    AddSaveLoadButtons();
    // The base window's layout is taken as a QVBoxLayout: the menu bar goes above it and the
    // status bar is appended below.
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
    // Removes every connection from this button's clicked signal to this window, so the base
    // handler no longer runs; once the menu is set below, a click opens the menu instead.
    disconnect(copy, &QPushButton::clicked, this, nullptr);
    auto* copyMenu = new QMenu(copy);
    connect(copyMenu->addAction(tr("Current Month")), &QAction::triggered, this,
            [this] { CopyMonths(TcbBudget::CopyScope::CurrentMonth); });
    connect(copyMenu->addAction(tr("All Months")), &QAction::triggered, this,
            [this] { CopyMonths(TcbBudget::CopyScope::AllMonths); });
    copy->setMenu(copyMenu);

    // Reset takes back a whole year of figures: it asks first.
    QPushButton* reset = ButtonOf(framework::Button::Reset);
    // Same removal as for Copy, so only the guarded ResetBudget answers the click.
    disconnect(reset, &QPushButton::clicked, this, nullptr);
    connect(reset, &QPushButton::clicked, this, [this] { Guarded([this] { ResetBudget(); }); });

    Refresh();
}

TcalcBudget::~TcalcBudget() = default;

TcbBudget& TcalcBudget::Buffer() {
    // The controller's buffer is taken to be a TcbBudget; the static cast makes no check.
    return static_cast<TcbBudget&>(controller_->Buffer());
}

const TcbBudget& TcalcBudget::Budget() const {
    return static_cast<const TcbBudget&>(controller_->Buffer());
}

FieldEditor& TcalcBudget::TotalEditor(std::size_t field) const {
    // totals_ holds the three totals from TotalExpenses on; a field below TotalExpenses wraps the
    // unsigned difference, and that or one past the three throws std::out_of_range from at().
    return *totals_.at(field - TcbBudget::TotalExpenses);
}

ItemGroupsPage* TcalcBudget::PageOf(std::size_t category) const {
    // IsIncome picks the page, and every amount, caption and prompt lookup below goes through it.
    return engines::budget::IsIncome(category) ? incomes_ : expenses_;
}

FieldEditor& TcalcBudget::AmountEditor(std::size_t category) const {
    return PageOf(category)->Amount(category);
}

QLabel* TcalcBudget::AmountLabel(std::size_t category) const {
    return PageOf(category)->Caption(category);
}

QLineEdit* TcalcBudget::PromptEdit(std::size_t category) const {
    return PageOf(category)->PromptEdit(category);
}

ItemGroupsPage* TcalcBudget::MakeCategories(std::vector<ItemGroup> groups, QWidget* parent) {
    const auto fields = controller_->Buffer().Spec().fields;
    ItemGroupsLayout layout;
    layout.fields = fields;
    layout.groups = std::move(groups);
    // Both pages' captions as wide as the longest published prompt, so that they match.
    layout.captionWidth =
        ItemGroupsPage::CaptionWidth(fields.first(kCategoryCount), parent->font());
    layout.promptCapacity = engines::budget::kPromptCapacity;
    layout.promptsHelpContext = help::kPrompts;
    auto* page = new ItemGroupsPage(layout, ui_, parent);
    // Both callbacks run through Guarded: an amount typed goes to OnAmountEdited, and a renamed
    // caption goes straight to the controller's EditPrompt.
    page->edited = [this](std::size_t category, const framework::FieldValue& value) {
        Guarded([this, category, &value] { OnAmountEdited(category, value); });
    };
    page->renamed = [this](std::size_t category, const std::string& prompt) {
        Guarded([this, category, &prompt] { controller_->EditPrompt(category, prompt); });
    };
    // Leaving an amount field also reports, so text that never became a whole value while it was
    // typed is still taken (see OnAmountLeft).
    for (const std::size_t category : page->Items()) {
        connect(page->Amount(category).LineEdit(), &MaskedLineEdit::Left, this,
                [this, category] { Guarded([this, category] { OnAmountLeft(category); }); });
    }
    return page;
}

QWidget* TcalcBudget::MakeGroupTotals(QWidget* parent) {
    // The income page shows where the month's money goes, so that the surplus under it reads
    // against the groups of expenses.
    auto* box = new QGroupBox(tr("Expenses This Period"), parent);
    auto* grid = new QGridLayout(box);
    // Runs one row past the groups: row kGroupCount holds the total expenses, which is why
    // groupTotals_ has kGroupCount + 1 labels and ShowTotals sets back() on its own.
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
    // The editor is owned by totals_ at its field's slot, while its widget sits under parent;
    // TotalEditor later finds it at the same slot.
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
    std::vector<ItemGroup> groups;
    // Each expense group lists the categories of its range: a range with first 3 and count 2 gives
    // places 3 and 4, and ExpenseIndex turns each place into a category index.
    for (std::size_t g = 0; g < engines::budget::kGroupCount; ++g) {
        const engines::budget::GroupRange range = engines::budget::kExpenseGroups[g];
        ItemGroup group{ToQString(engines::budget::GroupHeadings()[g]), {}, std::nullopt};
        for (std::size_t place = range.first; place < range.first + range.count; ++place) {
            group.items.push_back(engines::budget::ExpenseIndex(place));
        }
        groups.push_back(std::move(group));
    }
    auto* expensePage = new QWidget(stack_);
    expenses_ = MakeCategories(std::move(groups), expensePage);
    auto* rows = new QGridLayout;
    rows->addWidget(new QLabel(tr("Total Expenses:"), expensePage), 0, 0);
    rows->addWidget(MakeTotal(TcbBudget::TotalExpenses, expensePage)->Widget(), 0, 1);
    rows->setColumnStretch(0, 1);
    auto* column = new QVBoxLayout(expensePage);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(expenses_);
    column->addLayout(rows);
    column->addStretch();
    // Index 0 of the stack; ShowPageOnly picks 0 for expenses and 1 for income, so the pages must
    // be added in this order.
    stack_->addWidget(expensePage);

    ItemGroup incomes{tr("Income"), {}, std::nullopt};
    // Income categories are the first kIncomeCount indices, all in one group.
    for (std::size_t category = 0; category < kIncomeCount; ++category) {
        incomes.items.push_back(category);
    }
    auto* incomePage = new QWidget(stack_);
    incomes_ = MakeCategories({std::move(incomes)}, incomePage);
    rows = new QGridLayout;
    totalIncomeLabel_ = new QLabel(incomePage);
    rows->addWidget(totalIncomeLabel_, 0, 0);
    rows->addWidget(MakeTotal(TcbBudget::TotalIncome, incomePage)->Widget(), 0, 1);
    // The expense-group summary spans both columns, between the income total and the surplus.
    rows->addWidget(MakeGroupTotals(incomePage), 1, 0, 1, 2);
    rows->addWidget(new QLabel(tr("Surplus or Deficit This Period:"), incomePage), 2, 0);
    rows->addWidget(MakeTotal(TcbBudget::Surplus, incomePage)->Widget(), 2, 1);
    rows->setColumnStretch(0, 1);
    column = new QVBoxLayout(incomePage);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(incomes_);
    column->addLayout(rows);
    column->addStretch();
    stack_->addWidget(incomePage);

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
    // Only the totals are redrawn after an edit; the rest of the form stays as typed.
    controller_->EditField(category, value);
    ShowTotals();
}

void TcalcBudget::OnAmountLeft(std::size_t category) {
    // What leaving read (text that was not yet a whole value while typed) becomes the form's.
    const framework::FieldValue read = AmountEditor(category).Value();
    // Compares first, so leaving a field whose value did not change sends nothing to the
    // controller.
    if (!(read == controller_->Form().Value(category))) {
        OnAmountEdited(category, read);
    }
}

void TcalcBudget::ShowTotals() {
    const framework::DataRecord& form = controller_->Form();
    // Walks TotalExpenses through Surplus, the three fields kept in totals_.
    for (std::size_t field = TcbBudget::TotalExpenses; field <= TcbBudget::Surplus; ++field) {
        TotalEditor(field).SetValue(form.Value(field));
    }
    // Group totals are not fields of the form; they are worked out here from the form's incomes
    // and expenses on each redraw.
    const engines::budget::TBudgetTotals totals = engines::budget::TcoBudget::MonthTotals(
        engines::budget::IncomesOf(form), engines::budget::ExpensesOf(form));
    const auto& conventions = ui_.buffers.conventions;
    for (std::size_t g = 0; g < engines::budget::kGroupCount; ++g) {
        // Each amount goes through the "%m" format with the run's conventions.
        groupTotals_[g]->setText(ToQString(report::Format("%m", {totals.Groups[g]}, conventions)));
    }
    groupTotals_.back()->setText(
        ToQString(report::Format("%m", {totals.TotalExpenses}, conventions)));
}

void TcalcBudget::RefreshForm() {
    const TcbBudget& budget = Budget();
    const framework::DataRecord& form = controller_->Form();
    expenses_->Show(form);
    incomes_->Show(form);
    ShowTotals();
    // The income total's caption carries the month: a prompt P and a month name M read "P M:".
    totalIncomeLabel_->setText(
        tr("%1 %2:").arg(ToQString(form.Prompt(TcbBudget::TotalIncome)),
                         ToQString(engines::budget::MonthName(budget.Month()))));
    statusText_->setText(ToQString(budget.Status()));
    ShowPageOnly(budget.ShownPage());
}

void TcalcBudget::ShowPageOnly(Page page) {
    // The buffer learns the page first, so the menus refreshed below read the new page through
    // Budget().
    Buffer().SetPage(page);
    const bool income = page == Page::Income || page == Page::IncomePrompts;
    const bool prompts = page == Page::ExpensePrompts || page == Page::IncomePrompts;
    // Both prompt pages reuse the two stacked pages; only the prompt editors are shown or hidden
    // on each.
    stack_->setCurrentIndex(income ? 1 : 0);
    expenses_->ShowPrompts(prompts);
    incomes_->ShowPrompts(prompts);
    heading_->setText(HeadingOf(page));
    menus_->Refresh(Budget(), controller_->ShownPanel() == framework::Panel::Calculator);
}

bool TcalcBudget::CommitForm() {
    // Walks the categories in index order, so the first refused field stops the walk; amounts
    // committed before it have already gone to the controller.
    for (std::size_t category = 0; category < kCategoryCount; ++category) {
        MaskedLineEdit* edit = AmountEditor(category).LineEdit();
        if (edit->HasPendingMessage()) {
            return false; // an entry was just refused; its message is on its way
        }
        // Commit returns an error when the text cannot be taken; the walk then returns false and
        // later fields stay uncommitted.
        if (const auto error = edit->Commit()) {
            // The page with the field at fault comes to the front, what was typed selected.
            ShowPageOnly(engines::budget::IsIncome(category) ? Page::Income : Page::Expenses);
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            ShowError(*error);
            return false;
        }
        // A committed value that differs from the form goes through OnAmountEdited, so the totals
        // follow it.
        if (!(edit->Value() == controller_->Form().Value(category))) {
            OnAmountEdited(category, edit->Value());
        }
    }
    return true;
}

QWidget* TcalcBudget::FirstInput() const {
    // Same page test as ShowPageOnly: both income pages start the focus in the income list.
    const Page page = Budget().ShownPage();
    return (page == Page::Income || page == Page::IncomePrompts ? incomes_ : expenses_)
        ->FirstInput();
}

} // namespace quarvex::ui
