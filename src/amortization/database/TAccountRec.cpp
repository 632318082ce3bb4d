/*
 * Converts between the stored account record and the framework's account details, field by field,
 * in both directions. Each function writes only the fields it assigns; the rest keep their
 * defaults or prior values.
 */
#include "amortization/database/TAccountRec.h"

namespace quarvex::amortization::database {

// AccountNo is left empty, which the record's field comment says gets a number generated from the
// names. SSNumber, Comment and the record date and time keep their defaults.
TAccountRec AccountFromDetails(const framework::TAccountDetails& details) {
    TAccountRec account;
    account.FirstName = details.firstName;
    account.MI = details.middleInitial;
    account.LastName = details.lastName;
    account.Business = details.business;
    account.Address1 = details.address1;
    account.Address2 = details.address2;
    account.City = details.city;
    account.Zip = details.zip;
    account.Country = details.country;
    account.Phone1 = details.phone1;
    account.Phone2 = details.phone2;
    account.Phone2Ext = details.phoneExt;
    account.State = details.state;
    return account;
}

// Fields of details not assigned here keep whatever they held before the call.
void CopyAccountToDetails(const TAccountRec& account, framework::TAccountDetails& details) {
    details.accountNo = account.AccountNo;
    details.firstName = account.FirstName;
    details.lastName = account.LastName;
    details.business = account.Business;
    details.address1 = account.Address1;
    details.address2 = account.Address2;
    details.city = account.City;
    details.zip = account.Zip;
    details.country = account.Country;
    details.phone1 = account.Phone1;
    details.phone2 = account.Phone2;
    details.phoneExt = account.Phone2Ext;
    details.state = account.State;
}

} // namespace quarvex::amortization::database
