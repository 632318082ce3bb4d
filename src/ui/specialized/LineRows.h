#pragma once

#include "framework/buffer/DataRecord.h"
#include "ui/framework/FieldEditor.h"

#include <QScrollArea>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;

namespace quarvex::ui {

// A scroll box of numbered rows of entries, one row per line of a calculator's record: the
// line's number, then for each column its prompt and an entry field of the column's kind
// ("1)  Quantity?: [   ]  Unit Cost?: [   ]  Selling Price ?: [   ]"). The captions are the
// line's texts: its number first, then one prompt per column.
class LineRows : public QScrollArea {
    Q_OBJECT
public:
    // The rows the box shows before it scrolls.
    static constexpr int kVisibleRows = 8;

    LineRows(std::span<const framework::FieldSpec> columns, UiContext& ui,
             QWidget* parent = nullptr);
    ~LineRows() override;

    std::size_t Count() const { return rows_.size(); }
    // Shows the lines: the rows are made when their number changes, their captions and values
    // always.
    void Show(const std::vector<framework::RecordLine>& lines);
    FieldEditor& Editor(std::size_t line, std::size_t column) const;
    QLabel* NumberLabel(std::size_t line) const { return rows_.at(line).number; }
    QLabel* PromptLabel(std::size_t line, std::size_t column) const;
    // Reads every entry's text into its value; on one that holds no value, focuses it and
    // returns the message that says what it takes.
    std::optional<std::string> Commit();

signals:
    // The user changed an entry.
    void EntryEdited(std::size_t line, std::size_t column,
                     const quarvex::framework::FieldValue& value);

private:
    struct Row {
        QLabel* number = nullptr;
        std::vector<QLabel*> prompts;
        std::vector<std::unique_ptr<FieldEditor>> editors;
    };

    void Rebuild(std::size_t count);

    std::span<const framework::FieldSpec> columns_;
    UiContext& ui_;
    QWidget* canvas_ = nullptr;
    QGridLayout* grid_ = nullptr;
    std::vector<Row> rows_;
};

} // namespace quarvex::ui
