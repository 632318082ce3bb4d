#include "amortization/calculator/AprRefusals.h"

#include "amortization/AmortCodes.h"

#include <cstdio>
#include <string>

namespace quarvex::amortization {

namespace {

constexpr const char* kRefused = "No APR can be disclosed: ";

// The rate is shown with four decimals: anything above -0.00005 % shows as 0.
constexpr long double kLowestZeroApr = -0.00005L;

std::string TwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

void RequireRepaid(const TAmortSchedule& schedule) {
    if (schedule.Count() == 0) {
        return;
    }
    const double balance = schedule.Records().back().PrinBal;
    if (balance > 0 && IsCentOrMore(balance)) {
        throw EAprNotDisclosed(std::string(kRefused) + "the payments leave " +
                               TwoDecimals(balance) + " of the loan unpaid.");
    }
}

long double RequireNonNegativeApr(long double apr) {
    if (apr >= 0) {
        return apr;
    }
    if (apr > kLowestZeroApr) {
        return 0;
    }
    throw EAprNotDisclosed(std::string(kRefused) +
                           "the payments return less than the amount financed (a rate of " +
                           TwoDecimals(static_cast<double>(apr)) + " %).");
}

} // namespace quarvex::amortization
