/*
 * Window for the depreciation calculators. A read-only table below the fields shows the buffer's
 * schedule and is redrawn after every form refresh and every resize. ShowSchedule chooses one or
 * two groups of Year/Depreciation/Adjusted Basis columns, depending on whether the schedule's rows
 * fit the viewport, and fills them a row at a time. FillWidth then spreads any leftover width over
 * the amount columns. For a MACRS buffer an extra Calc handler sends the focus to the recovery
 * period when that period is not positive.
 */
#include "ui/specialized/TcalcDepreciation.h"

#include "framework/report/Format.h"
#include "specialized/depreciation/calculator/TcbDepreciation.h"
#include "specialized/depreciation/calculator/TcbMACRS.h"
#include "ui/calculators/CommonButtons.h"
#include "ui/platform/QtText.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace quarvex::ui {

namespace {

constexpr int kColumnsPerGroup = 3;
// The table's minimum height is this many rows plus one more row's height for the header.
constexpr int kVisibleRows = 10;
const char* const kHeadings[kColumnsPerGroup] = {"Year", "Depreciation", "Adjusted Basis"};

// Only ItemIsEnabled is set, so cells can be neither selected nor edited. Vertical centring is
// added to whatever horizontal alignment is given.
QTableWidgetItem* Cell(const std::string& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(ToQString(text));
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

TcalcDepreciation::TcalcDepreciation(std::unique_ptr<framework::CalculatorController> controller,
                                     UiContext& ui, QWidget* parent)
    : TcalcBase(std::move(controller), ui, parent) {
    table_ = new QTableWidget(this);
    table_->setObjectName("tblSchedule");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height six pixels above the font height, so ShowSchedule can count how
    // many fit from this one value.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setMinimumHeight(table_->verticalHeader()->defaultSectionSize() * (kVisibleRows + 1));
    AddBelowFields(table_);
    for (const auto& [button, context] : kCalculatorButtonHelp) {
        SetButtonHelpContext(button, context);
    }
    AddPrintShortcut(*this);
    // Only a MACRS buffer gets this handler.
    if (dynamic_cast<const engines::TcbMACRS*>(&Controller().Buffer()) != nullptr) {
        // Connected after the window's own Calc: a recovery period of nothing has been
        // refused by then, and the user is taken to it.
        connect(ButtonOf(framework::Button::Calc), &QPushButton::clicked, this, [this] {
            using engines::TcbMACRS;
            // Written as "not greater than zero" so that a NaN period also counts as nothing.
            if (!(Controller().Form().Get<float>(TcbMACRS::RecoveryPeriod) > 0)) {
                Editor(TcbMACRS::RecoveryPeriod).Widget()->setFocus();
            }
        });
    }
    ShowSchedule();
}

int TcalcDepreciation::ColumnGroups() const {
    return table_->columnCount() / kColumnsPerGroup;
}

void TcalcDepreciation::RefreshForm() {
    TcalcBase::RefreshForm();
    ShowSchedule();
}

void TcalcDepreciation::resizeEvent(QResizeEvent* event) {
    TcalcBase::resizeEvent(event);
    ShowSchedule();
}

void TcalcDepreciation::ShowSchedule() {
    const auto* buffer = dynamic_cast<const engines::TcbDepreciation*>(&Controller().Buffer());
    if (buffer == nullptr || table_ == nullptr) {
        return;
    }
    const auto& schedule = buffer->Schedule();
    // Both max(1, …) guards keep the divisions off zero, for example before the table is laid out
    // and its viewport has no height.
    const int rowHeight = std::max(1, table_->verticalHeader()->defaultSectionSize());
    const int fitting = std::max(1, table_->viewport()->height() / rowHeight);
    // Worked example: 15 entries with room for 10 rows gives 2 groups and (15 + 2 - 1) / 2 = 8
    // rows. Entry i goes to row i / 2 and column group i % 2, so years run left to right a row at
    // a time.
    const int groups = static_cast<int>(schedule.size()) > fitting ? 2 : 1;
    const int rows = (static_cast<int>(schedule.size()) + groups - 1) / groups;
    // clear() also drops the header labels, which is why the headings are rebuilt for every group
    // below.
    table_->clear();
    table_->setColumnCount(groups * kColumnsPerGroup);
    table_->setRowCount(rows);
    QStringList headings;
    for (int g = 0; g < groups; ++g) {
        for (const char* heading : kHeadings) {
            headings << heading;
        }
    }
    table_->setHorizontalHeaderLabels(headings);
    const auto& conventions = ui_.buffers.conventions;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const int row = static_cast<int>(i) / groups;
        const int column = static_cast<int>(i) % groups * kColumnsPerGroup;
        const auto& entry = schedule[i];
        table_->setItem(row, column, Cell(entry.YearLabel, Qt::AlignLeft));
        table_->setItem(
            row, column + 1,
            Cell(report::Format("%16.2m", {entry.Depreciation}, conventions), Qt::AlignRight));
        table_->setItem(
            row, column + 2,
            Cell(report::Format("%16.2m", {entry.AdjustedBasis}, conventions), Qt::AlignRight));
    }
    FillWidth();
}

void TcalcDepreciation::FillWidth() {
    // Each column as wide as its contents, then the room left over shared by the amount
    // columns, so that the schedule spans the table instead of leaving a blank band beside it.
    table_->resizeColumnsToContents();
    const int columns = table_->columnCount();
    // Two of every three columns hold amounts; for example, 6 columns give 4 amount columns.
    const int amountColumns = columns / kColumnsPerGroup * (kColumnsPerGroup - 1);
    const int spare = table_->viewport()->width() - table_->horizontalHeader()->length();
    // Nothing to share when the contents already fill or overflow the viewport, or when there are
    // no amount columns.
    if (spare <= 0 || amountColumns == 0) {
        return;
    }
    int left = spare;
    int shared = 0;
    for (int column = 0; column < columns; ++column) {
        if (column % kColumnsPerGroup == 0) {
            continue; // the year keeps its width
        }
        ++shared;
        // Each amount column gets an even share, and the last one takes whatever remains so no
        // integer remainder is lost. For example, a spare of 10 over 4 columns gives 2, 2, 2 and
        // 4.
        const int extra = shared == amountColumns ? left : spare / amountColumns;
        table_->setColumnWidth(column, table_->columnWidth(column) + extra);
        left -= extra;
    }
}

void RegisterDepreciationWindows() {
    // All four stems open the same window class; the buffer decides which schedule it shows.
    for (const std::string_view stem : {"sldep", "sumofyears", "decbal", "macrs"}) {
        RegisterWindowMaker(stem, [](std::unique_ptr<framework::CalculatorController> controller,
                                     UiContext& ui) {
            return static_cast<CalculatorWindow*>(new TcalcDepreciation(std::move(controller), ui));
        });
    }
}

} // namespace quarvex::ui
