#pragma once

#include "calculators/series/EditableRows.h"

#include <cstddef>
#include <vector>

namespace quarvex::calculators::series {

// The row a period detail shows and how "Prior" and "Next" move it: one row back or on, or,
// moving by year, to the nearest row dated at least one calendar year before or after the
// shown one (the anniversary row where there is one: row 3 of a monthly schedule goes to row
// 15). Where no such row exists the position stays.
class RowCursor {
public:
    // An index past the last row shows the last row; `rows` must have rows and outlive the
    // cursor.
    RowCursor(const EditableRows& rows, std::size_t index);

    std::size_t Index() const { return index_; }
    void GoTo(std::size_t index);
    void Next(bool byYear);
    void Prior(bool byYear);

private:
    const EditableRows& rows_;
    std::size_t index_ = 0;
};

// The rows the annual lists of amounts and rates show: the first row, then each row dated at
// least one calendar year after the one before it in the list (each anniversary of the start).
std::vector<std::size_t> AnniversaryRows(const EditableRows& rows);

} // namespace quarvex::calculators::series
