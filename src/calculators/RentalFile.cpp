// The rental analysis file (*.rnt): the 19-byte header, then the calculator's record as it
// lies in memory, 8614 bytes: thirty prompts of 256 bytes, then the values.
#include "calculators/RentalAnalysis.h"

#include "base/CodecErrors.h"
#include "framework/codec/FileHeader.h"

namespace quarvex::calculators {

namespace {

using framework::Choice;
using framework::DataRecord;
using framework::Date;
using R = TcbRentalAnalysis;

// Written by FileBytes and required by ParseFile together with version 1.0.
constexpr const char* kSignature = "rnt";
constexpr std::size_t kPromptCapacity = 255;
// Counted after the header. The thirty prompts at 256 bytes each take 7680; of the remaining 934,
// the ten doubles, twelve singles, three Int16 values and two dates take 142, which leaves 792 for
// the three list choices.
constexpr std::size_t kRecordSize = 8614;

// How a value lies in the record.
enum class Slot { Double, Single, Int16, Choice, Date };

// One entry of the record's layout: the field a value belongs to and the width and encoding it is
// stored with.
struct Stored {
    R::Field field;
    Slot slot;
};

// The values in the record's order, which is not the order of the window's fields.
constexpr Stored kValues[] = {
    {R::Price, Slot::Double},
    {R::BusinessUse, Slot::Single},
    {R::FV, Slot::Double},
    {R::AnnualAppreciation, Slot::Single},
    {R::PV1, Slot::Double},
    {R::Rate1, Slot::Single},
    {R::NumPmts1, Slot::Int16},
    {R::Points1, Slot::Single},
    {R::TaxBracket, Slot::Single},
    {R::MonthlyExpenses, Slot::Double},
    {R::AnnualExpenseIncrease, Slot::Single},
    {R::InitialRepairs, Slot::Double},
    {R::PropTaxes, Slot::Double},
    {R::AnnualPropTaxInc, Slot::Single},
    {R::UsefulLife, Slot::Single},
    {R::SellingCosts, Slot::Single},
    {R::PV2, Slot::Double},
    {R::Rate2, Slot::Single},
    {R::NumPmts2, Slot::Int16},
    {R::Points2, Slot::Single},
    {R::AllowableLosses, Slot::Double},
    {R::MonthlyRents, Slot::Double},
    {R::AnnualRentInc, Slot::Single},
    {R::OccupancyRate, Slot::Int16},
    {R::PmtMthd1, Slot::Choice},
    {R::ClosingDate, Slot::Date},
    {R::SaleDate, Slot::Date},
    {R::PmtMthd2, Slot::Choice},
    {R::TaxEffect, Slot::Choice},
    {R::DepreciationBasis, Slot::Double},
};

// The slot decides both the writer call and the type the value is read from the record with, so a
// slot must agree with the field's spec type.
void WriteValue(codec::RecordWriter& writer, const DataRecord& data, const Stored& stored) {
    switch (stored.slot) {
    case Slot::Double:
        writer.WriteDouble(data.Get<double>(stored.field));
        break;
    case Slot::Single:
        writer.WriteSingle(data.Get<float>(stored.field));
        break;
    case Slot::Int16:
        writer.WriteInt16(data.Get<std::int16_t>(stored.field));
        break;
    case Slot::Date:
        writer.WriteInt32(data.Get<Date>(stored.field).day);
        break;
    case Slot::Choice: {
        const int index = data.Get<Choice>(stored.field).index;
        const auto list = data.Spec(stored.field).list;
        // An index outside the list is written with empty text rather than indexing past the list;
        // the index itself is still written.
        const bool listed = index >= 0 && static_cast<std::size_t>(index) < list.size();
        writer.WriteListChoice({index, listed ? std::string(list[index]) : std::string()});
        break;
    }
    }
}

// Reads exactly what WriteValue writes for the same slot. Both walk kValues, so the two stay
// aligned only while that table is the single source of order.
void ReadValue(codec::RecordReader& reader, DataRecord& into, const Stored& stored) {
    switch (stored.slot) {
    case Slot::Double:
        into.Set(stored.field, reader.ReadDouble());
        break;
    case Slot::Single:
        into.Set(stored.field, reader.ReadSingle());
        break;
    case Slot::Int16:
        into.Set(stored.field, reader.ReadInt16());
        break;
    case Slot::Date:
        into.Set(stored.field, Date{reader.ReadInt32()});
        break;
    case Slot::Choice:
        // The index chooses; the text and the list reference are the file's own copies.
        into.Set(stored.field, Choice{reader.ReadListChoice().index});
        break;
    }
}

} // namespace

std::optional<framework::CalcBuffer::FileKind> TcbRentalAnalysis::DataFile() const {
    // The description appears twice, followed by the extension without a dot.
    return FileKind{"Rental Analysis (*.rnt)", "Rental Analysis (*.rnt)", "rnt"};
}

// The order is header, then the thirty record prompts in Field order, then the values in kValues
// order. Reordering either list changes the layout that ParseFile and existing files expect.
std::vector<std::uint8_t> TcbRentalAnalysis::FileBytes() const {
    codec::RecordWriter writer;
    codec::WriteFileHeader(writer, {kSignature, 1, 0});
    for (const std::string_view prompt : RecordPrompts()) {
        writer.WriteShortString(prompt, kPromptCapacity);
    }
    for (const Stored& stored : kValues) {
        WriteValue(writer, Data(), stored);
    }
    return writer.Take();
}

DataRecord TcbRentalAnalysis::ParseFile(std::span<const std::uint8_t> bytes) const {
    codec::RecordReader reader(bytes);
    codec::ExpectFileHeader(reader, {kSignature, 1, 0});
    // The length is checked before anything is read, so a truncated or padded file throws
    // EDamagedFile rather than being partly loaded.
    if (reader.Remaining() != kRecordSize) {
        throw codec::EDamagedFile();
    }
    // The prompts are the calculator's own texts; a file's copies are only checked.
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        reader.ReadShortString(kPromptCapacity);
    }
    // Copying the current record supplies the field specs. Every one of the thirty values is then
    // overwritten, because kValues names each field once.
    DataRecord record = Data();
    for (const Stored& stored : kValues) {
        ReadValue(reader, record, stored);
    }
    return record;
}

} // namespace quarvex::calculators
