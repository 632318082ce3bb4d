#include "amortization/database/ScheduleDatabase.h"

namespace quarvex::amortization::database {

std::string ScheduleDatabase::CreateAccount(const framework::TAccountDetails& details) {
    return AddAccount(AccountFromDetails(details));
}

} // namespace quarvex::amortization::database
