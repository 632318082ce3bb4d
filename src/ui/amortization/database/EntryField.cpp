#include "ui/amortization/database/EntryField.h"

#include "ui/platform/QtText.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>

namespace quarvex::ui {

EntryField MakeEntryField(std::string_view prompt, std::string_view control, std::size_t maxLength,
                          amortization::database::EntryRule rule, QWidget* parent,
                          const std::function<void()>& edited) {
    EntryField field;
    field.edit = new QLineEdit(parent);
    field.edit->setObjectName(ToQString(control));
    field.edit->setMaxLength(static_cast<int>(maxLength));
    if (!prompt.empty()) {
        field.label = new QLabel(ToQString(prompt), parent);
        field.label->setBuddy(field.edit);
    }
    QLineEdit* edit = field.edit;
    QObject::connect(edit, &QLineEdit::textEdited, parent, [edit, rule, maxLength, edited] {
        const std::string typed = edit->text().toStdString();
        const std::string kept = amortization::database::ApplyEntryRule(rule, maxLength, typed);
        if (kept != typed) {
            const int cursor = edit->cursorPosition();
            edit->setText(QString::fromStdString(kept));
            edit->setCursorPosition(std::min(cursor, static_cast<int>(edit->text().size())));
        }
        edited();
    });
    return field;
}

void SetEntryText(const EntryField& field, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (field.edit->text() != shown) {
        field.edit->setText(shown);
    }
}

std::string EntryText(const EntryField& field) {
    return field.edit->text().toStdString();
}

void PlaceEntryField(QGridLayout* grid, const EntryField& field, int row, int column, int span) {
    if (field.label != nullptr) {
        grid->addWidget(field.label, row, column);
    }
    grid->addWidget(field.edit, row, column + 1, 1, span);
}

QTableView* MakeRecordGrid(const char* name, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setWordWrap(false);
    grid->setAlternatingRowColors(true);
    return grid;
}

} // namespace quarvex::ui
