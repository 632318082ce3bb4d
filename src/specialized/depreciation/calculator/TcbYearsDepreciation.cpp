/*
 * Holds everything the straight-line and sum-of-years calculators share: the six input fields in
 * Field enum order, the output rows, the business-use defaults, the input checks and the
 * fixed-size file format. FieldsWith, Rows and the defaults feed each subclass's CalculatorSpec.
 * FileBytes and ParseFile walk the fields in the same enum order, so the field table, the enum and
 * the file layout must change together.
 */
#include "specialized/depreciation/calculator/TcbYearsDepreciation.h"

#include "fieldkit/FieldKit.h"
#include "fieldkit/PercentageFields.h"
#include "framework/codec/FileHeader.h"
#include "specialized/depreciation/calculator/DepreciationFields.h"
#include "specialized/depreciation/calculator/RecordImage.h"

namespace quarvex::engines {

namespace {

// The width given to every row that Rows builds.
constexpr int kWidth = 24;

} // namespace

TcbYearsDepreciation::TcbYearsDepreciation(const framework::CalculatorSpec& spec,
                                           framework::BufferContext& context, FileKind fileKind)
    : TcbDepreciation(spec, context, std::move(fileKind)) {}

// The array's order must match the Field enum, from Asset through InService, because the prompt
// loops in FileBytes and ParseFile and the rows index fields by those enum values.
std::array<framework::FieldSpec, 6> TcbYearsDepreciation::FieldsWith(const Prompts& prompts) {
    return {
        fields::Asset("&Asset?:", ""),
        calculators::kit::Money("oedBookValue", prompts.book, 0),
        calculators::kit::Money("oedSalvageValue", prompts.salvage, 0),
        fields::RecoveryPeriod(prompts.period, "##.#"),
        BusinessUseField(),
        fields::InService("Placed &Into Service?:", 0),
    };
}

// A separate function, so that the input field and its local default in LocalDefaults are built
// from the same spec.
framework::FieldSpec TcbYearsDepreciation::BusinessUseField() {
    return fields::Percent("oedBusinessUse", "&Business Use? (%):", 0, 0);
}

// The rows live in a function-local static array, so the returned span stays valid for the
// program's whole run.
std::span<const framework::OutputRow> TcbYearsDepreciation::Rows() {
    using namespace fields;
    static const framework::OutputRow rows[] = {
        AssetRow(Asset, kWidth, 10),
        calculators::kit::MoneyRow(BookValue, kWidth),
        calculators::kit::MoneyRow(SalvageValue, kWidth),
        NumberRow(RecoveryPeriod, kWidth),
        PercentRow(BusinessUse, kWidth),
        TextRow(InService, kWidth),
    };
    return rows;
}

std::span<const framework::LocalDefaultSpec> TcbYearsDepreciation::LocalDefaults() {
    static const framework::LocalDefaultSpec locals[] = {
        calculators::kit::DefaultOf(BusinessUseField(), BusinessUse)};
    return locals;
}

// Ties the BusinessUse field to the program-wide business-use setting.
std::span<const framework::GlobalDefaultSpec> TcbYearsDepreciation::GlobalDefaults() {
    static const framework::GlobalDefaultSpec globals[] = {
        {framework::GlobalSetting::BusinessUse, BusinessUse}};
    return globals;
}

// The checks run in a fixed order: the asset name's length against kAssetCapacity, then the
// business-use percent, and only then is the placed-in-service day read and returned to the
// caller.
std::int32_t TcbYearsDepreciation::CheckedInputs() const {
    RequireAssetFits(Asset, kAssetCapacity);
    calculators::RequirePercentages(Data(), {BusinessUse});
    return PlacedInService(InService);
}

// Writes a header, the six prompts, the headings, and then the values in enum order with fixed
// widths: the asset name padded to 40, two doubles, a single, an int16 and an int32 day. ParseFile
// reads the same sequence back.
std::vector<std::uint8_t> TcbYearsDepreciation::FileBytes() const {
    const framework::DataRecord& data = Data();
    codec::RecordWriter writer;
    codec::WriteFileHeader(writer, {DataFile()->extension, 1, 0});
    // This loop depends on Asset through InService being consecutive enum values.
    for (std::size_t field = Asset; field <= InService; ++field) {
        image::WritePrompt(writer, data.Prompt(field));
    }
    image::WriteHeadings(writer);
    writer.WriteShortString(data.Get<std::string>(Asset), kAssetCapacity);
    writer.WriteDouble(data.Get<double>(BookValue));
    writer.WriteDouble(data.Get<double>(SalvageValue));
    writer.WriteSingle(data.Get<float>(RecoveryPeriod));
    writer.WriteInt16(data.Get<std::int16_t>(BusinessUse));
    writer.WriteInt32(data.Get<framework::Date>(InService).day);
    return writer.Take();
}

// Starts from a copy of the current record, so the prompts and anything else the file does not
// hold keep their current values.
framework::DataRecord TcbYearsDepreciation::ParseFile(std::span<const std::uint8_t> bytes) const {
    codec::RecordReader reader(bytes);
    // The extension and kFileSize (3158 bytes) are given to ExpectFile before any field is read.
    ExpectFile(reader, DataFile()->extension, kFileSize);
    for (std::size_t field = Asset; field <= InService; ++field) {
        image::SkipPrompt(reader);
    }
    image::SkipHeadings(reader);
    framework::DataRecord record = Data();
    record.Set(Asset, reader.ReadShortString(kAssetCapacity));
    record.Set(BookValue, reader.ReadDouble());
    record.Set(SalvageValue, reader.ReadDouble());
    record.Set(RecoveryPeriod, reader.ReadSingle());
    record.Set(BusinessUse, reader.ReadInt16());
    record.Set(InService, framework::Date{reader.ReadInt32()});
    return record;
}

} // namespace quarvex::engines
