#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QGridLayout;
class QPlainTextEdit;
class QWidget;

namespace quarvex::ui::advisor_pages {

// A read-only memo in a fixed-pitch font, for a narrative or a report of columns; wide
// reports scroll rather than wrap.
QPlainTextEdit* Memo(QWidget* parent, bool wrap);
// Shows text lines in a memo.
void ShowLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);
// A grid for prompts and their fields, placed in `parent`'s layout by the caller.
QGridLayout* PromptGrid();
// The prompt of a field: its text with its accelerator, pointing at `buddy`.
void AddPrompt(QGridLayout& grid, int row, const std::string& prompt, QWidget* buddy);

} // namespace quarvex::ui::advisor_pages
