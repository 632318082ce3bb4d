#pragma once

#include "calculators/series/ScheduleCells.h"
#include "engine/cashflow/TPVSchedule.h"
#include "framework/codec/RecordReader.h"
#include "framework/codec/RecordWriter.h"

#include <span>
#include <string>
#include <string_view>

namespace quarvex::calculators::series {

// The rows of the present value of a series as the calculator shows, edits and files them.
struct PVRowTraits {
    using Row = engine::TPVRow;

    static std::string_view Label(const Row& row) { return row.Label; }
    static void SetLabel(Row& row, std::string label) { row.Label = std::move(label); }
    static constexpr bool kPadYear = true; // "13/02"
    static dates::DayNumber Date(const Row& row) { return row.Date; }
    static int Year(const Row& row) { return row.Year; }

    static double Amount(const Row& row) { return row.Amount; }
    static void SetAmount(Row& row, double amount) { row.Amount = amount; }
    static constexpr bool kHasRate = false;
    static double Rate(const Row&) { return 0; }
    static void SetRate(Row&, double) {}

    static constexpr std::string_view kAmountName = "Amount";
    static constexpr std::string_view kRateName = "";

    static std::span<const Column<Row>> Columns();
    static std::span<const Detail<Row>> Details();

    // 48 bytes: see TPVRow.
    static constexpr std::size_t kRowSize = 48;
    static void WriteRow(codec::RecordWriter& writer, const Row& row);
    static Row ReadRow(codec::RecordReader& reader);
    // Raises codec::EValueOutOfRange, naming row `number`, for an amount the window cannot show.
    static void RequireSound(const Row& row, std::size_t number);
};

} // namespace quarvex::calculators::series
