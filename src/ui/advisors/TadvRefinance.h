#pragma once

#include "ui/advisors/AdvisorWizard.h"

class QPlainTextEdit;

namespace quarvex::ui {

class AdvisorStep;

// The refinance advisor's window: three steps of questions (general assumptions, the current
// loan, the possible loan), then "&Calc", which calculates and shows the answer in a memo.
class TadvRefinance : public AdvisorWizard {
    Q_OBJECT
public:
    static constexpr int kInputSteps = 3;

    TadvRefinance(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                  QWidget* parent = nullptr);

    QPlainTextEdit* ResultsMemo() const { return memo_; }

protected:
    void ShowPages() override;

private:
    // A step headed `heading` with its explanations and one row for each field from `first`
    // to `last`.
    AdvisorStep* MakeStep(const QString& heading, const QStringList& explanations,
                          std::size_t first, std::size_t last);

    QPlainTextEdit* memo_ = nullptr;
};

// Makes the window known by the advisor's stem.
void RegisterRefinanceWindow();

} // namespace quarvex::ui
