#include "ui/engines/budget/CategoryPage.h"

#include "engines/budget/BudgetCategories.h"
#include "ui/platform/QtText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace quarvex::ui {

namespace {

using namespace engines::budget;

QGroupBox* MakeGroup(QWidget* parent, const QString& heading, std::size_t first, std::size_t end,
                     const CategoryRowMaker& makeRow, WideColumn wide) {
    auto* box = new QGroupBox(heading, parent);
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (std::size_t category = first; category < end; ++category) {
        const CategoryRow made = makeRow(category, box);
        grid->addWidget(made.caption, row, 0);
        grid->addWidget(made.field, row++, 1);
    }
    grid->setColumnStretch(wide == WideColumn::Caption ? 0 : 1, 1);
    return box;
}

// The page's boxes above a grid for the rows under them.
QWidget* Page(QWidget* parent, QLayout* boxes, QGridLayout*& rows) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(boxes);
    rows = new QGridLayout;
    layout->addLayout(rows);
    layout->addStretch();
    return page;
}

} // namespace

QWidget* MakeExpensePage(QWidget* parent, const CategoryRowMaker& makeRow, WideColumn wide,
                         QGridLayout*& rows) {
    auto* columns = new QHBoxLayout;
    QVBoxLayout* column = nullptr;
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        if (g % 3 == 0) {
            column = new QVBoxLayout;
            columns->addLayout(column);
        }
        const GroupRange range = kExpenseGroups[g];
        column->addWidget(MakeGroup(parent, ToQString(GroupHeadings()[g]),
                                    ExpenseIndex(range.first),
                                    ExpenseIndex(range.first + range.count), makeRow, wide));
    }
    for (int c = 0; c < columns->count(); ++c) {
        static_cast<QVBoxLayout*>(columns->itemAt(c)->layout())->addStretch();
    }
    return Page(parent, columns, rows);
}

QWidget* MakeIncomePage(QWidget* parent, const CategoryRowMaker& makeRow, WideColumn wide,
                        QGridLayout*& rows) {
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(MakeGroup(parent, QObject::tr("Income"), 0, kIncomeCount, makeRow, wide));
    return Page(parent, boxes, rows);
}

} // namespace quarvex::ui
