#pragma once

#include "calculators/series/ScheduleCells.h"
#include "engines/annuity/TAnnuitySchedule.h"
#include "framework/codec/RecordReader.h"
#include "framework/codec/RecordWriter.h"

#include <span>
#include <string>
#include <string_view>

namespace quarvex::engines {

// The periods of an annuity payout as the calculator shows, edits and files them.
struct AnnuityRowTraits {
    using Row = TAnnuityRow;
    template <class R> using Column = calculators::series::Column<R>;
    template <class R> using Detail = calculators::series::Detail<R>;

    static std::string_view Label(const Row& row) { return row.PerYrLabel; }
    static void SetLabel(Row& row, std::string label) { row.PerYrLabel = std::move(label); }
    static constexpr bool kPadYear = false; // "13/2"
    static dates::DayNumber Date(const Row& row) { return row.PayDate; }
    static int Year(const Row& row) { return row.YearNo; }

    static double Amount(const Row& row) { return row.Withdrawal; }
    static void SetAmount(Row& row, double amount) { row.Withdrawal = amount; }
    static constexpr bool kHasRate = true;
    static double Rate(const Row& row) { return row.PeriodRate; }
    static void SetRate(Row& row, double rate) { row.PeriodRate = static_cast<float>(rate); }

    static constexpr std::string_view kAmountName = "Withdrawal";
    static constexpr std::string_view kRateName = "Rate";

    static std::span<const Column<Row>> Columns();
    static std::span<const Detail<Row>> Details();

    // 68 bytes: see TAnnuityRow.
    static constexpr std::size_t kRowSize = 68;
    static void WriteRow(codec::RecordWriter& writer, const Row& row);
    static Row ReadRow(codec::RecordReader& reader);
    // Raises for a row read from a file with a withdrawal below zero or a figure no calculation
    // works out (codec::EDamagedFile), or a rate the window cannot show
    // (codec::EValueOutOfRange naming row `number`).
    static void RequireSound(const Row& row, std::size_t number);
};

} // namespace quarvex::engines
