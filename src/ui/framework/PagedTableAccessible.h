#pragma once

class QTableView;

namespace quarvex::ui {

// Makes a grid of whole rows readable by a screen reader a page at a time: the accessibility
// interface shows the column headings and the cells of the rows in sight, not one object per
// cell of the whole model, so a schedule of 14 600 rows is read as quickly as one of 12. The
// table tells how many rows there are and which are in sight; scrolling (or moving the
// current row) pages through them, and the reader is told that what is in sight changed.
void MakeAccessibleByPage(QTableView& grid);

} // namespace quarvex::ui
