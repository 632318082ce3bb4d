// The refinance advisor's file (*.ref): the 19-byte header, then the advisor's record as it
// lies in memory, 8123 bytes: the texts of each wizard page before that page's inputs, the
// pages in the order general assumptions, possible loan, current loan.
#include "specialized/refinance/calculator/TcbAdvRefin.h"

#include "base/CodecErrors.h"
#include "framework/codec/FileHeader.h"

namespace quarvex::engines {

namespace {

using framework::Choice;
using framework::DataRecord;
using R = TcbAdvRefin;

constexpr const char* kSignature = "ref";
constexpr std::size_t kTextCapacity = 255;
constexpr std::size_t kRecordSize = 8123;
constexpr std::size_t kReservedSize = 4;

// One page of the record: its texts, then the fields from `first` to `last`.
struct Page {
    std::vector<std::string_view> texts;
    std::size_t first;
    std::size_t last;
};

std::vector<Page> Pages() {
    const auto& intro = R::kIntroduction;
    const auto& current = R::kCurrentHeading;
    const auto& possible = R::kPossibleHeading;
    return {
        // The second introduction line comes first in the record.
        {{intro[1], intro[0], intro[2], intro[3]}, R::Asset, R::DiscountRate},
        {{possible[0], possible[1]}, R::NewLender, R::Penalty},
        {{current[0], current[1]}, R::CurrentLender, R::CurrentPYR},
    };
}

std::string_view PromptOf(std::size_t field) {
    return R::Definition().fields[field].prompt;
}

void WriteValue(codec::RecordWriter& writer, const DataRecord& data, std::size_t field) {
    const framework::FieldValue& value = data.Value(field);
    if (const auto* text = std::get_if<std::string>(&value)) {
        writer.WriteShortString(*text, R::kNameCapacity);
    } else if (const auto* choice = std::get_if<Choice>(&value)) {
        const auto list = data.Spec(field).list;
        const bool listed =
            choice->index >= 0 && static_cast<std::size_t>(choice->index) < list.size();
        writer.WriteListChoice({choice->index, listed ? std::string(list[choice->index]) : ""});
    } else if (const auto* count = std::get_if<std::int16_t>(&value)) {
        writer.WriteInt16(*count);
    } else if (const auto* single = std::get_if<float>(&value)) {
        writer.WriteSingle(*single);
    } else {
        writer.WriteDouble(data.Get<double>(field));
    }
}

void ReadValue(codec::RecordReader& reader, DataRecord& into, std::size_t field) {
    switch (into.Spec(field).type) {
    case framework::FieldType::Text:
        into.Set(field, reader.ReadShortString(R::kNameCapacity));
        break;
    case framework::FieldType::Choice:
        // The index chooses; the text and the reserved bytes are the file's own copies.
        into.Set(field, Choice{reader.ReadListChoice().index});
        break;
    case framework::FieldType::Int16:
        into.Set(field, reader.ReadInt16());
        break;
    case framework::FieldType::Single:
        into.Set(field, reader.ReadSingle());
        break;
    default:
        into.Set(field, reader.ReadDouble());
        break;
    }
}

} // namespace

std::optional<framework::CalcBuffer::FileKind> TcbAdvRefin::DataFile() const {
    return FileKind{"Refinance Advisor (*.ref)", "Refinance Advisor (*.ref)", "ref"};
}

std::vector<std::uint8_t> TcbAdvRefin::FileBytes() const {
    codec::RecordWriter writer;
    codec::WriteFileHeader(writer, {kSignature, 1, 0});
    writer.WriteZeros(kReservedSize);
    for (const Page& page : Pages()) {
        for (const std::string_view text : page.texts) {
            writer.WriteShortString(text, kTextCapacity);
        }
        for (std::size_t field = page.first; field <= page.last; ++field) {
            writer.WriteShortString(PromptOf(field), kTextCapacity);
        }
        for (std::size_t field = page.first; field <= page.last; ++field) {
            WriteValue(writer, Data(), field);
        }
    }
    return writer.Take();
}

framework::DataRecord TcbAdvRefin::ParseFile(std::span<const std::uint8_t> bytes) const {
    codec::RecordReader reader(bytes);
    codec::ExpectFileHeader(reader, {kSignature, 1, 0});
    if (reader.Remaining() != kRecordSize) {
        throw codec::EDamagedFile();
    }
    reader.Skip(kReservedSize);
    DataRecord record = Data();
    for (const Page& page : Pages()) {
        // The texts are the advisor's own; a file's copies are only checked.
        const std::size_t texts = page.texts.size() + page.last - page.first + 1;
        for (std::size_t i = 0; i < texts; ++i) {
            reader.ReadShortString(kTextCapacity);
        }
        for (std::size_t field = page.first; field <= page.last; ++field) {
            ReadValue(reader, record, field);
        }
    }
    return record;
}

} // namespace quarvex::engines
