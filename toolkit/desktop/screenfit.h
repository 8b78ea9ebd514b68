#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace tk {

// Where a window frame goes so that all of it lies in the area: moved,
// never resized, by just as much as it sticks out; a frame larger than the
// area keeps its top left corner in it, where the title bar is.
QPoint fittedPosition(const QRect& frame, const QRect& area);

// Keeps a top-level window inside its screen's available area each time it
// is shown, and once more when the window manager's frame around it becomes
// known: moved only when it lies outside the area, from where it is shown.
// A window that fits stays exactly where it was put, and what the user or
// the window manager does with it later is left as they did it.
void keepOnScreen(QWidget* window);

// Before a window of the program is shown: when it would appear on another
// monitor than owner, the program's main window, it goes to owner's monitor,
// placed from that monitor's origin as placed is from the desktop's. On the
// monitor it is on already it stays where it was left.
void followToScreenOf(QWidget* window, const QWidget* owner, const QPoint& placed);

} // namespace tk
