#pragma once

#include "platform/ReportCanvas.h"

#include <QFont>
#include <QRectF>

#include <algorithm>
#include <functional>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace quarvex::ui {

// Every page keeps at least this much paper clear at its top and its bottom, in inches: a
// printer cannot print at the very edge of the sheet.
inline constexpr double kMinimumPageMargin = 0.5;

// The page a canvas draws on: its resolution, its paper size and the margins its lines keep.
struct PageGeometry {
    double dotsPerInchX = 1200;
    double dotsPerInchY = 1200;
    double widthInches = 8.5;
    double heightInches = 11;
    double topMargin = kMinimumPageMargin;
    double bottomMargin = kMinimumPageMargin;
};

// A report canvas over a QPainter. Positions are inches from the paper's top left corner;
// the painter's origin must be that corner. The cursor is the top of the current text line:
// text stands on a baseline one font ascent below it, and a line is 1/6 inch high (6 lines an
// inch). The lines keep the page's margins: the cursor starts every page at the top margin,
// GotoY never takes it above, and LinesLeft counts the lines down to the bottom margin.
class PainterCanvas : public ReportCanvas {
public:
    // `newPage` starts the next sheet on the device; it returns false when it cannot.
    PainterCanvas(QPainter& painter, PageGeometry page, std::function<bool()> newPage);
    // A printer or PDF writer: its resolution and paper, its own newPage.
    PainterCanvas(QPainter& painter, QPagedPaintDevice& device);

    static constexpr double kLinesPerInch = 6;

    void SetFont(const std::string& name, int pointSize) override;
    void SetBold(bool on) override;
    void SetUnderline(bool on) override;

    void ClearTabs() override { tabs_.clear(); }
    void SetTab(double x, TabJustify justify, double width, double margin) override;

    void GotoY(double inches) override { y_ = std::max(inches, page_.topMargin); }
    double CursorY() const override { return y_; }
    double PageHeight() const override { return page_.heightInches; }
    int LinesLeft() const override;

    void PrintCenter(const std::string& text, double x) override;
    void PrintLeft(const std::string& text, double x) override;
    void PrintRight(const std::string& text, double x) override;
    void PrintTabLine(const std::string& line) override;
    void NewLine() override { y_ += 1 / kLinesPerInch; }
    void DrawLine(double x1, double y1, double x2, double y2) override;

    void NewPage() override;
    int PageNumber() const override { return pageNumber_; }

    // The width in inches of a text in the current font.
    double TextWidth(const std::string& text) const;

    // For a picture drawn among the report's lines: the painter, and the device rectangle of
    // an area given in report inches (x from the report's left edge, y from the paper's top).
    QPainter& Painter() { return painter_; }
    QRectF DeviceRect(double x, double y, double width, double height) const;

private:
    struct Tab {
        double x;
        TabJustify justify;
        double width;
        double margin; // inches
    };

    void ApplyFont();
    void DrawAt(const std::string& text, double left);
    void PrintInTab(const std::string& text, const Tab& tab);

    QPainter& painter_;
    PageGeometry page_;
    std::function<bool()> newPage_;
    double left_ = 0; // where the report's left edge lies on the paper, in inches
    QFont font_;
    int pointSize_ = 10;
    std::vector<Tab> tabs_;
    double y_;
    int pageNumber_ = 1;
};

// The geometry of a printer or PDF writer as its painter sees it; its margins are the page
// layout's (those a printer cannot print in, or the user chose) when they are wider than the
// minimum.
PageGeometry GeometryOf(const QPagedPaintDevice& device);

} // namespace quarvex::ui
