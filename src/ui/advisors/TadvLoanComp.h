#pragma once

#include "ui/advisors/AdvisorWizard.h"

class QPlainTextEdit;

namespace quarvex::engines {
class TcbLoanComp;
}

namespace quarvex::ui {

// The loan-comparison advisor: one page of the two loans side by side and the years until
// the sale, then "&Calc" to " Our Conclusion ".
class TadvLoanComp : public AdvisorWizard {
    Q_OBJECT
public:
    static constexpr int kResultsStep = 1;

    TadvLoanComp(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                 QWidget* parent = nullptr);

    QPlainTextEdit* NarrativeMemo() const { return narrative_; }

protected:
    void ShowPages() override;

private:
    QWidget* LoansPage();

    QPlainTextEdit* narrative_ = nullptr;
};

// Lets the desktop program open the advisor's window for "loancomp".
void RegisterLoanCompWindow();

} // namespace quarvex::ui
