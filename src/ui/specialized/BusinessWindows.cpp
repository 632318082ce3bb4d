#include "ui/specialized/BusinessWindows.h"

#include "ui/specialized/TcalcCostLines.h"
#include "ui/specialized/TcalcNetWorth.h"
#include "ui/specialized/TcalcPurPwr.h"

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
