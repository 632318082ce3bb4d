/*
 * Equivalent-rate calculator: it takes a nominal or an effective annual rate at one compounding,
 * fills in the other, and gives the rates that match it at other compoundings. Definition's static
 * tables follow TcbEquRate::Field order. Calculate maps the compounding and days choices to
 * numbers, runs coEquRate, and narrows its long double results to the double fields.
 * CommandLineText reuses the spec's rows but inserts the two rate rows, which the copy rows leave
 * out, after the compounding and days rows.
 */
#include "calculators/EquRate.h"

#include "base/FinanceErrors.h"
#include "fieldkit/ChoiceCodes.h"
#include "fieldkit/FieldKit.h"
#include "finance/EngineTypes.h"
#include "framework/settings/ChoiceNames.h"

namespace quarvex::calculators {

namespace {

// Five decimals for every rate field on this panel.
constexpr std::string_view kRatesMask = "##.#####";

// Every rate field shares this type, mask and help topic 298; only the control, the prompt and
// whether it is an input or a result differ.
kit::FieldSpec EquivalentRate(std::string_view control, std::string_view prompt,
                              kit::FieldRole role) {
    return kit::Real(control, prompt, framework::FieldType::Double, kRatesMask,
                     framework::MaskKind::None, 298, role);
}

// The rows of the two rates on the command line, with the decimals their fields show.
const framework::OutputRow kRateRows[] = {
    kit::Row(TcbEquRate::NominalRate, 40, "%16.5n", "%16.5n"),
    kit::Row(TcbEquRate::EffectiveRate, 40, "%16.5n", "%16.5n"),
};

// The copied rows before the rates: compounding and days.
constexpr std::size_t kRowsBeforeRates = 2;

} // namespace

const framework::CalculatorSpec& TcbEquRate::Definition() {
    using namespace kit;
    using framework::GlobalSetting;
    static const framework::FieldSpec fields[] = {
        EquivalentRate("oedNominalRate", "&Nominal Annual Rate? (%):", FieldRole::Input),
        EquivalentRate("oedEffectiveRate", "E&ffective Annual Rate? (%):", FieldRole::Input),
        Compounding(),
        // Both panels offer 360 first, so that a stored local default means the same days.
        List("cbxDaysInYear", "D&ays per Year?:", framework::kYearBasis360First, 298, 0),
        EquivalentRate("oedThisDailyRate", "Daily Rate at this Compounding:", FieldRole::Result),
        EquivalentRate("oedThisPeriodicRate",
                       "Periodic Rate at this Compounding:", FieldRole::Result),
        EquivalentRate("oedAnnual", "Effective Rate at Annual Compounding:", FieldRole::Result),
        EquivalentRate("oedSemiAnnual", "Effective Rate 2X Yearly Compounding:", FieldRole::Result),
        EquivalentRate("oedMonthly", "Effective Rate at Monthly Compounding:", FieldRole::Result),
        EquivalentRate("oedDaily", "Effective Rate at Daily Compounding:", FieldRole::Result),
    };
    // Order matches the local defaults the options panel shows: rate, compounding, days.
    static const framework::LocalDefaultSpec locals[] = {
        [] {
            auto rate = DefaultOf(fields[NominalRate], NominalRate);
            rate.control = "oedDefaultRate";
            // The copied field has no mask kind; the stored default rate is given the Rate kind
            // instead.
            rate.maskKind = framework::MaskKind::Rate;
            return rate;
        }(),
        DefaultCompounding(CmpPYR),
        [] {
            auto days = DefaultOf(fields[DaysInYear], DaysInYear);
            days.control = "cbxDefaultDaysInYear";
            return days;
        }(),
    };
    // The days-per-year setting lists "360/360" then "Exact/365": the same order as here.
    static const framework::GlobalDefaultSpec globals[] = {
        {GlobalSetting::CompoundingPeriod, CmpPYR},
        {GlobalSetting::DaysPerYear, DaysInYear},
    };
    // The rate rows are left out here; CommandLineText adds kRateRows, and the copied text goes
    // without them.
    static const framework::OutputRow rows[] = {
        ListRow(CmpPYR, 40),
        ListRow(DaysInYear, 40),
        [] {
            auto first = Row(ThisDailyRate, 40, "%16.2n", "%16.4n");
            first.copyFormat = "\r\n\r\n" + first.copyFormat; // two blank lines before results
            return first;
        }(),
        Row(ThisPeriodicRate, 40, "%16.2n", "%16.4n"),
        Row(Annual, 40, "%16.2n", "%16.4n"),
        Row(SemiAnnual, 40, "%16.2n", "%16.4n"),
        Row(Monthly, 40, "%16.2n", "%16.4n"),
        Row(Daily, 40, "%16.2n", "%16.4n"),
    };
    static const framework::CalculatorSpec spec = {
        .stem = "equrate",
        .name = "Equivalent Rate Calculator",
        .helpTopic = 298,
        .fields = fields,
        .localDefaults = locals,
        .globalDefaults = globals,
        .rows = rows,
        .note = "Enter either effective or nominal rate. Zero for unknown.",
    };
    return spec;
}

TcbEquRate::TcbEquRate(framework::BufferContext& context) : CalcBuffer(Definition(), context) {}

// Title, a blank line, then every spec row in turn. When the loop reaches index kRowsBeforeRates
// (2), the nominal and effective rows are written before row 2. The order becomes compounding,
// days, nominal, effective, then the six results. FormatRow gets false, the same value the copy
// rows use.
std::string TcbEquRate::CommandLineText() const {
    std::string text = Title() + "\r\n\r\n";
    const auto rows = Spec().rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == kRowsBeforeRates) {
            for (const framework::OutputRow& rate : kRateRows) {
                text += FormatRow(rate, false);
            }
        }
        text += FormatRow(rows[i], false);
    }
    return text;
}

void TcbEquRate::Calculate() {
    framework::DataRecord& data = Data();
    // An empty result means the choice code maps to no compounding count; raising here, before
    // Init, leaves every field as it was.
    const auto compounding = engine::CompoundingPerYear(CodeOf(data, CmpPYR));
    if (!compounding) {
        // The user's inputs stay as typed: only the compounding needs changing.
        engine::RaiseFinanceError(engine::kFinBadCompounding);
    }
    // Code 0 is the first list entry, 360 days; any other code counts as 365.
    const int days = CodeOf(data, DaysInYear) == 0 ? 360 : 365;
    equRate_.Init(*compounding, days, data.Get<double>(NominalRate),
                  data.Get<double>(EffectiveRate));
    equRate_.Calculate();
    // The engine works in long double; each field is a Double, so the value is narrowed on the way
    // in.
    const auto set = [&data](std::size_t field, long double value) {
        data.Set(field, static_cast<double>(value));
    };
    set(NominalRate, equRate_.NominalRate);
    set(EffectiveRate, equRate_.EffectiveRate);
    set(ThisDailyRate, equRate_.ThisDailyRate);
    set(ThisPeriodicRate, equRate_.ThisPeriodicRate);
    set(Annual, equRate_.Annual);
    set(SemiAnnual, equRate_.SemiAnnual);
    set(Monthly, equRate_.Monthly);
    set(Daily, equRate_.Daily);
}

} // namespace quarvex::calculators
