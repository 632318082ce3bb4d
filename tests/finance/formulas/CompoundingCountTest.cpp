/*
 * Checks that CompoundingCountFor turns compounding codes 0 to 10 into periods a year, with code 0
 * counted as 365 like code 1, and that codes 11, 12 and 255 raise an ELoanException with one fixed
 * message.
 */
#include "finance/formulas/CompoundingCount.h"
#include "ExpectError.h"
#include "finance/LoanErrors.h"

#include <gtest/gtest.h>

namespace quarvex::engine {
namespace {

TEST(CompoundingCountFor, ContinuousCountsAsDailyAndTheRestFollowTheTable) {
    const std::uint16_t expected[] = {365, 365, 52, 26, 24, 13, 12, 6, 4, 2, 1};
    for (std::uint8_t code = 0; code <= 10; ++code) {
        EXPECT_EQ(CompoundingCountFor(code), expected[code]) << int(code);
    }
}

TEST(CompoundingCountFor, SimpleAndUnknownCodesAreRefused) {
    for (const std::uint8_t code : {11, 12, 255}) {
        testing::ExpectError<ELoanException>([&] { CompoundingCountFor(code); },
                                             "Unsupported compounding period for this calculator.");
    }
}

} // namespace
} // namespace quarvex::engine
