#include "calculators/series/TcbPVSeries.h"

#include "calculators/series/SeriesFields.h"
#include "fieldkit/ChoiceCodes.h"
#include "fieldkit/FieldKit.h"
#include "framework/settings/ChoiceNames.h"

namespace quarvex::calculators::series {

namespace {

using framework::Date;
using framework::FieldRole;
using framework::FieldSpec;
using framework::GlobalSetting;

constexpr int kHelpTopic = 9700;
constexpr int kResultsHelp = 9706;

FieldSpec StoredResult(FieldSpec field) {
    field.storedResult = true;
    return field;
}

} // namespace

const framework::CalculatorSpec& TcbPVSeries::Definition() {
    static const FieldSpec fields[] = {
        kit::Money("oedCashFlowAmount", "Periodic &Amount?:", 9704),
        PeriodsField("Total Per&iods?:"),
        kit::List("cbxPYR", "Cash Flo&w Frequency?:", framework::kPaymentFrequencyNames, 127, 5),
        kit::List("cbxCmpPYR", "Compoundin&g Period?:", framework::kCompoundingNames, 13, 6),
        kit::Rate("oedRate", "Assumed &Rate?:", 9),
        StoredResult(kit::Money("oedPV", "Present Value:", kResultsHelp, FieldRole::Result)),
        StoredResult(YearsField("oedTotalYears", "Total Years:", kResultsHelp)),
        StartDateField("oedStartDate", "S&tarting Date?:", 51),
        StoredResult(kit::Money("oedTotCF", "Total of Periodic Cash Flow :", kResultsHelp,
                                FieldRole::Result)),
    };
    static const framework::LocalDefaultSpec locals[] = {
        kit::DefaultCompounding(CmpPYR),
        kit::DefaultPaymentPeriod(PYR),
        kit::DefaultRate(Rate),
    };
    static const framework::GlobalDefaultSpec globals[] = {
        {GlobalSetting::CompoundingPeriod, CmpPYR},
        {GlobalSetting::PaymentPeriod, PYR},
        {GlobalSetting::AnnualRate, Rate},
    };
    static const framework::CalculatorSpec spec = ScheduleSpec(
        {"pvseries", "Present Value of a Series", kHelpTopic, fields, locals, globals, true});
    return spec;
}

TcbPVSeries::TcbPVSeries(framework::BufferContext& context)
    : TcbScheduleOf(Definition(), context) {}

void TcbPVSeries::CheckInputs() const {
    if (!dates::IsValidDayNumber(Data().Get<Date>(StartDate).day)) {
        throw Exception("Invalid Date");
    }
    RequireTwoPeriods(Data().Get<std::int16_t>(NumPmts));
}

std::vector<TcbPVSeries::Row> TcbPVSeries::Compute(framework::DataRecord& record,
                                                   const std::vector<Row>* rows) {
    const std::uint8_t pmtCode = static_cast<std::uint8_t>(CodeOf(record, PYR) + 1);
    const dates::DayNumber start = record.Get<Date>(StartDate).day;
    engine_.DateOptions = DateOptions();
    if (rows == nullptr) {
        engine_.Build(start, record.Get<std::int16_t>(NumPmts), record.Get<double>(CashFlowAmount),
                      pmtCode, CodeOf(record, CmpPYR), record.Get<float>(Rate));
        engine_.Calculate();
    } else {
        // The rows as they stand, each with its own amount.
        engine_.StartDate = start;
        engine_.Amount = record.Get<double>(CashFlowAmount);
        engine_.PmtCode = pmtCode;
        engine_.CmpCode = CodeOf(record, CmpPYR);
        engine_.Rate = record.Get<float>(Rate);
        engine::TPVSchedule schedule;
        schedule.Records() = *rows;
        engine_.Recalculate(schedule);
    }
    record.Set(PV, engine_.PV);
    record.Set(TotalYears, static_cast<float>(engine_.NumYears));
    record.Set(TotCF, engine_.TotalAmount);
    return engine_.Schedule().Records();
}

} // namespace quarvex::calculators::series
