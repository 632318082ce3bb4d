#include "ui/schedules/ScheduleGridModel.h"

#include "calculators/series/TcbSchedule.h"
#include "ui/platform/QtText.h"

namespace quarvex::ui {

using calculators::series::CellKind;

ScheduleGridModel::ScheduleGridModel(const calculators::series::TcbSchedule& schedule,
                                     QObject* parent)
    : QAbstractTableModel(parent), schedule_(schedule) {}

void ScheduleGridModel::ShowRows(std::size_t first, std::size_t end) {
    beginResetModel();
    end_ = std::min(end, schedule_.RowCount());
    first_ = std::min(first, end_);
    endResetModel();
}

void ScheduleGridModel::Clear() {
    ShowRows(0, 0);
}

int ScheduleGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(end_ - first_);
}

int ScheduleGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(schedule_.Columns().size());
}

QVariant ScheduleGridModel::data(const QModelIndex& index, int role) const {
    const std::size_t row = RowOfLine(index.row());
    if (!index.isValid() || row >= end_ || row >= schedule_.RowCount()) {
        return {};
    }
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::DisplayRole) {
        return ToQString(schedule_.CellText(row, column));
    }
    if (role == Qt::TextAlignmentRole) {
        const CellKind kind = schedule_.Columns()[column].kind;
        const bool number = kind == CellKind::Money || kind == CellKind::Rate;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

QVariant ScheduleGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return {};
    }
    return ToQString(std::string(schedule_.Columns()[static_cast<std::size_t>(section)].heading));
}

} // namespace quarvex::ui
