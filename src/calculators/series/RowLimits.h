#pragma once

#include <cmath>

// What the row dialogs' fields can hold, and so what a row read from a file may hold.
namespace quarvex::calculators::series {

inline constexpr double kLargestRowAmount = 999999999.99; // "$###,###,###.##"
inline constexpr double kLargestRowRate = 99.9999;        // "##.####"

inline bool FitsAmount(double amount) {
    return std::fabs(amount) <= kLargestRowAmount;
}

inline bool FitsRate(double rate) {
    return std::fabs(rate) <= kLargestRowRate;
}

} // namespace quarvex::calculators::series
