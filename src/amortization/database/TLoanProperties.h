#pragma once

#include <string>

namespace quarvex::amortization::database {

// The property fields of a loan, edited on the window's loan page; a save of the calculation
// leaves them as they are.
struct TLoanProperties {
    std::string Collateral;      // COLLATERIA, 25
    std::string PropAddress;     // PROPADDRES, 40
    std::string BlockNo;         // BLOCKNO, 8
    std::string LotNo;           // LOTNO, 8
    std::string PropCity;        // PROPCITY, 40
    std::string PropState;       // PROPSTATE, 2
    std::string PropZip;         // PROPZIP, 10
    std::string PropCountry;     // PROPCNTRY, 40
    std::string OtherCollateral; // OTHERCOLLA, 50
    friend bool operator==(const TLoanProperties&, const TLoanProperties&) = default;
};

} // namespace quarvex::amortization::database
