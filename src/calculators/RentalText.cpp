/*
 * Renders the rental analysis as clipboard text and as printed pages. The kPairs table drives
 * both: each pair sets two inputs side by side, with captions taken from the record prompts. Value
 * turns a stored value into a format argument, and Conversion picks its format from how the item
 * is shown and whether it is copied or printed. CopyText builds lines of tab-separated pairs and
 * then the tab-separated yearly rows. Print sets the report font, prints the inputs page, and then
 * prints the rows, starting a new page with headings whenever too few lines remain.
 */
#include "calculators/RentalText.h"

#include "calculators/RentalAnalysis.h"
#include "framework/buffer/PreparedForReport.h"
#include "framework/dates/DateText.h"
#include "framework/report/Format.h"
#include "framework/report/ResultPage.h"
#include "platform/Printing.h"

#include <algorithm>

#include <array>

namespace quarvex::calculators::rental_text {

namespace {

using framework::Choice;
using framework::Date;
using R = TcbRentalAnalysis;

// How an input is shown: money, a number (percentages, rates, years), a count, or a text
// (a list entry or a date).
enum class Shown { Money, Number, Count, Text };

struct Item {
    R::Field field;
    Shown shown;
};

struct Pair {
    Item first;
    Item second;
    bool blankAfter; // a blank line closes a group of pairs
};

// Fifteen pairs cover each of the thirty fields exactly once. The blank lines after the fourth and
// ninth pairs separate the property, mortgage and operating groups.
constexpr std::array<Pair, 15> kPairs = {{
    {{R::Price, Shown::Money}, {R::ClosingDate, Shown::Text}, false},
    {{R::BusinessUse, Shown::Number}, {R::UsefulLife, Shown::Number}, false},
    {{R::FV, Shown::Money}, {R::SaleDate, Shown::Text}, false},
    {{R::AnnualAppreciation, Shown::Number}, {R::SellingCosts, Shown::Number}, true},
    {{R::PV1, Shown::Money}, {R::PV2, Shown::Money}, false},
    {{R::Rate1, Shown::Number}, {R::Rate2, Shown::Number}, false},
    {{R::NumPmts1, Shown::Count}, {R::NumPmts2, Shown::Count}, false},
    {{R::PmtMthd1, Shown::Text}, {R::PmtMthd2, Shown::Text}, false},
    {{R::Points1, Shown::Number}, {R::Points2, Shown::Number}, true},
    {{R::TaxBracket, Shown::Number}, {R::AllowableLosses, Shown::Number}, false},
    {{R::MonthlyExpenses, Shown::Money}, {R::MonthlyRents, Shown::Money}, false},
    {{R::AnnualExpenseIncrease, Shown::Number}, {R::AnnualRentInc, Shown::Number}, false},
    {{R::InitialRepairs, Shown::Money}, {R::OccupancyRate, Shown::Count}, false},
    {{R::PropTaxes, Shown::Money}, {R::DepreciationBasis, Shown::Number}, false},
    {{R::AnnualPropTaxInc, Shown::Number}, {R::TaxEffect, Shown::Text}, false},
}};

const char* const kCopyHeadings[] = {
    "Year",           "#of Mos",      "Actual Cash In", "Actual Cash Out",
    "Net Tax Effect", "After Tax CF", "Cumulative CF"};

// Uses the record prompt rather than the window label, so the labels' accelerators never reach the
// output.
std::string Caption(R::Field field) {
    return framework::Caption(R::RecordPrompts()[field]);
}

// Chooses by the value's variant alternative. A date is shown as a US date with a two-digit year.
// A choice is shown as its list text, or empty when the index is outside the list. An Int16 is
// widened to int64 and a float to double; anything else is read as a double.
report::FormatArg Value(const framework::DataRecord& data, const Item& item) {
    const framework::FieldValue& value = data.Value(item.field);
    if (const auto* date = std::get_if<Date>(&value)) {
        return dates::FormatUsDate(date->day, dates::YearDigits::Two);
    }
    if (const auto* choice = std::get_if<Choice>(&value)) {
        const auto list = data.Spec(item.field).list;
        const bool listed =
            choice->index >= 0 && static_cast<std::size_t>(choice->index) < list.size();
        return listed ? std::string(list[choice->index]) : std::string();
    }
    if (const auto* count = std::get_if<std::int16_t>(&value)) {
        return static_cast<std::int64_t>(*count);
    }
    if (const auto* single = std::get_if<float>(&value)) {
        return static_cast<double>(*single);
    }
    return data.Get<double>(item.field);
}

// The value conversion of an item: "%16.2m", "%16n", "%16d" or "%16s" when copied, the same
// without width or precision when printed.
std::string Conversion(Shown shown, bool copied) {
    const char letter = shown == Shown::Money    ? 'm'
                        : shown == Shown::Number ? 'n'
                        : shown == Shown::Count  ? 'd'
                                                 : 's';
    if (!copied) {
        return std::string("%") + letter;
    }
    return std::string(shown == Shown::Money ? "%16.2" : "%16") + letter;
}

std::string CopiedItem(const R& buffer, const Item& item, std::string_view end) {
    // The caption is left-aligned in 28 columns before the value. For example, the price becomes
    // "%-28s %16.2m" followed by "\t".
    const std::string pattern = "%-28s " + Conversion(item.shown, true) + std::string(end);
    return report::Format(pattern, {Caption(item.field), Value(buffer.Data(), item)},
                          buffer.Context().conventions);
}

// Printed, every amount of money shows as money, the allowable losses and the depreciation
// basis too, which the copy gives as plain numbers.
std::string Printed(const R& buffer, const Item& item) {
    const bool money = buffer.Data().Spec(item.field).maskKind == masks::MaskKind::Money;
    // No width is needed here, because PrintRight aligns each value at its column's right edge.
    return report::Format(Conversion(money ? Shown::Money : item.shown, false),
                          {Value(buffer.Data(), item)}, buffer.Context().conventions);
}

// Inches of the printed columns: first caption, its value's right edge, second caption, its
// value's right edge; and the right edges of the seven yearly columns.
constexpr double kCaption1 = 0.5;
constexpr double kValue1 = 4.25;
constexpr double kCaption2 = 4.75;
constexpr double kValue2 = 7.9;
constexpr std::array<double, 7> kColumns = {0.6, 1.5, 2.8, 4.1, 5.4, 6.7, 7.9};
constexpr std::array<const char*, 7> kHeadingTop = {"Year",    "# of",      "Actual",    "Actual",
                                                    "Net Tax", "After Tax", "Cumulative"};
constexpr std::array<const char*, 7> kHeadingBottom = {
    "", "Months", "Cash In", "Cash Out", "Effect", "Cash Flow", "Cash Flow"};
constexpr double kTitleY = 1.5;
constexpr double kRuleGap = 0.07;
// A new page with headings starts when fewer than this many lines remain.
constexpr int kLinesForARow = 10;
// The prepared-for block starts no higher than this, and lower when the inputs run past it.
constexpr double kPreparedForY = 8.5;

void PrintInputs(ReportCanvas& canvas, const R& buffer) {
    canvas.GotoY(kTitleY);
    canvas.SetBold(true);
    canvas.PrintCenter(buffer.Title(), report::PageWidth / 2);
    canvas.SetBold(false);
    canvas.NewLine();
    canvas.NewLine();
    for (const Pair& pair : kPairs) {
        canvas.PrintLeft(Caption(pair.first.field), kCaption1);
        canvas.PrintRight(Printed(buffer, pair.first), kValue1);
        canvas.PrintLeft(Caption(pair.second.field), kCaption2);
        canvas.PrintRight(Printed(buffer, pair.second), kValue2);
        canvas.NewLine();
        if (pair.blankAfter) {
            canvas.NewLine();
        }
    }
    // Under the inputs, the "Prepared For:" block when the account information was confirmed,
    // centred on the page.
    const std::vector<std::string> preparedFor = framework::PreparedForBlock(buffer, "%-27s %25s");
    if (!preparedFor.empty()) {
        // Taking the larger of the two keeps the block from overlapping inputs that already reach
        // below the fixed position.
        canvas.GotoY(std::max(canvas.CursorY(), kPreparedForY));
        for (const std::string& line : preparedFor) {
            canvas.PrintCenter(line, report::PageWidth / 2);
            canvas.NewLine();
        }
    }
}

void PrintScheduleHeader(ReportCanvas& canvas, const R& buffer) {
    // The page caption is replaced before printing. The heading's right edge matches the last
    // column, and the rule below it runs from a quarter inch to that same edge.
    report::PageHeading heading = framework::SchedulePageHeading(buffer, buffer.Title());
    heading.pageCaption = "Page:";
    canvas.GotoY(0.5);
    report::PrintPageHeading(canvas, heading, kValue2);
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        canvas.PrintRight(kHeadingTop[c], kColumns[c]);
    }
    canvas.NewLine();
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        canvas.PrintRight(kHeadingBottom[c], kColumns[c]);
    }
    canvas.NewLine();
    // Drawn slightly below the current line so the rule sits under the second heading row rather
    // than through it.
    const double rule = canvas.CursorY() + kRuleGap;
    canvas.DrawLine(kCaption1 / 2, rule, kValue2, rule);
    canvas.NewLine();
}

void PrintYears(ReportCanvas& canvas, const R& buffer) {
    const auto& conventions = buffer.Context().conventions;
    // Starting false makes the first row open a fresh page, so the schedule never shares the
    // inputs page. When there are no rows, no extra page is started.
    bool headed = false;
    for (const engine::TRentalYear& year : buffer.Years()) {
        if (!headed || canvas.LinesLeft() < kLinesForARow) {
            canvas.NewPage();
            PrintScheduleHeader(canvas, buffer);
            headed = true;
        }
        // The five amounts fill the columns after Year and Months, which is why the index is
        // offset by 2.
        const double amounts[] = {year.CashIn, year.CashOut, year.NetTaxEffect,
                                  year.AfterTaxCashFlow, year.CumulativeCashFlow};
        canvas.PrintRight(std::to_string(year.Year), kColumns[0]);
        canvas.PrintRight(std::to_string(year.Months), kColumns[1]);
        for (std::size_t a = 0; a < std::size(amounts); ++a) {
            canvas.PrintRight(report::Format("%m", {amounts[a]}, conventions), kColumns[a + 2]);
        }
        canvas.NewLine();
    }
}

} // namespace

std::string CopyText(const TcbRentalAnalysis& buffer) {
    const auto& conventions = buffer.Context().conventions;
    const bool withYears = !buffer.Years().empty();
    std::string text = buffer.Title() + "\r\n\r\n";
    for (std::size_t i = 0; i < kPairs.size(); ++i) {
        const Pair& pair = kPairs[i];
        const bool last = i + 1 == kPairs.size();
        // For example, the fourth pair ends with a blank line, and so does the last pair once
        // there are rows. Every other pair ends with a single line break.
        const char* end = pair.blankAfter || (last && withYears) ? "\r\n\r\n" : "\r\n";
        text += CopiedItem(buffer, pair.first, "\t");
        text += CopiedItem(buffer, pair.second, end);
    }
    if (!withYears) {
        return text;
    }
    // Together with the blank line after the last pair, this puts two empty lines between the
    // inputs and the headings.
    text += "\r\n";
    text += report::Format("%-5s\t%-8s\t", {kCopyHeadings[0], kCopyHeadings[1]}, conventions);
    // Headings 2 to 5 are padded to 20 columns and followed by a tab. The last heading ends the
    // line and adds a blank line before the rows.
    for (int h = 2; h < 6; ++h) {
        text += report::Format("%-20s\t", {kCopyHeadings[h]}, conventions);
    }
    text += report::Format("%-20s\r\n\r\n", {kCopyHeadings[6]}, conventions);
    for (const engine::TRentalYear& year : buffer.Years()) {
        // The widths match the headings above: 5 for the year, 8 for the months, and 20 for each
        // amount, with two decimals.
        text += report::Format("%-5d\t%-8d\t%-20.2m\t%-20.2m\t%-20.2m\t%-20.2m\t%-20.2m\r\n",
                               {std::int64_t{year.Year}, std::int64_t{year.Months}, year.CashIn,
                                year.CashOut, year.NetTaxEffect, year.AfterTaxCashFlow,
                                year.CumulativeCashFlow},
                               conventions);
    }
    return text;
}

bool Print(const TcbRentalAnalysis& buffer) {
    const bool withYears = !buffer.Years().empty();
    // A schedule print job is chosen only when there are rows; otherwise only the result page is
    // printed.
    const auto kind = withYears ? Printing::Kind::Schedule : Printing::Kind::ResultPage;
    return buffer.Context().printing.Print(buffer.Title(), kind, [&](ReportCanvas& canvas) {
        canvas.SetFont(buffer.Context().reportFont.name, buffer.Context().reportFont.size);
        PrintInputs(canvas, buffer);
        PrintYears(canvas, buffer);
    });
}

} // namespace quarvex::calculators::rental_text
