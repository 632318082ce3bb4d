#pragma once

#include <QStringList>
#include <QTabBar>

#include <span>

class QTableView;

namespace quarvex::ui {

// The tabs above a schedule's grid: "All", then one tab per year. They keep the height of
// one row of tabs and the width of the grid, however many years there are (the scroll
// buttons reach the others).
class YearTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit YearTabBar(QWidget* parent = nullptr);

    // "All" and the years' captions, `selected` chosen (held within the tabs) without the
    // change being signalled; the caller shows the tab itself.
    void SetYears(const QStringList& years, int selected);
    // One tab back (-1) or on (+1), wrapping from "All" to the last year and back.
    void Step(int step);
};

// A read-only grid of whole rows: no row headings, every row as high as the next (so a
// schedule of thousands of rows opens and scrolls at once), columns of fixed widths, and a
// fixed size that shows `visibleRows` rows with room for the scroll bar, read by a screen
// reader a page of rows at a time.
void SetUpScheduleGrid(QTableView& grid, std::span<const int> columnWidths, int visibleRows);
// The grid's fixed width after a column was shown or hidden: its shown columns and the room
// of the scroll bar.
void FitScheduleGridWidth(QTableView& grid);

} // namespace quarvex::ui
