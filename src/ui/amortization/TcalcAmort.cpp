/*
 * The amortization calculator's window. On top of the base calculator window it adds a results
 * part with Recalc, Chart and year-navigation buttons, a tab bar of fiscal years, the schedule
 * grid and the totals, plus a four-panel status bar. Calc runs the controller's calculation,
 * rebuilds the year tabs and shows the results; picking a tab goes through ShowTab, which points
 * the grid model, the totals and any open chart at that tab's rows. Editing a field, Reset or a
 * change of terms drops the results, and resultsShown_ then gates the commands that need a
 * schedule, kept in step by ApplyEnabling.
 */
#include "ui/amortization/TcalcAmort.h"

#include "amortization/calculator/LoanSettingSpecs.h"
#include "engine/EngineTypes.h"
#include "framework/settings/AccountDetails.h"
#include "platform/Messages.h"
#include "ui/amortization/AmortChartWindow.h"
#include "ui/amortization/AmortScheduleModel.h"
#include "ui/amortization/AmortStatusBar.h"
#include "ui/amortization/AmortTotalsPanel.h"
#include "ui/amortization/DisclosureInfoDialog.h"
#include "ui/framework/HelpContext.h"
#include "ui/framework/ScheduleGrid.h"
#include "ui/platform/QtText.h"
#include "ui/platform/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

namespace quarvex::ui {

using amortization::TcbAmort;
using framework::Button;

namespace {

// The grid's column widths in pixels: "#/YR" (set from the font), "Date", "Payment", "Extra"
// and the three amounts after it.
constexpr std::array<int, AmortScheduleModel::ColumnCount> kColumnWidths = {63,  83,  110, 110,
                                                                            115, 115, 115};
// The number of rows the grid is sized to show at once.
constexpr int kVisibleGridRows = 14;
// The room a cell leaves around its text.
constexpr int kCellPadding = 12;
// Shown in the first status panel while an input field has the focus.
const char* const kFieldHint = "Enter '0' (Zero) if this is an unknown value.";

// The legend of the grid's marks: the dagger after an extra payment, the double dagger after
// a rate change.
QString Legend() {
    return QStringLiteral("Extra Pmt: ") + QChar(0x2020) + QStringLiteral(" Rate Change: ") +
           QChar(0x2021);
}

// The payment number of the schedule's last row (0 for a schedule of the opening row only).
std::int32_t LastPaymentNumber(const amortization::TAmortSchedule& schedule) {
    return schedule.Count() > 0 ? schedule[static_cast<std::size_t>(schedule.Count() - 1)].PmtNo
                                : 0;
}

} // namespace

TcalcAmort::TcalcAmort(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                       QWidget* parent)
    : TcalcBase(std::move(controller), ui, parent) {
    (void)Amort(); // only the amortization calculator has this window
    // The results part comes before WatchFieldFocus because the focus filter writes to status_,
    // which BuildResultsPart creates; ApplyEnabling does nothing until both recalc_ and menus_
    // exist.
    BuildResultsPart();
    BuildMenus();
    WireScheduleEditing();
    BuildShortcuts();
    WatchFieldFocus();

    SetButtonHint(Button::Calc, "Calculate [F9]");
    SetButtonHint(Button::Print, "Print schedule [Ctrl][P]");
    SetButtonHint(Button::Options, "Option page");
    AddSaveLoadButtons();
    SetButtonHint(Button::Save, "Save data [Ctrl][S]");
    SetButtonHint(Button::Load, "Load data from disk [Ctrl][L]");
    // Calc is the window's own: it shows the schedule after the calculation.
    disconnect(ButtonOf(Button::Calc), &QPushButton::clicked, this, nullptr);
    connect(ButtonOf(Button::Calc), &QPushButton::clicked, this,
            [this] { Guarded([this] { CalcSchedule(); }); });
    // Reset gives new inputs: the schedule of the old ones goes (after the form is reset).
    connect(ButtonOf(Button::Reset), &QPushButton::clicked, this,
            [this] { Guarded([this] { DropResults(); }); });
    // The window opens with no schedule: the results part is hidden and the commands that need one
    // are disabled.
    HideResults();
    Refresh();
}

TcalcAmort::~TcalcAmort() {
    // The information dialog refers to the account kept beside it: it goes first.
    delete disclosureInfo_;
}

const TcbAmort& TcalcAmort::Amort() const {
    return dynamic_cast<const TcbAmort&>(controller_->Buffer());
}

TcbAmort& TcalcAmort::MutableAmort() {
    return dynamic_cast<TcbAmort&>(controller_->Buffer());
}

void TcalcAmort::BuildResultsPart() {
    auto* part = new QWidget(this);
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);

    auto* commands = new QHBoxLayout;
    recalc_ = new QPushButton(QStringLiteral("R"), part);
    recalc_->setObjectName(QStringLiteral("btnReCalc"));
    SetWidgetHint(recalc_, QStringLiteral("Recalc"), HintKind::Button);
    recalc_->setAutoDefault(false);
    SetHelpContext(recalc_, 406);
    connect(recalc_, &QPushButton::clicked, this,
            [this] { Guarded([this] { RecalcSchedule(); }); });
    commands->addWidget(recalc_);
    chartButton_ = new QPushButton(QStringLiteral("Chart"), part);
    chartButton_->setObjectName(QStringLiteral("btnChart"));
    SetWidgetHint(chartButton_, QStringLiteral("Charting module"), HintKind::Button);
    chartButton_->setAutoDefault(false);
    connect(chartButton_, &QPushButton::clicked, this,
            [this] { Guarded([this] { ShowScheduleChart(); }); });
    commands->addWidget(chartButton_);
    commands->addStretch();
    // Each entry's move also indexes yearButtons_, so the order of the table need not match
    // YearMove.
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        YearMove move;
    } yearButtons[] = {
        {"btnFirst", "|<", "First Year or All", YearMove::First},
        {"btnPrev", "<", "Goto Prior Year [Ctrl][PgUp]", YearMove::Prior},
        {"btnNext", ">", "Goto Next Year [Ctrl][PgDn]", YearMove::Next},
        {"btnLast", ">|", "Goto Last Year", YearMove::Last},
    };
    for (const auto& spec : yearButtons) {
        auto* button = new QPushButton(QString::fromLatin1(spec.caption), part);
        button->setObjectName(QString::fromLatin1(spec.name));
        SetWidgetHint(button, QString::fromLatin1(spec.hint), HintKind::Button);
        button->setAutoDefault(false);
        // move is copied so each lambda keeps its own value.
        const YearMove move = spec.move;
        connect(button, &QPushButton::clicked, this,
                [this, move] { Guarded([this, move] { MoveYear(move); }); });
        commands->addWidget(button);
        yearButtons_[static_cast<std::size_t>(move)] = button;
    }
    column->addLayout(commands);

    results_ = new QWidget(part);
    auto* shown = new QVBoxLayout(results_);
    shown->setContentsMargins(0, 0, 0, 0);
    years_ = new YearTabBar(results_);
    SetWidgetHint(years_, QStringLiteral("Select fiscal year ending."), HintKind::Grid);
    connect(years_, &QTabBar::currentChanged, this,
            [this](int tab) { Guarded([this, tab] { ShowTab(tab); }); });
    shown->addWidget(years_);

    // The model refers to the buffer's schedule itself, so it sees each new calculation once
    // ShowRows runs again.
    model_ = new AmortScheduleModel(Amort().Schedule(), controller_->Buffer().Context().conventions,
                                    this);
    grid_ = new QTableView(results_);
    grid_->setObjectName(QStringLiteral("grdTrans"));
    SetWidgetHint(
        grid_, QStringLiteral("   Double click for details...\rwhen 'All' year tab is selected."),
        HintKind::Grid);
    grid_->setModel(model_);
    auto widths = kColumnWidths;
    // A daily schedule's payment numbers run to five digits, with the year and both marks.
    widths[AmortScheduleModel::Label] = std::max(
        widths[AmortScheduleModel::Label],
        grid_->fontMetrics().horizontalAdvance(AmortScheduleModel::WidestLabel()) + kCellPadding);
    SetUpScheduleGrid(*grid_, widths, kVisibleGridRows);
    // The Extra column starts hidden; ShowTab reveals it when a schedule has extra payments.
    grid_->setColumnHidden(AmortScheduleModel::Extra, true);
    FitScheduleGridWidth(*grid_);
    shown->addWidget(grid_);

    totals_ = new AmortTotalsPanel(controller_->Buffer().Context().conventions, results_);
    shown->addWidget(totals_);
    // The totals align after the grid's width is fitted, since they take its column widths.
    AlignTotals();
    // Hidden results keep their room, so the fixed-size window does not jump.
    QSizePolicy keep = results_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    results_->setSizePolicy(keep);
    column->addWidget(results_);
    AddBelowFields(part);

    status_ = new AmortStatusBar(this);
    // The reserve runs before the bar joins the layout, so its first size already fits the longest
    // texts.
    ReserveStatusRoom();
    static_cast<QBoxLayout*>(layout())->addWidget(status_);
}

void TcalcAmort::ReserveStatusRoom() {
    // Each panel is reserved for every text it can show: panel 0 for each rate basis and for the
    // field hint, which share it; panel 1 for each method with the same " method." suffix
    // ShowStatus adds; panel 2 for a five-digit last payment; and panel 3 for the legend.
    const auto specs = amortization::LoanSettingSpecs();
    const auto list = [](const amortization::LoanSettingSpec& spec, const QString& after) {
        QStringList texts;
        for (const std::string_view item : spec.items) {
            texts << ToQString(std::string(item)) + after;
        }
        return texts;
    };
    status_->Reserve(0, list(specs[0], {}) << QString::fromLatin1(kFieldHint));
    status_->Reserve(1, list(specs[1], QStringLiteral(" method.")));
    status_->Reserve(2, {QStringLiteral("Last: 00000")});
    status_->Reserve(3, {Legend()});
}

QPushButton* TcalcAmort::YearButton(YearMove move) const {
    return yearButtons_.at(static_cast<std::size_t>(move));
}

QAction* TcalcAmort::Item(const std::string& name) const {
    const auto found = items_.find(name);
    // An unknown name gives nullptr.
    return found == items_.end() ? nullptr : found->second;
}

void TcalcAmort::WatchFieldFocus() {
    for (std::size_t field = 0; field < FieldCount(); ++field) {
        Editor(field).Widget()->installEventFilter(this);
    }
}

bool TcalcAmort::eventFilter(QObject* watched, QEvent* event) {
    // Help requests on menu items are consumed here; other menu events go straight to the base
    // filter.
    if (HelpOnMenuItem(watched, event)) {
        return true;
    }
    if (qobject_cast<QMenu*>(watched) != nullptr) {
        return TcalcBase::eventFilter(watched, event);
    }
    // For the other watched objects, such as the field editors, focus in shows the hint and focus
    // out clears the panel.
    if (event->type() == QEvent::FocusIn) {
        status_->SetText(0, QString::fromLatin1(kFieldHint));
    } else if (event->type() == QEvent::FocusOut) {
        status_->SetText(0, QString());
    }
    return TcalcBase::eventFilter(watched, event);
}

void TcalcAmort::CalcSchedule() {
    // Calc does nothing while a schedule is shown or when the form's values fail to commit.
    if (resultsShown_ || !CommitForm()) {
        return;
    }
    // Cancel stops here; Keep carries the user's schedule edits onto the new schedule after it is
    // shown.
    const EditsAtCalc edits = AskAboutEdits();
    if (edits == EditsAtCalc::Cancel) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The old results go before the calculation, so a failed one leaves nothing stale on screen.
    HideResults();
    const bool done = controller_->Calc();
    QApplication::restoreOverrideCursor();
    Refresh();
    if (done) {
        // A new calculation starts on tab 0.
        RebuildTabs(0);
        ShowResults();
        if (edits == EditsAtCalc::Keep) {
            CarryEdits();
        }
    }
}

void TcalcAmort::RecalcSchedule() {
    if (!resultsShown_) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool done = false;
    Guarded([this, &done] {
        // On failure the cursor is restored here, because the normal restore below is skipped, and
        // the results are hidden before Guarded reports the error.
        try {
            MutableAmort().Recalc();
            done = true;
        } catch (...) {
            QApplication::restoreOverrideCursor();
            HideResults();
            throw;
        }
    });
    // done stays false when Guarded caught an exception.
    if (!done) {
        return;
    }
    QApplication::restoreOverrideCursor();
    RebuildTabs(0);
    ShowResults();
    grid_->viewport()->update();
}

void TcalcAmort::ShowResults() {
    resultsShown_ = true;
    rowsEdited_ = false; // the rows shown are those just calculated
    results_->show();
    // The schedule makes the window grow downwards: it moves up as far as it must to stay on
    // its screen, buttons and status bar included.
    PlaceWindow(this, ClientPosition(this));
    // ShowTab fills the model and totals for whichever tab is current.
    ShowTab(years_->currentIndex());
    ShowStatus();
    ApplyEnabling();
}

void TcalcAmort::HideResults() {
    resultsShown_ = false;
    results_->hide();
    // Clearing the model empties the grid, so it reads no rows from the schedule.
    model_->Clear();
    status_->Clear();
    // The chart stays open, empty, and fills again at the next Calc.
    if (chart_ != nullptr) {
        chart_->Clear();
    }
    ApplyEnabling();
}

void TcalcAmort::DropResults() {
    rowsEdited_ = false;
    // The buffer's results are cleared before the view hides.
    MutableAmort().ClearResults();
    HideResults();
}

// Any field edit drops the schedule.
void TcalcAmort::AfterFieldEdited(std::size_t /*field*/) {
    DropResults();
}

void TcalcAmort::RefreshForm() {
    TcalcBase::RefreshForm();
    // Results hide when the buffer no longer holds results or the controller no longer counts the
    // form as calculated.
    if (resultsShown_ && !(Amort().HasResults() && controller_->Calculated())) {
        HideResults();
    }
    ShowStateInMenus();
    ApplyEnabling();
    // Button mnemonics are checked against the menu bar's at each refresh.
    YieldKeysToMenus();
}

void TcalcAmort::YieldKeysToMenus() {
    if (menus_ == nullptr) {
        return;
    }
    // Alt and a letter opens the menu of that letter ("&Calc" with Alt+C); a button with the
    // same letter would make the key ambiguous and do neither, so the button gives it up.
    QString menuKeys;
    // Example: a menu "&Calc" adds 'c', so a button "&Calc" becomes "Calc" with no mnemonic;
    // letters are compared in lower case.
    for (const QAction* menu : menus_->actions()) {
        const qsizetype at = menu->text().indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < menu->text().size()) {
            menuKeys += menu->text().at(at + 1).toLower();
        }
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        QString text = button->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < text.size() && menuKeys.contains(text.at(at + 1).toLower())) {
            button->setText(text.remove(at, 1));
        }
    }
}

void TcalcAmort::ApplyEnabling() {
    if (recalc_ == nullptr || menus_ == nullptr) {
        return; // still building
    }
    const bool shown = resultsShown_;
    // The Rule of 78s method leaves Recalc disabled.
    const bool ruleOf78s = controller_->Form().Get<framework::Choice>(TcbAmort::AmortMthd).index ==
                           static_cast<int>(engine::AmortMethod::RuleOf78s);
    const bool calculator = controller_->ShownPanel() == framework::Panel::Calculator;
    // Calc is enabled only while no schedule is shown and the calculator panel is up.
    ButtonOf(Button::Calc)->setEnabled(!shown && calculator);
    ButtonOf(Button::Print)->setEnabled(shown);
    ButtonOf(Button::Copy)->setEnabled(shown);
    recalc_->setEnabled(shown && !ruleOf78s);
    chartButton_->setEnabled(shown);
    for (QPushButton* button : yearButtons_) {
        button->setEnabled(shown);
    }
    Item("actCalc")->setEnabled(!shown && calculator);
    Item("actRecalc")->setEnabled(shown && !ruleOf78s);
    Item("actPrint")->setEnabled(shown);
    Item("actSchedule")->setEnabled(shown);
    Item("actAprDetail")->setEnabled(shown);
    Item("actAprDisclosure")->setEnabled(shown);
    Item("actScheduleChart")->setEnabled(shown);
    Item("actSummary")->setEnabled(shown);
    // "Payments..." and "Rates..." with every item under them.
    for (const char* name : {"mnuPayments", "mnuRates"}) {
        auto* menu = menus_->findChild<QMenu*>(QString::fromLatin1(name));
        if (menu == nullptr) {
            continue; // still building
        }
        menu->menuAction()->setEnabled(shown);
        // findChildren searches recursively, so items in submenus are covered too.
        for (QAction* item : menu->findChildren<QAction*>()) {
            item->setEnabled(shown);
        }
    }
    Item("actSave")->setEnabled(shown && calculator);
    // Load needs only the calculator panel; Save also needs a schedule.
    Item("actLoad")->setEnabled(calculator);
    if (QPushButton* save = ButtonOf(Button::Save)) {
        save->setEnabled(shown && calculator);
    }
}

void TcalcAmort::ShowStatus() {
    const amortization::AmortSettings& settings = Amort().State().Settings;
    const auto specs = amortization::LoanSettingSpecs();
    const auto name = [&settings](const amortization::LoanSettingSpec& spec) {
        return ToQString(std::string(spec.TextOf(spec.get(settings))));
    };
    // These texts match those ReserveStatusRoom sized the panels for.
    status_->SetText(0, name(specs[0]));
    status_->SetText(1, name(specs[1]) + QStringLiteral(" method."));
    status_->SetText(2, QStringLiteral("Last: ") +
                            QString::number(LastPaymentNumber(Amort().Schedule())));
    status_->SetText(3, Legend());
}

void TcalcAmort::RebuildTabs(int selected) {
    QStringList years;
    for (const amortization::YearTab& tab : Amort().Tabs()) {
        years << ToQString(tab.Label);
    }
    years_->SetYears(years, selected);
    // ShowTab runs directly, so the rows refresh even when the selected index stays the same and
    // no currentChanged arrives.
    ShowTab(years_->currentIndex());
}

void TcalcAmort::ShowTab(int tab) {
    // The chart follows the tab even when there are no results.
    if (chart_ != nullptr) {
        chart_->ShowTab(tab);
    }
    // A negative tab means no tab is selected, and the grid then shows nothing.
    if (!Amort().HasResults() || tab < 0) {
        model_->Clear();
        return;
    }
    const TcbAmort::TabView view = Amort().ViewOfTab(static_cast<std::size_t>(tab));
    model_->ShowRows(view.FirstRow, view.EndRow);
    const bool extra = model_->HasExtraPayments();
    // The test is true when the column's visibility disagrees with the schedule, hidden while
    // extras exist or shown while none do; only then does the grid refit and the totals realign.
    if (grid_->isColumnHidden(AmortScheduleModel::Extra) == extra) {
        grid_->setColumnHidden(AmortScheduleModel::Extra, !extra);
        FitScheduleGridWidth(*grid_);
        AlignTotals();
    }
    totals_->Show(view);
}

void TcalcAmort::AlignTotals() {
    // The payment, principal and interest totals stand under the grid's own columns.
    constexpr int kCellInset = 4;
    const auto width = [this](int column) {
        return grid_->isColumnHidden(column) ? 0 : grid_->columnWidth(column);
    };
    // Example: with a frame of 1 and Label and Date at 63 and 83, the captions take 147 pixels; a
    // hidden Extra column gives a gap of 0.
    totals_->AlignUnder(grid_->frameWidth() + width(AmortScheduleModel::Label) +
                            width(AmortScheduleModel::Date),
                        {width(AmortScheduleModel::Payment), width(AmortScheduleModel::Principal),
                         width(AmortScheduleModel::Interest)},
                        width(AmortScheduleModel::Extra), kCellInset);
}

void TcalcAmort::PrintResults() {
    if (chart_ != nullptr && chart_->PrintsWithSchedule()) {
        // The chart's pages join only this print and are removed afterwards, so a later print
        // without the chart carries none.
        MutableAmort().SetExtraSchedulePages(
            [chart = chart_](ReportCanvas& canvas) { chart->PrintPage(canvas); });
    }
    PrintWithAccountInformation(ui_, *controller_, this);
    MutableAmort().SetExtraSchedulePages({});
}

void TcalcAmort::ShowScheduleChart() {
    if (!resultsShown_) {
        return;
    }
    if (chart_ == nullptr) {
        // Made once and parented to this window; later calls only show, raise and focus it on the
        // current tab.
        chart_ = new AmortChartWindow(Amort(), this);
        chart_->ShowTab(years_->currentIndex());
        PlaceBeside(chart_, this); // not over the schedule, nor in a corner of the screen
    }
    chart_->ShowTab(years_->currentIndex());
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
}

void TcalcAmort::SelectTab(int tab) {
    if (tab >= 0 && tab < years_->count()) {
        years_->setCurrentIndex(tab);
    }
}

void TcalcAmort::MoveYear(YearMove move) {
    if (!resultsShown_) {
        return;
    }
    const int current = years_->currentIndex();
    const int last = years_->count() - 1;
    switch (move) {
    case YearMove::First:
        // First toggles between tab 1 and tab 0, as its "First Year or All" hint says: from tab 3
        // it selects 1, from 1 it selects 0, and with a single tab it selects 0.
        SelectTab(current == 1 ? 0 : std::min(1, last));
        break;
    case YearMove::Prior:
        // Prior and Next stop at the ends instead of wrapping.
        SelectTab(std::max(current - 1, 0));
        break;
    case YearMove::Next:
        SelectTab(std::min(current + 1, last));
        break;
    case YearMove::Last:
        SelectTab(last);
        break;
    }
}

void TcalcAmort::StepYear(int step) {
    if (resultsShown_) {
        // Steps are ignored while no schedule is shown.
        years_->Step(step);
    }
}

void TcalcAmort::SetYearEnding(int month) {
    // A new year ending moves the year boundaries, so the tabs are rebuilt on the tab
    // TabAfterYearEndingChange derives from the old index and the new tab count.
    MutableAmort().SetYearEnding(month);
    ShowStateInMenus();
    if (resultsShown_) {
        const std::size_t yearTabs = Amort().Tabs().size();
        RebuildTabs(static_cast<int>(amortization::TabAfterYearEndingChange(
            static_cast<std::size_t>(years_->currentIndex()), yearTabs)));
    }
}

void TcalcAmort::SetState(const amortization::AmortCalcState& state) {
    MutableAmort().SetState(state);
    ShowStateInMenus();
}

void TcalcAmort::ChangeTerms(const amortization::AmortCalcState& state) {
    // Storing an equal state keeps the results; only a real change drops them.
    const bool changed = !(state == Amort().State());
    SetState(state);
    if (changed) {
        TermsChanged();
    }
}

void TcalcAmort::TermsChanged() {
    DropResults();
    // The values shown are no longer those calculated: the marker turns red.
    const std::size_t first = 0;
    // Writing field 0's own value back marks the form edited without changing any value.
    controller_->EditField(first, controller_->Form().Value(first));
    RefreshMarker();
}

void RegisterAmortizationWindows() {
    // The window factory registered under "amort" builds this window around the controller it is
    // given.
    RegisterWindowMaker(
        "amort", [](std::unique_ptr<framework::CalculatorController> controller, UiContext& ui) {
            return static_cast<CalculatorWindow*>(new TcalcAmort(std::move(controller), ui));
        });
}

} // namespace quarvex::ui
