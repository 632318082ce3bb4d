#pragma once

#include <QAbstractTableModel>

#include <cstddef>

namespace quarvex::calculators::series {
class TcbSchedule;
}

namespace quarvex::ui {

// The rows of a schedule calculator's grid: a range of its rows (those of the year tab
// chosen), each cell the text the calculator gives it, numbers right-aligned. The grid reads
// the rows as they are; after a calculation the range is shown again.
class ScheduleGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ScheduleGridModel(const calculators::series::TcbSchedule& schedule, QObject* parent);

    // Rows first..end-1 of the schedule.
    void ShowRows(std::size_t first, std::size_t end);
    void Clear();
    // The schedule's row shown on a line of the grid.
    std::size_t RowOfLine(int line) const { return first_ + static_cast<std::size_t>(line); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const calculators::series::TcbSchedule& schedule_;
    std::size_t first_ = 0;
    std::size_t end_ = 0;
};

} // namespace quarvex::ui
