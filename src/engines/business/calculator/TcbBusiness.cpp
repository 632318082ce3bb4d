/*
 * Gives business calculators their shared behaviour on top of TcbRecordFile. When the setup names
 * a last-entry file, that file is kept in the data folder; otherwise TcbRecordFile's handling is
 * used. The per-line data (DataRecord lines, whose columns come from LineColumns) is checked when
 * a file is read. It can be set from command-line arguments of the form Prefix.N (one column) or
 * Prefix.N.Column (several columns), and it is listed in the argument help and in the JSON output.
 * ColumnValue turns the argument text into a field value of the column's type, so TakeArgument's
 * range checks see the same value that is stored.
 */
#include "engines/business/calculator/TcbBusiness.h"

#include "framework/buffer/FieldRange.h"
#include "framework/buffer/FieldStorage.h"
#include "framework/codec/CodecErrors.h"
#include "framework/codec/WholeFile.h"
#include "framework/settings/ApplicationValues.h"
#include "framework/store/RegKeyPath.h"
#include "platform/Messages.h"

#include <charconv>
#include <cmath>
#include <filesystem>

namespace quarvex::engines {

namespace {

using framework::DataRecord;
using framework::FieldSpec;
using framework::FieldType;
using framework::FieldValue;

// A line's place in a command-line name ("3" of "Line.3.Qty"): 1 to `count`.
std::optional<std::size_t> LineNumber(std::string_view text, std::size_t count) {
    // The whole text must parse: with count 5, "3" gives 3, while "0", "6", "3x" and "" all give
    // nullopt.
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1 || number > count) {
        return std::nullopt;
    }
    return number;
}

// VALUE of a line's column: a plain number of the column's type.
FieldValue ColumnValue(const FieldSpec& column, std::string_view argument, std::string_view text) {
    // The text is parsed as a double for every column type, then narrowed. For Int16 and Int32
    // columns it must be a whole number, so "2.5" is rejected, while "1e3" passes as 1000.
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = column.type == FieldType::Int16 || column.type == FieldType::Int32;
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number) ||
        (whole && number != std::trunc(number))) {
        throw framework::EBadArgument(std::string(argument) + " takes " +
                                      framework::WhatTheFieldTakes(column.type, column.list) +
                                      ", not '" + std::string(text) + "'");
    }
    const FieldValue value = [&]() -> FieldValue {
        switch (column.type) {
        case FieldType::Int16:
            // Clamping keeps the cast defined. The check below then rejects any clamped value:
            // "40000" for an Int16 becomes 32767, which differs from 40000, so the argument fails.
            return static_cast<std::int16_t>(std::clamp(number, -32768.0, 32767.0));
        case FieldType::Int32:
            return static_cast<std::int32_t>(std::clamp(number, -2147483648.0, 2147483647.0));
        case FieldType::Extended:
            return static_cast<long double>(number);
        case FieldType::Single:
            return static_cast<float>(number);
        default:
            return number;
        }
    }();
    if (whole && framework::AsDouble(value) != number) {
        throw framework::EBadArgument(std::string(argument) + " takes " +
                                      framework::WhatTheFieldTakes(column.type, column.list) +
                                      ", not '" + std::string(text) + "'");
    }
    // The column's own range check runs last, on the value as it will be stored. Its message
    // becomes part of the argument error.
    if (const auto outside = framework::OutsideFieldRange(column, value)) {
        throw framework::EBadArgument(std::string(argument) + " is out of range, '" +
                                      std::string(text) + "': " + *outside);
    }
    return value;
}

// Widens both integer types to int64, gives a Choice as its index and a Date as its day number,
// and passes strings and floating values through unchanged.
framework::OutputValue JsonValue(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> framework::OutputValue {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t>) {
                return static_cast<std::int64_t>(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, framework::Choice>) {
                return static_cast<std::int64_t>(v.index);
            } else if constexpr (std::is_same_v<T, framework::Date>) {
                return static_cast<std::int64_t>(v.day);
            } else {
                return v;
            }
        },
        value);
}

} // namespace

TcbBusiness::TcbBusiness(const framework::CalculatorSpec& spec, framework::BufferContext& context,
                         Setup setup)
    : TcbRecordFile(spec, context), setup_(std::move(setup)) {}

// Empty when the setup names no last-entry file. Otherwise the name is appended directly to the
// data folder string.
std::string TcbBusiness::LastEntryPath() const {
    if (setup_.lastEntryFile.empty()) {
        return {};
    }
    return Context().application.DefaultDataFolder() + setup_.lastEntryFile;
}

void TcbBusiness::TakeRecord(const DataRecord& record) {
    Data().CopyValuesFrom(record);
    Data().CopyPromptsFrom(record);
}

// The data folder is created first so it exists before the write, as it may not on a first save.
void TcbBusiness::SaveLast() const {
    if (setup_.lastEntryFile.empty()) {
        TcbRecordFile::SaveLast();
        return;
    }
    std::filesystem::create_directories(Context().application.DefaultDataFolder());
    codec::WriteWholeFile(LastEntryPath(), FileBytes());
}

// A missing file means no last entry (false), not an error. The error_code form of exists keeps a
// filesystem failure from throwing here.
bool TcbBusiness::LoadLast() {
    if (setup_.lastEntryFile.empty()) {
        return TcbRecordFile::LoadLast();
    }
    std::error_code error;
    if (!std::filesystem::exists(LastEntryPath(), error)) {
        return false;
    }
    return TakeDataFile(LastEntryPath(), framework::FileUse::LastEntry);
}

// Each line must hold exactly one value per column, each of the column's type; otherwise the file
// is treated as damaged. A value of the right type but out of range is reported with " in line N",
// where N counts from 1.
void TcbBusiness::RequireHoldableLines(const DataRecord& record) const {
    const auto columns = LineColumns();
    std::size_t number = 0;
    for (const framework::RecordLine& line : record.Lines()) {
        if (line.values.size() != columns.size()) {
            throw codec::EDamagedFile();
        }
        ++number;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (!framework::FitsField(line.values[c], columns[c].type, columns[c].list)) {
                throw codec::EDamagedFile();
            }
            framework::RequireInFieldRange(columns[c], line.values[c],
                                           " in line " + std::to_string(number));
        }
    }
}

// Returns false for names that are not this calculator's, so other handlers can take them. It
// throws for names that are its own but malformed. The size test ensures at least one character
// follows "Prefix.".
bool TcbBusiness::TakeArgument(std::string_view name, std::string_view value) {
    const std::string_view prefix = setup_.lineArgument;
    const auto columns = LineColumns();
    if (prefix.empty() || columns.empty() || name.size() <= prefix.size() + 1 ||
        !framework::SameName(name.substr(0, prefix.size()), prefix) || name[prefix.size()] != '.') {
        return false;
    }
    std::string_view rest = name.substr(prefix.size() + 1);
    std::string_view columnName;
    // With columns Qty and Price, "Line.3.Price" splits at the first dot after the prefix into
    // line "3" and column "Price". With a single column no column name is expected, and "Line.3"
    // addresses column 0.
    if (columns.size() > 1) {
        const auto dot = rest.find('.');
        if (dot == std::string_view::npos) {
            return false;
        }
        columnName = rest.substr(dot + 1);
        rest = rest.substr(0, dot);
    }
    std::vector<framework::RecordLine>& lines = Data().Lines();
    // Valid line numbers run from 1 to the current number of lines; the error message states that
    // range.
    const auto number = LineNumber(rest, lines.size());
    if (!number) {
        throw framework::EBadArgument(std::string(name) + ": " + std::string(prefix) +
                                      " takes a number from 1 to " + std::to_string(lines.size()));
    }
    std::size_t column = 0;
    if (columns.size() > 1) {
        while (column < columns.size() &&
               !framework::SameName(columns[column].Name(), columnName)) {
            ++column;
        }
        if (column == columns.size()) {
            std::string names;
            for (const FieldSpec& spec : columns) {
                names += (names.empty() ? "" : ", ") + std::string(spec.Name());
            }
            throw framework::EBadArgument(std::string(name) + ": a line has " + names);
        }
    }
    // The 1-based line number becomes an index. at() throws if the line holds fewer values than
    // the columns.
    lines[*number - 1].values.at(column) = ColumnValue(columns[column], name, value);
    return true;
}

// One entry per column, with the argument pattern and its description separated by a tab. The
// upper limit is the current number of lines.
std::vector<std::string> TcbBusiness::ArgumentHelp() const {
    std::vector<std::string> help;
    const auto columns = LineColumns();
    const std::string count = std::to_string(Data().Lines().size());
    for (const FieldSpec& column : columns) {
        std::string name = std::string(setup_.lineArgument) + ".N";
        if (columns.size() > 1) {
            name += "." + std::string(column.Name());
        }
        help.push_back(name + "\t" + framework::Caption(column.prompt) + " of line N, 1 to " +
                       count);
    }
    return help;
}

// Only the first LinesInUse() lines are listed. Each line gives "Label" when it has any text, then
// one member per column, named after that column.
framework::OutputMembers TcbBusiness::JsonMembers() const {
    const auto columns = LineColumns();
    if (columns.empty()) {
        return {};
    }
    framework::OutputValue::List lines;
    const auto& all = Data().Lines();
    for (std::size_t i = 0; i < LinesInUse() && i < all.size(); ++i) {
        framework::OutputValue::Members members;
        if (!all[i].texts.empty()) {
            members.push_back({"Label", all[i].texts.front()});
        }
        for (std::size_t c = 0; c < columns.size() && c < all[i].values.size(); ++c) {
            members.push_back({std::string(columns[c].Name()), JsonValue(all[i].values[c])});
        }
        lines.emplace_back(std::move(members));
    }
    return {{"lines", std::move(lines)}};
}

} // namespace quarvex::engines
