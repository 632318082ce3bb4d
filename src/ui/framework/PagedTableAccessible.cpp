#include "ui/framework/PagedTableAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>

#include <map>
#include <utility>

namespace quarvex::ui {

namespace {

// The dynamic property that marks a grid read by pages.
const char* const kPagedProperty = "quarvexAccessibleByPage";

// The rows of the model in sight: [first, end).
std::pair<int, int> RowsInSight(const QTableView& view) {
    const int rows = view.model() != nullptr ? view.model()->rowCount() : 0;
    if (rows == 0) {
        return {0, 0};
    }
    const int top = view.rowAt(0);
    const int first = top < 0 ? 0 : top;
    int last = view.rowAt(view.viewport()->height() - 1);
    if (last < 0) {
        last = rows - 1;
    }
    return {first, last + 1};
}

class PagedTableAccessible;

// One cell in sight (or a column heading, row -1).
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(QTableView* view, int row, int column)
        : view_(view), row_(row), column_(column) {}

    bool isValid() const override {
        return view_ != nullptr && view_->model() != nullptr && row_ < view_->model()->rowCount() &&
               column_ < view_->model()->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        if (!isValid() || (kind != QAccessible::Name && kind != QAccessible::Value)) {
            return {};
        }
        if (row_ < 0) {
            return view_->model()->headerData(column_, Qt::Horizontal).toString();
        }
        return view_->model()->index(row_, column_).data().toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        if (row_ < 0) {
            const QHeaderView* header = view_->horizontalHeader();
            const QRect local(header->sectionViewportPosition(column_), 0,
                              header->sectionSize(column_), header->height());
            return {header->viewport()->mapToGlobal(local.topLeft()), local.size()};
        }
        const QRect local = view_->visualRect(view_->model()->index(row_, column_));
        return {view_->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override {
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.selectable = row_ >= 0;
        state.selected = isSelected();
        state.focusable = row_ >= 0;
        state.focused = row_ >= 0 && view_ != nullptr && view_->hasFocus() &&
                        view_->currentIndex().row() == row_ &&
                        view_->currentIndex().column() == column_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return row_ >= 0 && view_ != nullptr && view_->selectionModel() != nullptr &&
               view_->selectionModel()->isRowSelected(row_, {});
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    int Row() const { return row_; }

private:
    QPointer<QTableView> view_;
    int row_;
    int column_;
};

// The grid as a table of the rows in sight, the column headings first.
class PagedTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit PagedTableAccessible(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~PagedTableAccessible() override {
        for (const auto& [key, id] : cells_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QTableView* View() const { return static_cast<QTableView*>(widget()); }

    // The cell of model row `row` (-1: the heading) and `column`, made once while in sight.
    QAccessibleInterface* Cell(int row, int column) const {
        const int columns = View()->model() != nullptr ? View()->model()->columnCount() : 0;
        const auto [first, end] = RowsInSight(*View());
        if (column < 0 || column >= columns || row < -1 ||
            (row >= 0 && (row < first || row >= end))) {
            return nullptr;
        }
        Forget(first, end);
        const auto key = std::make_pair(row, column);
        const auto found = cells_.find(key);
        if (found != cells_.end()) {
            return QAccessible::accessibleInterface(found->second);
        }
        auto* made = new CellAccessible(View(), row, column);
        cells_[key] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    int Columns() const { return View()->model() != nullptr ? View()->model()->columnCount() : 0; }

    // QAccessibleInterface
    int childCount() const override {
        const auto [first, end] = RowsInSight(*View());
        return Columns() * (1 + end - first);
    }
    QAccessibleInterface* child(int index) const override {
        const int columns = Columns();
        if (columns == 0 || index < 0 || index >= childCount()) {
            return nullptr;
        }
        const int line = index / columns;
        const int first = RowsInSight(*View()).first;
        return Cell(line == 0 ? -1 : first + line - 1, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const CellAccessible*>(child);
        if (cell == nullptr) {
            return -1;
        }
        const int first = RowsInSight(*View()).first;
        const int line = cell->Row() < 0 ? 0 : cell->Row() - first + 1;
        const int index = line * Columns() + cell->columnIndex();
        return line >= 0 && index < childCount() ? index : -1;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = View()->currentIndex();
        return current.isValid() ? Cell(current.row(), current.column()) : nullptr;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) {
            const auto [first, end] = RowsInSight(*View());
            const int rows = View()->model() != nullptr ? View()->model()->rowCount() : 0;
            const QLocale locale;
            return QStringLiteral("Rows %1 to %2 of %3 in sight; scroll to read the others.")
                .arg(locale.toString(first + 1), locale.toString(end), locale.toString(rows));
        }
        return QAccessibleWidget::text(kind);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface, over the rows in sight
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return row < 0 ? nullptr : Cell(RowsInSight(*View()).first + row, column);
    }
    int selectedCellCount() const override { return selectedCells().size(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const int row : selectedRows()) {
            for (int column = 0; column < Columns(); ++column) {
                cells.append(cellAt(row, column));
            }
        }
        return cells;
    }
    int columnCount() const override { return Columns(); }
    int rowCount() const override {
        const auto [first, end] = RowsInSight(*View());
        return end - first;
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedRows().size(); }
    QString columnDescription(int column) const override {
        return View()->model() != nullptr
                   ? View()->model()->headerData(column, Qt::Horizontal).toString()
                   : QString();
    }
    QString rowDescription(int row) const override {
        const int first = RowsInSight(*View()).first;
        return View()->model() != nullptr ? View()->model()->index(first + row, 0).data().toString()
                                          : QString();
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        QList<int> rows;
        const auto [first, end] = RowsInSight(*View());
        if (View()->selectionModel() == nullptr) {
            return rows;
        }
        for (const QModelIndex& index : View()->selectionModel()->selectedRows()) {
            if (index.row() >= first && index.row() < end) {
                rows.append(index.row() - first);
            }
        }
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    bool selectRow(int row) override {
        const QModelIndex index = View()->model()->index(RowsInSight(*View()).first + row, 0);
        if (!index.isValid()) {
            return false;
        }
        View()->setCurrentIndex(index);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The cells of rows gone out of sight are let go.
    void Forget(int first, int end) const {
        for (auto it = cells_.begin(); it != cells_.end();) {
            const int row = it->first.first;
            if (row >= 0 && (row < first || row >= end)) {
                QAccessible::deleteAccessibleInterface(it->second);
                it = cells_.erase(it);
            } else {
                ++it;
            }
        }
    }

    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
    auto* table = dynamic_cast<PagedTableAccessible*>(parent());
    return table != nullptr ? QList<QAccessibleInterface*>{table->Cell(-1, column_)}
                            : QList<QAccessibleInterface*>{};
}

int CellAccessible::rowIndex() const {
    return view_ != nullptr ? row_ - RowsInSight(*view_).first : -1;
}

QAccessibleInterface* PagedFactory(const QString&, QObject* object) {
    auto* view = qobject_cast<QTableView*>(object);
    if (view != nullptr && view->property(kPagedProperty).toBool()) {
        return new PagedTableAccessible(view);
    }
    return nullptr;
}

void TellSightChanged(QTableView* view) {
    if (QAccessible::isActive()) {
        QAccessibleEvent event(view, QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

void MakeAccessibleByPage(QTableView& grid) {
    static const bool installed = [] {
        QAccessible::installFactory(PagedFactory);
        return true;
    }();
    (void)installed;
    grid.setProperty(kPagedProperty, true);
    QTableView* view = &grid;
    QObject::connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, view,
                     [view] { TellSightChanged(view); });
}

} // namespace quarvex::ui
