#include "ui/framework/ScheduleGrid.h"

#include "ui/framework/PagedTableAccessible.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableView>

#include <algorithm>

namespace quarvex::ui {

YearTabBar::YearTabBar(QWidget* parent) : QTabBar(parent) {
    setObjectName(QStringLiteral("Years"));
    setExpanding(false);
    setUsesScrollButtons(true);
    addTab(QStringLiteral("All"));
    setFixedHeight(sizeHint().height());
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void YearTabBar::SetYears(const QStringList& years, int selected) {
    const QSignalBlocker quiet(this);
    while (count() > 0) {
        removeTab(0);
    }
    addTab(QStringLiteral("All"));
    for (const QString& year : years) {
        addTab(year);
    }
    setCurrentIndex(std::clamp(selected, 0, count() - 1));
}

void YearTabBar::Step(int step) {
    if (count() == 0) {
        return;
    }
    setCurrentIndex(((currentIndex() + step) % count() + count()) % count());
}

void SetUpScheduleGrid(QTableView& grid, std::span<const int> columnWidths, int visibleRows) {
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 6);
    grid.setWordWrap(false);
    for (std::size_t column = 0; column < columnWidths.size(); ++column) {
        grid.setColumnWidth(static_cast<int>(column), columnWidths[column]);
    }
    FitScheduleGridWidth(grid);
    MakeAccessibleByPage(grid);
    grid.setFixedHeight(grid.horizontalHeader()->sizeHint().height() +
                        visibleRows * grid.verticalHeader()->defaultSectionSize() +
                        2 * grid.frameWidth());
}

void FitScheduleGridWidth(QTableView& grid) {
    int width = 2 * grid.frameWidth() + 20; // room for the scroll bar
    const QHeaderView& columns = *grid.horizontalHeader();
    for (int column = 0; column < columns.count(); ++column) {
        if (!grid.isColumnHidden(column)) {
            width += grid.columnWidth(column);
        }
    }
    grid.setFixedWidth(width);
}

} // namespace quarvex::ui
