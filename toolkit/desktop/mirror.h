#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

class QWidget;

namespace tk {

// Windows name the places of their controls as on a left-to-right desktop.
// Under a right-to-left layout direction (a right-to-left catalogue, or Qt's
// -reverse) each control is shown at the mirror image of that place within
// its client area: left becomes client width - left - control width. The
// controls place and read themselves through these, so a window, the game
// and its disc keep working in left-to-right terms.
void setControlBounds(QWidget* control, const QRect& bounds);
void moveControl(QWidget* control, const QPoint& topLeft);
QRect controlBounds(const QWidget* control);

// Keeps the controls of a client area mirrored while its direction or width
// changes: the direction follows the catalogue, which may be installed after
// a window was built. Called again whenever the area is given a new size, it
// moves the controls placed for the old width at once, before anything is
// placed for the new one (a hidden widget hears of its size only when it is
// shown). Also mirrors the controls' horizontal alignment and the
// paragraphs of multi-line text, which Qt leaves to the text's own direction,
// once the window is about to be shown and on every change of direction.
void keepMirrored(QWidget* clientArea);

// The alignment a window gave a control, in reading order, where the
// mirroring shows it as its mirror image: what a control that reckons its
// room left to right must go by.
Qt::Alignment readingAlignment(const QWidget* control, Qt::Alignment shown);

// Whether the texts shown are written right to left: what the installed
// catalogue says, independent of -reverse, which only mirrors the layout.
bool textIsRightToLeft();

} // namespace tk
