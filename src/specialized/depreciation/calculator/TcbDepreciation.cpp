/*
 * Shared base of the depreciation calculators. It turns schedule_ into copied text, a printed
 * page, JSON members and CSV, and carries the file handling. Subclasses supply FileBytes and
 * ParseFile. WriteDataFile writes the former whole, and ReadDataFile passes a file's bytes through
 * ReadFile, which parses them and checks the record before the values are taken. ExpectFile,
 * PlacedInService and RequireAssetFits are checks the subclasses run first, and SpecOf fills in
 * what every depreciation spec shares.
 */
#include "specialized/depreciation/calculator/TcbDepreciation.h"

#include "base/CodecErrors.h"
#include "framework/buffer/DataFileLoad.h"
#include "framework/buffer/HoldableRecord.h"
#include "framework/codec/FileHeader.h"
#include "framework/dates/Calendar.h"
#include "framework/report/Format.h"
#include "framework/report/ResultPage.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/WholeFile.h"

namespace quarvex::engines {

namespace {

using framework::DataRecord;
using framework::FieldType;

constexpr const char* kHeading = "Depreciation Schedule";
constexpr const char* kYear = "Year";
constexpr const char* kDepreciation = "Depreciation";
constexpr const char* kAdjustedBasis = "Adjusted Basis";

} // namespace

TcbDepreciation::TcbDepreciation(const framework::CalculatorSpec& spec,
                                 framework::BufferContext& context, FileKind fileKind)
    : CalcBuffer(spec, context), fileKind_(std::move(fileKind)) {}

std::string TcbDepreciation::CopyText() const {
    const auto& conventions = Context().conventions;
    std::string text = CalcBuffer::CopyText();
    // The schedule follows the base calculator's text, after its heading and a blank line, in CRLF
    // lines.
    text += std::string("\r\n") + kHeading + "\r\n\r\n";
    text +=
        report::Format("%-10s %16s %16s\r\n", {kYear, kDepreciation, kAdjustedBasis}, conventions);
    text += "\r\n";
    for (const TDepreciationRow& row : schedule_) {
        // The year is left-aligned in 10 columns and the two amounts sit in 16-wide columns with
        // two decimals, formatted by the context's conventions.
        text += report::Format("%-10s %16.2m %16.2m\r\n",
                               {row.YearLabel, row.Depreciation, row.AdjustedBasis}, conventions);
    }
    return text;
}

bool TcbDepreciation::Print() const {
    const auto& conventions = Context().conventions;
    std::vector<std::string> rows = PrintRows();
    // Blank rows set the heading apart from the calculator's own rows, as in CopyText.
    rows.emplace_back();
    rows.push_back(std::string("\t") + kHeading + "\t");
    rows.emplace_back();
    rows.push_back(
        report::Format("\t%-10s\t%16s %16s", {kYear, kDepreciation, kAdjustedBasis}, conventions));
    for (const TDepreciationRow& row : schedule_) {
        rows.push_back(report::Format("\t%-10s\t%16.2m %16.2m",
                                      {row.YearLabel, row.Depreciation, row.AdjustedBasis},
                                      conventions));
    }
    // Returns whatever the printing service returns; the page is drawn from the rows built above.
    return Context().printing.Print(Title(), Printing::Kind::ResultPage, [&](ReportCanvas& canvas) {
        report::PrintResultPage(canvas, Context().reportFont, Title(), rows);
    });
}

framework::OutputMembers TcbDepreciation::JsonMembers() const {
    framework::OutputValue::List rows;
    for (const TDepreciationRow& row : schedule_) {
        rows.emplace_back(framework::OutputValue::Members{{"Year", row.YearLabel},
                                                          {"Depreciation", row.Depreciation},
                                                          {"AdjustedBasis", row.AdjustedBasis}});
    }
    // An empty schedule gives an empty rows list.
    return {{"rows", std::move(rows)}};
}

std::string TcbDepreciation::OutputFlagText(std::string_view flag) const {
    // Any flag but csv yields empty text.
    if (flag != "csv") {
        return {};
    }
    // The CSV header names the same three columns as the JSON members.
    std::string text = "Year,Depreciation,AdjustedBasis\r\n";
    for (const TDepreciationRow& row : schedule_) {
        text +=
            report::Format("%s,%.2f,%.2f\r\n", {row.YearLabel, row.Depreciation, row.AdjustedBasis},
                           Context().conventions);
    }
    return text;
}

std::span<const framework::OutputFlagSpec> TcbDepreciation::OutputFlags() {
    static const framework::OutputFlagSpec flags[] = {
        {"csv", "prints the schedule as CSV instead: Year, Depreciation, AdjustedBasis", true},
    };
    return flags;
}

void TcbDepreciation::WriteDataFile(const std::string& path) const {
    codec::WriteWholeFile(path, FileBytes());
}

bool TcbDepreciation::ReadDataFile(const std::string& path) {
    // ReadFile is the parser TakeDataFileValues calls with the file's bytes.
    return framework::TakeDataFileValues(
        Context(), Data(), path, framework::FileUse::Chosen,
        [this](std::span<const std::uint8_t> bytes) { return ReadFile(bytes); });
}

DataRecord TcbDepreciation::ReadFile(std::span<const std::uint8_t> bytes) const {
    DataRecord record = ParseFile(bytes);
    framework::RequireHoldable(record, {.daysRequired = true});
    return record;
}

void TcbDepreciation::ExpectFile(codec::RecordReader& reader, const std::string& signature,
                                 std::size_t size) {
    codec::ExpectFileHeader(reader, {signature, 1, 0});
    // The bytes read so far plus those left must equal size exactly, so for a .dec file any length
    // but 3133 throws EDamagedFile.
    if (reader.Position() + reader.Remaining() != size) {
        throw codec::EDamagedFile();
    }
}

std::int32_t TcbDepreciation::PlacedInService(std::size_t field) const {
    const std::int32_t day = Data().Get<framework::Date>(field).day;
    // An unset or invalid date declines the calculation with a message to the user instead of
    // reaching the engine.
    if (!dates::IsValidDayNumber(day)) {
        throw framework::ECalculationDeclined("Enter the date the asset was placed in service.");
    }
    return day;
}

void TcbDepreciation::RequireAssetFits(std::size_t field, std::size_t capacity) const {
    // Counts the stored string's bytes against the capacity its file record holds.
    if (Data().Get<std::string>(field).size() > capacity) {
        throw framework::EBadArgument("The asset's name takes at most " + std::to_string(capacity) +
                                      " characters.");
    }
}

framework::CalculatorSpec TcbDepreciation::SpecOf(const SpecParts& parts) {
    // Every depreciation calculator allows two instances, needs its own window and offers the csv
    // flag.
    return {
        .stem = parts.stem,
        .name = parts.name,
        .maxInstances = 2,
        .helpTopic = parts.helpTopic,
        .fields = parts.fields,
        .localDefaults = parts.localDefaults,
        .globalDefaults = parts.globalDefaults,
        .rows = parts.rows,
        .needsOwnWindow = true,
        .outputFlags = OutputFlags(),
    };
}

} // namespace quarvex::engines
