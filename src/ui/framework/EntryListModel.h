#pragma once

#include "ui/framework/FieldText.h"

#include <QAbstractTableModel>
#include <QFont>

#include <optional>
#include <string>
#include <vector>

namespace quarvex::ui {

// The entries of a list of values of one field (EntryListView): each a label and the text of
// its entry field. As in a masked entry field, the text stays as it was typed, and an entry's
// value is what its text last read as, or the value the program showed in it.
class EntryListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LabelColumn, EntryColumn, kColumns };

    // An entry whose text is not a value of the field, and the message that says what the
    // field takes.
    struct Refusal {
        std::size_t entry = 0;
        std::string message;
    };

    explicit EntryListModel(FieldText text, QObject* parent = nullptr);

    // The labels' font: their columns line up.
    static QFont LabelFont();

    // New entries, one per label, each showing the field's zero.
    void SetLabels(const std::vector<std::string>& labels);
    std::size_t Count() const { return entries_.size(); }
    const QString& Label(std::size_t entry) const { return entries_.at(entry).label; }

    // Shows the values in the entries, from the first; they become the entries' values.
    void ShowValues(const std::vector<framework::FieldValue>& values);
    const framework::FieldValue& Value(std::size_t entry) const { return entries_.at(entry).value; }
    const QString& Text(std::size_t entry) const { return entries_.at(entry).text; }

    // What leaving an entry with `text` typed in does: text that reads as a value becomes the
    // entry's value and shows formatted; other text stays as typed, the entry keeps its last
    // value, and the message that says what the field takes comes back.
    std::optional<std::string> Take(std::size_t entry, const QString& text);
    // The message for the entry's text when it is not a value of the field.
    std::optional<std::string> RefusalOf(std::size_t entry) const;
    // Reads every entry's text into its value, in order, up to the first that is not a value
    // of the field.
    std::optional<Refusal> ReadAll();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Text typed into an entry (EditRole): Take; an entry left refused says so by Refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // An entry was left with text that is not a value of the field.
    void Refused(int entry);

private:
    struct Entry {
        QString label;
        QString text;
        framework::FieldValue value;
    };

    void EntryChanged(std::size_t entry);

    FieldText text_;
    QFont labelFont_ = LabelFont();
    Qt::Alignment entryAlignment_;
    std::vector<Entry> entries_;
};

} // namespace quarvex::ui
