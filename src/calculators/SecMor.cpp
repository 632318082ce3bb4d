/*
 * Defines the second-mortgage calculator and computes its four results. Definition builds its spec
 * once, as function-local statics, so every call returns the same object. The spec holds the
 * fields, the two default rates, their links to global settings and the printed rows. The
 * constructor hands that spec to CalcBuffer and gives the engine object the context's messages.
 * Calculate reads the six inputs from the data record, has the engine work them out, then writes
 * the engine's four results back into the result fields.
 */
#include "calculators/SecMor.h"

#include "fieldkit/FieldKit.h"

namespace quarvex::calculators {

const framework::CalculatorSpec& TcbSecMor::Definition() {
    using namespace kit;
    using framework::GlobalSetting;
    // Entries follow the order of the Field enumeration, PP through SM. The first six are inputs
    // under help topic 251. The last four are results with topic 0.
    static const framework::FieldSpec fields[] = {
        Money("oedPP", "Pu&rchase Price?:", 251),
        Money("oedCA", "Cash A&vailable?:", 251),
        Money("oedFM", "First &Mortgage?:", 251),
        Count("oedFT", "Firs&t Term? (Months) (#):", 251),
        kit::Rate("oedFIR", "First &Interest Rate? (%):", 251),
        kit::Rate("oedSIR", "&Second Interest Rate? (%):", 251),
        Money("oedFP", "&First Payment:", 0, FieldRole::Result),
        Money("oedSP", "Secon&d Payment:", 0, FieldRole::Result),
        Money("oedBP", "&Both Payments Total:", 0, FieldRole::Result),
        Money("oedSM", "Second Mortgage: ", 0, FieldRole::Result),
    };
    static const framework::LocalDefaultSpec locals[] = {
        DefaultRate(FIR, "First &Interest Rate? (%):"),
        DefaultRate(SIR, "&Second Interest Rate? (%):"),
    };
    // Binds FIR and SIR to the shared first and second interest-rate settings, the same two fields
    // that get local default rates above.
    static const framework::GlobalDefaultSpec globals[] = {
        {GlobalSetting::FirstInterestRate, FIR},
        {GlobalSetting::SecondInterestRate, SIR},
    };
    // One row per field, in Field order, each 35 wide; the rates use NumberRow and the term uses
    // CountRow.
    static const framework::OutputRow rows[] = {
        MoneyRow(PP, 35),   MoneyRow(CA, 35),   MoneyRow(FM, 35), CountRow(FT, 35),
        NumberRow(FIR, 35), NumberRow(SIR, 35), MoneyRow(FP, 35), MoneyRow(SP, 35),
        MoneyRow(BP, 35),   MoneyRow(SM, 35),
    };
    static const framework::CalculatorSpec spec = {
        .stem = "secmor",
        .name = "Second Mortgage Calculator",
        .helpTopic = 251,
        .fields = fields,
        .localDefaults = locals,
        .globalDefaults = globals,
        .rows = rows,
    };
    return spec;
}

TcbSecMor::TcbSecMor(framework::BufferContext& context)
    : CalcBuffer(Definition(), context), mortgage_(context.messages) {}

void TcbSecMor::Calculate() {
    framework::DataRecord& data = Data();
    // Init takes the inputs in the order PP, CA, FM, FT, FIR, SIR. Each is read as the type the
    // spec gives it, and the term is read as a 16-bit count.
    mortgage_.Init(data.Get<double>(PP), data.Get<double>(CA), data.Get<double>(FM),
                   data.Get<std::int16_t>(FT), data.Get<float>(FIR), data.Get<float>(SIR));
    // Must follow Init: the results copied below exist only after the engine has calculated.
    mortgage_.Calculate();
    // The engine's results overwrite whatever the four result fields held before.
    data.Set(FP, mortgage_.FP);
    data.Set(SP, mortgage_.SP);
    data.Set(BP, mortgage_.BP);
    data.Set(SM, mortgage_.SM);
}

} // namespace quarvex::calculators
