#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace tk {

// Text needs this contrast with what it stands on to be read at the sizes
// the windows use.
inline constexpr double MinimumTextContrast = 4.5;

// Contrast of two colours as the ratio of their relative luminances, each
// plus 0.05: 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// The preferred text colour where it is readable on the background, and
// otherwise black or white, whichever stands out more.
QColor readableTextOn(const QColor& background, const QColor& preferred);

// The hue lightened or darkened just enough to be readable on the
// background; unchanged where it already is.
QColor readableHueOn(const QColor& hue, const QColor& background);

// A widget whose background the program fixes (a cream memo, the colour of
// a disc) draws its text in the palette's text colour only where that is
// readable on the background; the choice is made again whenever the
// palette changes. The background role is filled with the colour, unless
// it is QPalette::NoRole: the colour is what some other widget paints
// below this one.
void setFixedBackground(QWidget* widget, QPalette::ColorRole backgroundRole, QPalette::ColorRole textRole,
                        const QColor& background);

// A text drawn in a colour of the program's own keeps its hue, made readable
// on the window colour of the palette, again after every palette change.
void setFixedTextHue(QWidget* widget, QPalette::ColorRole textRole, const QColor& hue);

} // namespace tk
