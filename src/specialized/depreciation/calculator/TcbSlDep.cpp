/*
 * Builds the straight-line depreciation calculator from the shared years-depreciation fields, file
 * layout and rows, adding only its own prompts and a spec made once and kept for the program's
 * life. Calculate runs the shared input checks, then hands the record's values and the schedule to
 * the straight-line engine, which fills that schedule.
 */
#include "specialized/depreciation/calculator/TcbSlDep.h"

namespace quarvex::engines {

const framework::CalculatorSpec& TcbSlDep::Definition() {
    static const auto fields =
        FieldsWith({"Boo&k Value?:", "Sal&vage Value?:", "&Recovery Period?:"});
    static const framework::CalculatorSpec spec =
        SpecOf({"sldep", "Straight Line Depreciation Calculator", 160, fields, LocalDefaults(),
                GlobalDefaults(), Rows()});
    return spec;
}

TcbSlDep::TcbSlDep(framework::BufferContext& context)
    : TcbYearsDepreciation(Definition(), context,
                           {"SL Depreciation (*.sld)", "SL Depreciation (*.sld)", "sld"}) {}

void TcbSlDep::Calculate() {
    // Any check that fails throws before the engine is touched, and the engine's Init validates
    // before it empties schedule_, so a refused calculation keeps the schedule already shown.
    const std::int32_t day = CheckedInputs();
    const framework::DataRecord& data = Data();
    engine_.Init(data.Get<double>(BookValue), data.Get<double>(SalvageValue),
                 data.Get<float>(RecoveryPeriod), data.Get<std::int16_t>(BusinessUse), day,
                 schedule_);
    engine_.Calculate();
}

} // namespace quarvex::engines
