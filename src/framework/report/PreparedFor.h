#pragma once

#include "framework/masks/NumberConventions.h"
#include "framework/settings/AccountDetails.h"
#include "platform/ReportCanvas.h"

#include <string>
#include <string_view>
#include <vector>

// What the schedule reports print about whom they were prepared for and by.
namespace quarvex::report {

// The name the page header shows after "Prepared For: ": first name, a blank, the middle
// initial followed by ". " when there is one, and the last name.
std::string PreparedForName(const framework::TAccountDetails& account);

// The "Prepared For:" block, each row a caption and a value formatted with `rowPattern`
// ("%-18s %30s", "%-27s %25s"): the name, "Business:", "Address:" with the two address lines,
// the city (", " and the state when there is one), the zip code, the country, "Phone1:" and
// "Phone2:" when they hold a digit, "Ext:", each only when it is not blank; then two empty
// lines and "Prepared By:" with `preparedBy`.
std::vector<std::string> PreparedForLines(const framework::TAccountDetails& account,
                                          std::string_view preparedBy, std::string_view rowPattern,
                                          const masks::NumberConventions& conventions);

// The names and date a schedule report's pages are headed with.
struct PageHeading {
    std::string title;
    std::string preparedForName;
    std::string preparedBy;
    std::string preparedOn;             // "mm/dd/yy"
    std::string pageCaption = "Page: "; // before the page number
};

// The two heading lines of a schedule page: "Prepared For: " and the name at `leftX` with
// "Prepared By: " and the name right-aligned at `rightX`; then in bold "Prepared On: " and the
// date at `leftX`, the title centred on the page and "Page: n" (the heading's page caption and
// the number) right-aligned at `rightX`;
// then three line feeds.
void PrintPageHeading(ReportCanvas& canvas, const PageHeading& heading, double rightX,
                      double leftX = 0.3);

} // namespace quarvex::report
