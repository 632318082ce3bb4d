/*
 * Checks that a loan's rows, as loaded, are numbered 0, 1, 2, ... in order, and refuses the loan
 * with the gap or repeat named.
 */
#include "amortization/database/StoredRows.h"

#include "amortization/database/EAmortDB.h"

#include <cstdint>
#include <string>

namespace quarvex::amortization::database {

void RequireEveryRow(const std::vector<TTransRec>& rows, std::string_view loanNo) {
    std::int32_t expected = 0;
    for (const TTransRec& row : rows) {
        // Rows 0, 2: at the second row expected is 1, so row 1 is reported missing; rows 0, 0: the
        // second row is below 1, so row 0 is reported stored twice.
        if (row.TransNo > expected) {
            RaiseDamagedLoan(loanNo, "its row " + std::to_string(expected) + " is missing");
        }
        if (row.TransNo < expected) {
            RaiseDamagedLoan(loanNo, "its row " + std::to_string(row.TransNo) + " is stored twice");
        }
        ++expected;
    }
}

} // namespace quarvex::amortization::database
