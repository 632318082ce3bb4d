#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QGridLayout;
class QPlainTextEdit;
class QWidget;

namespace quarvex::ui::advisor_pages {

// The advisors' memos show a narrative line whole and a page of it at once.
inline constexpr int kMemoColumns = 85;
inline constexpr int kMemoLines = 24;

// A read-only memo in a fixed-pitch font, for a narrative or a report of columns, at least
// `columns` characters wide and `lines` lines high; wider reports scroll rather than wrap.
QPlainTextEdit* Memo(QWidget* parent, int columns, int lines);
// Shows text lines in a memo.
void ShowLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);
// A grid for prompts and their fields, placed in `parent`'s layout by the caller.
QGridLayout* PromptGrid();
// The prompt of a field: its text with its accelerator, pointing at `buddy`.
void AddPrompt(QGridLayout& grid, int row, const std::string& prompt, QWidget* buddy);

} // namespace quarvex::ui::advisor_pages
