/*
 * Computes the MACRS schedule. Init checks the recovery period, method, book value and day before
 * it changes any member or the list, then stores them. Calculate then branches on the method:
 * methods 0 to 3 take the declining-balance path and 4 and 5 the straight-line path. Both paths
 * scale the first year by the convention's fraction and round to the cent. LoadInclusionAmounts is
 * separate and static, and reads the lease inclusion table from a file beside the program.
 */
#include "specialized/depreciation/coMACRS.h"

#include "platform/Messages.h"
#include "platform/WholeFile.h"
#include "specialized/depreciation/DepreciationErrors.h"
#include "specialized/depreciation/InclusionTable.h"
#include "specialized/depreciation/ScheduleYears.h"

#include <algorithm>
#include <cmath>

namespace quarvex::engines {

namespace {

// Returned for a month outside 1 to 12 or an unknown convention.
constexpr double kUnknownFraction = 0.01;
constexpr double kWholeRemainder = 1.0;
constexpr const char* kInclusionFile = "auto.bin";
constexpr const char* kInclusionMissing =
    "Auto inclusion amounts not found.\n\nOr not enough memory to open file.\n\n";

// No year takes more than is left, nor less than nothing.
double Capped(double amount, double basis) {
    // For example, an amount of 500 on a basis of 300 gives 300, and a negative basis gives 0.
    return std::clamp(amount, 0.0, std::max(basis, 0.0));
}

} // namespace

// For example, mid-quarter in month 5 picks (5 - 1) / 3 = 1, so 0.625. Mid-month in month 3 gives
// (12.5 - 3) / 12, about 0.792.
double coMACRS::FirstYearFraction(std::uint8_t convention, int month) {
    if (month < 1 || month > 12) {
        return kUnknownFraction;
    }
    switch (convention) {
    case MidYear:
        return 0.5;
    case MidQuarter: {
        static constexpr double kByQuarter[] = {0.875, 0.625, 0.375, 0.125};
        return kByQuarter[(month - 1) / 3];
    }
    case MidMonth:
        return (12.5 - month) / 12;
    default:
        return kUnknownFraction;
    }
}

int coMACRS::MethodPercent(std::uint8_t method) {
    static constexpr int kPercent[kMethodCount] = {150, 200, 150, 200, 0, 0};
    // A method past the table gives 0, not an out-of-range read.
    return method < kMethodCount ? kPercent[method] : 0;
}

void coMACRS::Init(double bookValue, std::int32_t placedInService, float recoveryPeriod,
                   double section179, std::int16_t businessUse, std::uint8_t method,
                   std::uint8_t convention, TDepreciationList& list) {
    // Everything is checked before the list is touched, so a refused calculation leaves the
    // schedule shown as it was.
    if (!(recoveryPeriod > 0) || !std::isfinite(recoveryPeriod)) {
        // Written as !(x > 0) so that NaN is refused as well as zero and negatives.
        throw ERecoveryPeriod(kRecoveryPeriodZero);
    }
    if (method >= kMethodCount || !std::isfinite(bookValue)) {
        throw EDepreciation(kUnknownDepreciationError);
    }
    // Called only to validate the day; the result is thrown away, and any failure comes before a
    // member changes.
    ServiceMonthOf(placedInService);
    bookValue_ = bookValue;
    placedInService_ = placedInService;
    recoveryPeriod_ = recoveryPeriod;
    section179_ = section179;
    businessUse_ = businessUse;
    method_ = method;
    convention_ = convention;
    list_ = &list;
    list.clear();
}

void coMACRS::Calculate() {
    const auto [month, firstYear] = ServiceMonthOf(placedInService_);
    // A negative book value gives one zero row in the first year and no schedule.
    if (bookValue_ < 0) {
        AppendRow(*list_, firstYear, 0, 0);
        return;
    }
    const int years = ScheduleYears(recoveryPeriod_);
    const double fraction = FirstYearFraction(convention_, month);
    if (method_ >= kFirstStraightLineMethod) {
        StraightLine(years, firstYear, fraction);
    } else {
        DecliningBalance(years, firstYear, fraction);
    }
}

// For example, a 200% method over 5 years at a half-year fraction on 1000: rate 0.4, first year
// 200 (basis 800); then the larger of 800 / 4.5 = 177.78 and 320 gives 320 (basis 480). Later, 288
// / 2.5 = 115.2 meets declining 115.2, and straight line takes over.
void coMACRS::DecliningBalance(int years, int firstYear, double fraction) {
    const double period = recoveryPeriod_;
    const double rate = MethodPercent(method_) * 0.01 / period;
    double basis = bookValue_;
    double depreciation = Capped(RoundToCents(basis * rate * fraction), basis);
    basis -= depreciation;
    AppendRow(*list_, firstYear, depreciation, basis);
    for (int i = 1; i <= years; ++i) {
        if (i < years) {
            const double straightLine = basis / (1 - fraction + period - i);
            const double declining = basis * rate;
            depreciation = RoundToCents(straightLine >= declining ? straightLine : declining);
        } else {
            // The last pass takes the whole remainder, but a remainder under 1 is left in the
            // basis.
            depreciation = basis >= kWholeRemainder ? basis : 0;
        }
        depreciation = Capped(depreciation, basis);
        basis -= depreciation;
        AppendRow(*list_, firstYear + i, depreciation, basis);
    }
}

// The annual amount is rounded once; the first year takes annual × fraction. After `years` rows, a
// remainder of at least 1 becomes a closing row.
void coMACRS::StraightLine(int years, int firstYear, double fraction) {
    const double annual = RoundToCents(bookValue_ / recoveryPeriod_);
    double basis = bookValue_;
    for (int i = 0; i < years; ++i) {
        const double depreciation = Capped(i == 0 ? annual * fraction : annual, basis);
        basis -= depreciation;
        AppendRow(*list_, firstYear + i, depreciation, basis);
    }
    if (basis >= kWholeRemainder) {
        AppendRow(*list_, firstYear + years, basis, 0);
    } else {
        // A remainder under 1 is not shown as depreciation; the last row's basis is just set to 0.
        list_->back().AdjustedBasis = 0;
    }
}

int coMACRS::LoadInclusionAmounts(int n, std::vector<double>& output, double fairMarketValue,
                                  double businessUse, Messages& messages) {
    std::optional<InclusionTable> table;
    try {
        // Any Exception while the file is read or parsed counts as a missing table, the same as no
        // file.
        table = ParseInclusionTable(codec::ReadWholeFile(ProgramFolder() + kInclusionFile));
    } catch (const Exception&) {
        table.reset();
    }
    if (!table) {
        messages.Show(kInclusionMissing, MessageIcon::Warning, MessageButtons::Ok);
        return 0;
    }
    if (const auto bracket = table->FindBracket(fairMarketValue)) {
        const auto& amounts = table->brackets[*bracket].amounts;
        // Grows output to n + 1 so that index n is valid; index 0 is never written.
        if (output.size() < static_cast<std::size_t>(n) + 1) {
            output.resize(static_cast<std::size_t>(n) + 1);
        }
        for (int j = 1; j <= n; ++j) {
            // Years after the fifth reuse the fifth amount; for example, 60% business use of 100
            // gives 60.
            output[j] = 0.01 * businessUse * amounts[std::min(j, 5) - 1];
        }
    }
    // The year is returned even when no bracket matched.
    return static_cast<int>(std::lround(table->year));
}

} // namespace quarvex::engines
