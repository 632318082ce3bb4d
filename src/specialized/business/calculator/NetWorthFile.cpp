// The net-worth file: after the header, the 35 item names as short strings of 40 (the
// liabilities first, then the retirement, liquid, investment and personal assets), then the
// record: the liabilities' caption and total (as text) and the net worth's, the liabilities'
// captions and amounts, the assets' caption and total, and the captions and amounts of the
// liquid, retirement, investment and personal assets. The totals are kept as the money text
// the window showed; they are worked out again from the amounts when a file is read.
//
// The prompts file is the first part alone: a header (not read back) and the 35 names.

#include "specialized/business/calculator/TcbNetWorth.h"

#include "base/CodecErrors.h"
#include "framework/codec/FileHeader.h"
#include "framework/report/Format.h"
#include "specialized/business/calculator/TextSlots.h"

namespace quarvex::engines {

namespace {

using framework::DataRecord;
using G = NetWorthGroup;

constexpr const char* kSignature = "Net Worth";
constexpr std::array<G, kNetWorthGroups> kPromptOrder = {G::ShortTerm, G::LongTerm,   G::Retirement,
                                                         G::Liquid,    G::Investment, G::Personal};
constexpr std::array<G, 4> kAssetOrder = {G::Liquid, G::Retirement, G::Investment, G::Personal};
constexpr std::size_t kPromptFileSize =
    codec::kFileHeaderSize + kNetWorthItems * (TcbNetWorth::kPromptCapacity + 1);
constexpr std::size_t kRecordSize = 10776;

// The items of the groups, in the order given.
template <std::size_t N> std::vector<std::size_t> ItemsOf(const std::array<G, N>& groups) {
    std::vector<std::size_t> items;
    for (const G group : groups) {
        const std::size_t first = TcbNetWorth::FirstItem(group);
        for (std::size_t i = 0; i < kNetWorthGroupSizes[static_cast<std::size_t>(group)]; ++i) {
            items.push_back(first + i);
        }
    }
    return items;
}

std::vector<std::size_t> PromptOrder() {
    return ItemsOf(kPromptOrder);
}

// The captions and then the amounts of a run of items.
void WriteItems(codec::RecordWriter& writer, const DataRecord& data,
                const std::vector<std::size_t>& items) {
    for (const std::size_t item : items) {
        slots::WriteText(writer, data.Prompt(item));
    }
    for (const std::size_t item : items) {
        writer.WriteDouble(data.Get<double>(item));
    }
}

void ReadItems(codec::RecordReader& reader, DataRecord& record,
               const std::vector<std::size_t>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        slots::ReadText(reader); // the names come from the prompts before the record
    }
    for (const std::size_t item : items) {
        record.Set(item, reader.ReadDouble());
    }
}

void WritePrompts(codec::RecordWriter& writer, const DataRecord& data) {
    codec::WriteFileHeader(writer, {kSignature, 1, 0});
    for (const std::size_t item : PromptOrder()) {
        writer.WriteShortString(data.Prompt(item), TcbNetWorth::kPromptCapacity);
    }
}

std::array<std::string, kNetWorthItems> ReadPrompts(codec::RecordReader& reader) {
    std::array<std::string, kNetWorthItems> prompts;
    for (const std::size_t item : PromptOrder()) {
        prompts[item] = slots::ReadClampedText(reader, TcbNetWorth::kPromptCapacity);
    }
    return prompts;
}

} // namespace

std::vector<std::uint8_t> TcbNetWorth::PromptFileBytes() const {
    codec::RecordWriter writer;
    WritePrompts(writer, Data());
    return writer.Take();
}

std::optional<std::array<std::string, kNetWorthItems>>
TcbNetWorth::ReadPromptFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kPromptFileSize) {
        return std::nullopt;
    }
    codec::RecordReader reader(bytes);
    reader.Skip(codec::kFileHeaderSize);
    return ReadPrompts(reader);
}

std::vector<std::uint8_t> TcbNetWorth::FileBytes() const {
    const DataRecord& data = Data();
    const auto& conventions = Context().conventions;
    const auto total = [&](codec::RecordWriter& writer, std::size_t field) {
        slots::WriteText(writer, data.Prompt(field));
        slots::WriteText(writer, report::Format("%m", {data.Get<double>(field)}, conventions));
    };
    codec::RecordWriter writer;
    WritePrompts(writer, data);
    total(writer, TotalLiabilities);
    total(writer, NetWorth);
    WriteItems(writer, data, ItemsOf(std::array{G::ShortTerm, G::LongTerm}));
    total(writer, TotalAssets);
    for (const G group : kAssetOrder) {
        WriteItems(writer, data, ItemsOf(std::array{group}));
    }
    return writer.Take();
}

DataRecord TcbNetWorth::ParseFile(std::span<const std::uint8_t> bytes) const {
    codec::RecordReader reader(bytes);
    codec::ExpectFileHeader(reader, {kSignature, 1, 0});
    if (bytes.size() != kPromptFileSize + kRecordSize) {
        throw codec::EDamagedFile();
    }
    DataRecord record = Data();
    const auto prompts = ReadPrompts(reader);
    for (std::size_t i = 0; i < kNetWorthItems; ++i) {
        record.SetPrompt(i, prompts[i]);
    }
    const auto total = [&](std::size_t field) {
        record.SetPrompt(field, slots::ReadText(reader));
        slots::ReadText(reader); // the total as text, worked out again below
    };
    total(TotalLiabilities);
    total(NetWorth);
    ReadItems(reader, record, ItemsOf(std::array{G::ShortTerm, G::LongTerm}));
    total(TotalAssets);
    for (const G group : kAssetOrder) {
        ReadItems(reader, record, ItemsOf(std::array{group}));
    }
    PutTotals(record);
    return record;
}

} // namespace quarvex::engines
