#include "ui/specialized/LineRows.h"

#include "ui/platform/QtText.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>

namespace quarvex::ui {

namespace {

constexpr int kRowSpacing = 3;

// Each line's texts: its number, then the prompts of its columns.
constexpr std::size_t kNumberText = 0;

} // namespace

LineRows::LineRows(std::span<const framework::FieldSpec> columns, UiContext& ui, QWidget* parent)
    : QScrollArea(parent), columns_(columns), ui_(ui), canvas_(new QWidget) {
    setObjectName("sbxLines");
    grid_ = new QGridLayout(canvas_);
    grid_->setVerticalSpacing(kRowSpacing);
    setWidget(canvas_);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

LineRows::~LineRows() = default;

FieldEditor& LineRows::Editor(std::size_t line, std::size_t column) const {
    return *rows_.at(line).editors.at(column);
}

QLabel* LineRows::PromptLabel(std::size_t line, std::size_t column) const {
    return rows_.at(line).prompts.at(column);
}

void LineRows::Rebuild(std::size_t count) {
    canvas_->setUpdatesEnabled(false);
    for (Row& row : rows_) {
        delete row.number;
        for (QLabel* prompt : row.prompts) {
            delete prompt;
        }
        for (auto& editor : row.editors) {
            delete editor->Widget();
        }
    }
    rows_.clear();
    // Made in order, so that Tab goes through them row by row.
    for (std::size_t line = 0; line < count; ++line) {
        Row row;
        const int at = static_cast<int>(line);
        row.number = new QLabel(canvas_);
        grid_->addWidget(row.number, at, 0);
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            auto editor = std::make_unique<FieldEditor>(EditorSpec::Of(columns_[c]), ui_, canvas_);
            auto* prompt = new QLabel(canvas_);
            prompt->setBuddy(editor->Widget());
            const int column = 1 + 2 * static_cast<int>(c);
            grid_->addWidget(prompt, at, column);
            grid_->addWidget(editor->Widget(), at, column + 1);
            editor->OnEdited(this, [this, line, c](const framework::FieldValue& value) {
                emit EntryEdited(line, c, value);
            });
            row.prompts.push_back(prompt);
            row.editors.push_back(std::move(editor));
        }
        rows_.push_back(std::move(row));
    }
    canvas_->setUpdatesEnabled(true);
    // The box shows kVisibleRows whole rows and keeps the width of a row.
    const int rowHeight =
        rows_.empty() ? 0 : rows_.front().editors.front()->Widget()->sizeHint().height();
    const QMargins margins = grid_->contentsMargins();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Below the last whole row only the row spacing shows, not the top of the next row.
    setFixedHeight(margins.top() + kVisibleRows * (rowHeight + kRowSpacing) + 2 * frameWidth());
    setMinimumWidth(canvas_->sizeHint().width() + scrollBar + 2 * frameWidth());
    // A scroll step is one row, so the box always stops on whole rows.
    verticalScrollBar()->setSingleStep(rowHeight + kRowSpacing);
}

void LineRows::Show(const std::vector<framework::RecordLine>& lines) {
    const bool made = lines.size() != rows_.size();
    if (made) {
        Rebuild(lines.size());
    }
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const framework::RecordLine& shown = lines[line];
        Row& row = rows_[line];
        const QString number = shown.texts.size() > kNumberText
                                   ? ToQString(shown.texts[kNumberText])
                                   : QString::number(line + 1);
        row.number->setText(number);
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            const std::size_t text = kNumberText + 1 + c;
            const std::string& prompt =
                shown.texts.size() > text ? shown.texts[text] : std::string(columns_[c].prompt);
            row.prompts[c]->setText(ToQString(prompt));
            if (MaskedLineEdit* edit = row.editors[c]->LineEdit()) {
                // Its messages say which entry is wrong: "1) Quantity".
                edit->SetEntryName(number + QLatin1Char(' ') +
                                   ToQString(framework::Caption(prompt)));
            }
            if (c < shown.values.size() &&
                (made || !(row.editors[c]->Value() == shown.values[c]))) {
                row.editors[c]->SetValue(shown.values[c]);
            }
        }
    }
}

std::optional<std::string> LineRows::Commit() {
    for (Row& row : rows_) {
        for (auto& editor : row.editors) {
            if (auto error = editor->Commit()) {
                editor->Widget()->setFocus(Qt::OtherFocusReason);
                ensureWidgetVisible(editor->Widget());
                return error;
            }
        }
    }
    return std::nullopt;
}

} // namespace quarvex::ui
