/*
 * Gives each of the 46 fields of a TTransRec a named column, from which one table builds both the
 * JSON object for a row and its CSV line. kColumns fixes the column order for both outputs. Each
 * entry holds two converters made from the same field by QV_COLUMN: one gives an OutputValue, the
 * other writes a CSV cell. TransRecMembers walks the table for one row, and TransRecCsv writes a
 * header line of the names and then one line per row.
 */
#include "amortization/calculator/TransRecColumns.h"

#include "amortization/calculator/CsvCells.h"
#include "framework/dates/DateText.h"

#include <array>

namespace quarvex::amortization {

namespace {

using framework::OutputValue;

OutputValue Day(dates::DayNumber date) {
    return dates::FormatIsoDate(date);
}

// Each column's value as an output value and, the same way, as a CSV cell.
#define QV_COLUMN(field, conversion)                                                               \
    TransRecColumn {                                                                               \
#field, [](const TTransRec& r) -> OutputValue {                                            \
            return conversion(r.field);                                                            \
        }, [](CsvCells & cells, const TTransRec& r) {                                              \
            Csv##conversion(cells, r.field);                                                       \
        }                                                                                          \
    }

// Narrow and unsigned integers are widened to std::int64_t.
OutputValue Same(std::int16_t v) {
    return static_cast<std::int64_t>(v);
}
OutputValue Same(std::int32_t v) {
    return v;
}
OutputValue Same(std::uint8_t v) {
    return static_cast<std::int64_t>(v);
}
OutputValue Same(bool v) {
    return v;
}
OutputValue Same(double v) {
    return v;
}
OutputValue Same(long double v) {
    return v;
}
OutputValue Same(const std::string& v) {
    return v;
}

void CsvDay(CsvCells& cells, dates::DayNumber date) {
    cells.Date(date);
}
void CsvSame(CsvCells& cells, std::int16_t v) {
    cells.Integer(v);
}
void CsvSame(CsvCells& cells, std::int32_t v) {
    cells.Integer(v);
}
void CsvSame(CsvCells& cells, std::uint8_t v) {
    cells.Integer(v);
}
void CsvSame(CsvCells& cells, bool v) {
    cells.Truth(v);
}
void CsvSame(CsvCells& cells, double v) {
    cells.Number(v);
}
void CsvSame(CsvCells& cells, long double v) {
    cells.Number(v);
}
void CsvSame(CsvCells& cells, const std::string& v) {
    cells.Text(v);
}

// The order of this table is the order of the JSON members and of the CSV columns.
const std::array<TransRecColumn, 46> kColumns = {
    QV_COLUMN(NumYears, Same),
    QV_COLUMN(TransDate, Day),
    QV_COLUMN(TransNo, Same),
    QV_COLUMN(PmtNo, Same),
    QV_COLUMN(PmtNoYr, Same),
    QV_COLUMN(DueDate, Day),
    QV_COLUMN(CalcDueDt, Same),
    QV_COLUMN(PenaltyDt, Day),
    QV_COLUMN(CalcPenDt, Same),
    QV_COLUMN(Pmt, Same),
    QV_COLUMN(CalcPmt, Same),
    QV_COLUMN(PmtTrans, Same),
    QV_COLUMN(ExtraPmt, Same),
    QV_COLUMN(Advance, Same),
    QV_COLUMN(Principal, Same),
    QV_COLUMN(CalcPrin, Same),
    QV_COLUMN(Interest, Same),
    QV_COLUMN(AccruedInt, Same),
    QV_COLUMN(IntTrans, Same),
    QV_COLUMN(PrinBal, Same),
    QV_COLUMN(DaysLate, Same),
    QV_COLUMN(DaysSince, Same),
    QV_COLUMN(PerSince, Same),
    QV_COLUMN(Rate, Same),
    QV_COLUMN(RateChng, Same),
    QV_COLUMN(AccrualRt, Same),
    QV_COLUMN(AccPerRt, Same),
    QV_COLUMN(AccDlyRt, Same),
    QV_COLUMN(AccRtChng, Same),
    QV_COLUMN(MinPmtDue, Same),
    QV_COLUMN(Escrow, Same),
    QV_COLUMN(LatePenal, Same),
    QV_COLUMN(CalcLatePn, Same),
    QV_COLUMN(Other, Same),
    QV_COLUMN(RunningPmt, Same),
    QV_COLUMN(RunningExtraPmt, Same),
    QV_COLUMN(RunningPrincipal, Same),
    QV_COLUMN(RunningInt, Same),
    QV_COLUMN(RunningAccruedInt, Same),
    QV_COLUMN(PmtFreq, Same),
    QV_COLUMN(CmpFreq, Same),
    QV_COLUMN(Actual, Same),
    QV_COLUMN(TransType, Same),
    QV_COLUMN(UserID, Same),
    QV_COLUMN(ClientRef, Same),
    QV_COLUMN(Comment, Same),
};

#undef QV_COLUMN

} // namespace

std::span<const TransRecColumn> TransRecColumns() {
    return kColumns;
}

// Reserves one member per column before filling.
OutputValue::Members TransRecMembers(const TTransRec& row) {
    OutputValue::Members members;
    members.reserve(kColumns.size());
    for (const TransRecColumn& column : kColumns) {
        members.push_back({std::string(column.name), column.value(row)});
    }
    return members;
}

// For example, 360 rows reserve 512 + 92,160 = 92,672 characters.
std::string TransRecCsv(std::span<const TTransRec> rows) {
    std::string text;
    // About 250 characters a row: one allocation for most schedules.
    text.reserve(512 + rows.size() * 256);
    for (const TransRecColumn& column : kColumns) {
        // The address test puts no comma before the first name.
        if (&column != kColumns.data()) {
            text += ',';
        }
        text += column.name;
    }
    text += "\r\n";
    // CsvCells is given the text that already holds the header line. Each row then adds one cell
    // per column in table order, and EndLine closes it.
    CsvCells cells(text);
    for (const TTransRec& row : rows) {
        for (const TransRecColumn& column : kColumns) {
            column.csv(cells, row);
        }
        cells.EndLine();
    }
    return text;
}

} // namespace quarvex::amortization
