#pragma once

#include "amortization/database/PageFields.h"

#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QTableView;
class QWidget;

namespace quarvex::ui {

// A field of the database window: its label and entry field. What the user types follows the
// field's rule (a picture, capitals) and length.
struct EntryField {
    QLabel* label = nullptr; // null for a field that continues the one above (Address line 2)
    QLineEdit* edit = nullptr;
};

// Makes the field; `edited` runs after every change the user makes.
EntryField MakeEntryField(std::string_view prompt, std::string_view control, std::size_t maxLength,
                          amortization::database::EntryRule rule, QWidget* parent,
                          const std::function<void()>& edited);

// The fields of a page from its table, and a record shown in them or read from them.
template <class Record, std::size_t N>
std::vector<EntryField>
MakeEntryFields(const std::array<amortization::database::PageField<Record>, N>& table,
                QWidget* parent, const std::function<void()>& edited) {
    std::vector<EntryField> fields;
    for (const auto& field : table) {
        fields.push_back(MakeEntryField(field.prompt, field.control, field.maxLength, field.rule,
                                        parent, edited));
    }
    return fields;
}
void SetEntryText(const EntryField& field, const std::string& text);
std::string EntryText(const EntryField& field);

template <class Record, std::size_t N>
void ShowRecord(const std::array<amortization::database::PageField<Record>, N>& table,
                const std::vector<EntryField>& fields, const Record& record) {
    for (std::size_t i = 0; i < N; ++i) {
        SetEntryText(fields[i], record.*(table[i].field));
    }
}
template <class Record, std::size_t N>
Record ReadRecord(const std::array<amortization::database::PageField<Record>, N>& table,
                  const std::vector<EntryField>& fields, Record record) {
    for (std::size_t i = 0; i < N; ++i) {
        record.*(table[i].field) = EntryText(fields[i]);
    }
    return record;
}

// Puts a field in the grid at `row`, its label in `column` and its entry beside it over `span`
// columns.
void PlaceEntryField(QGridLayout* grid, const EntryField& field, int row, int column, int span = 1);

// A grid of records: whole rows selected one at a time, nothing edited, rows of one height so
// that ten thousand of them scroll at once.
QTableView* MakeRecordGrid(const char* name, QWidget* parent);

} // namespace quarvex::ui
