#pragma once

#include "specialized/business/calculator/TcbPurPwr.h"
#include "ui/framework/DeferredCall.h"
#include "ui/framework/TcalcBaseVI1.h"

namespace quarvex::ui {

class TWarnDialog;

// The purchasing-power calculator's window: the amount and the two years, then one rate entry
// per year captioned with the year, then the two values.
//
// The entries follow the years once a year field is left (or Calc pressed): the window asks
// with the warning dialog first (unless "Don't show the warning message" is set), then makes
// one empty entry per year; Cancel puts the years back. A range that cannot have its entries
// (the last year before the first, more than 100 years) is refused with its message and the
// years are put back too, so that the window is always in step when the user is done with a
// field. While the years and the entries disagree, Calc (and Copy, Print, Save) computes
// nothing and closing is refused: the focus goes to the initial amount with "Last year must
// be greater than first year." and the entries are brought in line.
class TcalcPurPwr : public TcalcBaseVI1 {
    Q_OBJECT
public:
    TcalcPurPwr(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                QWidget* parent = nullptr);
    ~TcalcPurPwr() override;

    TWarnDialog* WarnDialog() const { return warn_; }
    // One entry per year of the range the form holds.
    bool EntriesInStep() const;

protected:
    void RefreshForm() override;
    bool CommitForm() override;
    void AfterFieldEdited(std::size_t field) override;
    bool ReadyToClose() override;

private:
    struct Years {
        std::int32_t first = 0;
        std::int32_t last = 0;
        friend bool operator==(const Years&, const Years&) = default;
    };

    Years FormYears() const;
    void ShowYears();
    void PushRates();
    void OnEntryEdited(std::size_t entry, const framework::FieldValue& value);
    void BringInLineLater();
    void BringInLine();
    void PutYearsBack();
    void RefuseOutOfStep(bool tell);

    TWarnDialog* warn_ = nullptr;
    // The years the entries were made for.
    Years shown_;
    // Years typed and not yet brought in line; typed_ is the form's then.
    bool pending_ = false;
    Years typed_;
    // The dialog waits until the focus change that asked for it is over.
    DeferredCall bringInLine_;
};

} // namespace quarvex::ui
