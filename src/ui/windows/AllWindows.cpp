#include "ui/windows/AllWindows.h"

#include "ui/advisors/TadvBreakEven.h"
#include "ui/advisors/TadvLeaseBuy.h"
#include "ui/advisors/TadvLoanComp.h"
#include "ui/advisors/TadvRefinance.h"
#include "ui/amortization/TcalcAmort.h"
#include "ui/calculators/CalculatorWindows.h"
#include "ui/calculators/TcalcRentalAnalysis.h"
#include "ui/engines/BusinessWindows.h"
#include "ui/engines/TcalcDepreciation.h"
#include "ui/engines/budget/TcalcBudget.h"
#include "ui/schedules/ScheduleWindows.h"

namespace quarvex::ui {

void RegisterAllWindows() {
    RegisterCalculatorWindows();
    RegisterAmortizationWindows();
    RegisterDepreciationWindows();
    RegisterRentalAnalysisWindow();
    RegisterRefinanceWindow();
    RegisterLeaseBuyWindow();
    RegisterLoanCompWindow();
    RegisterBreakEvenWindow();
    RegisterBusinessWindows();
    RegisterScheduleWindows();
    RegisterBudgetWindow();
}

} // namespace quarvex::ui
