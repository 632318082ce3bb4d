// The break-even advisor's file (*.brk, and "Last.Brk"): the 19-byte header, then the
// advisor's record as it lies in memory, 14 608 bytes. The texts of each step stand before
// its values, the steps from the results back to the selling price; texts are short strings
// of 255 characters, descriptions of 25, numbers little-endian, the percentages singles, and
// the totals the money texts the steps show.
#include "engines/breakeven/calculator/TcbBreakEven.h"

#include "framework/codec/CodecErrors.h"
#include "framework/codec/FileHeader.h"
#include "framework/codec/WholeFile.h"
#include "framework/codec/Windows1252.h"
#include "framework/report/Format.h"
#include "framework/settings/ApplicationValues.h"
#include "platform/Messages.h"

#include <filesystem>

namespace quarvex::engines {

namespace {

using B = TcbBreakEven;
using breakeven::CostList;
using framework::DataRecord;

const codec::FileHeader kHeader{"brk", 1, 0};
constexpr std::size_t kRecordSize = 14608;
constexpr std::size_t kTextCapacity = 255;
constexpr const char* kLastEntryFile = "Last.Brk";

// The lists as the record holds them: the last step's first.
constexpr CostList kRecordOrder[] = {CostList::Unit, CostList::Variable, CostList::Fixed};
constexpr std::size_t kResultFields[] = {B::Units, B::Sales, B::FixedPct, B::VariablePct,
                                         B::MaterialPct};

void WriteText(codec::RecordWriter& writer, std::string_view text) {
    writer.WriteShortString(text, kTextCapacity);
}

template <class Texts> void WriteTexts(codec::RecordWriter& writer, const Texts& texts) {
    for (const std::string_view text : texts) {
        WriteText(writer, text);
    }
}

// The texts are the advisor's own; a file's copies are only checked.
void SkipTexts(codec::RecordReader& reader, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        reader.ReadShortString(kTextCapacity);
    }
}

// A total as the step shows it, in the country's money; plain figures where the currency's
// sign has no place in the file's character set.
std::string TotalText(double total, const masks::NumberConventions& conventions) {
    const std::string money = report::Format("%.2m", {total}, conventions);
    return codec::IsStorableAsWindows1252(money) ? money
                                                 : report::Format("%.2n", {total}, conventions);
}

void WriteCostList(codec::RecordWriter& writer, const DataRecord& data, CostList list) {
    const breakeven::CostListTexts& texts = breakeven::TextsOf(list);
    if (list == CostList::Unit) {
        WriteText(writer, ""); // the caption of the unit-costs step, which has none
    }
    WriteTexts(writer, texts.explanations);
    WriteText(writer, texts.prompt);
    WriteText(writer, texts.totalCaption);
    for (std::size_t line = 0; line < B::kLines; ++line) {
        writer.WriteShortString(data.Get<std::string>(B::DescriptionField(list, line)),
                                breakeven::kDescriptionCapacity);
    }
    for (std::size_t line = 0; line < B::kLines; ++line) {
        writer.WriteDouble(data.Get<double>(B::AmountField(list, line)));
    }
}

void ReadCostList(codec::RecordReader& reader, DataRecord& into, CostList list) {
    const std::size_t texts = breakeven::TextsOf(list).explanations.size() + 2;
    SkipTexts(reader, list == CostList::Unit ? texts + 1 : texts);
    for (std::size_t line = 0; line < B::kLines; ++line) {
        into.Set(B::DescriptionField(list, line),
                 reader.ReadShortString(breakeven::kDescriptionCapacity));
    }
    for (std::size_t line = 0; line < B::kLines; ++line) {
        into.Set(B::AmountField(list, line), reader.ReadDouble());
    }
}

} // namespace

std::optional<framework::CalcBuffer::FileKind> TcbBreakEven::DataFile() const {
    return FileKind{"Break Even Advisor (*.brk)", "Break Even Advisor (*.brk)", "brk"};
}

std::vector<std::uint8_t> TcbBreakEven::FileBytes() const {
    const DataRecord& data = Data();
    codec::RecordWriter writer;
    codec::WriteFileHeader(writer, kHeader);
    WriteTexts(writer, breakeven::kResultsExplanations);
    for (const std::size_t field : kResultFields) {
        WriteText(writer, data.Prompt(field));
    }
    writer.WriteDouble(data.Get<double>(Units));
    writer.WriteDouble(data.Get<double>(Sales));
    writer.WriteSingle(data.Get<float>(FixedPct));
    writer.WriteSingle(data.Get<float>(VariablePct));
    writer.WriteSingle(data.Get<float>(MaterialPct));
    for (const CostList list : kRecordOrder) {
        WriteCostList(writer, data, list);
    }
    WriteText(writer, data.Prompt(Price));
    WriteTexts(writer, breakeven::kPriceExplanations);
    writer.WriteDouble(data.Get<double>(Price));
    for (const CostList list : breakeven::kCostLists) {
        WriteText(writer, TotalText(data.Get<double>(TotalField(list)), Context().conventions));
    }
    return writer.Take();
}

DataRecord TcbBreakEven::ParseFile(std::span<const std::uint8_t> bytes) const {
    codec::RecordReader reader(bytes);
    codec::ExpectFileHeader(reader, kHeader);
    if (reader.Remaining() != kRecordSize) {
        throw codec::EDamagedFile();
    }
    DataRecord record = Data();
    SkipTexts(reader, breakeven::kResultsExplanations.size() + std::size(kResultFields));
    record.Set(Units, reader.ReadDouble());
    record.Set(Sales, reader.ReadDouble());
    record.Set(FixedPct, reader.ReadSingle());
    record.Set(VariablePct, reader.ReadSingle());
    record.Set(MaterialPct, reader.ReadSingle());
    for (const CostList list : kRecordOrder) {
        ReadCostList(reader, record, list);
    }
    SkipTexts(reader, 1 + breakeven::kPriceExplanations.size());
    record.Set(Price, reader.ReadDouble());
    // The totals' texts are what the file's writer showed; the totals follow the amounts.
    SkipTexts(reader, breakeven::kCostLists.size());
    UpdateTotals(record);
    return record;
}

std::string TcbBreakEven::LastEntryPath() const {
    return Context().application.DefaultDataFolder() + kLastEntryFile;
}

void TcbBreakEven::SaveLast() const {
    const std::string& folder = Context().application.DefaultDataFolder();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder);
    }
    codec::WriteWholeFile(LastEntryPath(), FileBytes());
}

bool TcbBreakEven::LoadLast() {
    const std::string path = LastEntryPath();
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        return false; // a first start: the publisher's values
    }
    // A file that cannot be used is said, naming it, and the advisor opens on its first values.
    return TakeDataFile(path, framework::FileUse::LastEntry);
}

} // namespace quarvex::engines
