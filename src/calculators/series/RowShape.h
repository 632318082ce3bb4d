#pragma once

#include "calculators/series/ScheduleCells.h"
#include "framework/codec/RecordReader.h"
#include "framework/codec/RecordWriter.h"
#include "framework/dates/Calendar.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// The row machinery of the schedule calculators (future value, present value of a series,
// annuity): a row type is described once, as data, by the members its grid, its period
// detail, its row edits and its file use; TcbScheduleOf and RowsCopy do the rest.
namespace quarvex::calculators::series {

// A number a row holds, named by its member (none: the row has no such number).
template <class Row>
using RowNumber = std::variant<std::monostate, double Row::*, float Row::*, long double Row::*>;

template <class Row> double NumberOf(const Row& row, const RowNumber<Row>& number) {
    return std::visit(
        [&row](auto member) -> double {
            if constexpr (std::is_same_v<decltype(member), std::monostate>) {
                return 0;
            } else {
                return static_cast<double>(row.*member);
            }
        },
        number);
}

template <class Row> void SetNumberOf(Row& row, const RowNumber<Row>& number, double value) {
    std::visit(
        [&row, value](auto member) {
            if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                using Held = std::remove_reference_t<decltype(row.*member)>;
                row.*member = static_cast<Held>(value);
            }
        },
        number);
}

// A column of the schedule grid and a value of the period detail, with the number they show
// (none for the label and the date, which come from the row's shape).
template <class Row> struct Column {
    ColumnInfo info;
    RowNumber<Row> value = {};
};

template <class Row> struct Detail {
    DetailInfo info;
    RowNumber<Row> value = {};
};

// One value of a row in the calculator's file, in the file's order. The member's type says how
// it is stored: a day number as 32 bits, a counter as 16, a code as a byte, a double, a single,
// an extended. The label is a short string of `capacity` characters, cut to it: it is made
// again from the rows when the file is read. Zeros fill the gaps of the record.
template <class Row> struct RowSlot {
    struct Zeros {
        std::size_t count;
    };
    struct Label {
        std::string Row::*member;
        std::size_t capacity;
    };
    std::variant<Zeros, Label, std::int32_t Row::*, std::int16_t Row::*, std::uint8_t Row::*,
                 double Row::*, float Row::*, long double Row::*>
        held;
};

// Everything that sets one row type apart from another.
template <class Row> struct RowShape {
    std::string Row::*label; // "row/year"
    bool padYear;            // the year of the label in two digits: "13/02" (else "13/2")
    dates::DayNumber Row::*date;
    std::int16_t Row::*year; // the calendar-year counter: 1, then +1 at each new calendar year
    // The value the user changes in every row, and the annual rate where the row has one; the
    // names the "Row.N.FIELD" arguments give them.
    double Row::*amount;
    std::string_view amountName;
    RowNumber<Row> rate;
    std::string_view rateName;
    std::span<const Column<Row>> columns;
    std::span<const Detail<Row>> details;
    std::span<const RowSlot<Row>> fileSlots;
    // Raises for a row read from a file that holds what no calculation makes or the window
    // cannot show (codec::EDamagedFile, codec::EValueOutOfRange naming row `number`).
    void (*requireSound)(const Row& row, std::size_t number);

    bool HasRate() const { return !std::holds_alternative<std::monostate>(rate); }
};

// The shape of each row type, given where the row type is described (FVRows.h, PVRows.h,
// AnnuityRows.h).
template <class Row> const RowShape<Row>& ShapeOf();

// The bytes a row takes in the file.
template <class Row> std::size_t RowBytes(std::span<const RowSlot<Row>> fileSlots) {
    std::size_t bytes = 0;
    for (const RowSlot<Row>& slot : fileSlots) {
        bytes += std::visit(
            [](auto member) -> std::size_t {
                using Held = decltype(member);
                if constexpr (std::is_same_v<Held, typename RowSlot<Row>::Zeros>) {
                    return member.count;
                } else if constexpr (std::is_same_v<Held, typename RowSlot<Row>::Label>) {
                    return member.capacity + 1;
                } else if constexpr (std::is_same_v<Held, long double Row::*>) {
                    return 10;
                } else {
                    return sizeof(std::remove_reference_t<decltype(std::declval<Row>().*member)>);
                }
            },
            slot.held);
    }
    return bytes;
}

template <class Row>
void WriteRow(codec::RecordWriter& writer, const Row& row,
              std::span<const RowSlot<Row>> fileSlots) {
    for (const RowSlot<Row>& slot : fileSlots) {
        std::visit(
            [&writer, &row](auto member) {
                using Held = decltype(member);
                if constexpr (std::is_same_v<Held, typename RowSlot<Row>::Zeros>) {
                    writer.WriteZeros(member.count);
                } else if constexpr (std::is_same_v<Held, typename RowSlot<Row>::Label>) {
                    const std::string& label = row.*member.member;
                    writer.WriteShortString(label.substr(0, member.capacity), member.capacity);
                } else if constexpr (std::is_same_v<Held, std::int32_t Row::*>) {
                    writer.WriteInt32(row.*member);
                } else if constexpr (std::is_same_v<Held, std::int16_t Row::*>) {
                    writer.WriteInt16(row.*member);
                } else if constexpr (std::is_same_v<Held, std::uint8_t Row::*>) {
                    writer.WriteByte(row.*member);
                } else if constexpr (std::is_same_v<Held, double Row::*>) {
                    writer.WriteDouble(row.*member);
                } else if constexpr (std::is_same_v<Held, float Row::*>) {
                    writer.WriteSingle(row.*member);
                } else {
                    writer.WriteExtended(row.*member);
                }
            },
            slot.held);
    }
}

template <class Row>
Row ReadRow(codec::RecordReader& reader, std::span<const RowSlot<Row>> fileSlots) {
    Row row;
    for (const RowSlot<Row>& slot : fileSlots) {
        std::visit(
            [&reader, &row](auto member) {
                using Held = decltype(member);
                if constexpr (std::is_same_v<Held, typename RowSlot<Row>::Zeros>) {
                    reader.Skip(member.count);
                } else if constexpr (std::is_same_v<Held, typename RowSlot<Row>::Label>) {
                    row.*member.member = reader.ReadShortString(member.capacity);
                } else if constexpr (std::is_same_v<Held, std::int32_t Row::*>) {
                    row.*member = reader.ReadInt32();
                } else if constexpr (std::is_same_v<Held, std::int16_t Row::*>) {
                    row.*member = reader.ReadInt16();
                } else if constexpr (std::is_same_v<Held, std::uint8_t Row::*>) {
                    row.*member = reader.ReadByte();
                } else if constexpr (std::is_same_v<Held, double Row::*>) {
                    row.*member = reader.ReadDouble();
                } else if constexpr (std::is_same_v<Held, float Row::*>) {
                    row.*member = reader.ReadSingle();
                } else {
                    row.*member = reader.ReadExtended();
                }
            },
            slot.held);
    }
    return row;
}

} // namespace quarvex::calculators::series
