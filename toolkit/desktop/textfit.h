#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <Qt>

class QEvent;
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
// window grows its texts the same way. TrailingFirst takes what the trailing
// side lacks from the leading one: the text starts earlier rather than being
// set smaller.
enum class GrowSide { Trailing, Leading, Both, TrailingFirst };

// The box widened to needed, taking room only on side: up to the nearest of
// others that shares some of the box's rows there, and within area. Boxes of
// others that overlap the box itself lie under or over it by design and
// bound nothing. All in left-to-right coordinates.
QRect grownBox(const QRect& box, int needed, GrowSide side, const QList<QRect>& others, const QRect& area);

// The width from a line's start to the end of its ink or its advance,
// whichever is further, for the widest line of text.
int textWidth(const QFont& font, const QString& text);

// The smallest size a text that lacks room is set in, for a font of pixels:
// smaller, it would no longer read as the same text.
constexpr int smallestFittedPixels(int pixels)
{
    return pixels * 3 / 4;
}

// Whether a text's box is to be measured again after event: the text's
// font, the style, the palette or the screen changed. Each fitted control
// sees these itself and refits, in whatever window it stands.
bool changesTextFit(const QEvent& event);

// The named box of one text control and the box it was placed in last.
class TextBox {
public:
    // How a control's text takes its place, beyond the named box. A first
    // line at the top of the box as Qt lays it out, with its baseline as low
    // as the tallest face that draws it needs, or with the baseline at the
    // font's own ascent whatever face stands in for a script, as an edit
    // field draws a name. A text held to its leading edge grows on its
    // trailing side only, or also on the leading side when the trailing one
    // lacks the room.
    struct Rules {
        bool ownBaseline = false;
        bool leadingWhenBlocked = false;
    };

    void setRules(Rules rules) { rules_ = rules; }
    void setNamed(QWidget* control, const QRect& named);
    QRect named() const { return named_; }
    // Places a shown control for its text now; a hidden one gets its named
    // box and is measured when it is shown. A text that lacks room even in
    // all the free space is set smaller than its font's pixels, as large as
    // fits; 0 pixels keeps the font as it is.
    void place(QWidget* control, const QString& text, Qt::Alignment alignment, int pixels);

private:
    static QRect shown(const QWidget* control, const QRect& logical);

    Rules rules_;
    QRect named_;
    QRect placed_;
    bool hasNamed_ = false;
    bool placing_ = false;
};

} // namespace tk
