#include "ui/framework/EntryListModel.h"

#include "ui/platform/QtText.h"

namespace quarvex::ui {

EntryListModel::EntryListModel(FieldText text, QObject* parent)
    : QAbstractTableModel(parent), text_(std::move(text)),
      // Numbers line up on the right, as in their entry fields.
      entryAlignment_((text_.Mask() != nullptr && masks::IsNumeric(text_.Mask()->Type())
                           ? Qt::AlignRight
                           : Qt::AlignLeft) |
                      Qt::AlignVCenter) {}

QFont EntryListModel::LabelFont() {
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

void EntryListModel::SetLabels(const std::vector<std::string>& labels) {
    beginResetModel();
    const framework::FieldValue zero = framework::ZeroValue(text_.Type());
    const QString zeroText = text_.Format(zero);
    entries_.clear();
    entries_.reserve(labels.size());
    for (const std::string& label : labels) {
        entries_.push_back({ToQString(label), zeroText, zero});
    }
    endResetModel();
}

void EntryListModel::ShowValues(const std::vector<framework::FieldValue>& values) {
    const std::size_t count = std::min(values.size(), entries_.size());
    for (std::size_t entry = 0; entry < count; ++entry) {
        entries_[entry].value = values[entry];
        entries_[entry].text = text_.Format(values[entry]);
    }
    if (count > 0) {
        emit dataChanged(index(0, EntryColumn), index(static_cast<int>(count) - 1, EntryColumn));
    }
}

std::optional<std::string> EntryListModel::Take(std::size_t entry, const QString& text) {
    Entry& taken = entries_.at(entry);
    std::string error;
    const auto value = text_.Read(text, &error);
    if (value) {
        taken.value = *value;
        taken.text = text_.Format(*value);
    } else {
        taken.text = text;
    }
    EntryChanged(entry);
    if (!value) {
        return error;
    }
    return std::nullopt;
}

std::optional<std::string> EntryListModel::RefusalOf(std::size_t entry) const {
    std::string error;
    if (text_.Read(entries_.at(entry).text, &error)) {
        return std::nullopt;
    }
    return error;
}

std::optional<EntryListModel::Refusal> EntryListModel::ReadAll() {
    for (std::size_t entry = 0; entry < entries_.size(); ++entry) {
        std::string error;
        if (const auto value = text_.Read(entries_[entry].text, &error)) {
            entries_[entry].value = *value;
        } else {
            return Refusal{entry, error};
        }
    }
    return std::nullopt;
}

void EntryListModel::EntryChanged(std::size_t entry) {
    const QModelIndex changed = index(static_cast<int>(entry), EntryColumn);
    emit dataChanged(changed, changed);
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int EntryListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= entries_.size()) {
        return {};
    }
    const Entry& entry = entries_[static_cast<std::size_t>(index.row())];
    const bool label = index.column() == LabelColumn;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return label ? entry.label : entry.text;
    case Qt::FontRole:
        return label ? QVariant(labelFont_) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(label ? Qt::AlignLeft | Qt::AlignVCenter : entryAlignment_);
    default:
        return {};
    }
}

bool EntryListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != EntryColumn || role != Qt::EditRole ||
        static_cast<std::size_t>(index.row()) >= entries_.size()) {
        return false;
    }
    if (Take(static_cast<std::size_t>(index.row()), value.toString())) {
        emit Refused(index.row());
    }
    return true;
}

Qt::ItemFlags EntryListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return index.column() == EntryColumn ? Qt::ItemIsEnabled | Qt::ItemIsEditable
                                         : Qt::ItemIsEnabled;
}

} // namespace quarvex::ui
