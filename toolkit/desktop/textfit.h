#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <Qt>

class QFont;
class QWidget;

namespace tk {

// A window names each text's box as it was designed, for one face and one
// language. A text that needs more room takes it from the free space on the
// side its alignment does not hold it to, up to the next control and never
// over one; a box that fits stays exactly as named. Heights follow the same
// rule, and ink that reaches before a line's start or above its top gets
// room there while the text itself stays where it starts.

// Sides in reading order: leading is where a line starts, so a mirrored
// window grows its texts the same way.
enum class GrowSide { Trailing, Leading, Both };

GrowSide growSide(Qt::Alignment alignment);

// The box widened to needed, taking room only on side: up to the nearest of
// others that shares some of the box's rows there, and within area. Boxes of
// others that overlap the box itself lie under or over it by design and
// bound nothing. All in left-to-right coordinates.
QRect grownBox(const QRect& box, int needed, GrowSide side, const QList<QRect>& others, const QRect& area);

// The width from a line's start to the end of its ink or its advance,
// whichever is further, for the widest line of text.
int textWidth(const QFont& font, const QString& text);

// Gives control the box it needs for text among its siblings, and remembers
// the named box, which is also what the siblings' own growth stops at.
// Returns whether the text has all the room it needs there.
// Sets the control's contents margins; the fitted controls have none of
// their own.
bool placeText(QWidget* control, const QRect& named, const QString& text, Qt::Alignment alignment);

// The named box of one text control and the box it was placed in last.
class TextBox {
public:
    void setNamed(QWidget* control, const QRect& named);
    QRect named() const { return named_; }
    // Places a shown control for its text now; a hidden one gets its named
    // box and is measured when it is shown. A text that lacks room even in
    // all the free space is set smaller than its font's pixels, as large as
    // fits; 0 pixels keeps the font as it is.
    void place(QWidget* control, const QString& text, Qt::Alignment alignment, int pixels);

private:
    static QRect shown(const QWidget* control, const QRect& logical);

    QRect named_;
    QRect placed_;
    bool hasNamed_ = false;
    bool placing_ = false;
};

} // namespace tk
