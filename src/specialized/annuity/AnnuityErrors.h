#pragma once

#include "base/Exception.h"

#include <string_view>

namespace quarvex::engines {

inline constexpr std::string_view kWithdrawalZeroOrLess =
    "Withdrawal amount can't be zero or less.";
inline constexpr std::string_view kWithdrawalZero = "Withdrawal amount can't be zero.";
inline constexpr std::string_view kPresentValueZeroOrLess = "Present value can't be zero or less.";

// An input the annuity payout cannot start from.
class EInvalidInput : public Exception {
public:
    explicit EInvalidInput(std::string_view message) : Exception(std::string(message)) {}
};

} // namespace quarvex::engines
