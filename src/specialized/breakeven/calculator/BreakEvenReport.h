#pragma once

#include "framework/buffer/DataRecord.h"
#include "framework/masks/NumberConventions.h"
#include "framework/report/Format.h"
#include "framework/report/ReportFont.h"
#include "platform/ReportCanvas.h"

#include <string>
#include <string_view>
#include <vector>

// The break-even advisor's results as copied and printed: the selling price, the lines of
// each list of costs that count (in print with the list's total), then the results.
namespace quarvex::engines::breakeven_report {

struct Line {
    enum class Kind { Heading, Blank, Row };
    Kind kind = Kind::Blank;
    std::string caption;
    report::FormatArg value = 0.0;
    // The value's conversion after its width: ".2m" for money, "n" for a number.
    std::string_view conversion = ".2m";
    // The results stand one blank in from the other rows.
    bool indented = false;
};

// The lines of a record; the printed report adds each list's total.
std::vector<Line> Lines(const framework::DataRecord& record, bool printed);

// The copied text after its title: "%-45s %16.2m" rows, "\r\n" after each line.
std::string CopyBody(const std::vector<Line>& lines, const masks::NumberConventions& conventions);

// The report: every page headed by the title and "Page: n", the rows in two columns centred
// on the page, a new page when an inch is left at the foot.
void PrintReport(ReportCanvas& canvas, const report::ReportFont& font, const std::string& title,
                 const std::vector<Line>& lines, const masks::NumberConventions& conventions);

} // namespace quarvex::engines::breakeven_report
