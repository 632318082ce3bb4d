#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace quarvex::ui {

// Where a window's inside (its client area, without the frame the window manager draws)
// begins. Stored positions are of the inside, so that the frame, unknown until the window is
// shown, cannot shift a window at every reopening.
QPoint ClientPosition(const QWidget* window);

// The frame a window manager draws around a window's inside: the window's own once it is
// shown, else that of another window of the program; never less than a title bar of 32
// pixels or two lines of text, since a platform without frames (or a window not framed yet) says
// nothing of the title bar a user will see.
QMargins FrameAllowance(const QWidget* window);

// Where the inside of a window may lie on the screen it is on (the primary screen when on
// none) so that the window, its frame and title bar included, stays within the work area.
QRect WorkAreaFor(const QWidget* window, QPoint client);

// Puts a window with its inside at `client`, moved as little as needed to lie whole, frame
// included, on the screen it would be on (the primary screen when on none).
void PlaceWindow(QWidget* window, QPoint client);

// Puts a window that is about to open beside `anchor` (a calculator's chart or summary):
// to its right when there is room, else to its left, else over it; always whole on the screen.
void PlaceBeside(QWidget* window, const QWidget* anchor);

// Puts a window in the middle of its screen's work area.
void PlaceCentred(QWidget* window);

} // namespace quarvex::ui
