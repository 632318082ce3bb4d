/*
 * Defines the declining-balance calculator: its field table, defaults and copied rows; how
 * Calculate hands the fields to its coDecBal engine; and the .dec file image. FileBytes and
 * ParseFile walk the same layout: the header, five prompts, the five values, the six headings, the
 * asset's prompt and then the asset. Prompts and headings are only skipped when reading.
 */
#include "specialized/depreciation/calculator/TcbDecBal.h"

#include "fieldkit/FieldKit.h"
#include "framework/codec/FileHeader.h"
#include "specialized/depreciation/calculator/DepreciationFields.h"
#include "specialized/depreciation/calculator/RecordImage.h"

namespace quarvex::engines {

namespace {

// Caption width for every copied row of this calculator.
constexpr int kWidth = 30;

// Built by a function because the field table and the local default both need the same spec.
framework::FieldSpec AccelerationField() {
    return fields::Percent("oedAcceleration", "Acceleration Percen&tage? (%):", 0, 0);
}

} // namespace

const framework::CalculatorSpec& TcbDecBal::Definition() {
    using calculators::kit::Money;
    using calculators::kit::MoneyRow;
    // Listed in the order of the Field enum, whose values the rows and data reads use as indices.
    static const framework::FieldSpec table[] = {
        fields::Asset("&Asset?:", " "),
        Money("oedBookValue", "&Book Value?:", 0),
        Money("oedSalvageValue", "Salvage &Value?:", 0),
        fields::RecoveryPeriod("&Recovery Period?:", "##.#"),
        AccelerationField(),
        fields::InService("Placed &Into Service?:", 0),
    };
    static const framework::LocalDefaultSpec locals[] = {
        calculators::kit::DefaultOf(AccelerationField(), Acceleration)};
    static const framework::GlobalDefaultSpec globals[] = {
        {framework::GlobalSetting::AccelerationPercentage, Acceleration}};
    static const framework::OutputRow rows[] = {
        fields::AssetRow(Asset, kWidth, 16),      MoneyRow(BookValue, kWidth),
        MoneyRow(SalvageValue, kWidth),           fields::NumberRow(RecoveryPeriod, kWidth),
        fields::PercentRow(Acceleration, kWidth), fields::TextRow(InService, kWidth),
    };
    static const framework::CalculatorSpec spec = SpecOf(
        {"decbal", "Declining Balance Depreciation Calculator", 162, table, locals, globals, rows});
    return spec;
}

TcbDecBal::TcbDecBal(framework::BufferContext& context)
    : TcbDepreciation(Definition(), context,
                      {"Declining Balance (*.dec)", "Declining Balance (*.dec)", "dec"}) {}

void TcbDecBal::Calculate() {
    // The name length and the service date are checked before Init, so a refused input never
    // reaches the engine.
    RequireAssetFits(Asset, kAssetCapacity);
    const std::int32_t day = PlacedInService(InService);
    const framework::DataRecord& data = Data();
    engine_.Init(data.Get<double>(BookValue), data.Get<double>(SalvageValue),
                 data.Get<float>(RecoveryPeriod), data.Get<std::int16_t>(Acceleration), day,
                 schedule_);
    // Init comes first, handing the engine the inputs and schedule_.
    engine_.Calculate();
}

std::vector<std::uint8_t> TcbDecBal::FileBytes() const {
    const framework::DataRecord& data = Data();
    codec::RecordWriter writer;
    codec::WriteFileHeader(writer, {"dec", 1, 0});
    // Relies on BookValue through InService being consecutive enum values, so five prompts are
    // written here and Asset's prompt is left for the end.
    for (std::size_t field = BookValue; field <= InService; ++field) {
        image::WritePrompt(writer, data.Prompt(field));
    }
    // The values take 8 + 8 + 4 + 2 + 4 = 26 bytes. Adding five prompts of 256, six headings of
    // 256, the asset prompt and the 16-byte asset string makes the 3114-byte record.
    writer.WriteDouble(data.Get<double>(BookValue));
    writer.WriteDouble(data.Get<double>(SalvageValue));
    writer.WriteSingle(data.Get<float>(RecoveryPeriod));
    writer.WriteInt16(data.Get<std::int16_t>(Acceleration));
    writer.WriteInt32(data.Get<framework::Date>(InService).day);
    image::WriteHeadings(writer);
    image::WritePrompt(writer, data.Prompt(Asset));
    writer.WriteShortString(data.Get<std::string>(Asset), kAssetCapacity);
    return writer.Take();
}

framework::DataRecord TcbDecBal::ParseFile(std::span<const std::uint8_t> bytes) const {
    codec::RecordReader reader(bytes);
    // A file of the wrong length is refused before any field is parsed.
    ExpectFile(reader, "dec", kFileSize);
    for (std::size_t field = BookValue; field <= InService; ++field) {
        image::SkipPrompt(reader);
    }
    // Starts from a copy of the current record and replaces all six values. The file's prompts are
    // only skipped, so the calculator keeps its own.
    framework::DataRecord record = Data();
    record.Set(BookValue, reader.ReadDouble());
    record.Set(SalvageValue, reader.ReadDouble());
    record.Set(RecoveryPeriod, reader.ReadSingle());
    record.Set(Acceleration, reader.ReadInt16());
    record.Set(InService, framework::Date{reader.ReadInt32()});
    image::SkipHeadings(reader);
    image::SkipPrompt(reader);
    record.Set(Asset, reader.ReadShortString(kAssetCapacity));
    return record;
}

} // namespace quarvex::engines
