#include "calculators/series/ScheduleCells.h"

#include "framework/dates/DateText.h"
#include "framework/report/Format.h"

namespace quarvex::calculators::series {

std::string NumberText(CellKind kind, double value, const masks::NumberConventions& conventions) {
    return report::Format(kind == CellKind::Rate ? "%.4n" : "%.2n", {value}, conventions);
}

std::string DateText(dates::DayNumber date) {
    return dates::FormatUsDate(date, dates::YearDigits::Four);
}

} // namespace quarvex::calculators::series
