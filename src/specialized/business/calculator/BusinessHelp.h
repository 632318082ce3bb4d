#pragma once

// The help pages of the business calculators, by context number.
namespace quarvex::engines::help {

inline constexpr int kGrossProfit = 9800;
inline constexpr int kWtAvg = 9810;
inline constexpr int kNetWorth = 9820;
inline constexpr int kNetWorthPrompts = 9821;
inline constexpr int kNetWorthAssets = 9822;
inline constexpr int kNetWorthLiabilities = 9823;
inline constexpr int kPurPwr = 9830;
inline constexpr int kPurPwrYears = 9831;
inline constexpr int kPurPwrRates = 9832;

} // namespace quarvex::engines::help
