/*
 * Builds the cost-lines calculators on the business base. Each line of the record holds four texts
 * (its number and three prompts) and three values: quantity, unit cost and selling price, in the
 * order of Columns. InitData lays out kLines such lines at the columns' publisher values.
 * CostLines turns them into TCostLine, and LinesInUse cuts them at the first zero quantity. Copy
 * and Print walk only those lines, then add the result fields that the Shape describes: as
 * caption-value pairs when copying, and as PrintRows lines when printing.
 */
#include "specialized/business/calculator/TcbCostLines.h"

#include "fieldkit/FieldKit.h"
#include "framework/report/Format.h"
#include "framework/report/ResultPage.h"
#include "platform/Printing.h"

namespace quarvex::engines {

namespace {

using framework::DataRecord;
using framework::RecordLine;

// The copied line of a cost line; the selling price is captioned in its short form.
constexpr std::string_view kLineCopyFormat = "%-3s %10s %5d %15s %16.2m %18s %16.2m \r\n";
// Copied lines caption the price with this fixed text instead of the line's own price prompt.
constexpr std::string_view kCopiedPriceCaption = "Sell Price?: ";

// The printed table: the line number and the right edges of the three values, in inches.
constexpr double kNumberX = 1.25;
// Right edges of quantity, unit cost and selling price, in column order; kHeadings must stay
// aligned with it.
constexpr std::array<double, 3> kValueX = {3.25, 5.25, 7.25};
constexpr std::array<const char*, 3> kHeadings = {"Quantity", "Unit Cost", "Selling Price"};
// A new page starts when this many lines or fewer remain, and it opens with kLineFeedsOnNewPage
// blank lines.
constexpr int kLinesBeforeNewPage = 3;
constexpr int kLineFeedsOnNewPage = 6;

void PrintHeadings(ReportCanvas& canvas) {
    canvas.SetBold(true);
    for (std::size_t c = 0; c < kHeadings.size(); ++c) {
        canvas.PrintRight(kHeadings[c], kValueX[c]);
    }
    canvas.SetBold(false);
    canvas.NewLine();
}

} // namespace

// The description fills both of the file kind's first two members, and "Line" becomes the prefix
// of the line argument.
TcbCostLines::TcbCostLines(const framework::CalculatorSpec& spec, framework::BufferContext& context,
                           std::string_view description, std::string_view extension,
                           std::string lastEntryFile, const Shape& shape)
    : TcbBusiness(spec, context,
                  {{std::string(description), std::string(description), std::string(extension)},
                   std::move(lastEntryFile),
                   "Line"}),
      shape_(shape) {}

// The result fields are the record's fields; there are no local or global defaults, and the
// calculator needs a window of its own.
framework::CalculatorSpec TcbCostLines::SpecOf(std::string_view stem, std::string_view name,
                                               int helpTopic,
                                               std::span<const framework::FieldSpec> results,
                                               std::span<const framework::OutputRow> rows) {
    return {
        .stem = stem,
        .name = name,
        .helpTopic = helpTopic,
        .fields = results,
        .localDefaults = {},
        .globalDefaults = {},
        .rows = rows,
        .needsOwnWindow = true,
    };
}

std::span<const framework::FieldSpec> TcbCostLines::Columns() {
    using namespace calculators::kit;
    // Static so that the spans handed out stay valid; the order must match the Qty, Cost and Price
    // indexes used on line values.
    static const framework::FieldSpec columns[] = {
        Count("oedQty", "Quantity?:", 0),
        Money("oedCost", "Unit Cost?:", 0),
        Money("oedPrice", "Selling Price ?:", 0),
    };
    return columns;
}

std::span<const framework::ArgumentSpec> TcbCostLines::Arguments() const {
    static const framework::ArgumentSpec arguments[] = {
        LineArgument("Line", kLines, Columns(),
                     "line N's quantity (Qty), unit cost (Cost) or selling price (Price), N "
                     "from 1 to " +
                         std::to_string(kLines))};
    return arguments;
}

void TcbCostLines::InitData() {
    // The lines are appended after the base set-up, so the record ends with kLines lines only if
    // the base leaves none.
    TcbBusiness::InitData();
    const auto columns = Columns();
    std::vector<RecordLine>& lines = Data().Lines();
    for (std::size_t i = 0; i < kLines; ++i) {
        RecordLine line;
        line.texts = {std::to_string(i + 1) + ")", std::string(columns[Qty].prompt),
                      std::string(columns[Cost].prompt), std::string(columns[Price].prompt)};
        for (const framework::FieldSpec& column : columns) {
            line.values.push_back(column.publisherValue);
        }
        lines.push_back(std::move(line));
    }
}

std::vector<TCostLine> TcbCostLines::CostLines() const {
    std::vector<TCostLine> lines;
    for (const RecordLine& line : Data().Lines()) {
        // std::get throws if a value is not of its column's type; file data is held to these types
        // by RequireHoldableLines.
        lines.push_back({std::get<std::int16_t>(line.values.at(Qty)),
                         std::get<double>(line.values.at(Cost)),
                         std::get<double>(line.values.at(Price))});
    }
    return lines;
}

std::size_t TcbCostLines::LinesInUse() const {
    // A first line with quantity 0 gives 0 lines in use, so Copy and Print list no lines.
    return UsedLines(CostLines()).size();
}

std::string TcbCostLines::CopyText() const {
    const DataRecord& data = Data();
    const auto& conventions = Context().conventions;
    std::string text = Title() + "\r\n\r\n";
    for (std::size_t i = 0; i < LinesInUse(); ++i) {
        const RecordLine& line = data.Lines()[i];
        // The arguments fill the format in order; the int16 quantity is widened to 64 bits for %d.
        text += report::Format(
            kLineCopyFormat,
            {line.texts.at(Number), framework::Caption(line.texts.at(QtyPrompt)),
             static_cast<std::int64_t>(std::get<std::int16_t>(line.values.at(Qty))),
             framework::Caption(line.texts.at(CostPrompt)), std::get<double>(line.values.at(Cost)),
             std::string(kCopiedPriceCaption), std::get<double>(line.values.at(Price))},
            conventions);
    }
    text += "\r\n";
    // Int32 results go to Format as 64-bit integers; any other result is read as a double through
    // AsDouble.
    const auto value = [&data](std::size_t field) -> report::FormatArg {
        if (const auto* count = std::get_if<std::int32_t>(&data.Value(field))) {
            return static_cast<std::int64_t>(*count);
        }
        return framework::AsDouble(data.Value(field));
    };
    // Each row pairs two fields: the left caption padded to leftCaptionWidth, the left value, ten
    // blank columns, the right caption padded to 25, then the right value; for example, width 30
    // gives "%-30s" followed by the pair's leftValue spec.
    const std::string width = std::to_string(shape_.leftCaptionWidth);
    for (const ResultPair& pair : shape_.pairs) {
        const std::string pattern = "%-" + width + "s" + std::string(pair.leftValue) + "%10s%-25s" +
                                    std::string(pair.rightValue) + "\r\n";
        text += report::Format(pattern,
                               {framework::Caption(data.Prompt(pair.left)), value(pair.left),
                                std::string(), framework::Caption(data.Prompt(pair.right)),
                                value(pair.right)},
                               conventions);
    }
    return text;
}

bool TcbCostLines::Print() const {
    const auto& conventions = Context().conventions;
    // Rows and results are formatted before printing begins, so the print callback only lays the
    // text out.
    const std::vector<std::string> results = PrintRows();
    std::vector<std::array<std::string, 4>> rows;
    for (std::size_t i = 0; i < LinesInUse(); ++i) {
        const RecordLine& line = Data().Lines()[i];
        rows.push_back(
            {line.texts.at(Number),
             report::Format("%d",
                            {static_cast<std::int64_t>(std::get<std::int16_t>(line.values[Qty]))},
                            conventions),
             report::Format("%m", {std::get<double>(line.values[Cost])}, conventions),
             report::Format("%m", {std::get<double>(line.values[Price])}, conventions)});
    }
    return Context().printing.Print(Title(), Printing::Kind::ResultPage, [&](ReportCanvas& canvas) {
        report::PrintResultPage(canvas, Context().reportFont, Title(), {});
        PrintHeadings(canvas);
        for (const auto& row : rows) {
            // For example, with 3 lines left the page breaks, six line feeds follow, and the
            // headings are printed again before the row.
            if (canvas.LinesLeft() <= kLinesBeforeNewPage) {
                canvas.NewPage();
                for (int i = 0; i < kLineFeedsOnNewPage; ++i) {
                    canvas.NewLine();
                }
                PrintHeadings(canvas);
            }
            canvas.PrintLeft(row[0], kNumberX);
            for (std::size_t c = 0; c < kValueX.size(); ++c) {
                canvas.PrintRight(row[c + 1], kValueX[c]);
            }
            canvas.NewLine();
        }
        // A blank line parts the table from the results; result lines break pages the same way but
        // repeat no headings.
        canvas.NewLine();
        for (const std::string& result : results) {
            if (canvas.LinesLeft() <= kLinesBeforeNewPage) {
                canvas.NewPage();
                for (int i = 0; i < kLineFeedsOnNewPage; ++i) {
                    canvas.NewLine();
                }
            }
            canvas.PrintTabLine(result);
        }
    });
}

} // namespace quarvex::engines
