#include "ui/amortization/database/CellText.h"

#include "framework/dates/DateText.h"
#include "framework/masks/NumberFormat.h"
#include "ui/platform/QtText.h"

namespace quarvex::ui::cell_text {

QString Money(double value, const masks::NumberConventions& conventions) {
    return ToQString(masks::FormatNumber(value, 2, conventions));
}

QString Date(dates::DayNumber day) {
    return day == dates::kNoDate ? QString() : ToQString(dates::FormatUsDate(day));
}

QString Rate(double percent, const masks::NumberConventions& conventions) {
    // Four decimals at most, two at least: 6.25, 7.125, 8.0625.
    QString text = ToQString(masks::FormatNumber(percent, 4, conventions));
    const qsizetype at = text.lastIndexOf(ToQString(conventions.decimalSeparator));
    while (at >= 0 && text.size() > at + 3 && text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    return text;
}

QString Count(std::int64_t count) {
    return QString::number(count);
}

} // namespace quarvex::ui::cell_text
