#pragma once

#include "amortization/database/TAccountRec.h"
#include "platform/dbase/Layout.h"
#include "platform/dbase/Record.h"

#include <cstddef>

namespace quarvex::amortization::database {

// The fields of Accnts.dbf by their place in the table at hand.
class AccountColumns {
public:
    explicit AccountColumns(const dbase::Layout& layout);

    // Every field but the stamp (RECORDDATE, RECORDTIME), which the numbering sets. A text
    // too long for its field raises codec::ENotStorable.
    void Fill(dbase::Record& record, const TAccountRec& account) const;
    TAccountRec Read(const dbase::Record& record) const;

    std::size_t accountNo, firstName, mi, lastName, business, address1, address2, city, state, zip,
        country, phone1, phone2, phone2Ext, ssNumber, comment, recordDate, recordTime;
};

} // namespace quarvex::amortization::database
