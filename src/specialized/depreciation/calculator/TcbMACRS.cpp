/*
 * Defines the MACRS calculator: its field table, defaults and copied rows; how Calculate checks
 * the inputs and hands them to engine_ with schedule_; and the .mac file image. FileBytes and
 * ParseFile walk the same fixed order of values after a MACRS header. The method and convention
 * are kept as choice indexes.
 */
#include "specialized/depreciation/calculator/TcbMACRS.h"

#include "fieldkit/ChoiceCodes.h"
#include "fieldkit/FieldKit.h"
#include "fieldkit/PercentageFields.h"
#include "framework/codec/FileHeader.h"
#include "framework/settings/DisplayListItems.h"
#include "specialized/depreciation/DepreciationErrors.h"
#include "specialized/depreciation/calculator/DepreciationFields.h"

namespace quarvex::engines {

namespace {

// Caption width for every copied row here, narrower than the declining-balance one.
constexpr int kWidth = 24;
constexpr const char* kSignature = "MACRS";

using calculators::CodeOf;
using calculators::ReadChoiceIndex;
using calculators::WriteChoiceIndex;

// A function, so the field table and the local default share one spec.
framework::FieldSpec BusinessUseField() {
    return fields::Percent("oedBusinessUse", "Bus&iness Use? (%):", 0, 100);
}

framework::FieldSpec MethodField() {
    return calculators::kit::List(
        "cbxMethod", "&Depreciation Method?:", framework::list_items::kDepreciationMethod, 0, 3);
}

framework::FieldSpec ConventionField() {
    return calculators::kit::List("cbxConvention",
                                  "IRS Con&vention?:", framework::list_items::kIrsConvention, 0, 0);
}

} // namespace

const framework::CalculatorSpec& TcbMACRS::Definition() {
    using calculators::kit::DefaultOf;
    using calculators::kit::Money;
    using calculators::kit::MoneyRow;
    static const framework::FieldSpec table[] = {
        fields::Asset("&Asset?:", "Business Car #1"),
        BusinessUseField(),
        Money("oedBookValue", "&Book Value?:", 0),
        fields::InService("Placed I&nto Service?:", 0),
        fields::RecoveryPeriod("&Recovery Period? (Yrs):", "###.#"),
        calculators::kit::Real("oedSection179", "&179 Deduction?:", framework::FieldType::Double,
                               "$##,###.##", framework::MaskKind::Money, 0),
        MethodField(),
        ConventionField(),
    };
    // The business-use local default starts at 0, although the field is built with 100.
    static const framework::LocalDefaultSpec locals[] = {
        [] {
            auto local = DefaultOf(BusinessUseField(), BusinessUse);
            local.initial = std::int16_t{0};
            return local;
        }(),
        DefaultOf(MethodField(), Method),
        DefaultOf(ConventionField(), Convention),
    };
    // Saved global settings feed the method, business-use and convention fields.
    static const framework::GlobalDefaultSpec globals[] = {
        {framework::GlobalSetting::DepreciationMethod, Method},
        {framework::GlobalSetting::BusinessUse, BusinessUse},
        {framework::GlobalSetting::IrsConvention, Convention},
    };
    // The asset prints right-aligned in 10 columns, not 16 as in the declining-balance calculator.
    static const framework::OutputRow rows[] = {
        fields::AssetRow(Asset, kWidth, 10),   MoneyRow(BookValue, kWidth),
        fields::TextRow(InService, kWidth),    fields::NumberRow(RecoveryPeriod, kWidth),
        fields::NumberRow(Section179, kWidth), fields::TextRow(Method, kWidth),
        fields::TextRow(Convention, kWidth),   fields::PercentRow(BusinessUse, kWidth),
    };
    static const framework::CalculatorSpec spec =
        SpecOf({"macrs", "MACRS Depreciation Calculator", 163, table, locals, globals, rows});
    return spec;
}

TcbMACRS::TcbMACRS(framework::BufferContext& context)
    : TcbDepreciation(Definition(), context, {"MACRS (*.mac)", "MACRS (*.mac)", "mac"}) {}

void TcbMACRS::Calculate() {
    // The name length, the business-use percentage and the service date are checked in that order
    // before the engine sees anything.
    RequireAssetFits(Asset, kAssetCapacity);
    calculators::RequirePercentages(Data(), {BusinessUse});
    const std::int32_t day = PlacedInService(InService);
    const framework::DataRecord& data = Data();
    try {
        engine_.Init(data.Get<double>(BookValue), day, data.Get<float>(RecoveryPeriod),
                     data.Get<double>(Section179), data.Get<std::int16_t>(BusinessUse),
                     CodeOf(data, Method), CodeOf(data, Convention), schedule_);
    } catch (const ERecoveryPeriod& error) {
        // A recovery period the engine refuses is declined with the engine's own message, so it
        // reaches the user like the checks above.
        throw framework::ECalculationDeclined(error.Message());
    }
    // Runs outside the try, so its errors pass through unchanged.
    engine_.Calculate();
}

std::vector<std::uint8_t> TcbMACRS::FileBytes() const {
    const framework::DataRecord& data = Data();
    codec::RecordWriter writer;
    codec::WriteFileHeader(writer, {kSignature, 1, 0});
    // Unlike the .dec image, the asset comes first and no prompts or headings are stored.
    writer.WriteShortString(data.Get<std::string>(Asset), kAssetCapacity);
    writer.WriteInt16(data.Get<std::int16_t>(BusinessUse));
    // Two zero bytes follow the 16-bit percent. ParseFile skips the same two, so the book value
    // sits at the same offset both ways.
    writer.WriteZeros(2);
    writer.WriteDouble(data.Get<double>(BookValue));
    writer.WriteInt32(data.Get<framework::Date>(InService).day);
    writer.WriteSingle(data.Get<float>(RecoveryPeriod));
    writer.WriteDouble(data.Get<double>(Section179));
    // The method and convention are stored as their choice indexes rather than their texts.
    WriteChoiceIndex(writer, data, Method);
    WriteChoiceIndex(writer, data, Convention);
    return writer.Take();
}

framework::DataRecord TcbMACRS::ParseFile(std::span<const std::uint8_t> bytes) const {
    codec::RecordReader reader(bytes);
    ExpectFile(reader, kSignature, kFileSize);
    // Starts from a copy of the current record; every stored field is overwritten in exactly the
    // order FileBytes wrote them.
    framework::DataRecord record = Data();
    record.Set(Asset, reader.ReadShortString(kAssetCapacity));
    record.Set(BusinessUse, reader.ReadInt16());
    reader.Skip(2);
    record.Set(BookValue, reader.ReadDouble());
    record.Set(InService, framework::Date{reader.ReadInt32()});
    record.Set(RecoveryPeriod, reader.ReadSingle());
    record.Set(Section179, reader.ReadDouble());
    ReadChoiceIndex(reader, record, Method);
    ReadChoiceIndex(reader, record, Convention);
    return record;
}

} // namespace quarvex::engines
