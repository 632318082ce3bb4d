#pragma once

#include "calculators/series/ScheduleCells.h"
#include "engines/annuity/TAnnuitySchedule.h"
#include "framework/codec/RecordReader.h"
#include "framework/codec/RecordWriter.h"

#include <span>
#include <string_view>

namespace quarvex::engines {

// The periods of an annuity payout as the calculator shows, edits and files them.
struct AnnuityRowTraits {
    using Row = TAnnuityRow;
    template <class R> using Column = calculators::series::Column<R>;
    template <class R> using Detail = calculators::series::Detail<R>;

    static std::string_view Label(const Row& row) { return row.PerYrLabel; }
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
    // A withdrawal and a rate the window can show.
    static bool Sound(const Row& row);
};

} // namespace quarvex::engines
