#include "ui/platform/WindowPlacement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quarvex::ui {

namespace {

// The side frame and the title bar when no window manager has told them yet (a title bar
// is some 30 pixels high at 150 %, and two lines of the window's text wherever text is large).
constexpr int kSideFrame = 4;
constexpr int kTitleBar = 32;

QMargins FrameOf(const QWidget& window) {
    const QRect inside = window.geometry();
    const QRect frame = window.frameGeometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

const QScreen* ScreenAt(QPoint client, QSize size) {
    const QScreen* screen = QGuiApplication::screenAt(client);
    if (screen == nullptr) {
        screen = QGuiApplication::screenAt(client + QPoint(size.width(), size.height()));
    }
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// The size the window will open with: a layout of fixed size settles it first.
QSize OpeningSize(QWidget* window) {
    if (QLayout* layout = window->layout()) {
        layout->activate();
    }
    if (!window->testAttribute(Qt::WA_Resized)) {
        window->adjustSize();
    }
    return window->size();
}

} // namespace

QPoint ClientPosition(const QWidget* window) {
    return window->geometry().topLeft();
}

QMargins FrameAllowance(const QWidget* window) {
    QMargins frame;
    if (window != nullptr && window->isVisible()) {
        frame = FrameOf(*window);
    }
    if (frame.top() <= kSideFrame) {
        for (const QWidget* other : QApplication::topLevelWidgets()) {
            if (other != window && other->isVisible() && FrameOf(*other).top() > frame.top()) {
                frame = FrameOf(*other);
            }
        }
    }
    const int titleBar = std::max(kTitleBar, 2 * QFontMetrics(QApplication::font()).height());
    return {std::max(frame.left(), kSideFrame), std::max(frame.top(), titleBar),
            std::max(frame.right(), kSideFrame), std::max(frame.bottom(), kSideFrame)};
}

QRect WorkAreaFor(const QWidget* window, QPoint client) {
    const QScreen* screen = ScreenAt(client, window->size());
    if (screen == nullptr) {
        return {};
    }
    return screen->availableGeometry() - FrameAllowance(window);
}

void PlaceWindow(QWidget* window, QPoint client) {
    const QSize size = OpeningSize(window);
    const QRect area = WorkAreaFor(window, client);
    if (area.isValid()) {
        client.setX(std::clamp(client.x(), area.left(),
                               std::max(area.left(), area.right() + 1 - size.width())));
        client.setY(std::clamp(client.y(), area.top(),
                               std::max(area.top(), area.bottom() + 1 - size.height())));
    }
    window->setGeometry(QRect(client, size));
}

void PlaceBeside(QWidget* window, const QWidget* anchor) {
    if (anchor == nullptr || !anchor->isVisible()) {
        PlaceCentred(window);
        return;
    }
    const QSize size = OpeningSize(window);
    const QMargins frame = FrameAllowance(window);
    const QRect besides = anchor->frameGeometry();
    const QRect area = WorkAreaFor(window, anchor->geometry().topLeft());
    const int right = besides.right() + 1 + frame.left();
    const int left = besides.left() - frame.right() - size.width();
    int x = besides.left() + frame.left();
    if (right + size.width() - 1 <= area.right()) {
        x = right;
    } else if (left >= area.left()) {
        x = left;
    }
    PlaceWindow(window, QPoint(x, anchor->geometry().top()));
}

void PlaceCentred(QWidget* window) {
    const QSize size = OpeningSize(window);
    const QScreen* screen = ScreenAt(window->geometry().topLeft(), size);
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameAllowance(window);
    const QSize framed = size.grownBy(frame);
    PlaceWindow(window,
                area.topLeft() + QPoint((area.width() - framed.width()) / 2 + frame.left(),
                                        (area.height() - framed.height()) / 2 + frame.top()));
}

} // namespace quarvex::ui
