/*
 * Defines SampleBuffer, a CalcBuffer built from a fixed CalculatorSpec for the buffer tests.
 * Definition builds the field table, the local and global default tables and the copy and print
 * row table as function-local statics on its first call. It returns the same spec on each call,
 * and the constructor hands that spec and a BufferContext to CalcBuffer. Calculate is the one
 * calculation: it fills the Total result from Amount and Count.
 */
#pragma once

#include "base/FinanceErrors.h"
#include "framework/buffer/CalcBuffer.h"
#include "framework/settings/ChoiceNames.h"

// A small calculator with one field of every kind, to exercise the buffer machinery apart
// from any real calculator.
namespace quarvex::testing {

class SampleBuffer : public framework::CalcBuffer {
public:
    // Each enumerator is the position of its entry in fields[]; the default, global and row tables
    // refer to fields by these values.
    enum Field : std::size_t { Amount, Count, Rate, Period, Start, Note, Total };

    static const framework::CalculatorSpec& Definition() {
        using namespace framework;
        // Each entry gives the control name, prompt, type, role, display mask, mask kind and
        // choice names, and ends with the initial value. The mask also bounds what a stored value
        // may be; ##.#### allows up to ±99.9999.
        static const FieldSpec fields[] = {
            {"oedAmount",
             "&Amount?:",
             FieldType::Double,
             FieldRole::Input,
             "$###,###,###.##",
             MaskKind::Money,
             {},
             1,
             100.0},
            {"oedCount",
             "Count? (#):",
             FieldType::Int16,
             FieldRole::Input,
             "ii,iii",
             MaskKind::Count,
             {},
             2,
             std::int16_t{3}},
            {"oedRate",
             "Annual &Rate? (%):",
             FieldType::Single,
             FieldRole::Input,
             "##.####",
             MaskKind::Rate,
             {},
             3,
             0.0f},
            {"cbxPeriod",
             "Payme&nt Period?:",
             FieldType::Choice,
             FieldRole::Input,
             {},
             MaskKind::None,
             framework::kPaymentFrequencyNames,
             4,
             Choice{5}},
            {"oedStart",
             "&Start Date?:",
             FieldType::Date,
             FieldRole::Input,
             "mm/dd/yyyy",
             MaskKind::Date,
             {},
             5,
             Date{}},
            {"oedNote",
             "&Note:",
             FieldType::Text,
             FieldRole::Input,
             {},
             MaskKind::None,
             {},
             6,
             std::string("none")},
            {"oedTotal",
             "Total:",
             FieldType::Double,
             FieldRole::Result,
             "$###,###,###.##",
             MaskKind::Money,
             {},
             0,
             0.0},
        };
        // Local defaults repeat the prompt, type and mask of the field they stand for and end with
        // that field; entry 0 is Period and entry 1 is Rate.
        static const LocalDefaultSpec locals[] = {
            {"cbxDefaultPeriod",
             "Payme&nt Period?:",
             FieldType::Choice,
             {},
             MaskKind::None,
             framework::kPaymentFrequencyNames,
             4,
             Choice{5},
             Period},
            {"oedDefaultRate",
             "Annual &Rate? (%):",
             FieldType::Single,
             "##.####",
             MaskKind::Rate,
             {},
             3,
             0.0f,
             Rate},
        };
        // Each global setting is paired with the field it fills when global defaults are used.
        static const GlobalDefaultSpec globals[] = {
            {GlobalSetting::AnnualRate, Rate},
            {GlobalSetting::PaymentPeriod, Period},
        };
        // Each row names a field and its copy and print formats. An optional fourth text replaces
        // the prompt, so Total appears as "Grand Total:". Note has no row.
        static const OutputRow rows[] = {
            {Amount, "%-24s %16.2m\r\n", "\t%-24s\t%16.2m"},
            {Count, "%-24s %16d\r\n", "\t%-24s\t%16d"},
            {Rate, "%-24s %16.2n\r\n", "\t%-24s\t%16.4n"},
            {Period, "%-24s %16s\r\n", "\t%-24s\t%s"},
            {Start, "%-24s %16s\r\n", "\t%-24s\t%s"},
            {Total, "%-24s %16.2m\r\n", "\t%-24s\t%16.2m", "Grand Total:"},
        };
        static const CalculatorSpec spec = {
            .stem = "sample",
            .name = "Sample Calculator",
            .maxInstances = 2,
            .helpTopic = 77,
            .optionsHelpTopic = 301,
            .fields = fields,
            .localDefaults = locals,
            .globalDefaults = globals,
            .rows = rows,
        };
        return spec;
    }

    explicit SampleBuffer(framework::BufferContext& context) : CalcBuffer(Definition(), context) {}

    // Total is Amount times Count. A count of 0 raises the finance zero-term error, while a
    // negative count is multiplied like any other.
    void Calculate() override {
        const auto count = Data().Get<std::int16_t>(Count);
        if (count == 0) {
            engine::RaiseFinanceError(engine::kFinZeroTerm);
        }
        // 1234.5 with the initial count 3 gives 3703.5.
        Data().Set(Total, Data().Get<double>(Amount) * count);
    }
};

} // namespace quarvex::testing
