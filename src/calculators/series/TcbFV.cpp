#include "calculators/series/TcbFV.h"

#include "calculators/ChoiceCodes.h"
#include "calculators/FieldKit.h"
#include "calculators/series/SeriesFields.h"
#include "engine/EngineTypes.h"
#include "framework/dates/DateLabels.h"
#include "framework/dates/MonthHelpers.h"
#include "framework/settings/DisplayListItems.h"
#include "platform/Clock.h"

namespace quarvex::calculators::series {

namespace {

using framework::Choice;
using framework::Date;
using framework::FieldRole;
using framework::FieldSpec;
using framework::FieldType;
using framework::GlobalSetting;
using framework::MaskKind;
using F = TcbFV;

FieldSpec Result(std::string_view control, std::string_view prompt, int help) {
    return kit::Money(control, prompt, help, FieldRole::Result);
}

FieldSpec WeekdayField() {
    FieldSpec field = kit::Text("oedStartingDay", "Starting Day:", FieldRole::Result);
    field.helpContext = 9702;
    field.storedResult = true;
    return field;
}

constexpr int kStartingDateHelp = 9701;

enum StartingDateChoice { kToday, kLastEntered, kFirstThisMonth, kFirstNextMonth };

} // namespace

const framework::CalculatorSpec& TcbFV::Definition() {
    static const FieldSpec fields[] = {
        kit::Money("oedPV", "Present &Value?:", 220),
        PeriodsField("&Total Periods? (#):"),
        kit::Rate("oedRate", "Annual &Rate? (%):", 9),
        kit::Money("oedDeposit", "Regular Deposit &Amount?: ", 294),
        StartDateField("oedStartingDate", "Start&ing Date?: ", kStartingDateHelp),
        WeekdayField(),
        kit::PaymentPeriod(),
        kit::List("cbxCmpPYR", "Compounding Period?:", engine::kCompoundingNames, 13, 6),
        kit::List("cbxRateBasis", "Rate &Basis?:", engine::kInterestBasisNames, 44, 0),
        kit::PaymentTiming(),
        kit::Rate("oedMarginalTaxRate", "Mar&ginal Tax Rate? (%):", 142),
        kit::Rate("oedInflationRate", "Inflation Rate? (%):", 222),
        Result("oedFV", "Future Value:", 48),
        Result("oedPrincipal", "Total Invested:", 9703),
        Result("oedGain", "Interest Earned:", 295),
        Result("oedTaxesPaid", "Taxes Paid:", 299),
        Result("oedInflationLoss", "Loss Due to Inflation:", 299),
        Result("oedRealFV", "Net Future Value (NFV):", 299),
        ResultDateField("oedEndingDate", "Ending Date: ", 42),
        YearsField("oedTerm", "Total Years Invested: ", 10),
    };
    static const framework::LocalDefaultSpec locals[] = {
        kit::DefaultRate(Rate),
        kit::DefaultOf(kit::Rate("oedDefaultMarginalTaxRate", "Mar&ginal Tax Rate? (%):", 142),
                       MarginalTaxRate),
        kit::DefaultOf(kit::Rate("oedDefaultInflationRate", "&Inflation Rate ? (%): ", 222),
                       InflationRate),
        kit::DefaultPaymentPeriod(PYR),
        kit::DefaultCompounding(CmpPYR),
        kit::DefaultPaymentTiming(PmtMthd),
        kit::DefaultOf(
            kit::List("cbxDefaultRateBasis", "Rate &Basis?:", engine::kInterestBasisNames, 44, 0),
            RateBasis),
        StartingDateDefault(kStartingDateHelp),
    };
    static const framework::GlobalDefaultSpec globals[] = {
        {GlobalSetting::PaymentMethod, PmtMthd},
        {GlobalSetting::CompoundingPeriod, CmpPYR},
        {GlobalSetting::PaymentPeriod, PYR},
        {GlobalSetting::RateBasis, RateBasis},
        {GlobalSetting::AnnualRate, Rate},
        {GlobalSetting::MarginalTaxRate, MarginalTaxRate},
        {GlobalSetting::InflationRate, InflationRate},
    };
    static const framework::CalculatorSpec spec =
        ScheduleSpec({"fvschd", "Future Value Schedule", 299, fields, locals, globals, false});
    return spec;
}

TcbFV::TcbFV(framework::BufferContext& context) : TcbScheduleOf(Definition(), context) {}

void TcbFV::ShowWeekday(framework::DataRecord& record) const {
    const dates::DayNumber day = record.Get<Date>(StartingDate).day;
    record.Set(StartingDay, dates::IsValidDayNumber(day) ? dates::WeekdayName(day) : std::string());
}

void TcbFV::InitData() {
    TcbScheduleOf::InitData();
    ShowWeekday(Data());
}

void TcbFV::ClearResults() {
    TcbScheduleOf::ClearResults();
    ShowWeekday(Data());
}

bool TcbFV::LoadLast() {
    const bool loaded = TcbScheduleOf::LoadLast();
    ShowWeekday(Data());
    return loaded;
}

void TcbFV::UseLocalDefaults() {
    TcbScheduleOf::UseLocalDefaults();
    const auto choice = std::get_if<Choice>(&Options().localDefaults.at(kStartingDateDefault));
    const dates::DayNumber today = Context().clock.Today();
    switch (choice != nullptr ? choice->index : kLastEntered) {
    case kToday:
        Data().Set(StartingDate, Date{today});
        break;
    case kFirstThisMonth:
        Data().Set(StartingDate, Date{dates::FirstOfMonth(today)});
        break;
    case kFirstNextMonth:
        Data().Set(StartingDate, Date{dates::FirstOfNextMonth(today)});
        break;
    default:
        break;
    }
    ShowWeekday(Data());
}

void TcbFV::FormFieldChanged(framework::DataRecord& form, std::size_t field) const {
    if (field == StartingDate) {
        ShowWeekday(form);
    }
}

void TcbFV::ClearAmounts() {
    FillAmounts(0);
    Data().Set(Deposit, 0.0);
    KeepBasis();
}

void TcbFV::CheckInputs() const {
    RequireTwoPeriods(Data().Get<std::int16_t>(NumPmts));
}

std::vector<TcbFV::Row> TcbFV::Compute(framework::DataRecord& record,
                                       const std::vector<Row>* rows) {
    const std::uint8_t pmtCode = static_cast<std::uint8_t>(CodeOf(record, PYR) + 1);
    const dates::DayNumber start = record.Get<Date>(StartingDate).day;
    engine_.DateOptions = DateOptions();
    if (rows == nullptr) {
        engine_.Build(record.Get<std::int16_t>(NumPmts), start, record.Get<float>(InflationRate),
                      record.Get<float>(MarginalTaxRate), CodeOf(record, PmtMthd),
                      CodeOf(record, RateBasis), CodeOf(record, CmpPYR), pmtCode,
                      record.Get<float>(Rate), record.Get<double>(Deposit), record.Get<double>(PV));
        engine_.Calculate();
    } else {
        // The rows as they stand, with the inputs their Calc was made with.
        engine_.PV = record.Get<double>(PV);
        engine_.Deposit = record.Get<double>(Deposit);
        engine_.Rate = record.Get<float>(Rate);
        engine_.StartDate = start;
        engine_.PmtCode = pmtCode;
        engine_.CmpCode = CodeOf(record, CmpPYR);
        engine_.RateBasis = CodeOf(record, RateBasis);
        engine_.PmtMthd = CodeOf(record, PmtMthd);
        engine_.TaxRate = record.Get<float>(MarginalTaxRate) / 100.0;
        engine_.InflationRate = record.Get<float>(InflationRate) / 100.0;
        engine::TFVSchedule schedule;
        schedule.Records() = *rows;
        engine_.Recalculate(schedule);
    }
    record.Set(FV, engine_.FV);
    record.Set(Principal, engine_.Principal);
    record.Set(Gain, engine_.Gain);
    record.Set(TaxesPaid, engine_.TaxesPaid);
    record.Set(InflationLoss, engine_.InflationLoss);
    record.Set(RealFV, engine_.RealFV);
    record.Set(EndingDate, Date{engine_.EndingDate});
    record.Set(Term, static_cast<float>(engine_.Term));
    return engine_.Schedule().Records();
}

} // namespace quarvex::calculators::series
