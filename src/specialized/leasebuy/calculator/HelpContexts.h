#pragma once

// The help topics of the two advisors and of their steps' fields.
namespace quarvex::engines::help {

inline constexpr int kLeaseBuy = 9500;
inline constexpr int kLeaseBuyGeneral = 9501;
inline constexpr int kLeaseBuyPurchase = 9502;
inline constexpr int kLeaseBuyLease = 9503;
inline constexpr int kLeaseBuyRules = 9504;
inline constexpr int kLeaseBuyResults = 9505;
inline constexpr int kLeaseBuyTable = 9506;
inline constexpr int kLoanComp = 9510;
inline constexpr int kLoanCompLoans = 9511;
inline constexpr int kLoanCompSale = 9512;
inline constexpr int kLoanCompResults = 9513;

} // namespace quarvex::engines::help
