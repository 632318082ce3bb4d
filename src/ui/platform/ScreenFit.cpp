#include "ui/platform/ScreenFit.h"

#include "ui/platform/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace quarvex::ui {

namespace {

// The content at its natural size: the scroll area never squeezes it, it scrolls.
class NaturalSizeHolder : public QWidget {
public:
    explicit NaturalSizeHolder(QWidget& content) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&content);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// Asks for the whole content (a plain scroll area asks for at most 36 by 24 lines), and can be
// made as small as a few lines when the window must scroll.
class FittingScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        return widget() != nullptr ? widget()->sizeHint() + QSize(frame, frame) : QSize();
    }
    QSize minimumSizeHint() const override {
        const int line = fontMetrics().height();
        return QSize(12 * line, 6 * line).boundedTo(sizeHint());
    }
};

// Platforms without a window manager place nothing: the program keeps its windows on the
// screen itself there.
bool HasWindowManager() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

ScreenFit* ScreenFit::Install(QWidget& window, QWidget& content) {
    auto* area = new FittingScrollArea(&window);
    area->setObjectName(QStringLiteral("ScreenFitArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (QLayout* layout = window.layout()) {
        delete layout->replaceWidget(&content, area);
    }
    area->setWidget(new NaturalSizeHolder(content));
    return new ScreenFit(window, *area);
}

ScreenFit::ScreenFit(QWidget& window, QScrollArea& area)
    : QObject(&window), window_(window), area_(&area) {
    window_.installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    // The window's layout has settled its new size by the time its filters hear of it.
    if (watched == &window_ &&
        (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)) {
        Apply(true);
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::Apply(bool keepOnScreen) {
    QLayout* layout = window_.layout();
    if (layout == nullptr || applying_) {
        return;
    }
    applying_ = true;
    const QSize full = layout->totalSizeHint();
    const bool changed = full != fullSize_;
    const QRect room = WorkAreaFor(&window_, window_.geometry().topLeft());
    const bool fits =
        !room.isValid() || (full.width() <= room.width() && full.height() <= room.height());
    if (fits) {
        if (scrolls_) {
            scrolls_ = false;
            window_.setMinimumSize(0, 0);
            window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            layout->setSizeConstraint(QLayout::SetFixedSize);
            layout->activate();
        }
    } else if (!scrolls_ || changed) {
        // Resizable up to the whole window with a scroll bar beside it, opened at what fits.
        scrolls_ = true;
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        const int bar = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const QSize most = full + QSize(full.height() > room.height() ? bar : 0,
                                        full.width() > room.width() ? bar : 0);
        window_.setMinimumSize(layout->totalMinimumSize().boundedTo(room.size()));
        window_.setMaximumSize(most);
        window_.resize(most.boundedTo(room.size()));
    }
    fullSize_ = full;
    // A window that grew while it shows (a schedule calculated, a larger page) stays whole on
    // its screen; one the user moved is left where it is until it changes. Until the window
    // system has mapped it, a window manager still has to place it (where there is one).
    const bool placed = window_.testAttribute(Qt::WA_Mapped) || !HasWindowManager();
    if (changed && keepOnScreen && window_.isVisible() && placed) {
        const QRect shown = window_.geometry();
        const QRect area = WorkAreaFor(&window_, shown.topLeft());
        if (area.isValid() && !area.contains(shown)) {
            PlaceWindow(&window_, shown.topLeft());
        }
    }
    applying_ = false;
}

} // namespace quarvex::ui
