#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

#include <vector>

class QScreen;

namespace tk {

// The room a window manager's frame takes around a window, in the screen's
// own pixels, as much as the usual desktops draw (title bar and borders):
// a window is known to fit only with its frame.
inline constexpr QMargins UsualFrame{4, 40, 4, 4};

// The program's scale, chosen before its first window is shown: where a
// window of the designed size, with its frame, does not fit the available
// area of screen, the whole program is drawn smaller, just enough for the
// largest to fit, though never smaller than the screen's own pixels (where
// a window still does not fit it must make room itself: roomOnScreen); where
// every one fits, nothing changes. Sizes are logical
// pixels as the windows give them. Returns the factor applied on top of the
// desktop's own scale (1 where all fit, or where the platform cannot scale).
qreal scaleProgramToFit(const std::vector<QSize>& windows, QScreen* screen);

// The largest client area that fits, with a usual frame, the available area
// of the screen at position.
QSize roomOnScreen(const QPoint& position);

} // namespace tk
