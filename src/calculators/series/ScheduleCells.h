#pragma once

#include "framework/dates/Calendar.h"
#include "framework/masks/NumberConventions.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// How the schedules of the series calculators show their rows: in the window's grid, in the
// period detail and in the lists of amounts and rates.
namespace quarvex::calculators::series {

// What a cell holds and so how it reads.
enum class CellKind {
    Label, // "13/2"
    Date,  // "mm/dd/yyyy"
    Money, // "###,###,###.##"
    Rate,  // "##.####"
};

// Which of a row's values the user may change.
enum class EditRole { None, Amount, Rate };

// A column of the schedule grid; the command line names it after the row's field.
struct ColumnInfo {
    std::string_view heading;
    int width = 0; // pixels
    CellKind kind = CellKind::Money;
    std::string_view name; // "Deposit"
};

// A value the period detail shows, captioned as the dialog captions it.
struct DetailInfo {
    std::string_view caption;
    CellKind kind = CellKind::Money;
    EditRole role = EditRole::None;
};

// The text of a numeric cell: money with thousands separators and 2 decimals, a rate with 4;
// a date ("mm/dd/yyyy") from its day number.
std::string NumberText(CellKind kind, double value, const masks::NumberConventions& conventions);
std::string DateText(dates::DayNumber date);

// The descriptions of a row type's columns or detail values, without their accessors, made
// once per row type.
template <class Item> auto InfosOf(std::span<const Item> items) {
    std::vector<decltype(items.front().info)> infos;
    for (const Item& item : items) {
        infos.push_back(item.info);
    }
    return infos;
}

} // namespace quarvex::calculators::series
