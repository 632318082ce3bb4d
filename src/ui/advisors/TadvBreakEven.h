#pragma once

#include "specialized/breakeven/calculator/BreakEvenTexts.h"
#include "ui/advisors/AdvisorWizard.h"

class QScrollArea;

namespace quarvex::ui {

class AdvisorStep;

// The break-even advisor's window: five steps (the selling price, the fixed, variable and
// unit costs, the results). Moving on to the results calculates; a price that does not cover
// the unit cost says so and goes back to the price. Each list of costs shows its 50 lines in a
// scroll box with its total under them, which follows the amounts as they are typed. The
// Reports menu prints the results report (as Print does), with its preview.
class TadvBreakEven : public AdvisorWizard {
    Q_OBJECT
public:
    static constexpr int kPriceStep = 0;
    static constexpr int kResultsStep = 4;

    TadvBreakEven(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                  QWidget* parent = nullptr);

    QMenu* ReportsMenu() const { return reportsMenu_; }
    QAction* ResultsReportAction() const { return resultsReport_; }
    // The scroll box of a list's lines.
    QScrollArea* LinesBox(engines::breakeven::CostList list) const;

protected:
    std::optional<Detour> EnterStep(int step) override;
    void AfterFieldEdited(std::size_t field) override;
    void AddMenus(QMenuBar& bar) override;

private:
    AdvisorStep* PriceStep();
    AdvisorStep* CostStep(engines::breakeven::CostList list, const QString& heading);
    AdvisorStep* ResultsStep();

    std::array<QScrollArea*, 3> linesBoxes_{};
    QMenu* reportsMenu_ = nullptr;
    QAction* resultsReport_ = nullptr;
};

// Makes the window known by the advisor's stem.
void RegisterBreakEvenWindow();

} // namespace quarvex::ui
