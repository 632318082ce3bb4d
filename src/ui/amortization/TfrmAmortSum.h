#pragma once

#include "amortization/schedule/TAmortSchedule.h"
#include "amortization/summary/ScheduleSummary.h"
#include "ui/framework/FieldEditor.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

namespace quarvex {
class Clock;
}

namespace quarvex::ui {

struct UiContext;

// "Amortization Schedule Summary": the loan through a payment number or a date, with the
// interest its extra payments saved against the comparison schedule (the loan without them),
// the future value of the extra payments and the present value of the payments left, at a
// discount rate, and the taxes saved at a tax bracket. The period, date, rates and the
// window's place are kept in the settings ("Amortization Summary").
class TfrmAmortSum : public QDialog {
    Q_OBJECT
public:
    enum Input { Period, Date, DiscountRate, TaxBracket, kInputCount };
    static constexpr std::size_t kResultCount = 11;

    TfrmAmortSum(const amortization::TAmortSchedule& comparison,
                 const amortization::TAmortSchedule& main, amortization::InterestBasis rateBasis,
                 UiContext& ui, QWidget* parent = nullptr);
    ~TfrmAmortSum() override;

    FieldEditor& InputField(Input input) const { return *inputs_.at(input); }
    FieldEditor& Result(std::size_t result) const { return *results_.at(result); }
    const std::optional<amortization::summary::SummaryFigures>& Figures() const { return figures_; }
    amortization::summary::SummaryRequest Request() const { return request_; }

    // "&Calc", "Copy", "&Print".
    void Calculate();
    void Copy();
    void Print();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void LoadStored();
    void Store();
    bool ReadInputs();
    void ShowFigures();
    void ClearResults();

    const amortization::TAmortSchedule& comparison_;
    const amortization::TAmortSchedule& main_;
    amortization::InterestBasis rateBasis_;
    UiContext& ui_;
    amortization::summary::SummaryRequest request_;
    std::optional<amortization::summary::SummaryFigures> figures_;
    std::array<std::unique_ptr<FieldEditor>, kInputCount> inputs_;
    std::array<std::unique_ptr<FieldEditor>, kResultCount> results_;
    bool placed_ = false;
};

} // namespace quarvex::ui
