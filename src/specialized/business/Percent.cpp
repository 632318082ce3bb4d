/*
 * Gives a part as a percentage of a whole, or 0 when the whole rounds to zero.
 */
#include "specialized/business/Percent.h"

#include "base/Rounding.h"

namespace quarvex::engines {

double PercentOf(double part, double whole) {
    if (engine::RoundTo(2, whole) == 0) {
        return 0;
    }
    return part / whole * 100;
}

} // namespace quarvex::engines
