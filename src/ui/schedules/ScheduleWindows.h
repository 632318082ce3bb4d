#pragma once

#include "ui/schedules/TcalcBaseCF.h"

namespace quarvex::ui {

// "Future Value Schedule": the deposits and rates of each row may be changed.
class TcalcFVSchd : public TcalcBaseCF {
    Q_OBJECT
public:
    TcalcFVSchd(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                QWidget* parent = nullptr);
};

// "Present Value of a Series": the amount of each row may be changed.
class TcalcPVSeries : public TcalcBaseCF {
    Q_OBJECT
public:
    TcalcPVSeries(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                  QWidget* parent = nullptr);
};

// "Annuity Schedule": the withdrawal and rate of each period may be changed.
class TcalcAnnuity : public TcalcBaseCF {
    Q_OBJECT
public:
    TcalcAnnuity(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                 QWidget* parent = nullptr);
};

// Makes the three windows known by their calculators' stems.
void RegisterScheduleWindows();

} // namespace quarvex::ui
