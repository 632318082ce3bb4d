/*
 * IRR calculator built on TcbCashFlows. kLayout tells the shared cash-flow code which fields hold
 * the amount, count, start date, period and result, along with the file extension, header size and
 * result formats. Calculate prepares the flows, runs coIRR on dated or periodic flows depending on
 * the exact-day option, and runs TCalcMIRR with finance and reinvestment rates held as
 * local-default options rather than fields. Those rates can also come from named arguments, or
 * from the global annual rate when never stored. The file header keeps the amount, count, IRR,
 * start date and period; reading it clears the MIRR and the other rates.
 */
#include "calculators/IRR.h"

#include "base/CodecErrors.h"
#include "calculators/CashFlowFields.h"
#include "fieldkit/ChoiceCodes.h"
#include "fieldkit/FieldKit.h"
#include "framework/dates/Calendar.h"
#include "framework/masks/NumberFormat.h"
#include "framework/report/Format.h"
#include "framework/settings/ApplicationValues.h"
#include "framework/settings/TbufGlobals.h"
#include "framework/store/RegIni.h"

#include <span>

namespace quarvex::calculators {

namespace {

namespace cf = cashflow_fields;

constexpr std::size_t kIrrHeaderSize = 48;
// The MIRR's rates when nothing else says what they are.
constexpr float kPublishersMirrRate = 10;
// How the copied text and the printout show the MIRR and its rates.
constexpr std::string_view kRateCopyFormat = "%-34s %16.4n\r\n";
constexpr std::string_view kRatePrintFormat = "\t%-34s\t%16.4n";

// A Single rate option, help topic 254, starting at 10 %; kNoTarget ties it to no field, so the
// value lives only in the options.
framework::LocalDefaultSpec MirrRateOption(std::string_view control, std::string_view prompt) {
    using framework::FieldType;
    return {control,
            prompt,
            FieldType::Single,
            kit::kRateMask,
            framework::MaskKind::Rate,
            {},
            254,
            kPublishersMirrRate,
            framework::LocalDefaultSpec::kNoTarget};
}

// The option's value as a field, to hold a value to the option's range.
framework::FieldSpec AsField(const framework::LocalDefaultSpec& option) {
    // Positional: the FieldSpec order is control, prompt, type, role, mask, mask kind, list, help,
    // initial. The role is Input, so the value is treated as an entry and not a result.
    return {option.control,    option.prompt,   option.type, framework::FieldRole::Input,
            option.designMask, option.maskKind, option.list, option.helpContext,
            option.initial};
}

// Empty when coIRR found no other rate. Otherwise there is a singular or plural caption and each
// rate is shown with 3 decimals and a percent sign. For example, {12.5, 30} with a point for
// decimals gives "Other rates of return: 12.500 %, 30.000 %".
std::string OtherRatesText(const std::vector<long double>& rates,
                           const masks::NumberConventions& conventions) {
    if (rates.empty()) {
        return {};
    }
    std::string text = rates.size() == 1 ? "Other rate of return: " : "Other rates of return: ";
    for (std::size_t i = 0; i < rates.size(); ++i) {
        text += (i == 0 ? "" : ", ") +
                masks::FormatNumber(static_cast<double>(rates[i]), 3, conventions) + " %";
    }
    return text;
}

// Maps the shared cash-flow fields onto this calculator's Field values; IRR is the field the
// shared code treats as the result.
const TcbCashFlows::Layout kLayout = {
    .pv = TcbIRR::PV,
    .numPmts = TcbIRR::NumPmts,
    .startDate = TcbIRR::StartDate,
    .period = TcbIRR::PYR,
    .result = TcbIRR::IRR,
    .warnOption = TcbIRR::WarnMessage,
    .exactOption = TcbIRR::ExactDayMethod,
    .extension = "irr",
    .headerSize = kIrrHeaderSize,
    .saveDescription = "IRR (*.irr)",
    .openDescription = "IRR (*.irr)",
    .recordCopyValue = "%16.2f",
    .resultCopyFormat = "\r\n%-24s %16.4n\r\n",
    .resultPrintFormat = "\t%-24s\t%16.4n",
    .twoDigitYearLabels = true,
};

} // namespace

const framework::CalculatorSpec& TcbIRR::Definition() {
    using namespace kit;
    using framework::FieldType;
    using framework::GlobalSetting;
    using framework::MaskKind;
    // Kept in TcbIRR::Field order, since Data().Get, Set and the layout index these entries by
    // that enum.
    static const framework::FieldSpec fields[] = {
        cf::InitialAmount("&Initial Investment?:"),
        cf::Periods(),
        cf::StartDate("Initial Investment &Date?:", 40),
        cf::Period("Periodic Cash &Flow?:"),
        [] {
            auto result = Real("oedIRR", "Internal Rate of Return (IRR) (%):", FieldType::Extended,
                               "###.###", MaskKind::None, 254, FieldRole::Result);
            result.storedResult = true;
            return result;
        }(),
        [] {
            auto result = Real("oedMIRR", "Modified IRR (MIRR) (%):", FieldType::Extended,
                               "###.###", MaskKind::None, 254, FieldRole::Result);
            result.storedResult = true;
            return result;
        }(),
        // Under the results, shown only while the flows have more than one rate.
        Text("lOtherRates", "", FieldRole::Result),
    };
    // Kept in TcbIRR::LocalDefault order: OptionRate, Arguments and OptionsLoaded index this table
    // with FinanceRate and ReinvestRate.
    static const framework::LocalDefaultSpec locals[] = {
        [] {
            auto period = DefaultPaymentPeriod(PYR);
            period.prompt = "Periodic Cash &Flow?:";
            return period;
        }(),
        cf::WarnOption(),
        cf::ExactDayOption(),
        MirrRateOption("oedFinanceRate", "Fi&nance Rate? (%):"),
        MirrRateOption("oedReinvestRate", "Reinvest&ment Rate? (%):"),
    };
    static const framework::GlobalDefaultSpec globals[] = {{GlobalSetting::PaymentPeriod, PYR}};
    // Input rows only. The layout carries the result formats, and RowsAfterResult builds the MIRR
    // and other-rate rows.
    static const framework::OutputRow rows[] = {
        MoneyRow(PV, 24),
        CountRow(NumPmts, 24),
        cf::DateRow(StartDate),
        cf::PeriodRow(PYR),
    };
    static const framework::CalculatorSpec spec = {
        .stem = "irr",
        .name = "Internal Rate of Return Calculator",
        .helpTopic = 254,
        .fields = fields,
        .localDefaults = locals,
        .globalDefaults = globals,
        .rows = rows,
    };
    return spec;
}

TcbIRR::TcbIRR(framework::BufferContext& context) : TcbCashFlows(Definition(), context, kLayout) {}

void TcbIRR::Calculate() {
    // The flows are prepared before DatedFlows or PeriodicFlows reads them.
    PrepareFlows();
    const std::int32_t start = Data().Get<framework::Date>(StartDate).day;
    // The options hold percent; 10 becomes 0.10.
    const long double finance = OptionRate(FinanceRate) / 100;
    const long double reinvest = OptionRate(ReinvestRate) / 100;
    // Periods: the nominal annual rates; exact days: the effective annual rates. The MIRR
    // runs to the last flow shown (the hidden last record is no flow of the user's).
    long double mirr = 0;
    // With exact days, the MIRR takes the annual rates as they are. With periods, the rates are
    // divided per period and the result multiplied back: with 12 periods, 10 % becomes 0.10/12 per
    // period, and a periodic MIRR of 0.01 becomes 0.12 a year.
    if (ExactDays()) {
        const auto flows = DatedFlows();
        irr_.Init(start, flows, PeriodsPerYear());
        irr_.Calculate();
        mirr = mirr_.DatedMIRR(std::span(flows).first(flows.size() - 1), finance, reinvest);
    } else {
        const auto flows = PeriodicFlows();
        irr_.Init(start, flows, PeriodsPerYear());
        irr_.Calculate();
        const long double periods = PeriodsPerYear();
        mirr = periods * mirr_.MIRR(std::span(flows).first(flows.size() - 1), finance / periods,
                                    reinvest / periods);
    }
    Data().Set(IRR, irr_.IRR);
    // The MIRR is stored in percent; the IRR is stored as coIRR gives it.
    Data().Set(MIRR, mirr * 100);
    Data().Set(OtherRates, OtherRatesText(irr_.OtherRates, Context().conventions));
}

// These options are created as Single, so they hold a float; std::get throws
// std::bad_variant_access if another alternative is there.
long double TcbIRR::OptionRate(LocalDefault rate) const {
    return std::get<float>(Options().localDefaults.at(rate));
}

std::span<const framework::ArgumentSpec> TcbIRR::Arguments() const {
    // Built once on the first call: the cash-flow arguments, then the two rates, each checked
    // against its option's own range through AsField.
    static const std::vector<framework::ArgumentSpec> arguments = [] {
        static const framework::FieldSpec finance =
            AsField(Definition().localDefaults[FinanceRate]);
        static const framework::FieldSpec reinvest =
            AsField(Definition().localDefaults[ReinvestRate]);
        std::vector<framework::ArgumentSpec> all = FlowArguments();
        all.push_back(framework::NamedArgument(
            kFinanceRateArgument, "FinanceRate", framework::FieldRule(finance, "a rate"),
            "the annual rate (%) the outlays cost, for the MIRR: 10"));
        all.push_back(framework::NamedArgument(
            kReinvestRateArgument, "ReinvestRate", framework::FieldRule(reinvest, "a rate"),
            "the annual rate (%) the returns earn, for the MIRR: 10"));
        return all;
    }();
    return arguments;
}

void TcbIRR::TakeArgument(const framework::GivenArgument& argument) {
    // A rate argument overwrites the option itself, not a field, taking the FieldValue alternative
    // of the argument's value; OptionRate reads it back in the next Calculate.
    if (argument.id == kFinanceRateArgument || argument.id == kReinvestRateArgument) {
        Options().localDefaults.at(argument.id == kFinanceRateArgument ? FinanceRate
                                                                       : ReinvestRate) =
            std::get<framework::FieldValue>(argument.value);
        return;
    }
    // Every other argument goes to the shared cash-flow handling.
    TcbCashFlows::TakeArgument(argument);
}

// Settings are rebuilt from the publisher's values, then overlaid with what the store holds. Only
// a positive annual rate is used; NaN also fails the !(> 0) test, so nothing changes.
void TcbIRR::OptionsLoaded() {
    framework::RegIni& store = Context().store;
    framework::TbufGlobals globals;
    globals.SetPublisherValues();
    globals.LoadFromRegistry(store, Context().application.DefaultDataFolder());
    const auto* annual = std::get_if<float>(&globals.Value(framework::GlobalSetting::AnnualRate));
    if (annual == nullptr || !(*annual > 0)) {
        return;
    }
    // The lookup must run under this calculator's key, so the subkey is set before ValueExists.
    store.SetCurSubKey(StoreKey());
    for (const LocalDefault rate : {FinanceRate, ReinvestRate}) {
        // Stored, as every local default, under "Default" and the prompt.
        const std::string stored = "Default" + std::string(Spec().localDefaults[rate].prompt);
        // An option the user stored keeps its value; only missing ones take the annual rate.
        if (!store.ValueExists(stored)) {
            Options().localDefaults.at(rate) = *annual;
        }
    }
}

framework::OutputMembers TcbIRR::JsonMembers() const {
    // Read from the engine's last run, not from the OtherRates text field.
    framework::OutputValue::List rates;
    for (const long double rate : irr_.OtherRates) {
        rates.emplace_back(rate);
    }
    return {{"otherRates", std::move(rates)}};
}

std::vector<std::string> TcbIRR::RowsAfterResult(bool forPrint) const {
    const auto& conventions = Context().conventions;
    // Rows in order: the MIRR under its own prompt's caption, then the two option rates, then the
    // other-rates text if there is any.
    const std::string pattern(forPrint ? kRatePrintFormat : kRateCopyFormat);
    const auto row = [&](std::string caption, double value) {
        return report::Format(pattern, {std::move(caption), value}, conventions);
    };
    std::vector<std::string> rows = {
        row(framework::Caption(Data().Prompt(MIRR)),
            static_cast<double>(Data().Get<long double>(MIRR))),
        row("Finance Rate (%):", static_cast<double>(OptionRate(FinanceRate))),
        row("Reinvestment Rate (%):", static_cast<double>(OptionRate(ReinvestRate))),
    };
    const std::string& others = Data().Get<std::string>(OtherRates);
    if (!others.empty()) {
        // Matching the formats: print rows open with a tab, and copy rows end with CRLF.
        rows.push_back(forPrint ? "\t" + others : others + "\r\n");
    }
    return rows;
}

// Header order: 1 zero byte, the amount as a double, the count as int16, 2 zero bytes, the IRR
// narrowed to double, the start day as int32, the period's choice index, 2 zero bytes.
// ReadHeaderFields reads in exactly this order.
void TcbIRR::WriteHeaderFields(codec::RecordWriter& writer) const {
    const framework::DataRecord& data = Data();
    writer.WriteZeros(1);
    writer.WriteDouble(data.Get<double>(PV));
    writer.WriteInt16(data.Get<std::int16_t>(NumPmts));
    writer.WriteZeros(2);
    writer.WriteDouble(static_cast<double>(data.Get<long double>(IRR)));
    writer.WriteInt32(data.Get<framework::Date>(StartDate).day);
    WriteChoiceIndex(writer, data, PYR);
    writer.WriteZeros(2);
}

void TcbIRR::ReadHeaderFields(codec::RecordReader& reader, framework::DataRecord& into) const {
    reader.Skip(1);
    const double amount = reader.ReadDouble();
    const std::int16_t count = reader.ReadInt16();
    reader.Skip(2);
    const double result = reader.ReadDouble();
    const std::int32_t start = reader.ReadInt32();
    const std::int16_t period = reader.ReadInt16();
    reader.Skip(2);
    // A period index outside the list or an invalid day raises EDamagedFile before any field is
    // set, so into is left unchanged.
    if (period < 0 || period >= static_cast<int>(into.Spec(PYR).list.size()) ||
        !dates::IsValidDayNumber(start)) {
        throw codec::EDamagedFile();
    }
    into.Set(PV, amount);
    into.Set(NumPmts, count);
    // Widened back from the double the header stored, so any precision beyond double is gone.
    into.Set(IRR, static_cast<long double>(result));
    // The file keeps the IRR alone: the other results belong to another calculation.
    into.Set(MIRR, 0.0L);
    into.Set(OtherRates, std::string());
    into.Set(StartDate, framework::Date{start});
    into.Set(PYR, framework::Choice{period});
}

} // namespace quarvex::calculators
