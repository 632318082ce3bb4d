#pragma once

#include "framework/masks/NumberConventions.h"
#include "framework/settings/AccountDetails.h"
#include "platform/ReportCanvas.h"

#include <string>
#include <string_view>
#include <vector>

// Whom a schedule report is prepared for and by whom: the "Prepared For:" block and the
// heading of every page.
namespace quarvex::report {

// The name the page heading shows after "Prepared For: ": first name, a blank, the middle
// initial followed by ". " when there is one, and the last name.
std::string PreparedForName(const framework::TAccountDetails& account);

// The "Prepared For:" block, one row per line through `rowPattern` (a caption and a value,
// "%-18s %30s" or "%-27s %25s"): the name, "Business:", "Address:" with the two address lines,
// the city (", " and the state when there is one), the zip code, the country, "Phone1:" and
// "Phone2:" when they hold a digit, "Ext:", each only when it is not blank; then two empty
// lines and "Prepared By:" with `preparedBy`.
std::vector<std::string> PreparedForLines(const framework::TAccountDetails& account,
                                          std::string_view preparedBy, std::string_view rowPattern,
                                          const masks::NumberConventions& conventions);

// What heads every page of a schedule report.
struct PageHeading {
    std::string preparedForName;
    std::string preparedBy;
    std::string preparedOn; // today, "mm/dd/yy"
    std::string title;
    double right = 7.75; // where "Prepared By:" and "Page:" end, in inches
};

// "Prepared For: " and the name at 0.3 inch and "Prepared By: " and the preparer ending at
// `right`; then in bold "Prepared On: " and the date, the title centred on the page and
// "Page: n"; then three line feeds.
void PrintPageHeading(ReportCanvas& canvas, const PageHeading& heading);

} // namespace quarvex::report
