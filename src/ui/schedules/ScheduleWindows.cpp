#include "ui/schedules/ScheduleWindows.h"

#include "calculators/series/TcbFV.h"
#include "calculators/series/TcbPVSeries.h"
#include "specialized/annuity/calculator/TcbAnnuity.h"

namespace quarvex::ui {

namespace {

using calculators::series::TcbFV;
using calculators::series::TcbPVSeries;
using engines::TcbAnnuity;
using A = AdjustAction;

const char* const kYearTabsHint = " Click to select year...or\r [Ctrl][PgUp] or [Ctrl][PgDn]. ";
const char* const kSelectYear = "Select year.";
constexpr std::size_t kNoPeriods = static_cast<std::size_t>(-1);

constexpr AdjustItem kFVItems[] = {
    {"Clear &Deposits", "Clear Deposits", "actClearDeposits", A::ClearAmounts},
    {"Adjust Deposits &Annually", "Adjust Deposit Annually", "actDepositsAnnually",
     A::AmountsAnnually},
    {"Adjust Deposits &Periodically", "Adjust Deposit Periodically", "actDepositsPeriodically",
     A::Periodically},
    {"Fixed &Rates", "Fixed Interest Rate", "actFixedRates", A::FillRates, TcbFV::Rate},
    {"Adjust Ra&tes Annually", "Adjust Rate Annually", "actRatesAnnually", A::RatesAnnually},
    {"Adjust Rat&es Periodically", "Adjust rate periodically", "actRatesPeriodically",
     A::Periodically},
};
const ScheduleWindowSpec kFV{kFVItems, TcbFV::NumPmts, kYearTabsHint, true};

constexpr AdjustItem kPVItems[] = {
    {"Reset &Cash Flow", "Reset Cash Flows", "actResetCashFlow", A::FillAmounts,
     TcbPVSeries::CashFlowAmount},
    {"Adjust Amount &Annually", "Adjust Amount Annually", "actAmountAnnually", A::AmountsAnnually},
    {"Adjust Amount &Periodically", "Adjust Amount Periodically", "actAmountPeriodically",
     A::Periodically},
};
const ScheduleWindowSpec kPV{kPVItems, TcbPVSeries::NumPmts, kSelectYear, false};

constexpr AdjustItem kAnnuityItems[] = {
    {"Adjust Withdrawals &Annually", "Adjust Withdrawal Annually", "actWithdrawalsAnnually",
     A::AmountsAnnually},
    {"Adjust Withdrawals &Periodically", "Adjust Withdrawal Periodically",
     "actWithdrawalsPeriodically", A::Periodically},
    {"Adjust Ra&tes Annually", "Adjust Rate Annually", "actRatesAnnually", A::RatesAnnually},
    {"Adjust Rat&es Periodically", "Adjust Rate Periodically", "actRatesPeriodically",
     A::Periodically},
};
const ScheduleWindowSpec kAnnuity{kAnnuityItems, kNoPeriods, kSelectYear, false};

template <class Window> void Register(std::string_view stem) {
    RegisterWindowMaker(
        stem, [](std::unique_ptr<framework::CalculatorController> controller, UiContext& ui) {
            return static_cast<CalculatorWindow*>(new Window(std::move(controller), ui));
        });
}

} // namespace

TcalcFVSchd::TcalcFVSchd(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                         QWidget* parent)
    : TcalcBaseCF(std::move(controller), ui, kFV, parent) {}

TcalcPVSeries::TcalcPVSeries(std::unique_ptr<framework::CalculatorController> controller,
                             UiContext& ui, QWidget* parent)
    : TcalcBaseCF(std::move(controller), ui, kPV, parent) {}

TcalcAnnuity::TcalcAnnuity(std::unique_ptr<framework::CalculatorController> controller,
                           UiContext& ui, QWidget* parent)
    : TcalcBaseCF(std::move(controller), ui, kAnnuity, parent) {}

void RegisterScheduleWindows() {
    Register<TcalcFVSchd>("fvschd");
    Register<TcalcPVSeries>("pvseries");
    Register<TcalcAnnuity>("annuity");
}

} // namespace quarvex::ui
