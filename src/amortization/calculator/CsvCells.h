#pragma once

#include "framework/dates/Calendar.h"

#include <array>
#include <cstdint>
#include <string>

namespace quarvex::amortization {

// Writes the cells of CSV lines straight into one text, with no text made per cell: numbers
// with std::to_chars, amounts of whole cents digit by digit, and the rates and dates a
// schedule repeats row after row from the last few it wrote. Numbers have the 15 significant
// digits a spreadsheet keeps (amounts within 5 x 10^-10 of 0 are 0, values that are not
// finite are empty); truth values are TRUE or FALSE; dates "YYYY-MM-DD" (empty for no date);
// texts are quoted when they hold a comma, a quotation mark or a line break.
class CsvCells {
public:
    explicit CsvCells(std::string& out) : out_(out) {}

    // Each cell after the first of a line is preceded by a comma.
    void Number(double value);
    void Number(long double value);
    void Integer(std::int64_t value);
    void Truth(bool value) { Cell(value ? "TRUE" : "FALSE"); }
    void Date(dates::DayNumber date);
    void Text(const std::string& text);
    // Ends the line with "\r\n"; the next cell starts a new line.
    void EndLine();

private:
    void Separate();
    void Cell(std::string_view text);
    void General(double value);

    std::string& out_;
    bool lineStarted_ = false;
    // The last extended values and dates written, with their texts.
    struct RecentRate {
        long double value = 0;
        std::string text;
        bool used = false;
    };
    std::array<RecentRate, 4> rates_;
    std::size_t nextRate_ = 0;
    struct RecentDate {
        dates::DayNumber date = dates::kNoDate;
        std::array<char, 10> text{};
        std::size_t length = 0;
    };
    std::array<RecentDate, 2> dates_;
    std::size_t nextDate_ = 0;
};

} // namespace quarvex::amortization
