/*
 * Init stores the form before checking it, so a rejected form still leaves its values in the
 * fields. Calculate discounts the monthly share of income left after taxes, insurance and
 * maintenance over NumPmts months to the amount financed, then adds the cash to get the price.
 * Results are written only once every figure has passed Held.
 */
#include "finance/coAffHse.h"

#include "base/FinanceErrors.h"
#include "finance/SolverMath.h"

#include <cstdio>

namespace quarvex::engine {

namespace {

double Held(long double amount) {
    return solver::RequireFinite(amount, kFinOutOfRange);
}

} // namespace

void coAffHse::Init(double annualIncome, double cashAvailable, float rate, std::int16_t numPmts,
                    double estTaxIns, double estMaintenance, float percentIncome) {
    AnnualIncome = annualIncome;
    CashAvailable = cashAvailable;
    Rate = rate;
    NumPmts = numPmts;
    EstTaxIns = estTaxIns;
    EstMaintenance = estMaintenance;
    PercentIncome = percentIncome;
    // The income comes first: a blank form is answered with what it lacks most.
    if (AnnualIncome == 0) {
        throw EAffHosue();
    }
    RequireTermCount(NumPmts);
    if (CashAvailable < 0) {
        throw ENegativeCash();
    }
}

void coAffHse::Calculate() {
    // Everything is monthly.
    const double monthlyForPayment =
        Held(0.01L * PercentIncome * AnnualIncome / 12 - (EstTaxIns + EstMaintenance) / 12.0L);
    const double j = 0.01 * Rate / 12;
    double financed = 0;
    double affordable = 0;
    double share = 0;
    // Example: 30 percent of 60000 is 1500 a month, less 500 of monthly costs, leaves 1000. At a
    // zero rate over 360 months that finances 360000; with 40000 cash the price is 400000 and the
    // share is 10.00. When nothing is left for payments, all three stay zero.
    if (monthlyForPayment > 0) {
        // At a zero rate the payments simply add up.
        financed = j == 0 ? Held(static_cast<long double>(monthlyForPayment) * NumPmts)
                          : Held((1 - solver::PowerByLogs(1.0L / (1.0L + j), NumPmts)) *
                                 monthlyForPayment / j);
        affordable = Held(static_cast<long double>(financed) + CashAvailable);
        share = affordable == 0 ? 0 : Held(CashAvailable * 100.0L / affordable);
    }
    char figure[64];
    std::snprintf(figure, sizeof figure, "%6.2f", share);
    PV = financed;
    AffordableAmount = affordable;
    Text = std::string("Cash Available is ") + figure + "% of House Price.";
}

} // namespace quarvex::engine
