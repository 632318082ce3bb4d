#include "amortization/schedule/ScheduleFV.h"

#include "engine/FinanceErrors.h"
#include "engine/Rounding.h"

namespace quarvex::amortization {

void ScheduleFV::ThrowRoundError() {
    throw engine::ERoundError();
}

std::int64_t ScheduleFV::CentsOnHalf(std::int64_t amount) {
    return ToFixed(engine::RoundTo(engine::RoundDecimals, static_cast<double>(amount / 10000.0L)));
}

void ScheduleFV::ContinuousFV(double principal, double rate, std::int32_t days,
                              std::int32_t daysInYear) {
    if (!Start(principal, rate != 0 && days != 0)) {
        return;
    }
    if (daysInYear == 0) {
        engine::RaiseFinanceError(engine::kFinOutOfRange);
    }
    const long double exponent = static_cast<long double>(rate) / daysInYear * days;
    Finish(principal * std::exp(std::log(static_cast<long double>(engine::EulerConst)) * exponent));
}

void ScheduleFV::SimpleFV(double principal, double i, double periods) {
    if (!Start(principal, i != 0 && std::fabs(periods) >= engine::ZeroTolerance)) {
        return;
    }
    Finish(principal + static_cast<long double>(principal) * i * periods);
}

} // namespace quarvex::amortization
