// The ".lb" file of the lease-versus-buy advisor: the 19-byte header ("LB", version 1.1),
// then one 157-byte record of the inputs in the order below. The asset's and the buyer's
// names are not kept; loading leaves those shown.
#include "engines/leasebuy/calculator/AdvisorFiles.h"
#include "engines/leasebuy/calculator/CashFlowTable.h"
#include "engines/leasebuy/calculator/TcbadvLeaseBuy.h"
#include "framework/codec/CodecErrors.h"
#include "framework/codec/FileHeader.h"

#include <limits>

namespace quarvex::engines {

namespace {

using framework::Choice;
using T = TcbadvLeaseBuy;

// The header every .lb file is written with, and which a file must match to be read.
const codec::FileHeader kHeader = {"LB", 1, 1};

// How each stored item lies in the record.
enum class Kind { Flag, Single, Position, Double, Count, Percent };

// One entry of the record: the field it holds and how its bytes are laid out.
struct Item {
    std::size_t field;
    Kind kind;
};

// The file's order, not the order of the fields, fixes where each value lies. FileBytes and
// ReadFile both walk this table, so moving or adding an entry changes the format. Counting one
// byte for a flag or percent, four for a single or position, eight for a double and two for a
// count, the 36 entries make the 157 bytes of kRecordSize. Asset and Buyer have no entry.
constexpr Item kRecord[] = {
    {T::Depreciated, Kind::Flag},
    {T::Life, Kind::Single},
    {T::Method, Kind::Position},
    {T::Section179, Kind::Double},
    {T::AcquisitionWhen, Kind::Position},
    {T::SalesTaxWhen, Kind::Position},
    {T::Automobile, Kind::Flag},
    {T::ListedProperty, Kind::Flag},
    {T::LeasePayment, Kind::Double},
    {T::LeasePayments, Kind::Count},
    {T::LeaseFrequency, Kind::Position},
    {T::LeaseSalesTaxRate, Kind::Single},
    {T::RefundableDeposit, Kind::Double},
    {T::AcquisitionCosts, Kind::Double},
    {T::MiscExpense, Kind::Double},
    {T::TerminationFee, Kind::Double},
    {T::LeaseResale, Kind::Double},
    {T::LeaseResaleOverride, Kind::Flag},
    {T::OptionPrice, Kind::Double},
    {T::Price, Kind::Double},
    {T::SalesTaxRate, Kind::Single},
    {T::SalesTaxFinanced, Kind::Flag},
    {T::DownPayment, Kind::Double},
    {T::LoanRate, Kind::Single},
    {T::PurchasePayments, Kind::Count},
    {T::PurchaseFrequency, Kind::Position},
    {T::PurchaseResaleOverride, Kind::Flag},
    {T::PurchaseResale, Kind::Double},
    {T::InterestDeductible, Kind::Single},
    {T::DiscountRate, Kind::Single},
    {T::BusinessUse, Kind::Percent},
    {T::TaxRate, Kind::Single},
    {T::SaleTaxRate, Kind::Single},
    {T::PropertyTaxRate, Kind::Single},
    {T::PropertyTaxOnPurchase, Kind::Flag},
    {T::PropertyTaxOnLease, Kind::Flag},
};

// Writes one item as its kind dictates; a flag is stored as whether its list position is 1.
void WriteItem(codec::RecordWriter& writer, const framework::DataRecord& data, const Item& item) {
    switch (item.kind) {
    case Kind::Flag:
        writer.WriteBoolean(data.Get<Choice>(item.field).index == 1);
        break;
    case Kind::Single:
        writer.WriteSingle(data.Get<float>(item.field));
        break;
    case Kind::Position:
        writer.WriteInt32(data.Get<Choice>(item.field).index);
        break;
    case Kind::Double:
        writer.WriteDouble(data.Get<double>(item.field));
        break;
    case Kind::Count:
        writer.WriteInt16(data.Get<std::int16_t>(item.field));
        break;
    case Kind::Percent: {
        const std::int16_t percent = data.Get<std::int16_t>(item.field);
        // The percentage is stored in one byte, so only 0 through 255 can be saved. A value of 300
        // is refused rather than wrapped to 44.
        if (percent < 0 || percent > std::numeric_limits<std::uint8_t>::max()) {
            throw codec::ENotStorable("The percentage used for business must lie from 0 to 255 "
                                      "to be saved.");
        }
        writer.WriteByte(static_cast<std::uint8_t>(percent));
        break;
    }
    }
}

// Mirrors WriteItem and stores each value into the record copy as read; list positions are not
// checked here but when ReadWhole checks the finished record.
void ReadItem(codec::RecordReader& reader, framework::DataRecord& record, const Item& item) {
    switch (item.kind) {
    case Kind::Flag:
        // A flag byte other than 0 or 1 stops the read as damaged; otherwise it becomes list
        // position 0 or 1.
        record.Set(item.field, Choice{advisor_files::ReadFlag(reader)});
        break;
    case Kind::Single:
        record.Set(item.field, reader.ReadSingle());
        break;
    case Kind::Position:
        record.Set(item.field, Choice{reader.ReadInt32()});
        break;
    case Kind::Double:
        record.Set(item.field, reader.ReadDouble());
        break;
    case Kind::Count:
        record.Set(item.field, reader.ReadInt16());
        break;
    case Kind::Percent:
        // The stored byte widens back to the field's 16-bit count, so a percentage read from a
        // file is always 0 to 255.
        record.Set(item.field, static_cast<std::int16_t>(reader.ReadByte()));
        break;
    }
}

} // namespace

std::optional<framework::CalcBuffer::FileKind> TcbadvLeaseBuy::DataFile() const {
    return FileKind{"Lease Calculator (*.lb)", "Lease Calculator (*.lb)", "lb"};
}

// Writes the header, then each item of kRecord in turn; the names are left out.
std::vector<std::uint8_t> TcbadvLeaseBuy::FileBytes() const {
    codec::RecordWriter writer;
    codec::WriteFileHeader(writer, kHeader);
    for (const Item& item : kRecord) {
        WriteItem(writer, Data(), item);
    }
    return writer.Take();
}

// Reads over a copy of the current inputs, so the asset's and buyer's names stay as shown and a
// failed read changes nothing.
framework::DataRecord TcbadvLeaseBuy::ReadFile(std::span<const std::uint8_t> bytes) const {
    return advisor_files::ReadWhole(bytes, kHeader, kRecordSize, Data(),
                                    [](codec::RecordReader& reader, framework::DataRecord& record) {
                                        for (const Item& item : kRecord) {
                                            ReadItem(reader, record, item);
                                        }
                                    });
}

// The table comes from the engine's last calculation, formatted with the context's number
// conventions.
std::vector<std::string> TcbadvLeaseBuy::TableLines() const {
    return CashFlowTableLines(engine_, Context().conventions);
}

} // namespace quarvex::engines
