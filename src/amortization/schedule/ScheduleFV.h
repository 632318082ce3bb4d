#pragma once

#include "engine/EngineTypes.h"

#include <cmath>
#include <cstdint>

namespace quarvex::amortization {

// The future-value arithmetic of the schedules, step for step that of engine::TcalcFV: the
// principal is kept in ten-thousandths of a currency unit, the grown amount is rounded to
// ten-thousandths and then to the cent (RoundTo), and the interest is the rounded future
// value less the principal, so that every interest amount on a balance of whole cents is a
// whole number of cents and a schedule accrues exactly as every other time-value computation
// of the program does.
//
// The results are TcalcFV's, bit for bit (the tests hold the two against each other); only
// the machine steps differ, because a schedule rounds three times in each of its rows: the
// roundings to an integer add and take away 1.5 x 2^63 in extended precision instead of
// calling llrint (the same nearest integer, halves to even), and the rounding to the cent
// divides the integer ten-thousandths, asking RoundTo only on an exact half cent, where the
// binary value of the amount decides. The compounding steps are inline: a schedule makes one
// per row.
class ScheduleFV {
public:
    std::int64_t Principal = 0;
    std::int64_t FutureValue = 0;
    std::int64_t Interest = 0;

    // Each sets the three fields (the schedules read the interest, not the future value).
    void CompoundFV(double principal, double i, double periods) {
        if (Start(principal, i != 0 && std::fabs(periods) >= engine::ZeroTolerance)) {
            Finish(principal * Growth(i, static_cast<long double>(periods)));
        }
    }
    void CompoundFVPeriods(double principal, double i, std::int32_t periods) {
        if (Start(principal, i != 0 && periods > 0)) {
            Finish(principal * Growth(i, static_cast<long double>(periods)));
        }
    }
    void ContinuousFV(double principal, double rate, std::int32_t days, std::int32_t daysInYear);
    void SimpleFV(double principal, double i, double periods);

    // Interest in currency units.
    double InterestAmount() const { return static_cast<double>(Interest) / 10000.0; }

    // Currency units to ten-thousandths, halves to even; ERoundError when it cannot be stored.
    static std::int64_t ToFixed(long double units) {
        const long double scaled = units * 10000.0L;
        if (!(std::fabs(scaled) < 9.2e18L)) { // also not a number or infinite
            ThrowRoundError();
        }
        return NearestInteger(scaled);
    }

    // Ten-thousandths rounded to the cent, in ten-thousandths again, as RoundTo rounds the
    // amount they make and ToFixed takes it back: to the nearest cent, and on an exact half by
    // the binary value of the amount (1.005 is held just below the half and goes down). Below
    // 2^51 ten-thousandths (about 225 billion currency units) the amount's binary error is far
    // below a hundredth of a cent, so away from the half the nearest cent is the integer one,
    // and the cent comes back to exactly its ten-thousandths; larger amounts, and the halves,
    // take the long way.
    static std::int64_t CentsOfTenThousandths(std::int64_t amount) {
        const std::int64_t remainder = amount % 100;
        if (remainder == 50 || remainder == -50 ||
            !(amount < kCentsExact && amount > -kCentsExact)) {
            return CentsOnHalf(amount);
        }
        return (amount / 100 + (remainder > 50) - (remainder < -50)) * 100;
    }

private:
    static constexpr std::int64_t kCentsExact = std::int64_t{1} << 51;

    // llrint: adding and taking away 1.5 x 2^63 rounds an extended value below 2^62 in size to
    // a whole number in the current rounding mode, as llrint does, and a whole number below
    // 2^53 in size passes through a double exactly.
    static std::int64_t NearestInteger(long double x) {
        constexpr long double kShift = 0x1.8p63L;
        if (std::fabs(x) < 0x1p53L) {
            const long double whole = (x + kShift) - kShift;
            return static_cast<std::int64_t>(static_cast<double>(whole));
        }
        return std::llrint(x);
    }

    // (1 + i)^periods; the power of one is the base itself, as std::pow gives it.
    static long double Growth(double i, long double periods) {
        const long double base = 1.0L + i;
        return periods == 1.0L ? base : std::pow(base, periods);
    }

    [[noreturn]] static void ThrowRoundError();
    static std::int64_t CentsOnHalf(std::int64_t amount); // the long way, through RoundTo

    bool Start(double principal, bool earnsInterest) {
        Principal = ToFixed(principal);
        if (std::fabs(principal) < engine::ZeroTolerance || !earnsInterest) {
            FutureValue = Principal;
            Interest = 0;
            return false;
        }
        return true;
    }
    void Finish(long double futureValue) {
        FutureValue = CentsOfTenThousandths(ToFixed(futureValue));
        Interest = FutureValue - Principal;
    }
};

} // namespace quarvex::amortization
