#include "calculators/series/SeriesFields.h"

#include "calculators/FieldKit.h"
#include "calculators/series/TcbSchedule.h"
#include "framework/buffer/CalcBuffer.h"
#include "framework/codec/CodecErrors.h"
#include "framework/settings/DisplayListItems.h"

namespace quarvex::calculators::series {

using framework::FieldRole;
using framework::FieldSpec;

FieldSpec PeriodsField(std::string_view prompt) {
    FieldSpec field = kit::Count("oedNumPmts", prompt, 97);
    field.designMask = "i,iii";
    return field;
}

FieldSpec StartDateField(std::string_view control, std::string_view prompt, int help) {
    FieldSpec field = kit::DateField(control, prompt, help);
    field.startsToday = true;
    return field;
}

FieldSpec ResultDateField(std::string_view control, std::string_view prompt, int help) {
    FieldSpec field = StartDateField(control, prompt, help);
    field.role = FieldRole::Result;
    return field;
}

FieldSpec YearsField(std::string_view control, std::string_view prompt, int help) {
    return kit::Real(control, prompt, framework::FieldType::Single, "####.####",
                     framework::MaskKind::None, help, FieldRole::Result);
}

framework::LocalDefaultSpec StartingDateDefault(int help) {
    framework::LocalDefaultSpec local;
    local.control = "cbxDefaultStartingDate";
    local.prompt = "Use for &Starting Date?:";
    local.type = framework::FieldType::Choice;
    local.list = framework::list_items::kStartingDate;
    local.helpContext = help;
    local.initial = framework::Choice{2};
    local.target = framework::LocalDefaultSpec::kNoTarget;
    return local;
}

framework::CalculatorSpec ScheduleSpec(const SchedulePieces& pieces) {
    framework::CalculatorSpec spec = kit::OwnWindowSpec(
        pieces.stem, pieces.name, pieces.helpTopic, pieces.fields, pieces.locals, pieces.globals);
    spec.outputFlags = TcbSchedule::OutputFlags();
    spec.sharesLastCalculation = pieces.sharesLastCalculation;
    return spec;
}

void RequireTwoPeriods(int periods) {
    if (periods <= 1) {
        throw framework::ECalculationDeclined(std::string(kTwoPeriodsAtLeast));
    }
}

void RequireRowsOfHeader(std::size_t rows, int periods) {
    // A file counts two rows at least: a schedule of fewer was never calculated.
    if (periods < 2 || rows != static_cast<std::size_t>(periods)) {
        throw Exception("Calculate the schedule before saving it.");
    }
}

std::size_t PeriodsInFile(int periods) {
    if (periods < 2 || periods > kMostPeriods) {
        throw codec::EDamagedFile();
    }
    return static_cast<std::size_t>(periods);
}

} // namespace quarvex::calculators::series
