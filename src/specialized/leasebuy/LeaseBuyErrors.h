/*
 * Declares the exceptions that the lease-versus-buy and loan-comparison advisors throw, each
 * carrying the text the user sees. Most lease checks fix their text in a parameterless
 * constructor. ELeasePrice and ELeaseNumPmts inherit ELease's constructors, so whoever throws them
 * passes the text. Loan checks are instances of one template keyed by message and loan number.
 */
#pragma once

#include "base/Exception.h"

// The refusals of the two advisors, each with the text the user is shown.
namespace quarvex::engines {

inline constexpr const char* kLeaseFreqMessage = "Purchase and Lease frequency must be equal.";
inline constexpr const char* kLeaseOvrMaxYrsMessage = "Error - Too many periods for lease.";
inline constexpr const char* kLeasePriceZeroMessage = "Purchase price can't be Zero.";
// ELeasePrice has no fixed text: this message and kLeasePriceZeroMessage are passed in by the
// thrower.
inline constexpr const char* kLeasePriceMessage =
    "Purchase price must be greater than down payment";
inline constexpr const char* kLeasePurchaseIntMessage = "Purchase interest rate can't be Zero.";
// ELeaseNumPmts likewise takes this message or the lease-payment one below from its thrower.
inline constexpr const char* kLeaseNumPmtsMessage =
    "Number of purchase payment periods can't be Zero.";
inline constexpr const char* kLeaseNumLeasePmtsMessage =
    "Number of lease payment periods can't be Zero.";
inline constexpr const char* kLeaseLifeMessage =
    "You've indicated that this asset is to be depreciated,\r\ryet you've not entered a value "
    "for its life.\r\rPlease correct.\r\r";

// These are arrays rather than pointers, so their addresses can serve as template arguments to
// EPntsCheck.
inline constexpr char kPntsPVMessage[] = "Amount of loan can't be 0.\r\rPlease correct.\r\r";
inline constexpr char kPntsNumPmtsMessage[] =
    "Number of payments can't be 0.\r\rPlease correct.\r\r";
inline constexpr char kPntsRateMessage[] = "Interest rate can't be 0.\r\rPlease correct.\r\r";
inline constexpr char kPntsSldAftrMessage[] =
    "Property sold after can't be 0.\r\rPlease correct.\r\r";

// Lease versus buy.
class ELease : public Exception {
public:
    using Exception::Exception;
};
class ELeaseFreq : public ELease {
public:
    ELeaseFreq() : ELease(kLeaseFreqMessage) {}
};
class ELeaseOvrMaxYrs : public ELease {
public:
    ELeaseOvrMaxYrs() : ELease(kLeaseOvrMaxYrsMessage) {}
};
class ELeasePrice : public ELease {
public:
    using ELease::ELease;
};
class ELeasePurchaseInt : public ELease {
public:
    ELeasePurchaseInt() : ELease(kLeasePurchaseIntMessage) {}
};
class ELeaseNumPmts : public ELease {
public:
    using ELease::ELease;
};
class ELeaseLife : public ELease {
public:
    ELeaseLife() : ELease(kLeaseLifeMessage) {}
};

// Loan comparison: each check of a pair has a class per loan, loan 1's checked first.
class EPnts : public Exception {
public:
    using Exception::Exception;
};
// Loan makes otherwise identical checks distinct types, so a handler can tell loan 1's failure
// from loan 2's. EPntsSldAftr uses 0 because it belongs to neither loan.
template <const char* Text, int Loan> class EPntsCheck : public EPnts {
public:
    EPntsCheck() : EPnts(Text) {}
};
using EPntsPV1 = EPntsCheck<kPntsPVMessage, 1>;
using EPntsPV2 = EPntsCheck<kPntsPVMessage, 2>;
using EPntsNumPmts1 = EPntsCheck<kPntsNumPmtsMessage, 1>;
using EPntsNumPmts2 = EPntsCheck<kPntsNumPmtsMessage, 2>;
using EPntsRate1 = EPntsCheck<kPntsRateMessage, 1>;
using EPntsRate2 = EPntsCheck<kPntsRateMessage, 2>;
using EPntsSldAftr = EPntsCheck<kPntsSldAftrMessage, 0>;

} // namespace quarvex::engines
