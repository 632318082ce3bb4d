#include "ui/amortization/database/RowsModel.h"

#include <algorithm>

namespace quarvex::ui {

RowsModel::RowsModel(QStringList headings, Count count, Cell cell, std::vector<int> rightAligned,
                     QObject* parent)
    : QAbstractTableModel(parent), headings_(std::move(headings)), count_(std::move(count)),
      cell_(std::move(cell)), rightAligned_(std::move(rightAligned)) {}

void RowsModel::Reset() {
    beginResetModel();
    endResetModel();
}

int RowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(count_());
}

int RowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        const bool figure = std::find(rightAligned_.begin(), rightAligned_.end(), index.column()) !=
                            rightAligned_.end();
        return QVariant::fromValue(Qt::AlignVCenter | (figure ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    return cell_(static_cast<std::size_t>(index.row()), index.column());
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < headings_.size()) {
        return headings_.at(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace quarvex::ui
