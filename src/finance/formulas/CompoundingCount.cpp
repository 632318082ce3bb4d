/*
 * Gives the yearly compounding count that a formula divides by. Continuous compounding is counted
 * as daily, and a code the table has no count for raises the loan error rather than returning
 * zero.
 */
#include "finance/formulas/CompoundingCount.h"

#include "finance/EngineTypes.h"
#include "finance/LoanErrors.h"

namespace quarvex::engine {

namespace {

constexpr std::uint16_t kContinuousAsDaily = 365;

} // namespace

std::uint16_t CompoundingCountFor(std::uint8_t compoundingCode) {
    if (compoundingCode == static_cast<std::uint8_t>(Compounding::Continuous)) {
        return kContinuousAsDaily;
    }
    if (const auto count = CompoundingPerYear(compoundingCode)) {
        return *count;
    }
    RaiseLoanError(kLoanUnsupportedCompounding);
}

} // namespace quarvex::engine
