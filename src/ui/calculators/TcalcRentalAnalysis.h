#pragma once

#include "ui/framework/TcalcBase.h"

class QTableWidget;

namespace quarvex::ui {

// The window of the rental income analysis: the thirty inputs in two columns (purchase and
// first mortgage on the left, dates, second mortgage and rents on the right) and, under them,
// the yearly rows of the last calculation. The sale price and the appreciation exclude each
// other: each is enabled only while the other is 0 or less.
class TcalcRentalAnalysis : public TcalcBase {
    Q_OBJECT
public:
    TcalcRentalAnalysis(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                        QWidget* parent = nullptr);

    QTableWidget* YearsTable() const { return table_; }

protected:
    void RefreshForm() override;
    void AfterFieldEdited(std::size_t field) override;
    // With yearly rows the printout is a schedule report: the Account Information comes first.
    void PrintResults() override;

private:
    void PlaceInTwoColumns();
    void ShowYears();
    void EnableSaleOrAppreciation();
    // After a Calc the calculator declined: the one field it corrected is shown and focused.
    void ShowCorrection();

    QTableWidget* table_ = nullptr;
};

// Makes the window known by the calculator's stem.
void RegisterRentalAnalysisWindow();

} // namespace quarvex::ui
