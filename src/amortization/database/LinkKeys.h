#pragma once

#include <string>
#include <string_view>

namespace quarvex::amortization::database {

// The two numbers that name a link, trimmed as the tables keep them.
struct KeyPair {
    std::string accountNo;
    std::string loanNo;
};

// The keys of a link the user gives: EAmortDB 300 without an account number, 301 without a
// loan number.
KeyPair RequiredKeys(std::string_view accountNo, std::string_view loanNo);

} // namespace quarvex::amortization::database
