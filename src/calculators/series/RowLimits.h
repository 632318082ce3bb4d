#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

// What the row dialogs' fields can hold, and so what a row read from a file may hold.
namespace quarvex::calculators::series {

inline constexpr double kLargestRowAmount = 999999999.99; // "$###,###,###.##"
inline constexpr double kLargestRowRate = 99.9999;        // "##.####"

// What no calculation of a schedule comes near: the engine keeps money in 64-bit
// ten-thousandths (at most 9.2e14), a running total adds at most a few thousand of them.
inline constexpr double kLargestWorkedOutAmount = 1e18;

// Raise codec::EValueOutOfRange naming the column and the row ("Rate" in row 12) for an amount
// or a rate the row dialogs could not show. A rate is kept as a single (the rate typed as
// 99.9999 is 99.99990081787109 there) and is compared as the single it is.
void RequireRowAmount(double amount, std::string_view column, std::size_t row);
void RequireRowRate(double rate, std::string_view column, std::size_t row);

// Raises codec::EDamagedFile for an amount a calculation worked out (a row's interest, its
// balance, an annuity's grown withdrawal) that no calculation could have: beyond
// kLargestWorkedOutAmount. A file's own figures are never shown with hundreds of digits.
void RequireWorkedOut(std::initializer_list<double> amounts);

} // namespace quarvex::calculators::series
