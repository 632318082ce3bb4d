/*
 * Builds the sum-of-the-years'-digits calculator on the shared years-depreciation fields, rows and
 * file layout, with its own prompts and a spec built once. Calculate checks the inputs, then lets
 * the sum-of-years engine rebuild the shared schedule from the record's values.
 */
#include "specialized/depreciation/calculator/TcbSumofYears.h"

namespace quarvex::engines {

const framework::CalculatorSpec& TcbSumofYears::Definition() {
    static const auto fields =
        FieldsWith({"Book &Value?:", "Salva&ge Value?:", "&Recovery Period? (Yrs):"});
    static const framework::CalculatorSpec spec =
        SpecOf({"sumofyears", "Sum-of-Years Depreciation Calculator", 161, fields, LocalDefaults(),
                GlobalDefaults(), Rows()});
    return spec;
}

TcbSumofYears::TcbSumofYears(framework::BufferContext& context)
    : TcbYearsDepreciation(Definition(), context,
                           {"Sum of Years (*.sum)", "Sum of Years (*.sum)", "sum"}) {}

void TcbSumofYears::Calculate() {
    // Checks throw before Init, and Init checks the values before it empties schedule_, so an
    // input that is refused leaves the shown schedule unchanged.
    const std::int32_t day = CheckedInputs();
    const framework::DataRecord& data = Data();
    // The business use percent is kept and reported; the schedule does not depend on it.
    engine_.Init(data.Get<double>(BookValue), data.Get<double>(SalvageValue),
                 data.Get<float>(RecoveryPeriod), day, schedule_);
    engine_.Calculate();
}

} // namespace quarvex::engines
