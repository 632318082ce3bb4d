#include "ui/advisors/AdvisorPages.h"

#include "ui/platform/QtText.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace quarvex::ui::advisor_pages {

QPlainTextEdit* Memo(QWidget* parent, bool wrap) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memo->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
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
