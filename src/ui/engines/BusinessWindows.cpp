#include "ui/engines/BusinessWindows.h"

#include "ui/engines/TcalcCostLines.h"
#include "ui/engines/TcalcNetWorth.h"
#include "ui/engines/TcalcPurPwr.h"

namespace quarvex::ui {

void RegisterBusinessWindows() {
    RegisterCostLinesWindows();
    RegisterNetWorthWindow();
    RegisterWindowMaker(
        "purpwr", [](std::unique_ptr<framework::CalculatorController> controller, UiContext& ui) {
            return static_cast<CalculatorWindow*>(new TcalcPurPwr(std::move(controller), ui));
        });
}

} // namespace quarvex::ui
