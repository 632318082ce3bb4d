#pragma once

#include <QWidget>

#include <cstddef>
#include <functional>

class QGridLayout;

namespace quarvex::ui {

// One row of a budget page: what captions a category and what edits it.
struct CategoryRow {
    QWidget* caption = nullptr;
    QWidget* field = nullptr;
};
// Which column of the rows takes the room left: the captions (amounts keep their width) or
// the fields (prompts being renamed).
enum class WideColumn { Caption, Field };
using CategoryRowMaker = std::function<CategoryRow(std::size_t category, QWidget* parent)>;

// The expense page: the six expense groups in boxes, in two columns (shelter, transportation
// and health on the left; food, recreation and the other expenses on the right), a row per
// category made by `makeRow`. `rows` receives the rows under the boxes (the total).
QWidget* MakeExpensePage(QWidget* parent, const CategoryRowMaker& makeRow, WideColumn wide,
                         QGridLayout*& rows);

// The income page: the six incomes in one box; `rows` as above (the totals).
QWidget* MakeIncomePage(QWidget* parent, const CategoryRowMaker& makeRow, WideColumn wide,
                        QGridLayout*& rows);

} // namespace quarvex::ui
