#include "ui/schedules/TcalcBaseCF.h"

#include "calculators/series/TcbSchedule.h"
#include "platform/Messages.h"
#include "ui/calculators/CommonButtons.h"
#include "ui/dialogs/AccountInfoDialog.h"
#include "ui/framework/HelpContext.h"
#include "ui/framework/ScheduleGrid.h"
#include "ui/platform/MessageOwner.h"
#include "ui/platform/QtText.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/schedules/ScheduleGridModel.h"
#include "ui/schedules/TfrmCFDetail.h"
#include "ui/schedules/TfrmCFRateAmountAdjust.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvex::ui {

using calculators::series::TcbSchedule;
using framework::Button;
using framework::Panel;

namespace {

constexpr int kScheduleHelp = 114;
constexpr int kVisibleGridRows = 14;
const char* const kAllTabRequired = "The 'All' year tab must be selected.\r";
const char* const kGridHint = "   Double click for details...\rwhen 'All' year tab is selected.";

constexpr int kCellPadding = 14;

// The widest text a cell of the kind shows.
const char* WidestText(calculators::series::CellKind kind) {
    switch (kind) {
    case calculators::series::CellKind::Label:
        return "9999/99";
    case calculators::series::CellKind::Date:
        return "00/00/0000";
    case calculators::series::CellKind::Rate:
        return "-99.9999";
    case calculators::series::CellKind::Money:
        break;
    }
    return "99,999,999.99";
}

// The inputs page and the schedule page take the size of the one shown.
void ShowOnly(QStackedWidget& stack, int page) {
    for (int i = 0; i < stack.count(); ++i) {
        const QSizePolicy::Policy policy =
            i == page ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        stack.widget(i)->setSizePolicy(policy, policy);
    }
    stack.setCurrentIndex(page);
}

} // namespace

TcalcBaseCF::TcalcBaseCF(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                         const ScheduleWindowSpec& spec, QWidget* parent)
    : TcalcBase(std::move(controller), ui, parent), spec_(spec) {
    (void)Schedule(); // only the schedule calculators have this window
    // The fields panel and the schedule page share the place of the calculator panel; the
    // command buttons stay beside both.
    QWidget* fields = Pages()->widget(0);
    Pages()->removeWidget(fields);
    Pages()->insertWidget(0, new QWidget(Pages())); // the place SetCalculatorPanel takes over
    auto* oldCommands = qobject_cast<QBoxLayout*>(fields->layout()->itemAt(1)->layout());
    auto* panel = new QWidget(this);
    inner_ = new QStackedWidget(panel);
    inner_->addWidget(fields);
    inner_->addWidget(BuildSchedulePage());
    auto* commands = new QVBoxLayout;
    for (const Button button : {Button::Calc, Button::Close, Button::Help}) {
        if (oldCommands != nullptr) {
            oldCommands->removeWidget(ButtonOf(button));
        }
        commands->addWidget(ButtonOf(button));
    }
    schedule_ = new QPushButton(QStringLiteral("Sche&dule"), panel);
    schedule_->setObjectName(QStringLiteral("btnSchedule"));
    schedule_->setAutoDefault(false);
    if (ui_.windowOptions.showButtonHints) {
        SetWidgetHint(schedule_, QStringLiteral("Change view between schedule and inputs."),
                      HintKind::Button);
    }
    SetHelpContext(schedule_, kScheduleHelp);
    commands->addWidget(schedule_);
    commands->addStretch();
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(inner_);
    row->addLayout(commands);
    SetCalculatorPanel(panel);

    BuildMenus();
    BuildShortcuts();
    for (const auto& [button, context] : kCalculatorButtonHelp) {
        SetButtonHelpContext(button, context);
    }
    for (const auto& [button, context] : kSaveLoadButtonHelp) {
        SetButtonHelpContext(button, context);
    }
    SetButtonHint(Button::Print, "Print schedule [Ctrl][P]");
    SetButtonHint(Button::Save, "Save data [Alt][S]");
    SetButtonHint(Button::Load, "Load data from disk [Alt][L]");
    SetButtonHint(Button::Options, "Switch between option page and inputs.");
    // Calc is the window's own: it brings the grid and the tabs in line with the schedule.
    disconnect(ButtonOf(Button::Calc), &QPushButton::clicked, this, nullptr);
    connect(ButtonOf(Button::Calc), &QPushButton::clicked, this,
            [this] { Guarded([this] { CalcSchedule(); }); });
    connect(schedule_, &QPushButton::clicked, this,
            [this] { Guarded([this] { ToggleSchedule(); }); });
    ShowPage(false);
    Refresh();
}

TcalcBaseCF::~TcalcBaseCF() {
    // The grid's model reads the buffer, which goes with the controller before the widgets:
    // the grid lets go of it first.
    grid_->setModel(nullptr);
    delete model_;
}

const TcbSchedule& TcalcBaseCF::Schedule() const {
    return dynamic_cast<const TcbSchedule&>(controller_->Buffer());
}

TcbSchedule& TcalcBaseCF::MutableSchedule() {
    return dynamic_cast<TcbSchedule&>(controller_->Buffer());
}

QWidget* TcalcBaseCF::BuildSchedulePage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    years_ = new YearTabBar(page);
    SetWidgetHint(years_, QString::fromLatin1(spec_.yearsHint), HintKind::Grid);
    connect(years_, &QTabBar::currentChanged, this,
            [this](int tab) { Guarded([this, tab] { ShowTab(tab); }); });
    column->addWidget(years_);

    model_ = new ScheduleGridModel(Schedule(), this);
    grid_ = new QTableView(page);
    grid_->setObjectName(QStringLiteral("tblCF"));
    SetWidgetHint(grid_, QString::fromLatin1(kGridHint), HintKind::Grid);
    grid_->setModel(model_);
    // Each column as wide as its design asks, and wide enough for its heading and its widest
    // value in the font shown.
    std::vector<int> widths;
    const QFontMetrics metrics = grid_->fontMetrics();
    const QFontMetrics headingMetrics(grid_->horizontalHeader()->font());
    for (const auto& columnInfo : Schedule().Columns()) {
        const int cellRoom = metrics.horizontalAdvance(QLatin1String(WidestText(columnInfo.kind)));
        const int headingRoom =
            headingMetrics.horizontalAdvance(ToQString(std::string(columnInfo.heading)));
        widths.push_back(
            std::max({columnInfo.width, cellRoom + kCellPadding, headingRoom + kCellPadding}));
    }
    SetUpScheduleGrid(*grid_, widths, kVisibleGridRows);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QTableView::doubleClicked, this,
            [this] { Guarded([this] { OpenPeriodDetail(); }); });
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QMenu* menu = PopupMenu()) {
            menu->exec(grid_->viewport()->mapToGlobal(at));
        }
    });
    column->addWidget(grid_);
    return page;
}

void TcalcBaseCF::BuildMenus() {
    menus_ = new QMenuBar(this);
    const auto add = [this](QMenu* menu, const QString& text, const std::string& name,
                            std::function<void()> action) {
        QAction* item = menu->addAction(text);
        item->setObjectName(ToQString(name));
        connect(item, &QAction::triggered, this,
                [this, action = std::move(action)] { Guarded(action); });
        items_[name] = item;
        return item;
    };
    QMenu* file = menus_->addMenu(QStringLiteral("&File"));
    add(file, QStringLiteral("&Exit"), "actExit", [this] { close(); });

    adjustMenu_ = menus_->addMenu(QStringLiteral("&Adjust"));
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("mnuPopup"));
    for (const AdjustItem& item : spec_.adjust) {
        const AdjustItem* chosen = &item;
        add(adjustMenu_, QString::fromLatin1(item.menuText), item.name,
            [this, chosen] { Adjust(*chosen); });
        add(popup_, QString::fromLatin1(item.popupText), std::string(item.name) + ".popup",
            [this, chosen] { Adjust(*chosen); });
    }

    navigateMenu_ = menus_->addMenu(QStringLiteral("&Navigate"));
    const struct {
        const char* text;
        const char* name;
        YearMove move;
    } moves[] = {
        {"&All", "actAll", YearMove::All},       {"&First", "actFirst", YearMove::First},
        {"&Prior", "actPrior", YearMove::Prior}, {"&Next", "actNext", YearMove::Next},
        {"&Last", "actLast", YearMove::Last},
    };
    for (const auto& move : moves) {
        const YearMove which = move.move;
        add(navigateMenu_, QString::fromLatin1(move.text), move.name,
            [this, which] { MoveYear(which); });
    }
    layout()->setMenuBar(menus_);
}

void TcalcBaseCF::BuildShortcuts() {
    const struct {
        QKeySequence keys;
        int step;
    } steps[] = {{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
                 {QKeySequence(Qt::CTRL | Qt::Key_PageDown), +1}};
    for (const auto& step : steps) {
        auto* shortcut = new QShortcut(step.keys, this);
        const int by = step.step;
        connect(shortcut, &QShortcut::activated, this, [this, by] {
            if (SchedulePageShown()) {
                years_->Step(by);
            }
        });
    }
    AddPrintShortcut(*this);
}

QAction* TcalcBaseCF::Item(const std::string& name) const {
    const auto found = items_.find(name);
    return found == items_.end() ? nullptr : found->second;
}

QMenu* TcalcBaseCF::PopupMenu() {
    if (!SchedulePageShown() || !Schedule().HasSchedule() ||
        (spec_.popupWithAllOnly && years_->currentIndex() != 0)) {
        return nullptr;
    }
    return popup_;
}

bool TcalcBaseCF::SchedulePageShown() const {
    return inner_ != nullptr && inner_->currentIndex() == 1;
}

bool TcalcBaseCF::Calculate() {
    const bool done = controller_->Calc();
    Refresh();
    if (!done) {
        // Fewer than two periods are declined: the number of periods is the field to put right.
        if (spec_.periodsField < FieldCount() &&
            framework::AsDouble(controller_->Form().Value(spec_.periodsField)) <= 1) {
            Editor(spec_.periodsField).Widget()->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    ShowCalculated(0);
    return true;
}

void TcalcBaseCF::CalcSchedule() {
    if (SchedulePageShown() || !CommitForm()) {
        return;
    }
    Calculate();
}

void TcalcBaseCF::ToggleSchedule() {
    if (SchedulePageShown()) {
        ShowPage(false);
        return;
    }
    if (CommitForm() && Calculate()) {
        ShowPage(true);
    }
}

void TcalcBaseCF::ShowPage(bool schedule) {
    ShowOnly(*inner_, schedule ? 1 : 0);
    MutableSchedule().SetSchedulePageShown(schedule);
    schedule_->setText(schedule ? QStringLiteral("&Inputs") : QStringLiteral("Sche&dule"));
    ApplyEnabling();
    layout()->activate();
    adjustSize();
    if (isVisible()) {
        // The schedule makes the window larger: it moves as far as it must to stay on screen.
        PlaceWindow(this, ClientPosition(this));
    }
    if (schedule) {
        grid_->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* first = FirstInput()) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

void TcalcBaseCF::ShowCalculated(int tab) {
    QStringList captions;
    for (const std::string& year : Schedule().YearTabs()) {
        captions << ToQString(year);
    }
    years_->SetYears(captions, tab);
    ShowTab(years_->currentIndex());
}

void TcalcBaseCF::ShowTab(int tab) {
    const calculators::series::TabRows rows = Schedule().RowsOfTab(tab);
    model_->ShowRows(rows.first, rows.end);
}

void TcalcBaseCF::RefreshForm() {
    TcalcBase::RefreshForm();
    if (model_ != nullptr && !Schedule().HasSchedule() && model_->rowCount() > 0) {
        // Reset gave new inputs without a schedule: the rows go, and the inputs show.
        ShowCalculated(0);
        ShowPage(false);
    }
    ApplyEnabling();
}

void TcalcBaseCF::ApplyEnabling() {
    if (inner_ == nullptr || menus_ == nullptr) {
        return; // still building
    }
    const bool calculator = controller_->ShownPanel() == Panel::Calculator;
    const bool schedule = SchedulePageShown();
    ButtonOf(Button::Calc)->setEnabled(calculator && !schedule);
    schedule_->setEnabled(calculator);
    // The menus, and each of their items (which the pop-up menu shares the state of).
    const bool rows = calculator && schedule;
    for (QMenu* menu : {adjustMenu_, navigateMenu_, popup_}) {
        menu->setEnabled(rows);
        for (QAction* item : menu->actions()) {
            item->setEnabled(rows);
        }
    }
}

bool TcalcBaseCF::AllTabChosen() {
    if (years_->currentIndex() == 0) {
        return true;
    }
    const MessageOwner owner(this);
    ui_.buffers.messages.Show(kAllTabRequired, MessageIcon::Information, MessageButtons::Ok);
    return false;
}

std::size_t TcalcBaseCF::CurrentRow() const {
    const QModelIndex current = grid_->currentIndex();
    return current.isValid() ? model_->RowOfLine(current.row()) : 0;
}

void TcalcBaseCF::MoveYear(YearMove move) {
    if (!SchedulePageShown()) {
        return;
    }
    switch (move) {
    case YearMove::All:
        years_->setCurrentIndex(0);
        break;
    case YearMove::First:
        years_->setCurrentIndex(std::min(1, years_->count() - 1));
        break;
    case YearMove::Prior:
        years_->Step(-1);
        break;
    case YearMove::Next:
        years_->Step(+1);
        break;
    case YearMove::Last:
        years_->setCurrentIndex(years_->count() - 1);
        break;
    }
}

void TcalcBaseCF::OpenPeriodDetail() {
    if (!SchedulePageShown() || !Schedule().HasSchedule() || !AllTabChosen()) {
        return;
    }
    const std::size_t row = CurrentRow();
    const auto rows = Schedule().EditRows();
    TfrmCFDetail dialog(*rows, row, ui_, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    MutableSchedule().TakeEdits(dialog.Rows());
    controller_->Undo(); // the form shows the results worked out again
    Refresh();
    ShowCalculated(0);
    if (Schedule().HasSchedule()) {
        grid_->selectRow(static_cast<int>(std::min(row, Schedule().RowCount() - 1)));
    }
}

void TcalcBaseCF::AnnualList(bool rates) {
    const auto rows = Schedule().EditRows();
    TfrmCFRateAmountAdjust dialog(*rows, rates, ui_, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    MutableSchedule().TakeEdits(dialog.Rows());
}

void TcalcBaseCF::Adjust(const AdjustItem& item) {
    if (!SchedulePageShown() || !Schedule().HasSchedule()) {
        return; // an empty schedule has nothing to adjust
    }
    const int tab = years_->currentIndex();
    switch (item.action) {
    case AdjustAction::Periodically:
        OpenPeriodDetail();
        return;
    case AdjustAction::ClearAmounts:
        MutableSchedule().ClearAmounts();
        break;
    case AdjustAction::FillAmounts:
        MutableSchedule().FillAmounts(framework::AsDouble(controller_->Form().Value(item.field)));
        break;
    case AdjustAction::FillRates:
        MutableSchedule().FillRates(framework::AsDouble(controller_->Form().Value(item.field)));
        break;
    case AdjustAction::AmountsAnnually:
    case AdjustAction::RatesAnnually:
        AnnualList(item.action == AdjustAction::RatesAnnually);
        break;
    }
    controller_->Undo();
    Refresh();
    ShowCalculated(tab);
}

void TcalcBaseCF::PrintResults() {
    PrintWithAccountInformation(ui_, *controller_, this);
}

void TcalcBaseCF::Save() {
    // The file holds the rows after the inputs: they are worked out for the inputs first.
    if (CommitForm() && (SchedulePageShown() || Calculate())) {
        controller_->SaveToFile(ui_.fileDialogs);
    }
}

void TcalcBaseCF::Load() {
    if (controller_->LoadFromFile(ui_.fileDialogs)) {
        Refresh();
        ShowCalculated(0);
    }
}

} // namespace quarvex::ui
