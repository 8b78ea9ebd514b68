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
// known. A window that fits stays exactly where it was put.
void keepOnScreen(QWidget* window);

} // namespace tk
