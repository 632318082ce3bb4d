#pragma once

#include "amortization/database/RecordStamp.h"
#include "amortization/database/TAccountRec.h"
#include "amortization/database/TLoanProperties.h"
#include "amortization/database/TLoanRec.h"
#include "amortization/schedule/TAmortSchedule.h"

#include <cstdint>
#include <string>

namespace quarvex::amortization::database {

// Which save of a loan a program opened: a token that changes with every save, and when that
// save was made ("03/01/2024 14:05:09", the machine's local time), for the message that
// refuses to overwrite a later one.
struct LoanVersion {
    std::string token;
    std::string savedAt;
    friend bool operator==(const LoanVersion& a, const LoanVersion& b) {
        return a.token == b.token;
    }
};

// A loan with everything stored about it, as db copy moves it between databases: its
// calculation, its properties, when it was saved (its rows carry the same stamp) and its rows.
struct StoredLoan {
    TLoanRec loan;
    TLoanProperties properties;
    RecordStamp saved;
    TAmortSchedule schedule;
};

// A link of an account and a loan with its marks and when it was made.
struct StoredLink {
    std::string AccountNo;
    std::string LoanNo;
    std::string Primary;
    std::string UserID;
    RecordStamp made;
    friend bool operator==(const StoredLink&, const StoredLink&) = default;
};

// Fills an empty database as one change: accounts first, then loans, then links, each kept
// as given (numbers and stamps included; the values checked as a save checks them).
// Nothing stays unless Commit is reached.
class DatabaseImport {
public:
    virtual ~DatabaseImport() = default;
    virtual void AddAccount(const TAccountRec& account) = 0;
    virtual void AddLoan(const StoredLoan& loan) = 0;
    virtual void AddLink(const StoredLink& link) = 0;
    // Makes it all take effect, with the loan counter at `lastLoanNo`.
    virtual void Commit(std::int64_t lastLoanNo) = 0;
};

} // namespace quarvex::amortization::database
