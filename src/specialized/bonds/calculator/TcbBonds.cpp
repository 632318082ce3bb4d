/*
 * Describes the Bond Calculator window in static tables and links it to a coBonds solver.
 * Definition builds the fields, local defaults, global-setting mappings and output rows once, as
 * function-local statics. Calculate copies the record into BondInputs, runs bonds_.Init and then
 * bonds_.Calculate, and writes the results back; SolvedField reports which input bonds_ solved
 * last. InitData, UseLocalDefaults and UseOpeningValues each run the base class first and then
 * DateFromToday, so the dates the base set are overwritten. A ParValue command-line argument is
 * stored among the options' local defaults, where ParValueOption reads it on every Calculate.
 */
#include "specialized/bonds/calculator/TcbBonds.h"

#include "base/Rounding.h"
#include "fieldkit/ChoiceCodes.h"
#include "fieldkit/FieldKit.h"
#include "finance/EngineTypes.h"
#include "framework/dates/DateArithmetic.h"
#include "framework/settings/DisplayListItems.h"
#include "platform/Clock.h"

#include <charconv>
#include <cmath>

namespace quarvex::engines {

namespace {

using framework::Choice;
using framework::DataRecord;
using framework::Date;
using framework::FieldRole;
using framework::FieldType;
using framework::FieldValue;
using framework::MaskKind;

constexpr std::string_view kLongMoneyMask = "$###,###,###.########";
constexpr std::string_view kLongRateMask = "##.###########";
// Durations in years and convexity in years squared, to eight decimals.
constexpr std::string_view kDurationMask = "###.########";
constexpr std::string_view kConvexityMask = "######.########";

// Help contexts of the window and its fields.
constexpr int kHelpWindow = 9850;
constexpr int kHelpPrice = 9851;
constexpr int kHelpYield = 9852;
constexpr int kHelpCouponRate = 9853;
constexpr int kHelpSettlement = 9854;
constexpr int kHelpCallDate = 9855;
constexpr int kHelpMaturity = 9856;
constexpr int kHelpCallPrice = 9857;
constexpr int kHelpFrequency = 9858;
constexpr int kHelpDayBasis = 9859;
constexpr int kHelpResults = 9860;
constexpr int kHelpParValue = 9861;
constexpr int kHelpDaysToSettlement = 9862;

// The global compounding period (twelve entries) onto the bond's two: "Annually" stays
// annual, every other choice pays twice a year.
FieldValue AnnualOrSemiannual(const FieldValue& compounding) {
    // The choice arrives as a FieldValue, so it is compared as a double against the Annually code.
    // The result is Choice{1} for annual and Choice{0} for any other period, which Calculate turns
    // back into a frequency code.
    const auto annually = static_cast<double>(engine::Compounding::Annually);
    return Choice{framework::AsDouble(compounding) == annually ? 1 : 0};
}

framework::OutputRow BondRow(std::size_t field, std::string_view value) {
    return calculators::kit::Row(field, 24, value, value);
}

// The kit's spec is taken by value, so only this copy gets the publisher value.
framework::FieldSpec WithPublisherValue(framework::FieldSpec field, FieldValue value) {
    field.publisherValue = std::move(value);
    return field;
}

// The coupon rate as typed: the field keeps it in single precision, the price is worked
// from the decimal the field shows.
double TypedRate(float rate) {
    // Widening alone keeps the float's binary error (7.3f becomes 7.300000190734863). Rounding at
    // four places, the precision the CouponRate row prints, brings it back to 7.3 before it
    // reaches the price.
    return engine::RoundTo(4, static_cast<double>(rate));
}

} // namespace

const framework::CalculatorSpec& TcbBonds::Definition() {
    using namespace calculators::kit;
    namespace items = framework::list_items;
    // Entries follow the Field enum one for one, because Data().Get/Set and the rows index fields
    // by enum value. Reordering the entries without reordering the enum would mix up the fields.
    static const framework::FieldSpec fields[] = {
        Real("oedPrice", "Cu&rrent Price?:", FieldType::Double, kLongMoneyMask, MaskKind::LongMoney,
             kHelpPrice),
        Real("oedYieldToMaturity", "Yield-to-Maturity? (%):", FieldType::Extended, kLongRateMask,
             MaskKind::LongRate, kHelpYield),
        WithPublisherValue(
            calculators::kit::Rate("oedCouponRate", "Coupon Rate? (%):", kHelpCouponRate), 5.0f),
        DateField("oedSettlement", "&Settlement Date?:", kHelpSettlement),
        DateField("oedCallDate", "Ca&ll Date?:", kHelpCallDate),
        DateField("oedMaturity", "&Maturity Date?:", kHelpMaturity),
        WithPublisherValue(Money("oedCallPrice", "C&all Price?:", kHelpCallPrice), 100.0),
        List("cbxCouponFrequency", "Compounding Perio&d?:", items::kCouponFrequency, kHelpFrequency,
             0),
        List("cbxDayBasis", "Days Per Year?:", items::kDaysPerYear, kHelpDayBasis, 0),
        Real("oedYieldToCall", "Yield-to-Call (%):", FieldType::Extended, kLongRateMask,
             MaskKind::None, kHelpResults, FieldRole::Result),
        Real("oedCurrentYield", "Curre&nt Yield (%):", FieldType::Extended, kLongRateMask,
             MaskKind::None, kHelpResults, FieldRole::Result),
        Real("oedAccruedInterest", "Accrued Interest:", FieldType::Double, kLongMoneyMask,
             MaskKind::LongMoney, kHelpResults, FieldRole::Result),
        Real("oedMacaulayDuration", "Macaulay Duration (Yrs):", FieldType::Double, kDurationMask,
             MaskKind::None, kHelpResults, FieldRole::Result),
        Real("oedModifiedDuration", "Modified Duration (Yrs):", FieldType::Double, kDurationMask,
             MaskKind::None, kHelpResults, FieldRole::Result),
        Real("oedConvexity", "Convexity:", FieldType::Double, kConvexityMask, MaskKind::None,
             kHelpResults, FieldRole::Result),
    };
    using framework::LocalDefaultSpec;
    // Entries follow the LocalDefault enum; the last member names the field each default fills.
    // ParValue and DaysToSettlement fill no field and are read straight from
    // Options().localDefaults by index.
    static const LocalDefaultSpec locals[] = {
        {"oedDefaultCouponRate",
         "&Coupon Rate?(%):",
         FieldType::Single,
         kRateMask,
         MaskKind::Rate,
         {},
         kHelpCouponRate,
         5.0f,
         CouponRate},
        {"cbxDefaultCouponFrequency",
         "Compounding Perio&d?:",
         FieldType::Choice,
         {},
         MaskKind::None,
         items::kCouponFrequency,
         kHelpFrequency,
         Choice{0},
         CouponFrequency},
        {"cbxDefaultDayBasis",
         "Days Per Year?:",
         FieldType::Choice,
         {},
         MaskKind::None,
         items::kDaysPerYear,
         kHelpDayBasis,
         Choice{0},
         DayBasis},
        {"oedParValue",
         "Par &Value?:",
         FieldType::Double,
         kMoneyMask,
         MaskKind::Money,
         {},
         kHelpParValue,
         100.0,
         LocalDefaultSpec::kNoTarget},
        {"oedDaysToSettlement",
         "Days to Settlement?:",
         FieldType::Int16,
         "iii",
         MaskKind::Count,
         {},
         kHelpDaysToSettlement,
         std::int16_t{3},
         LocalDefaultSpec::kNoTarget},
    };
    using framework::GlobalSetting;
    // The global compounding period passes through AnnualOrSemiannual, because its twelve-entry
    // list does not match the bond's two entries. The other two settings are copied unchanged.
    static const framework::GlobalDefaultSpec globals[] = {
        {GlobalSetting::CompoundingPeriod, CouponFrequency, &AnnualOrSemiannual},
        {GlobalSetting::DaysPerYear, DayBasis},
        {GlobalSetting::AnnualRate, CouponRate},
    };
    // One row per field, in enum order; the decimals match the masks: eight for the price and
    // durations, eleven for the yields, four for the coupon rate.
    static const framework::OutputRow rows[] = {
        BondRow(Price, "%21.8m"),
        BondRow(YieldToMaturity, "%21.11n"),
        BondRow(CouponRate, "%21.4n"),
        BondRow(Settlement, "%21s"),
        BondRow(CallDate, "%21s"),
        BondRow(Maturity, "%21s"),
        BondRow(CallPrice, "%21.2m"),
        BondRow(CouponFrequency, "%21s"),
        BondRow(DayBasis, "%21s"),
        BondRow(YieldToCall, "%21.11n"),
        BondRow(CurrentYield, "%21.11n"),
        BondRow(AccruedInterest, "%21.8m"),
        BondRow(MacaulayDuration, "%21.8n"),
        BondRow(ModifiedDuration, "%21.8n"),
        BondRow(Convexity, "%21.8n"),
    };
    // The note under the yield field states the rule coBonds::Init applies: the value left at 0 is
    // the one solved for.
    static const framework::CalculatorSpec spec = {
        .stem = "bonds",
        .name = "Bond Calculator",
        .maxInstances = 2,
        .helpTopic = kHelpWindow,
        .optionsHelpTopic = 301,
        .fields = fields,
        .localDefaults = locals,
        .globalDefaults = globals,
        .rows = rows,
        .note = "Enter a '0' (Zero) above for the unknown value.",
        .noteAfterField = YieldToMaturity,
    };
    return spec;
}

// bonds_ gets the context's message sink so it can show its own "out of range" message during a
// yield search.
TcbBonds::TcbBonds(framework::BufferContext& context)
    : CalcBuffer(Definition(), context), bonds_(context.messages) {}

double TcbBonds::ParValueOption() const {
    // at() throws std::out_of_range if the options hold fewer local defaults than the LocalDefault
    // enum lists.
    return framework::AsDouble(Options().localDefaults.at(ParValue));
}

void TcbBonds::DateFromToday(DataRecord& data) const {
    // The option is an Int16 read through AsDouble and truncated back to int. For example, 3 days
    // from day number N gives settlement N+3 and maturity N+4, the earliest maturity Validate
    // accepts.
    const auto days =
        static_cast<int>(framework::AsDouble(Options().localDefaults.at(DaysToSettlement)));
    const dates::DayNumber settlement = dates::AddToDate(Context().clock.Today(), days, 0, 0);
    const dates::DayNumber dayAfter = dates::AddToDate(settlement, 1, 0, 0);
    // Only the later date is checked. If adding a day leaves the calendar, nothing is written and
    // the record keeps its previous dates.
    if (dayAfter == dates::kNoDate) {
        return; // beyond the calendar: the dates stay as they are
    }
    data.Set(Settlement, Date{settlement});
    // No call until one is typed: a call date left at a placeholder would be taken for a call
    // as soon as the maturity date is typed.
    data.Set(CallDate, Date{dates::kNoDate});
    data.Set(Maturity, Date{dayAfter});
}

void TcbBonds::InitData() {
    // The base class runs first; its dates are then replaced by ones counted from today.
    CalcBuffer::InitData();
    DateFromToday(Data());
}

void TcbBonds::UseLocalDefaults() {
    CalcBuffer::UseLocalDefaults();
    DateFromToday(Data());
}

void TcbBonds::UseOpeningValues() {
    CalcBuffer::UseOpeningValues();
    // If the stored record is the last calculation, its dates are kept; otherwise the bond is
    // dated from today.
    if (!Options().flags.lastCalculation) {
        DateFromToday(Data());
    }
}

void TcbBonds::Calculate() {
    DataRecord& data = Data();
    BondInputs inputs;
    inputs.settlement = data.Get<Date>(Settlement).day;
    inputs.callDate = data.Get<Date>(CallDate).day;
    inputs.maturity = data.Get<Date>(Maturity).day;
    inputs.price = data.Get<double>(Price);
    inputs.yieldToMaturity = data.Get<long double>(YieldToMaturity);
    // Each input is read as the field type its spec declares: Double, Extended, Single or Date.
    inputs.couponRate = TypedRate(data.Get<float>(CouponRate));
    inputs.callPrice = data.Get<double>(CallPrice);
    // Choice code 1 is the "Annually" entry that AnnualOrSemiannual produces; every other code
    // becomes semiannual.
    inputs.couponFrequency = calculators::CodeOf(data, CouponFrequency) == 1
                                 ? coBonds::kAnnually
                                 : coBonds::kSemiannually;
    // The day basis code is passed on as it stands; coBonds::Validate raises EInternalError for
    // any value other than 0 or 1.
    inputs.dayBasis = calculators::CodeOf(data, DayBasis);
    // The par value is read again on each calculation, so a changed option or a ParValue argument
    // takes effect at the next Calculate.
    inputs.redemption = ParValueOption();
    // Init or Calculate may throw. The record is then left untouched, because every Set comes
    // after both calls.
    bonds_.Init(inputs);
    bonds_.Calculate();

    data.Set(Price, bonds_.Price);
    data.Set(YieldToMaturity, bonds_.YieldToMaturity);
    data.Set(YieldToCall, bonds_.YieldToCall);
    // The field is Extended, so the solver's double result is widened to long double.
    data.Set(CurrentYield, static_cast<long double>(bonds_.CurrentYield));
    data.Set(AccruedInterest, bonds_.AccruedInterest);
    data.Set(MacaulayDuration, bonds_.MacaulayDuration);
    data.Set(ModifiedDuration, bonds_.ModifiedDuration);
    data.Set(Convexity, bonds_.Convexity);
}

int TcbBonds::SolvedField() const {
    // Returns -1 until bonds_ has solved something, and again after Init resets Unknown to kNone
    // because both values were 0.
    switch (bonds_.Unknown) {
    case coBonds::kPrice:
        return Price;
    case coBonds::kYieldToMaturity:
        return YieldToMaturity;
    default:
        return -1;
    }
}

void TcbBonds::FormFieldLeft(DataRecord& form, std::size_t field) const {
    const dates::DayNumber call = form.Get<Date>(CallDate).day;
    const dates::DayNumber maturity = form.Get<Date>(Maturity).day;
    // Nothing changes until both dates are filled in.
    if (call == dates::kNoDate || maturity == dates::kNoDate) {
        return;
    }
    // Keeps the call date on or before maturity, as Validate requires. For example, call 900 with
    // maturity typed as 850 moves the call to 850; leaving any other field changes nothing.
    if (field == Maturity && maturity < call) {
        form.Set(CallDate, Date{maturity});
    } else if (field == CallDate && call > maturity) {
        form.Set(Maturity, Date{call});
    }
}

std::span<const framework::ArgumentSpec> TcbBonds::Arguments() const {
    // Built once from the ParValue option's control name and prompt, so the argument is checked
    // the way that option's field would be.
    static const framework::FieldSpec money = [] {
        const framework::LocalDefaultSpec& option = Definition().localDefaults[ParValue];
        return calculators::kit::Money(option.control, option.prompt, 0);
    }();
    static const framework::ArgumentSpec arguments[] = {framework::NamedArgument(
        0, "ParValue", framework::FieldRule(money, "an amount"),
        "the par value repaid at maturity (option \"Par Value?:\", 100 unless --settings reads "
        "another)")};
    return arguments;
}

void TcbBonds::TakeArgument(const framework::GivenArgument& argument) {
    // std::get throws std::bad_variant_access if the value does not hold a FieldValue. The stored
    // value is what ParValueOption returns from then on.
    Options().localDefaults[ParValue] = std::get<FieldValue>(argument.value);
}

} // namespace quarvex::engines
