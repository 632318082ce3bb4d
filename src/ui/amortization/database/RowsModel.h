#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

namespace quarvex::ui {

// A read-only grid over rows that live elsewhere (a table's records, a list of links): the
// model asks for the count and for each cell it shows, and keeps nothing itself. Reset()
// after the rows changed.
class RowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Count = std::function<std::size_t()>;
    using Cell = std::function<QString(std::size_t row, int column)>;

    // `rightAligned` lists the columns of figures.
    RowsModel(QStringList headings, Count count, Cell cell, std::vector<int> rightAligned,
              QObject* parent = nullptr);

    void Reset();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headings_;
    Count count_;
    Cell cell_;
    std::vector<int> rightAligned_;
};

// The headings of a grid from their texts.
template <class Names> QStringList Headings(const Names& names) {
    QStringList headings;
    for (const auto& name : names) {
        headings << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    return headings;
}

} // namespace quarvex::ui
