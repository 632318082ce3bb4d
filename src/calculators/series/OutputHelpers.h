#pragma once

#include "framework/buffer/BufferContext.h"
#include "framework/buffer/DataRecord.h"
#include "framework/dates/DateText.h"
#include "framework/report/Format.h"
#include "framework/report/PreparedFor.h"
#include "framework/report/ReportFont.h"
#include "platform/ReportCanvas.h"

#include <string>
#include <string_view>
#include <vector>

// Pieces of the copied and printed results that the series calculators share.
namespace quarvex::calculators::series {

// A field of a record as a row of copied or printed results: its caption (the prompt without
// its first '&') and its value as a Format argument (a list's entry text, a date as text).
class FieldText {
public:
    FieldText(const framework::DataRecord& data, dates::YearDigits dateDigits)
        : data_(data), digits_(dateDigits) {}
    std::string Caption(std::size_t field) const;
    report::FormatArg Arg(std::size_t field) const;

private:
    const framework::DataRecord& data_;
    dates::YearDigits digits_;
};

// One item of the two-column result printout.
struct PairedItem {
    std::string caption;
    std::string value;
    bool blankLineAfter = false; // after the line this item ends
};

// The result printout in pairs: the title in bold centred 1.5 inches from the top, two line
// feeds, then two items a line: the first's caption at 0.5 inch and its value right-aligned
// at 3.75, the second's caption at 4.5 and its value right-aligned at 7.75.
void PrintPairedItems(ReportCanvas& canvas, const report::ReportFont& font,
                      const std::string& title, const std::vector<PairedItem>& items);

// The result printout line by line: the title in bold centred 1.5 inches from the top, two
// line feeds, then each line at `x`.
void PrintLines(ReportCanvas& canvas, const report::ReportFont& font, const std::string& title,
                const std::vector<std::string>& lines, double x);

// The row of the "Prepared For:" block on a series schedule's first page.
inline constexpr std::string_view kPreparedForRow = "%-27s %25s";

} // namespace quarvex::calculators::series
