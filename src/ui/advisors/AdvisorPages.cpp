#include "ui/advisors/AdvisorPages.h"

#include "ui/platform/QtText.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace quarvex::ui::advisor_pages {

namespace {

// Room for the scroll bar and the frame beside a memo line.
constexpr int kMemoSpare = 4;

} // namespace

QPlainTextEdit* Memo(QWidget* parent, int columns, int lines) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The lines come wrapped (a narrative) or are a report of columns: they are never wrapped
    // again, and the memo is wide enough for `columns` characters beside its scroll bar.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics metrics(memo->font());
    memo->setMinimumSize(metrics.horizontalAdvance(QString(columns + kMemoSpare, QLatin1Char('M'))),
                         metrics.lineSpacing() * lines);
    memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return memo;
}

void ShowLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) {
        text << ToQString(line);
    }
    memo.setPlainText(text.join(QLatin1Char('\n')));
}

QGridLayout* PromptGrid() {
    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    return grid;
}

void AddPrompt(QGridLayout& grid, int row, const std::string& prompt, QWidget* buddy) {
    auto* label = new QLabel(ToQString(prompt));
    label->setBuddy(buddy);
    grid.addWidget(label, row, 0);
}

} // namespace quarvex::ui::advisor_pages
