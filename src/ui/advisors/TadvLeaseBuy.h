#pragma once

#include "ui/advisors/AdvisorWizard.h"

#include <array>

class QCheckBox;
class QPlainTextEdit;

namespace quarvex::engines {
class TcbadvLeaseBuy;
}

namespace quarvex::ui {

class AdvisorStep;

// The lease-versus-buy advisor: four steps of inputs (General, Purchase, Lease, Business
// rules), "&Calc" to the narrative of the results, "&More" to the cash-flow table. The two
// resale values follow the adjusted basis unless their override box is ticked.
class TadvLeaseBuy : public AdvisorWizard {
    Q_OBJECT
public:
    static constexpr int kInputSteps = 4;
    static constexpr int kResultsStep = 4;
    static constexpr int kTableStep = 5;

    TadvLeaseBuy(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                 QWidget* parent = nullptr);

    QCheckBox* OverrideBox(int side) const { return overrides_.at(static_cast<std::size_t>(side)); }
    QPlainTextEdit* NarrativeMemo() const { return narrative_; }
    QPlainTextEdit* TableMemo() const { return table_; }

protected:
    void ShowPages() override;
    std::optional<Detour> EnterStep(int step) override;

private:
    const engines::TcbadvLeaseBuy& Advisor() const;
    AdvisorStep* InputStep(const QString& heading, const QStringList& lines, std::size_t first,
                           std::size_t end);
    void AddOverride(int side, std::size_t flagField, std::size_t valueField);

    std::array<QCheckBox*, 2> overrides_{};
    std::array<std::size_t, 2> overrideFlags_{};
    std::array<std::size_t, 2> overrideValues_{};
    QPlainTextEdit* narrative_ = nullptr;
    QPlainTextEdit* table_ = nullptr;
};

// Lets the desktop program open the advisor's window for "leasebuy".
void RegisterLeaseBuyWindow();

} // namespace quarvex::ui
