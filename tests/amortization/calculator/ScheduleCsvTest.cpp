/*
 * Checks that TransRecCsv, which writes a whole schedule into one text, matches what printing each
 * row member alone gives: a header of column names, then one comma-joined line per row, each ended
 * by CRLF. PrintfCell formats one value by its kind, PrintfLine joins a row's cells, and
 * ExpectAsPrinted compares the two texts and shows where they first part. One test runs this over
 * random loans' schedules, the other over hand-made rows of edge values.
 */
#include "amortization/RandomLoans.h"
#include "amortization/calculator/TransRecColumns.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <limits>
#include <variant>

// The schedule's CSV, written straight into one text, reads cell for cell as the rows' values
// printed one by one with printf's %.15g (the 15 significant digits a spreadsheet keeps).
namespace quarvex::amortization::testing {
namespace {

using framework::OutputValue;

// Booleans print as TRUE or FALSE, whole numbers in decimal, and doubles and long doubles to 15
// significant digits. Infinities and NaN print as empty cells. A text with a comma, quote, CR or
// LF is quoted, with each inner quote doubled, so say "hi" becomes "say ""hi""".
std::string PrintfCell(const OutputValue& cell) {
    char text[128] = "";
    if (const auto* truth = std::get_if<bool>(&cell.value)) {
        return *truth ? "TRUE" : "FALSE";
    }
    if (const auto* whole = std::get_if<std::int64_t>(&cell.value)) {
        std::snprintf(text, sizeof text, "%" PRId64, *whole);
    } else if (const auto* number = std::get_if<double>(&cell.value)) {
        if (!std::isfinite(*number)) {
            return "";
        }
        // Any magnitude under 5e-10 prints as 0, so -0.0 and 4.9e-10 both read "0", while 5e-10
        // itself stays "5e-10".
        std::snprintf(text, sizeof text, "%.15g", std::fabs(*number) < 5e-10 ? 0.0 : *number);
    } else if (const auto* extended = std::get_if<long double>(&cell.value)) {
        if (!std::isfinite(*extended)) {
            return "";
        }
        const bool zero = std::fabs(*extended) < static_cast<long double>(5e-10);
        std::snprintf(text, sizeof text, "%.15Lg", zero ? 0.0L : *extended);
    } else if (const auto* words = std::get_if<std::string>(&cell.value)) {
        if (words->find_first_of(",\"\r\n") == std::string::npos) {
            return *words;
        }
        std::string quoted = "\"";
        for (const char c : *words) {
            quoted += c == '"' ? "\"\"" : std::string(1, c);
        }
        return quoted + "\"";
    }
    // A value of any other kind falls through with text still empty, giving an empty cell.
    return text;
}

std::string PrintfLine(const TTransRec& row) {
    std::string line;
    for (const auto& [name, value] : TransRecMembers(row)) {
        line += (line.empty() ? "" : ",") + PrintfCell(value);
    }
    return line;
}

// The header comes from TransRecColumns and the cells from TransRecMembers, so the two must list
// the members in the same order for the texts to match.
void ExpectAsPrinted(const std::vector<TTransRec>& rows, const std::string& context) {
    const std::string csv = TransRecCsv(rows);
    std::string expected;
    for (const TransRecColumn& column : TransRecColumns()) {
        expected += (expected.empty() ? "" : ",") + std::string(column.name);
    }
    expected += "\r\n";
    for (const TTransRec& row : rows) {
        expected += PrintfLine(row) + "\r\n";
    }
    if (csv != expected) {
        // Where the two part, with the line around it.
        std::size_t at = 0;
        while (at < csv.size() && at < expected.size() && csv[at] == expected[at]) {
            ++at;
        }
        // Searching from at - 1 finds the newline before the first differing character even when
        // that character starts a line. The message shows the same span of both texts, from that
        // line's start to 60 characters past the difference.
        const std::size_t from = expected.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t start = from == std::string::npos ? 0 : from + 1;
        ADD_FAILURE() << context << ": written\n"
                      << csv.substr(start, at - start + 60) << "\nprinted\n"
                      << expected.substr(start, at - start + 60);
    }
}

TEST(ScheduleCsv, RandomSchedulesReadAsEveryValuePrintedAlone) {
    for (int i = 0; i < 300; ++i) {
        RandomLoans loans(0x5eed0000ULL + static_cast<std::uint64_t>(i));
        AmortInputs in = loans.Next();
        TAmortSchedule schedule;
        try {
            CalculateSchedule(in, schedule, TestContext());
        } catch (const std::exception&) {
            continue; // a loan the engine refuses has no rows
        }
        ExpectAsPrinted(schedule.Records(), "loan " + std::to_string(i));
    }
}

// Values no schedule of whole cents has: binary noise, the smallest and largest amounts, values
// that are not numbers, negative zero, no date, and texts that need quoting.
TEST(ScheduleCsv, OddValuesReadAsPrintedAlone) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<TTransRec> rows(6);
    const double amounts[][4] = {
        {0.1 + 0.2, 3358.2699999999995, -0.0, 4.9e-10},
        {1e-5, -1e-5, 9999999999999.99, 10000000000000.01},
        {1e13, -1e13, 1e15, 123456789012345678.0},
        {nan, inf, -inf, -0.07},
        {0.01, -0.01, 100, -2.5},
        {1e-300, 5e-10, -5e-10, 7.123456789012345},
    };
    const long double rates[] = {7, 0.000191780821917808L, 1.0L / 3, 1e-12L, -1e20L, 6.1L};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TTransRec& r = rows[i];
        r.Pmt = amounts[i][0];
        r.Interest = amounts[i][1];
        r.PrinBal = amounts[i][2];
        r.RunningInt = amounts[i][3];
        // PerSince takes the next column's amount, so row 0 gets 3358.2699999999995 and row 3 gets
        // inf.
        r.PerSince = amounts[i][(i + 1) % 4];
        r.Rate = rates[i];
        r.AccrualRt = rates[(i + 1) % 6];
        r.AccPerRt = rates[(i + 2) % 6];
        // Row 3's daily rate is NaN, which exercises the long double path for non-finite values.
        r.AccDlyRt = i == 3 ? std::numeric_limits<long double>::quiet_NaN() : rates[i];
        r.TransDate = i == 2 ? dates::kNoDate : Day(2024, 2, 29) + static_cast<int>(i) * 400;
        r.DueDate = i == 4 ? 0 : Day(1999, 12, 31);
        r.PenaltyDt = dates::kLastDay;
        // Row numbers go negative in steps of 1000003, so row 5 is -5000015.
        r.TransNo = -static_cast<std::int32_t>(i) * 1000003;
        // The year count takes both 16-bit extremes.
        r.NumYears = static_cast<std::int16_t>(i == 5 ? -32768 : 32767);
        r.PmtNoYr = "12345/40";
        r.UserID = i % 2 == 0 ? "a,b" : "";
        r.ClientRef = "say \"hi\"";
        r.Comment = i == 1 ? "two\r\nlines" : "plain text";
    }
    ExpectAsPrinted(rows, "odd values");
}

} // namespace
} // namespace quarvex::amortization::testing
