#pragma once

#include "framework/dates/Calendar.h"
#include "framework/masks/NumberConventions.h"

#include <QString>

#include <cstdint>

// How the database window writes figures: amounts with cents and thousands separators,
// dates "mm/dd/yyyy" (empty when there is none), rates with what decimals they have.
namespace quarvex::ui::cell_text {

QString Money(double value, const masks::NumberConventions& conventions);
QString Date(dates::DayNumber day);
QString Rate(double percent, const masks::NumberConventions& conventions);
QString Count(std::int64_t count);

} // namespace quarvex::ui::cell_text
