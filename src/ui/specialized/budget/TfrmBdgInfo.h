#pragma once

#include "specialized/budget/calculator/TcbBdgInfo.h"
#include "ui/dialogs/AccountInfoDialog.h"

class QRadioButton;
class QSpinBox;

namespace quarvex::ui {

// The monthly budget's print dialog, "Budget Account Information": whom the budget is for (the
// Account Information rows), the "Print Range" (the month shown, a range of month numbers or
// all months) and "Print What ?" (projected, actual or both). The choices are kept between
// runs under "Budget Account Information"; the name and address are the run's account details.
class TfrmBdgInfo : public TfrmAcntInfo {
    Q_OBJECT
public:
    // OK prints with the "Prepared For:" block, Skip without it, Cancel nothing.
    enum class Answer { Print, PrintWithoutName, Cancel };

    TfrmBdgInfo(UiContext& ui, framework::TAccountDetails& details,
                const engines::budget::TcbBdgInfo& choice, QWidget* parent = nullptr);

    QRadioButton* RangeButton(engines::budget::TcbBdgInfo::Range range) const;
    QRadioButton* WhatButton(engines::budget::TcbBdgInfo::What what) const;
    QSpinBox* FromMonth() const { return from_; }
    QSpinBox* ToMonth() const { return to_; }
    const engines::budget::TcbBdgInfo& Choice() const { return choice_; }

    // OK: "Invalid month range" for a range that is none, then what the Account Information
    // dialog asks (a first name); both keep the dialog open.
    void Accept() override;
    // Skip: the range checked as by OK, the name left as it was.
    void Skip();

    // Shows the dialog over the run's account details and `choice`; on OK or Skip the choice
    // takes what was chosen and is stored.
    static Answer Ask(UiContext& ui, engines::budget::TcbBdgInfo& choice, QWidget* parent);

private:
    bool TakeChoice();

    engines::budget::TcbBdgInfo choice_;
    std::array<QRadioButton*, 3> ranges_{};
    std::array<QRadioButton*, 3> whats_{};
    QSpinBox* from_ = nullptr;
    QSpinBox* to_ = nullptr;
};

} // namespace quarvex::ui
