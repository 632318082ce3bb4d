/*
 * Defines the Present Value of an Amount calculator and discounts a future value through
 * coPreValAmt. Calculate declines with a message when the future value is about zero, and takes a
 * shortcut when there is nothing to discount. Otherwise it passes the amount, period count,
 * compounding count and rate to the engine and stores its present value and years.
 */
#include "calculators/PreVal.h"

#include "fieldkit/ChoiceCodes.h"
#include "fieldkit/FieldKit.h"
#include "finance/EngineTypes.h"
#include "finance/formulas/CompoundingCount.h"

#include <cmath>

namespace quarvex::calculators {

const framework::CalculatorSpec& TcbPreValAmt::Definition() {
    using namespace kit;
    using framework::FieldType;
    using framework::GlobalSetting;
    using framework::MaskKind;
    static const framework::FieldSpec fields[] = {
        Money("oedFV", "&Future Value?:", 0),
        Count("oedNumPmts", "&Total Periods? (#):", 97),
        Compounding(),
        kit::Rate("oedRate", "Annual &Rate? (%):", 9),
        Money("oedPVA", "Present &Value:", 0, FieldRole::Result),
        Real("oedNumYears", "Total Years:", FieldType::Single, "##.##", MaskKind::None, 0,
             FieldRole::Result),
    };
    static const framework::LocalDefaultSpec locals[] = {DefaultCompounding(CmpPYR),
                                                         DefaultRate(Rate)};
    static const framework::GlobalDefaultSpec globals[] = {
        {GlobalSetting::CompoundingPeriod, CmpPYR},
        {GlobalSetting::AnnualRate, Rate},
    };
    static const framework::OutputRow rows[] = {
        MoneyRow(FV, 24),   CountRow(NumPmts, 24), ListRow(CmpPYR, 24),
        FixedRow(Rate, 24), MoneyRow(PVA, 24),     FixedRow(NumYears, 24),
    };
    static const framework::CalculatorSpec spec = {
        .stem = "preval",
        .name = "Present Value of an Amount Calculator",
        .helpTopic = 215,
        .fields = fields,
        .localDefaults = locals,
        .globalDefaults = globals,
        .rows = rows,
    };
    return spec;
}

TcbPreValAmt::TcbPreValAmt(framework::BufferContext& context) : CalcBuffer(Definition(), context) {}

void TcbPreValAmt::Calculate() {
    framework::DataRecord& data = Data();
    const double futureValue = data.Get<double>(FV);
    // A future value within the engine's zero tolerance is refused with a message, not computed as
    // a zero result.
    if (std::fabs(futureValue) < engine::ZeroTolerance) {
        throw framework::ECalculationDeclined("Enter a future value.");
    }
    const float rate = data.Get<float>(Rate);
    const std::int16_t periods = data.Get<std::int16_t>(NumPmts);
    // Example: a rate of 0 or 0 periods with a future value of 1,000 gives a present value of
    // 1,000; only PVA is written on this path.
    if (std::fabs(rate) < engine::ZeroTolerance || periods == 0) {
        // Nothing to discount: the amount is worth what it is.
        data.Set(PVA, futureValue);
        return;
    }
    // The compounding choice is converted to the engine's count before Init.
    preVal_.Init(futureValue, periods, engine::CompoundingCountFor(CodeOf(data, CmpPYR)), rate);
    preVal_.Calculate();
    data.Set(PVA, preVal_.PVA);
    data.Set(NumYears, preVal_.NumYears);
}

} // namespace quarvex::calculators
