/*
 * Describes the annuity calculator's fields and defaults, and runs its engine. Definition builds
 * the field, default and setting tables once, in static storage, and the constructor hands that
 * spec to the schedule base. Compute copies the record's inputs into the engine and works the
 * payout either from the inputs alone or from the edited rows. It then writes every result field
 * back into the same record and returns the engine's rows for the window.
 */
#include "specialized/annuity/calculator/TcbAnnuity.h"

#include "calculators/series/SeriesFields.h"
#include "fieldkit/ChoiceCodes.h"
#include "fieldkit/FieldKit.h"
#include "framework/settings/ChoiceNames.h"

namespace quarvex::engines {

namespace {

namespace kit = calculators::kit;
using calculators::CodeOf;
using framework::Date;
using framework::FieldRole;
using framework::FieldSpec;
using framework::GlobalSetting;

constexpr int kHelpTopic = 9720;

// A money field the user reads but does not type into.
FieldSpec Result(std::string_view control, std::string_view prompt, int help) {
    return kit::Money(control, prompt, help, FieldRole::Result);
}

FieldSpec Payments() {
    return kit::Real("oedNumPayments", "Total Number of Payments:", framework::FieldType::Double,
                     "#,###", framework::MaskKind::None, 9723, FieldRole::Result);
}

FieldSpec TextResult(std::string_view control, std::string_view prompt) {
    return kit::Text(control, prompt, FieldRole::Result);
}

} // namespace

const framework::CalculatorSpec& TcbAnnuity::Definition() {
    // Listed in the order of the Field enum: the inputs first, then the results.
    static const FieldSpec fields[] = {
        kit::Money("oedPV", "Present &Value?:", 9725),
        kit::Money("oedWithdrawal", "&Withdrawal Amount?:", 9721),
        calculators::series::StartDateField("oedStartDate", "S&tarting Date?:", 9722),
        kit::PaymentPeriod(),
        kit::List("cbxPmtMthd", "P&ayment Method?:", framework::kPaymentTimingNames, 17, 0),
        kit::List("cbxCmpPYR", "Co&mpounding Period?:", framework::kCompoundingNames, 13, 6),
        kit::Rate("oedRate", "Annual &Rate? (%):", 9),
        kit::Rate("oedInflationRate", "Inflation Rate? (%):", 9724),
        Result("oedTotalReturned", "Total Returned:", 9723),
        Payments(),
        calculators::series::ResultDateField("oedEndingDate", "Ending Date:", 9723),
        Result("oedInterestEarned", "Interest Earned:", 9723),
        calculators::series::YearsField("oedTotalYears", "Total Years:", 9723),
        TextResult("oedEndingDay", "Ending Day:"),
        TextResult("lblStatus", ""),
    };
    static const framework::LocalDefaultSpec locals[] = {
        kit::DefaultRate(Rate),
        kit::DefaultCompounding(CmpPYR),
        kit::DefaultPaymentPeriod(PYR),
        kit::DefaultPaymentTiming(PmtMthd),
    };
    static const framework::GlobalDefaultSpec globals[] = {
        {GlobalSetting::AnnualRate, Rate},
        {GlobalSetting::PaymentPeriod, PYR},
        {GlobalSetting::CompoundingPeriod, CmpPYR},
        {GlobalSetting::PaymentMethod, PmtMthd},
    };
    static const framework::CalculatorSpec spec = calculators::series::ScheduleSpec(
        {"annuity", "Annuity Schedule", kHelpTopic, fields, locals, globals, true});
    return spec;
}

// Definition's statics are built on its first call, so every calculator of this kind shares one
// spec.
TcbAnnuity::TcbAnnuity(framework::BufferContext& context) : TcbScheduleOf(Definition(), context) {}

std::vector<TcbAnnuity::Row> TcbAnnuity::Compute(framework::DataRecord& record,
                                                 const std::vector<Row>* rows) {
    // Copied on every call, so each calculation uses the window's current date options.
    engine_.DateOptions = DateOptions();
    // The payment-period list index counts from zero and the engine's payment code from one, so
    // index 5 becomes code 6.
    engine_.Init(record.Get<Date>(StartDate).day,
                 static_cast<std::uint8_t>(CodeOf(record, PYR) + 1), record.Get<float>(Rate),
                 record.Get<float>(InflationRate), CodeOf(record, PmtMthd), CodeOf(record, CmpPYR),
                 record.Get<double>(PV), record.Get<double>(Withdrawal));
    // With no rows the schedule is built fresh from the inputs; with rows, their withdrawals and
    // rates are kept.
    if (rows == nullptr) {
        engine_.Calculate();
    } else {
        engine_.CalculateAdjusted(*rows);
    }
    record.Set(TotalReturned, engine_.TotalReturned);
    record.Set(NumPayments, engine_.NumPayments);
    record.Set(EndingDate, Date{engine_.EndingDate});
    record.Set(InterestEarned, engine_.InterestEarned);
    // Narrowed to float, the type the record's Total Years field holds.
    record.Set(TotalYears, static_cast<float>(engine_.TotalYears));
    record.Set(EndingDay, engine_.EndingDay);
    // Written even when empty, so a message from an earlier calculation does not stay on screen.
    record.Set(Status, engine_.Status);
    return engine_.Schedule().Records();
}

} // namespace quarvex::engines
