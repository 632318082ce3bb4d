#pragma once

#include "specialized/business/calculator/TcbCostLines.h"
#include "ui/framework/TcalcBase.h"

namespace quarvex::ui {

class LineRows;

// The window of the gross-profit and weighted-average calculators: the fifty lines of
// quantity, unit cost and selling price in a scroll box, the results under them, Save and
// Load below. The lines' captions are the record's, so a loaded file brings its own.
class TcalcCostLines : public TcalcBase {
    Q_OBJECT
public:
    TcalcCostLines(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                   QWidget* parent = nullptr);

    LineRows* Lines() const { return rows_; }

protected:
    void RefreshForm() override;
    bool CommitForm() override;
    QWidget* FirstInput() const override;
    // What the window shows is what the calculator keeps as its last entry.
    bool ReadyToClose() override;

private:
    void OnEntryEdited(std::size_t line, std::size_t column, const framework::FieldValue& value);

    LineRows* rows_ = nullptr;
};

// The two calculators' windows differ only in their buffers.
using TcalcGrossProfit = TcalcCostLines;
using TcalcWtAvg = TcalcCostLines;

// The gross-profit and weighted-average calculators' windows by their stems.
void RegisterCostLinesWindows();

} // namespace quarvex::ui
