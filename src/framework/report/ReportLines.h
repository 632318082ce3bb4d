#pragma once

#include "framework/report/PreparedFor.h"
#include "platform/ReportCanvas.h"

#include <string>
#include <vector>

// A report laid out as lines of text placed in inches, drawn on a canvas page by page under
// the page heading of the schedule reports, or written out as plain text for the command line.
namespace quarvex::report {

struct ReportCell {
    double x = 0; // the left edge, right edge or centre, as `justify` says
    TabJustify justify = TabJustify::Left;
    std::string text;
};

struct ReportLine {
    std::vector<ReportCell> cells; // none: an empty line
    bool bold = false;
    bool rule = false;      // a line drawn under the text, from the first cell to the last
    bool pageBreak = false; // starts a new page
};

using ReportBody = std::vector<ReportLine>;

// Shorthands for the cells of a line.
ReportCell Left(double x, std::string text);
ReportCell Right(double x, std::string text);
ReportCell Center(double x, std::string text);

// Draws `body` in the font given, every page starting half an inch from the top with
// `heading`, its right-hand items ending at `headingRightX`; a page that cannot take a few
// more lines ends before the next one.
void DrawReport(ReportCanvas& canvas, const std::string& fontName, int fontSize,
                const PageHeading& heading, double headingRightX, const ReportBody& body);

// The body as text, twelve characters to an inch (the columns of a ten-point typewriter face),
// lines ending in "\r\n".
std::string ReportText(const ReportBody& body);

} // namespace quarvex::report
