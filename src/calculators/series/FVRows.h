#pragma once

#include "calculators/series/ScheduleCells.h"
#include "engine/cashflow/TFVSchedule.h"
#include "framework/codec/RecordReader.h"
#include "framework/codec/RecordWriter.h"

#include <span>
#include <string>
#include <string_view>

namespace quarvex::calculators::series {

// The rows of the future-value schedule as the calculator shows, edits and files them.
struct FVRowTraits {
    using Row = engine::TFVRow;

    static std::string_view Label(const Row& row) { return row.Label; }
    static void SetLabel(Row& row, std::string label) { row.Label = std::move(label); }
    static constexpr bool kPadYear = false; // "13/2"
    static dates::DayNumber Date(const Row& row) { return row.Date; }
    static int Year(const Row& row) { return row.Year; }

    static double Amount(const Row& row) { return row.Deposit; }
    static void SetAmount(Row& row, double amount) { row.Deposit = amount; }
    static constexpr bool kHasRate = true;
    static double Rate(const Row& row) { return static_cast<double>(row.Rate); }
    static void SetRate(Row& row, double rate) { row.Rate = rate; }

    static constexpr std::string_view kAmountName = "Deposit";
    static constexpr std::string_view kRateName = "Rate";

    static std::span<const Column<Row>> Columns();
    static std::span<const Detail<Row>> Details();

    // 92 bytes: see TFVRow.
    static constexpr std::size_t kRowSize = 92;
    static void WriteRow(codec::RecordWriter& writer, const Row& row);
    static Row ReadRow(codec::RecordReader& reader);
    // Raises for a row read from a file with a code outside its list (codec::EDamagedFile) or
    // a deposit or a rate the window cannot show (codec::EValueOutOfRange naming row `number`).
    static void RequireSound(const Row& row, std::size_t number);
};

} // namespace quarvex::calculators::series
