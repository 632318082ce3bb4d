#pragma once

#include "base/Exception.h"

// The bond calculator's errors. Names such as ETooManyUnknowns recur in other modules, so
// these live in a namespace of their own.
namespace quarvex::engines::bonds {

inline constexpr const char* kRateOutOfRange = "Rate calculation out of range.";

// Both the price and the yield to maturity are zero.
class ETooManyUnknowns : public Exception {
public:
    ETooManyUnknowns() : Exception("Too many unknowns. Enter only one Zero value.") {}
};

// Neither is zero, and nothing has been solved in this window yet.
class ENoUnknowns : public Exception {
public:
    ENoUnknowns() : Exception("No unknowns. Enter a Zero for unknown value.") {}
};

class EInternalError : public Exception {
public:
    EInternalError() : Exception("Internal Error - calculator class not correctly initialized.") {}
};

// Dates or amounts that describe no bond: a maturity not after the settlement date, a call
// after maturity, a negative price or rate, a par value of zero.
class EBondInput : public Exception {
public:
    using Exception::Exception;
};

// The price came to zero (a yield too high for the bond's life to leave anything of it), so
// there is no current yield to show.
class EZeroPrice : public Exception {
public:
    EZeroPrice()
        : Exception("The price works out to zero, so the current yield can't be calculated.\r"
                    "Check the yield to maturity and the dates.") {}
};

} // namespace quarvex::engines::bonds
