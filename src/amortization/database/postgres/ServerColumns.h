#pragma once

#include "amortization/database/TAccountRec.h"
#include "amortization/database/TLoanProperties.h"
#include "amortization/database/TLoanRec.h"
#include "amortization/database/postgres/ServerValues.h"
#include "amortization/schedule/TTransRec.h"
#include "platform/postgres/Connection.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The columns of the server's tables that hold a record of the program, each with how its
// value is written (checked, as text) and read back. The statements name the columns from
// these lists; the values always go apart from the statement.
namespace quarvex::amortization::database::server {

template <class Record> struct ServerColumn {
    std::string_view name;
    // The value as the column takes it; nullopt is NULL. `label` names the column in refusals.
    std::function<std::optional<std::string>(const Record& record, std::string_view label)> write;
    std::function<void(Record& record, const FieldReader& reader, int column)> read;
};

// Accounts: the number first, then the names, address, phones, comment and the stamp.
const std::vector<ServerColumn<TAccountRec>>& AccountColumnList();
// Loans: the number, then every calculation field (the stamp apart: StampValues).
const std::vector<ServerColumn<TLoanRec>>& LoanColumnList();
// Loans: the property fields of the loan page.
const std::vector<ServerColumn<TLoanProperties>>& PropertyColumnList();
// Schedule rows: every field of TTransRec but the running totals (the loan number, the row's
// position and stamp apart).
const std::vector<ServerColumn<TTransRec>>& RowColumnList();

// "a, b, c" of the columns' names; with `prefix` before each ("excluded.").
template <class Record>
std::string ColumnNames(const std::vector<ServerColumn<Record>>& columns,
                        std::string_view prefix = {}) {
    std::string names;
    for (const auto& column : columns) {
        names += (names.empty() ? "" : ", ") + std::string(prefix) + std::string(column.name);
    }
    return names;
}

// "$first, $first+1, ..." for the columns.
template <class Record>
std::string Placeholders(const std::vector<ServerColumn<Record>>& columns, int first) {
    std::string placeholders;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        placeholders += (i == 0 ? "$" : ", $") + std::to_string(first + static_cast<int>(i));
    }
    return placeholders;
}

// "a = excluded.a, ..." for the columns.
template <class Record> std::string TakeExcluded(const std::vector<ServerColumn<Record>>& columns) {
    std::string assignments;
    for (const auto& column : columns) {
        assignments += (assignments.empty() ? "" : ", ") + std::string(column.name) +
                       " = excluded." + std::string(column.name);
    }
    return assignments;
}

// The values of the record for the columns, checked, appended to `params`.
template <class Record>
void AppendValues(const std::vector<ServerColumn<Record>>& columns, const Record& record,
                  std::string_view table, postgres::Params& params) {
    for (const auto& column : columns) {
        params.push_back(
            column.write(record, std::string(column.name) + " of the " + std::string(table)));
    }
}

// The record of the result's row, its columns from `first` on in the list's order.
template <class Record>
Record ReadColumns(const std::vector<ServerColumn<Record>>& columns, const FieldReader& reader,
                   int first) {
    Record record;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i].read(record, reader, first + static_cast<int>(i));
    }
    return record;
}

} // namespace quarvex::amortization::database::server
