#include "framework/report/PreparedFor.h"

#include "framework/report/Format.h"
#include "framework/report/ResultPage.h"

namespace quarvex::report {

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

bool HasDigit(std::string_view text) {
    return text.find_first_of("0123456789") != std::string_view::npos;
}

} // namespace

std::string PreparedForName(const framework::TAccountDetails& account) {
    std::string name = account.firstName + " ";
    if (!IsBlank(account.middleInitial)) {
        name += account.middleInitial + ". ";
    }
    return name + account.lastName;
}

std::vector<std::string> PreparedForLines(const framework::TAccountDetails& account,
                                          std::string_view preparedBy, std::string_view rowPattern,
                                          const masks::NumberConventions& conventions) {
    std::vector<std::string> lines;
    const auto row = [&](std::string_view caption, const std::string& value) {
        if (!IsBlank(value)) {
            lines.push_back(Format(rowPattern, {std::string(caption), value}, conventions));
        }
    };
    row("Prepared For:", PreparedForName(account));
    row("Business:", account.business);
    row("Address:", account.address1);
    row("", account.address2);
    row("", IsBlank(account.state) ? account.city : account.city + ", " + account.state);
    row("", account.zip);
    row("", account.country);
    if (HasDigit(account.phone1)) {
        row("Phone1:", account.phone1);
    }
    if (HasDigit(account.phone2)) {
        row("Phone2:", account.phone2);
    }
    row("Ext:", account.phoneExt);
    lines.emplace_back();
    lines.emplace_back();
    lines.push_back(Format(rowPattern, {"Prepared By:", std::string(preparedBy)}, conventions));
    return lines;
}

void PrintPageHeading(ReportCanvas& canvas, const PageHeading& heading, double rightX,
                      double leftX) {
    canvas.PrintLeft("Prepared For: " + heading.preparedForName, leftX);
    canvas.PrintRight("Prepared By: " + heading.preparedBy, rightX);
    canvas.NewLine();
    canvas.SetBold(true);
    canvas.PrintLeft("Prepared On: " + heading.preparedOn, leftX);
    canvas.PrintCenter(heading.title, PageWidth / 2);
    canvas.PrintRight(heading.pageCaption + std::to_string(canvas.PageNumber()), rightX);
    canvas.SetBold(false);
    for (int i = 0; i < 3; ++i) {
        canvas.NewLine();
    }
}

} // namespace quarvex::report
