/*
 * Turns each case's outcome into one output line, CSV or JSON Lines as format_ says, and writes
 * the headers that go above those lines. The CSV header lists id, the spec's fields, the flattened
 * result names fixed at construction, then status and error; AppendCsv must write its cells in
 * that same order and number. The std::visit helpers choose each value's text by the alternative
 * it holds. Schedule rows are copied line by line, with the case's id cell put before each one.
 */
#include "cli/batch/OutcomeLines.h"

#include "cli/FlatResults.h"
#include "cli/Json.h"
#include "cli/JsonFields.h"
#include "cli/batch/CsvRecords.h"
#include "framework/dates/DateText.h"

#include <charconv>

namespace quarvex::cli::batch {

namespace {

using framework::OutputMember;
using framework::OutputMembers;
using framework::OutputValue;

void AppendInteger(std::string& out, long long value) {
    // The longest long long, with its sign, takes 20 characters, so 24 always holds it and
    // to_chars cannot run out of room.
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

// A field's cell: a choice by its text, a date as YYYY-MM-DD, a number as JSON writes it (no
// cell where JSON writes null). Numbers and dates never need quoting.
void AppendCsvFieldValue(std::string& out, const framework::FieldSpec& field,
                         const framework::FieldValue& value) {
    std::visit(
        [&field, &out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, framework::Choice>) {
                // A choice with no entry in the field's list falls back to writing its index as an
                // integer.
                const auto entry = ListEntry(field, v);
                if (entry) {
                    AppendCsvCell(out, *entry);
                } else {
                    AppendInteger(out, v.index);
                }
            } else if constexpr (std::is_same_v<T, framework::Date>) {
                // A date of kNoDate writes nothing, which leaves the cell empty.
                if (v.day != dates::kNoDate) {
                    out += dates::FormatIsoDate(v.day);
                }
            } else if constexpr (std::is_same_v<T, std::string>) {
                AppendCsvCell(out, v);
            } else if constexpr (std::is_integral_v<T>) {
                AppendInteger(out, v);
            } else {
                // Every remaining alternative is written by AppendFiniteNumber.
                AppendFiniteNumber(out, v);
            }
        },
        value);
}

// A result's cell the same way; lists are not results of a line, and nothing is no cell.
void AppendCsvOutputValue(std::string& out, const OutputValue& output) {
    // Any other alternative writes nothing. The comma before it is already written, so its column
    // stays in place as an empty cell.
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                AppendInteger(out, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                AppendCsvCell(out, v);
            } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, long double>) {
                AppendFiniteNumber(out, v);
            }
        },
        output.value);
}

void AppendCsvResults(std::string& out, const OutputMembers& members) {
    // A comma goes before each value. The row lines up with the header only if ForEachResult gives
    // one value for each name in resultNames_, in the same order.
    ForEachResult(members, [&out](const OutputValue& value) {
        out += ',';
        AppendCsvOutputValue(out, value);
    });
}

} // namespace

OutcomeLines::OutcomeLines(const CaseRunner& runner, Format format)
    : runner_(runner), format_(format), resultNames_(FlatResultNames(runner.ResultsShape())) {}

std::string OutcomeLines::Header() const {
    if (format_ != Format::Csv) {
        return {};
    }
    std::string header = "id";
    for (const framework::FieldSpec& field : runner_.Spec().fields) {
        header += ',' + CsvCell(field.Name());
    }
    for (const std::string& name : resultNames_) {
        header += ',' + CsvCell(name);
    }
    return header + ",status,error\n";
}

std::string OutcomeLines::RowsHeader() const {
    // The id column goes before the runner's own rows header, to match AppendRows, which puts the
    // id cell before every row.
    return "id," + runner_.RowsHeader() + "\n";
}

void OutcomeLines::AppendLine(std::string& out, const CaseId& id,
                              const CaseOutcome& outcome) const {
    if (format_ == Format::Csv) {
        AppendCsv(out, id, outcome);
    } else {
        AppendJson(out, id, outcome);
    }
}

void OutcomeLines::AppendCsv(std::string& out, const CaseId& id, const CaseOutcome& outcome) const {
    AppendCsvCell(out, id.text);
    const auto& fields = runner_.Spec().fields;
    if (outcome.ok) {
        // fields.at(i) throws std::out_of_range if an ok outcome holds fewer values than the spec
        // has fields.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            out += ',';
            AppendCsvFieldValue(out, fields[i], outcome.fields.at(i));
        }
        AppendCsvResults(out, outcome.results);
        // The ok row ends with an empty error cell.
        out += ",ok,\n";
        return;
    }
    // A failed case leaves every field and result cell empty. With 2 fields and 3 results, these 5
    // commas plus the two in ",error," give the 7 separators that a full row has after its id.
    out.append(fields.size() + resultNames_.size(), ',');
    out += ",error,";
    out += CsvCell(outcome.error);
    out += '\n';
}

void OutcomeLines::AppendJson(std::string& out, const CaseId& id,
                              const CaseOutcome& outcome) const {
    out += "{\"id\": ";
    // A numbered id is written bare, as a JSON number; any other id is written as a JSON string.
    out += id.number ? id.text : JsonString(id.text);
    // An ok line carries an empty error. A failed line ends right after its error message, with no
    // fields or results.
    out += outcome.ok ? ", \"status\": \"ok\", \"error\": \"\"" : ", \"status\": \"error\"";
    if (!outcome.ok) {
        out += ", \"error\": " + JsonString(outcome.error) + "}\n";
        return;
    }
    out += ", \"fields\": {";
    const auto& fields = runner_.Spec().fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out += i == 0 ? "" : ", ";
        out += JsonString(fields[i].Name());
        out += ": ";
        out += JsonFieldValue(fields[i], outcome.fields.at(i));
    }
    out += '}';
    // Results sit at the top level beside fields, not inside it, in the order outcome.results
    // holds them.
    for (const OutputMember& member : outcome.results) {
        out += ", " + JsonString(member.name) + ": " + JsonOutputValue(member.value);
    }
    out += "}\n";
}

void OutcomeLines::AppendRows(std::string& out, const CaseId& id,
                              const CaseOutcome& outcome) const {
    const std::string prefix = CsvCell(id.text) + ',';
    std::size_t start = 0;
    // Each line of rows, with the id cell put before it, becomes one output line. The loop stops
    // at the end of the text, so a final LF makes no extra row, and empty rows write nothing.
    // Example: id x with rows "1,2\n3,4\n" gives x,1,2 and x,3,4.
    while (start < outcome.rows.size()) {
        const std::size_t end = outcome.rows.find('\n', start);
        const std::size_t stop = end == std::string::npos ? outcome.rows.size() : end;
        out += prefix;
        out.append(outcome.rows, start, stop - start);
        out += '\n';
        start = stop + 1;
    }
}

} // namespace quarvex::cli::batch
