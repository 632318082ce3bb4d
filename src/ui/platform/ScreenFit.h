#pragma once

#include <QObject>
#include <QSize>

class QScrollArea;
class QWidget;

namespace quarvex::ui {

// Keeps a window whose layout fixes its size within its screen's work area, title bar
// included. The window's main part (`content`, one widget of its layout) stands in a scroll
// area without a frame. While the whole window fits, nothing of it shows and the window keeps
// its fixed size. When it does not (a small screen, a large scale), the window becomes
// resizable up to its full size and opens as large as the work area allows, the content
// scrolling inside it while the rows of buttons and the status bar beside it stay in sight.
// A window that grows while it shows moves up as far as it must to stay on its screen.
class ScreenFit : public QObject {
    Q_OBJECT
public:
    // Puts `content` into the scroll area in its place in the window's layout; the fit owns
    // itself through the window.
    static ScreenFit* Install(QWidget& window, QWidget& content);

    // Settles fixed size or scrolling for the window as it is laid out now; runs by itself
    // whenever the window's layout changes and when it shows. `keepOnScreen`: a window that
    // grew is moved up as far as it must to stay whole on its screen.
    void Apply(bool keepOnScreen = false);
    // Whether the window scrolls its content (it does not fit the work area whole).
    bool Scrolls() const { return scrolls_; }
    QScrollArea* Area() const { return area_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenFit(QWidget& window, QScrollArea& area);

    QWidget& window_;
    QScrollArea* area_;
    bool scrolls_ = false;
    bool applying_ = false;
    QSize fullSize_;
};

} // namespace quarvex::ui
