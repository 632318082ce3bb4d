#pragma once

#include <array>
#include <string_view>

// The texts of the choices every calculator stores as one-byte codes: the code is the index of
// its text here (finance/EngineTypes.h has the codes and what they count).
namespace quarvex::framework {

inline constexpr std::array<std::string_view, 10> kPaymentFrequencyNames = {
    "Daily",   "Weekly",    "BiWeekly",  "Twice Monthly", "Every 4 Weeks",
    "Monthly", "BiMonthly", "Quarterly", "Semiannually",  "Annually"};

inline constexpr std::array<std::string_view, 12> kCompoundingNames = {
    "Continuous", "Daily",     "Weekly",    "BiWeekly",     "Twice Monthly", "Every 4 Weeks",
    "Monthly",    "BiMonthly", "Quarterly", "Semiannually", "Annually",      "Simple"};

inline constexpr std::array<std::string_view, 2> kPaymentTimingNames = {"Arrears", "Advance"};

inline constexpr std::array<std::string_view, 6> kAmortMethodNames = {
    "Normal", "Canadian", "Fixed Principal", "Interest Only", "No Interest", "Rule of 78's"};

inline constexpr std::array<std::string_view, 5> kInterestBasisNames = {
    "Ordinary", "Ordinary/365", "Ordinary/360", "Actual/360", "Actual/365"};

// The two small year-basis lists of the combo boxes: the code is the index, the value the number.
inline constexpr std::array<std::string_view, 2> kYearBasis365First = {"365", "360"};
inline constexpr std::array<std::string_view, 2> kYearBasis360First = {"360", "365"};

} // namespace quarvex::framework
