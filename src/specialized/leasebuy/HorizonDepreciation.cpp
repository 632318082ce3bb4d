/*
 * Runs a mid-year MACRS schedule on `base` and lays its yearly amounts over the analysis grid.
 * Year 0 holds the base. Each later year subtracts that year's amount from the previous basis,
 * rounded to cents, so `basis` carries a running balance.
 */
#include "specialized/leasebuy/HorizonDepreciation.h"

#include "framework/dates/Calendar.h"
#include "specialized/depreciation/ScheduleYears.h"
#include "specialized/depreciation/coMACRS.h"

namespace quarvex::engines {

namespace {

constexpr int kFirstScheduleYear = 1997;

} // namespace

HorizonDepreciation HorizonDepreciation::Of(double base, float life, std::uint8_t method,
                                            const AnalysisGrid& grid) {
    TDepreciationList schedule;
    coMACRS macrs;
    macrs.Init(base, dates::DMYToDayNumber(1, 1, kFirstScheduleYear), life, 0, 100, method,
               coMACRS::MidYear, schedule);
    macrs.Calculate();

    HorizonDepreciation result{grid.Zeros(), grid.Zeros()};
    result.basis[0] = base;
    const int last = grid.LastYear();
    for (int year = 1; year <= last; ++year) {
        const auto row = static_cast<std::size_t>(year - 1);
        // Schedule row N-1 is analysis year N; years past the end of the schedule depreciate
        // nothing.
        double amount = row < schedule.size() ? schedule[row].Depreciation : 0.0;
        if (year == last) {
            // Only the grid's last year is halved, and its basis is reduced by the halved amount.
            amount = RoundToCents(amount / 2);
        }
        const auto at = static_cast<std::size_t>(year);
        result.depreciation[at] = amount;
        result.basis[at] = RoundToCents(result.basis[at - 1] - amount);
    }
    return result;
}

} // namespace quarvex::engines
