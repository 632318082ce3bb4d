/*
 * Computes future values under compound, whole-period compound, continuous and simple interest,
 * keeping principal, future value and interest as 64-bit counts of ten-thousandths. Each public
 * method first calls Start, which records the principal. When no interest can arise, Start sets
 * the future value to the principal and the method returns that. Otherwise Finish converts the
 * long-double result, rounds it to RoundDecimals places and sets Interest as the difference.
 */
#include "finance/TcalcFV.h"

#include "base/FinanceErrors.h"
#include "base/Rounding.h"
#include "finance/EngineTypes.h"

#include <cmath>

namespace quarvex::engine {

namespace {

constexpr long double kScale = 10000.0L;

// Currency units to ten-thousandths, halves to even; ERoundError when it cannot be stored.
std::int64_t ToFixed(long double units) {
    const long double scaled = std::nearbyint(units * kScale);
    // 9.2e18 lies just under the int64 maximum of about 9.22e18, so the cast below cannot
    // overflow.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18L) {
        throw ERoundError();
    }
    return static_cast<std::int64_t>(scaled);
}

} // namespace

bool TcalcFV::Start(double principal, bool earnsInterest) {
    Principal = ToFixed(principal);
    // A principal below ZeroTolerance is treated as earning nothing.
    if (std::fabs(principal) < ZeroTolerance || !earnsInterest) {
        FutureValue = Principal;
        Interest = 0;
        return false;
    }
    return true;
}

double TcalcFV::Finish(long double futureValue) {
    const std::int64_t unrounded = ToFixed(futureValue);
    // The value is rounded twice: first to ten-thousandths, then to RoundDecimals. For example,
    // 1234.56789 becomes 12345679, then 1234.57, which is stored as 12345700.
    FutureValue = ToFixed(RoundTo(RoundDecimals, static_cast<double>(unrounded / kScale)));
    Interest = FutureValue - Principal;
    return static_cast<double>(FutureValue / kScale);
}

double TcalcFV::CompoundFV(double principal, double i, double periods) {
    // Negative fractional periods pass this test, so the power below can discount as well as
    // compound.
    if (!Start(principal, i != 0 && std::fabs(periods) >= ZeroTolerance)) {
        return static_cast<double>(FutureValue / kScale);
    }
    return Finish(principal * std::pow(1.0L + i, static_cast<long double>(periods)));
}

double TcalcFV::CompoundFVPeriods(double principal, double i, std::int32_t periods) {
    // Zero or negative whole periods earn no interest here.
    if (!Start(principal, i != 0 && periods > 0)) {
        return static_cast<double>(FutureValue / kScale);
    }
    return Finish(principal * std::pow(1.0L + i, static_cast<long double>(periods)));
}

double TcalcFV::ContinuousFV(double principal, double rate, std::int32_t days,
                             std::int32_t daysInYear) {
    if (!Start(principal, rate != 0 && days != 0)) {
        return static_cast<double>(FutureValue / kScale);
    }
    // This check runs after Start, so a zero rate or zero days with daysInYear 0 returns the
    // principal without an error.
    if (daysInYear == 0) {
        RaiseFinanceError(kFinOutOfRange);
    }
    const long double exponent = static_cast<long double>(rate) / daysInYear * days;
    // exp(ln(EulerConst) * exponent) raises EulerConst to rate * days / daysInYear.
    return Finish(principal * std::exp(std::log(static_cast<long double>(EulerConst)) * exponent));
}

double TcalcFV::SimpleFV(double principal, double i, double periods) {
    if (!Start(principal, i != 0 && std::fabs(periods) >= ZeroTolerance)) {
        return static_cast<double>(FutureValue / kScale);
    }
    // For example, 1000 at i 0.05 over 3 periods gives 1000 + 150 = 1150.
    return Finish(principal + static_cast<long double>(principal) * i * periods);
}

} // namespace quarvex::engine
