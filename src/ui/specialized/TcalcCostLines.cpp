/*
 * Window for the line-based cost calculators. A LineRows grid above the generated fields shows the
 * form's record lines, and each cell edit is written straight back into the controller's lines.
 * RefreshForm redraws the grid from the form. CommitForm lets the base class and the grid validate
 * first, then copies what the editors hold into the form. RegisterCostLinesWindows ties both stems
 * to this one window class.
 */
#include "ui/specialized/TcalcCostLines.h"

#include "ui/calculators/CommonButtons.h"
#include "ui/specialized/LineRows.h"

#include <span>

namespace quarvex::ui {

TcalcCostLines::TcalcCostLines(std::unique_ptr<framework::CalculatorController> controller,
                               UiContext& ui, QWidget* parent)
    : TcalcBase(std::move(controller), ui, parent) {
    rows_ = new LineRows(engines::TcbCostLines::Columns(), ui_, this);
    AddAboveFields(rows_);
    // The spans give the calculator and save/load help tables one type, so a single loop applies
    // both.
    for (const auto& help : {std::span<const ButtonHelp>(kCalculatorButtonHelp),
                             std::span<const ButtonHelp>(kSaveLoadButtonHelp)}) {
        for (const auto& [button, context] : help) {
            SetButtonHelpContext(button, context);
        }
    }
    AddPrintShortcut(*this);
    connect(rows_, &LineRows::EntryEdited, this,
            [this](std::size_t line, std::size_t column, const framework::FieldValue& value) {
                Guarded([&] { OnEntryEdited(line, column, value); });
            });
    Refresh();
}

void TcalcCostLines::RefreshForm() {
    TcalcBase::RefreshForm();
    // Skipped while the grid has not been made yet.
    if (rows_ != nullptr) {
        rows_->Show(controller_->Form().Lines());
    }
}

void TcalcCostLines::OnEntryEdited(std::size_t line, std::size_t column,
                                   const framework::FieldValue& value) {
    std::vector<framework::RecordLine> lines = controller_->Form().Lines();
    // Only a real change is written. Re-entering the same value leaves the controller's lines
    // alone and does not refresh the marker.
    if (line < lines.size() && column < lines[line].values.size() &&
        !(lines[line].values[column] == value)) {
        lines[line].values[column] = value;
        controller_->EditLines(std::move(lines));
        RefreshMarker();
    }
}

bool TcalcCostLines::CommitForm() {
    if (!TcalcBase::CommitForm()) {
        return false;
    }
    if (const auto error = rows_->Commit()) {
        ShowError(*error);
        return false;
    }
    // What a committed entry read (text not yet a whole value while typed) is the form's.
    std::vector<framework::RecordLine> lines = controller_->Form().Lines();
    bool changed = false;
    // Bounded by both the form's lines and the shown rows, so a line with no row keeps its values.
    for (std::size_t line = 0; line < lines.size() && line < rows_->Count(); ++line) {
        for (std::size_t c = 0; c < lines[line].values.size(); ++c) {
            const framework::FieldValue shown = rows_->Editor(line, c).Value();
            if (!(lines[line].values[c] == shown)) {
                lines[line].values[c] = shown;
                changed = true;
            }
        }
    }
    // EditLines is called only when at least one cell differed, so committing an unchanged grid
    // leaves the form untouched.
    if (changed) {
        controller_->EditLines(std::move(lines));
    }
    return true;
}

QWidget* TcalcCostLines::FirstInput() const {
    // The first cell of the grid takes the focus when there is one; with no rows the base class
    // chooses.
    return rows_->Count() > 0 ? rows_->Editor(0, 0).Widget() : TcalcBase::FirstInput();
}

bool TcalcCostLines::ReadyToClose() {
    return KeepFormAsLastEntry();
}

void RegisterCostLinesWindows() {
    for (const std::string_view stem : {"grossprofit", "wtavg"}) {
        RegisterWindowMaker(stem, [](std::unique_ptr<framework::CalculatorController> controller,
                                     UiContext& ui) {
            return static_cast<CalculatorWindow*>(new TcalcCostLines(std::move(controller), ui));
        });
    }
}

} // namespace quarvex::ui
