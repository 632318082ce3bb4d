#include "cli/batch/OutcomeLines.h"

#include "cli/FlatResults.h"
#include "cli/Json.h"
#include "cli/JsonFields.h"
#include "cli/batch/CsvRecords.h"
#include "framework/dates/DateText.h"

namespace quarvex::cli::batch {

namespace {

using framework::OutputMember;
using framework::OutputMembers;
using framework::OutputValue;

// A number as JSON writes it, or nothing where JSON writes null.
template <class Real> std::string CsvNumber(Real value) {
    std::string text = JsonNumber(value);
    return text == "null" ? std::string() : text;
}

std::string CsvFieldValue(const framework::FieldSpec& field, const framework::FieldValue& value) {
    return std::visit(
        [&field](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, framework::Choice>) {
                const auto entry = ListEntry(field, v);
                return entry ? std::string(*entry) : std::to_string(v.index);
            } else if constexpr (std::is_same_v<T, framework::Date>) {
                return v.day == dates::kNoDate ? std::string() : dates::FormatIsoDate(v.day);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_integral_v<T>) {
                return std::to_string(v);
            } else {
                return CsvNumber(v);
            }
        },
        value);
}

std::string CsvOutputValue(const OutputValue& output) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, long double>) {
                return CsvNumber(v);
            } else {
                return {}; // none; lists are not results of a line
            }
        },
        output.value);
}

void AppendCsvResults(std::string& out, const OutputMembers& members) {
    ForEachResult(members, [&out](const OutputValue& value) {
        out += ',';
        out += CsvCell(CsvOutputValue(value));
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
    out += CsvCell(id.text);
    const auto& fields = runner_.Spec().fields;
    if (outcome.ok) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            out += ',';
            out += CsvCell(CsvFieldValue(fields[i], outcome.fields.at(i)));
        }
        AppendCsvResults(out, outcome.results);
        out += ",ok,\n";
        return;
    }
    out.append(fields.size() + resultNames_.size(), ',');
    out += ",error,";
    out += CsvCell(outcome.error);
    out += '\n';
}

void OutcomeLines::AppendJson(std::string& out, const CaseId& id,
                              const CaseOutcome& outcome) const {
    out += "{\"id\": ";
    out += id.number ? id.text : JsonString(id.text);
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
    for (const OutputMember& member : outcome.results) {
        out += ", " + JsonString(member.name) + ": " + JsonOutputValue(member.value);
    }
    out += "}\n";
}

void OutcomeLines::AppendRows(std::string& out, const CaseId& id,
                              const CaseOutcome& outcome) const {
    const std::string prefix = CsvCell(id.text) + ',';
    std::size_t start = 0;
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
