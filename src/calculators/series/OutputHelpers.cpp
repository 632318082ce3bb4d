/*
 * Shared output pieces for the series calculators. FieldText turns a record field into a caption
 * and a Format argument. PrintLines and PrintPairedItems print a result page under a common bold
 * title, one line by line and the other in two columns.
 */
#include "calculators/series/OutputHelpers.h"

#include "framework/buffer/FieldArg.h"
#include "framework/buffer/FieldSpec.h"
#include "framework/report/ResultPage.h"

namespace quarvex::calculators::series {

std::string FieldText::Caption(std::size_t field) const {
    return framework::Caption(data_.Prompt(field));
}

report::FormatArg FieldText::Arg(std::size_t field) const {
    // The date year digits chosen at construction apply to every date this object formats.
    return framework::FieldArg(data_.Spec(field), data_.Value(field), digits_);
}

namespace {

// Sets the report font, moves down 1.5 inches, prints the title in bold centred at half the page
// width, then turns bold off. The two line feeds leave a blank line before the first item.
void PrintTitle(ReportCanvas& canvas, const report::ReportFont& font, const std::string& title) {
    canvas.SetFont(font.name, font.size);
    canvas.GotoY(1.5);
    canvas.SetBold(true);
    canvas.PrintCenter(title, report::PageWidth / 2);
    canvas.SetBold(false);
    canvas.NewLine();
    canvas.NewLine();
}

} // namespace

void PrintLines(ReportCanvas& canvas, const report::ReportFont& font, const std::string& title,
                const std::vector<std::string>& lines, double x) {
    PrintTitle(canvas, font, title);
    for (const std::string& line : lines) {
        canvas.PrintLeft(line, x);
        canvas.NewLine();
    }
}

void PrintPairedItems(ReportCanvas& canvas, const report::ReportFont& font,
                      const std::string& title, const std::vector<PairedItem>& items) {
    constexpr double kCaption1 = 0.5;
    constexpr double kValue1 = 3.75;
    constexpr double kCaption2 = 4.5;
    constexpr double kValue2 = 7.75;
    PrintTitle(canvas, font, title);
    // Steps two items a line. With an odd count, the last item sits alone in the left column.
    for (std::size_t i = 0; i < items.size(); i += 2) {
        canvas.PrintLeft(items[i].caption, kCaption1);
        canvas.PrintRight(items[i].value, kValue1);
        bool blank = items[i].blankLineAfter;
        if (i + 1 < items.size()) {
            canvas.PrintLeft(items[i + 1].caption, kCaption2);
            canvas.PrintRight(items[i + 1].value, kValue2);
            // A blank line follows the pair if either of its items asks for one.
            blank = blank || items[i + 1].blankLineAfter;
        }
        canvas.NewLine();
        if (blank) {
            canvas.NewLine();
        }
    }
}

} // namespace quarvex::calculators::series
