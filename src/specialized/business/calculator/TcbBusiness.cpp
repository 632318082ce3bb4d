/*
 * Builds what the business calculators share on top of the record-file buffer: the last entry, and
 * the lines of entries with their command-line and JSON forms. The last entry goes to a file of
 * the calculator's own kind in the default data folder when Setup names one; otherwise the base
 * class keeps it. Lines read from a file are checked against LineColumns. TakeArgument fills the
 * lines one value at a time from the indexes that the LineArgument spec declares, and JsonMembers
 * lists them up to LinesInUse.
 */
#include "specialized/business/calculator/TcbBusiness.h"

#include "base/CodecErrors.h"
#include "framework/buffer/FieldRange.h"
#include "framework/buffer/FieldStorage.h"
#include "framework/settings/ApplicationValues.h"
#include "platform/Messages.h"
#include "platform/WholeFile.h"

#include <filesystem>

namespace quarvex::engines {

namespace {

using framework::DataRecord;
using framework::FieldSpec;
using framework::FieldValue;

// Maps a field value to an output value: both integer widths widen to 64 bits, a choice gives its
// index and a date its day field, and any other alternative passes as it is.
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

std::string TcbBusiness::LastEntryPath() const {
    if (setup_.lastEntryFile.empty()) {
        return {};
    }
    // Plain string concatenation: the file name is appended directly to the folder path.
    return Context().application.DefaultDataFolder() + setup_.lastEntryFile;
}

void TcbBusiness::TakeRecord(const DataRecord& record) {
    Data().CopyValuesFrom(record);
    Data().CopyPromptsFrom(record);
}

void TcbBusiness::SaveLast() const {
    if (setup_.lastEntryFile.empty()) {
        TcbRecordFile::SaveLast();
        return;
    }
    // The folder is created first so that the whole-file write has somewhere to go on the first
    // save.
    std::filesystem::create_directories(Context().application.DefaultDataFolder());
    codec::WriteWholeFile(LastEntryPath(), FileBytes());
}

bool TcbBusiness::LoadLast() {
    if (setup_.lastEntryFile.empty()) {
        return TcbRecordFile::LoadLast();
    }
    // With the error_code overload, exists does not throw; an error reads as no file, and LoadLast
    // returns false.
    std::error_code error;
    if (!std::filesystem::exists(LastEntryPath(), error)) {
        return false;
    }
    // A damaged last entry is dealt with by TakeDataFile under FileUse::LastEntry, and its result
    // is returned as it is.
    return TakeDataFile(LastEntryPath(), framework::FileUse::LastEntry);
}

void TcbBusiness::RequireHoldableLines(const DataRecord& record) const {
    const auto columns = LineColumns();
    std::size_t number = 0;
    for (const framework::RecordLine& line : record.Lines()) {
        // A line whose value count differs from the column count is damaged, whatever its values
        // are.
        if (line.values.size() != columns.size()) {
            throw codec::EDamagedFile();
        }
        ++number;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // The type is checked first, and only a value that fits is held to the column's range,
            // which raises with " in line N" appended.
            if (!framework::FitsField(line.values[c], columns[c].type, columns[c].list)) {
                throw codec::EDamagedFile();
            }
            framework::RequireInFieldRange(columns[c], line.values[c],
                                           " in line " + std::to_string(number));
        }
    }
}

framework::ArgumentSpec TcbBusiness::LineArgument(std::string_view prefix, std::size_t lines,
                                                  std::span<const FieldSpec> columns,
                                                  std::string help) {
    using Part = framework::NamePart;
    framework::ArgumentSpec argument{
        .name = {{.kind = Part::Kind::Word, .text = prefix},
                 {.kind = Part::Kind::Number, .text = "N", .highest = static_cast<int>(lines)}},
        .help = std::move(help)};
    // With a single column, Prefix.N itself carries the column's rule and there is no COLUMN key;
    // TakeArgument then falls back to column 0.
    if (columns.size() == 1) {
        argument.value = framework::FieldRule(columns.front());
        return argument;
    }
    // Keys, rules and help lines are pushed in column order, so their positions line up with the
    // columns.
    Part column{.kind = Part::Kind::Key, .text = "COLUMN", .keysAre = "a line has"};
    for (const FieldSpec& spec : columns) {
        column.keys.push_back(spec.Name());
        column.keyValues.push_back(framework::FieldRule(spec));
        column.keyHelp.push_back(framework::Caption(spec.prompt) + " of line N, 1 to " +
                                 std::to_string(lines));
    }
    argument.name.push_back(std::move(column));
    return argument;
}

void TcbBusiness::TakeArgument(const framework::GivenArgument& argument) {
    std::vector<framework::RecordLine>& lines = Data().Lines();
    const auto line = static_cast<std::size_t>(argument.at.at(0));
    // The bound is the number of lines the record has now, not LinesInUse, so a line past the
    // first zero quantity can still be set.
    if (line < 1 || line > lines.size()) {
        throw framework::EBadArgument(argument.name + ": " + std::string(setup_.lineArgument) +
                                      " takes a number from 1 to " + std::to_string(lines.size()));
    }
    // Without a second index the argument was declared for a single column, so column 0 takes it.
    const std::size_t column =
        argument.at.size() > 1 ? static_cast<std::size_t>(argument.at[1]) : 0;
    // std::get throws bad_variant_access if the argument carries no FieldValue, and values.at
    // throws for a column the line lacks.
    lines[line - 1].values.at(column) = std::get<FieldValue>(argument.value);
}

framework::OutputMembers TcbBusiness::JsonMembers() const {
    const auto columns = LineColumns();
    // Calculators without line columns add no member at all, not even an empty "lines".
    if (columns.empty()) {
        return {};
    }
    framework::OutputValue::List lines;
    const auto& all = Data().Lines();
    // Stops at LinesInUse, and also at the lines present, should LinesInUse exceed them.
    for (std::size_t i = 0; i < LinesInUse() && i < all.size(); ++i) {
        framework::OutputValue::Members members;
        // The label is the line's first text and is left out for a line with no texts; values
        // beyond the columns are skipped.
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
