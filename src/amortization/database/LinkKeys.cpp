#include "amortization/database/LinkKeys.h"

#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"

namespace quarvex::amortization::database {

KeyPair RequiredKeys(std::string_view accountNo, std::string_view loanNo) {
    KeyPair keys{TrimmedKey(accountNo), TrimmedKey(loanNo)};
    if (keys.accountNo.empty()) {
        RaiseAmortDBError(kAccountNoRequired);
    }
    if (keys.loanNo.empty()) {
        RaiseAmortDBError(kLoanNoRequired);
    }
    return keys;
}

} // namespace quarvex::amortization::database
