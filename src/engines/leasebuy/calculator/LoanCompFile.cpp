// The ".lcm" file of the loan-comparison advisor: the 19-byte header ("pnt", version 1.0),
// then the advisor's whole 5 210-byte record: four reserved bytes, the page's texts as short
// strings of 255 characters, the inputs, and each list choice as its position, its item's
// text and four reserved bytes. The texts are checked and kept as the program's own.
#include "engines/leasebuy/calculator/AdvisorFiles.h"
#include "engines/leasebuy/calculator/AdvisorRows.h"
#include "engines/leasebuy/calculator/LoanCompTexts.h"
#include "engines/leasebuy/calculator/TcbLoanComp.h"
#include "framework/codec/RecordWriter.h"

namespace quarvex::engines {

namespace {

using framework::Choice;
using T = TcbLoanComp;
namespace texts = loancomp_texts;

// The header every .lcm file is written with, and which a file must match to be read.
const codec::FileHeader kHeader = {"pnt", 1, 0};
// Four reserved bytes open the record; they are written as zeros and skipped when reading.
constexpr std::size_t kReserved = 4;
// Each page text is stored as a short string of at most 255 characters.
constexpr std::size_t kTextCapacity = 255;

// The twelve texts stored ahead of the numbers, in file order; reading passes over the same number
// of strings.
constexpr const char* kLeadingTexts[] = {
    texts::kHeading1,      texts::kHeading2,      texts::kAmountPrompt,    texts::kTermPrompt,
    texts::kRatePrompt,    texts::kPointsPrompt,  texts::kPointsHowPrompt, texts::kSoldAfterPrompt,
    texts::kIntroduction1, texts::kIntroduction2, texts::kIntroduction3,   texts::kPageNumber,
};

// A list choice as stored: its position together with its item's text. Reading keeps only the
// position.
codec::ListChoice ChoiceOf(const framework::DataRecord& data, std::size_t field) {
    return {data.Get<Choice>(field).index, advisor_rows::ChoiceText(data, field)};
}

// Same order and widths as the writes in FileBytes between the leading texts and the first list
// choice.
void ReadNumbers(codec::RecordReader& reader, framework::DataRecord& record) {
    record.Set(T::Amount1, reader.ReadDouble());
    record.Set(T::Amount2, reader.ReadDouble());
    record.Set(T::Term1, reader.ReadInt16());
    record.Set(T::Term2, reader.ReadInt16());
    record.Set(T::Rate1, reader.ReadSingle());
    record.Set(T::Rate2, reader.ReadSingle());
    record.Set(T::Points1, reader.ReadSingle());
    record.Set(T::Points2, reader.ReadSingle());
}

// Walks the record exactly as FileBytes lays it out. Each text read is discarded, so the page
// keeps the program's own wording.
void ReadRecord(codec::RecordReader& reader, framework::DataRecord& record) {
    const auto choice = [&reader] {
        return Choice{reader.ReadListChoice().index};
    };
    reader.Skip(kReserved);
    for (std::size_t i = 0; i < std::size(kLeadingTexts); ++i) {
        reader.ReadShortString(kTextCapacity);
    }
    ReadNumbers(reader, record);
    record.Set(T::PointsHow1, choice());
    record.Set(T::PointsHow2, choice());
    record.Set(T::YearsUntilSale, reader.ReadInt16());
    // The stored payment-period prompt, read past before the first loan's payment period.
    reader.ReadShortString(kTextCapacity);
    record.Set(T::PaymentPeriod1, choice());
    // The stored compounding prompt; the remaining three choices follow with no text between them.
    reader.ReadShortString(kTextCapacity);
    record.Set(T::Compounding1, choice());
    record.Set(T::PaymentPeriod2, choice());
    record.Set(T::Compounding2, choice());
}

} // namespace

// The filter text, shown twice, and the extension lcm.
std::optional<framework::CalcBuffer::FileKind> TcbLoanComp::DataFile() const {
    return FileKind{"Points Calculator (*.lcm)", "Points Calculator (*.lcm)", "lcm"};
}

// Writes the header, then the record in the order ReadRecord expects. The texts written are the
// program's constants, not anything taken from the inputs.
std::vector<std::uint8_t> TcbLoanComp::FileBytes() const {
    const framework::DataRecord& d = Data();
    codec::RecordWriter writer;
    codec::WriteFileHeader(writer, kHeader);
    writer.WriteZeros(kReserved);
    for (const char* text : kLeadingTexts) {
        writer.WriteShortString(text, kTextCapacity);
    }
    writer.WriteDouble(d.Get<double>(Amount1));
    writer.WriteDouble(d.Get<double>(Amount2));
    writer.WriteInt16(d.Get<std::int16_t>(Term1));
    writer.WriteInt16(d.Get<std::int16_t>(Term2));
    writer.WriteSingle(d.Get<float>(Rate1));
    writer.WriteSingle(d.Get<float>(Rate2));
    writer.WriteSingle(d.Get<float>(Points1));
    writer.WriteSingle(d.Get<float>(Points2));
    writer.WriteListChoice(ChoiceOf(d, PointsHow1));
    writer.WriteListChoice(ChoiceOf(d, PointsHow2));
    writer.WriteInt16(d.Get<std::int16_t>(YearsUntilSale));
    writer.WriteShortString(texts::kStoredPaymentPeriodPrompt, kTextCapacity);
    writer.WriteListChoice(ChoiceOf(d, PaymentPeriod1));
    writer.WriteShortString(texts::kCompoundingPrompt, kTextCapacity);
    writer.WriteListChoice(ChoiceOf(d, Compounding1));
    writer.WriteListChoice(ChoiceOf(d, PaymentPeriod2));
    writer.WriteListChoice(ChoiceOf(d, Compounding2));
    return writer.Take();
}

// The record after the header must be exactly kRecordSize bytes, and the texts read from it fill
// no field.
framework::DataRecord TcbLoanComp::ReadFile(std::span<const std::uint8_t> bytes) const {
    return advisor_files::ReadWhole(bytes, kHeader, kRecordSize, Data(), ReadRecord);
}

} // namespace quarvex::engines
