#include "toolkit/desktop/textfit.h"

#include "toolkit/desktop/mirror.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tk {

namespace {

// Where a placed text keeps the box its window named for it.
constexpr char NamedBoxProperty[] = "tkNamedBox";

bool sharesRows(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Rows as columns, so that the rule for widths serves for heights.
QRect transposed(const QRect& r)
{
    return QRect(r.y(), r.x(), r.height(), r.width());
}

GrowSide verticalSide(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignVCenter)
        return GrowSide::Both;
    return alignment & Qt::AlignBottom ? GrowSide::Leading : GrowSide::Trailing;
}

// The height Qt lays the lines of text out in. Taller than its box, the
// text is cut at the box's edges, on every side. A line in a script the face
// has no letters for is as high as the face that stands in for them, which
// may be far taller (the Arabic faces that accompany a Latin one).
int textHeight(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    qreal height = qreal(lines.size() - 1) * metrics.leading();
    for (const QString& line : lines) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        const QTextLine laid = layout.createLine();
        layout.endLayout();
        height += std::max(metrics.height(), laid.ascent() + laid.descent());
    }
    return int(std::ceil(height));
}

// The side a text of alignment takes room on, in reading order.
GrowSide growSide(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return GrowSide::Both;
    // AlignLeft is the leading edge unless it is marked absolute; an
    // absolute left or right names the edge itself, which in a left-to-right
    // reckoning is the same.
    if (alignment & Qt::AlignRight)
        return GrowSide::Leading;
    return GrowSide::Trailing;
}

} // namespace

QRect grownBox(const QRect& box, int needed, GrowSide side, const QList<QRect>& others, const QRect& area)
{
    if (needed <= box.width())
        return box;
    // The free space on each side: to the nearest other box in the same rows.
    int leftLimit = std::min(area.left(), box.left());
    int rightLimit = std::max(area.right() + 1, box.right() + 1);
    for (const QRect& other : others) {
        if (!sharesRows(other, box) || other.intersects(box))
            continue;
        if (other.left() > box.right())
            rightLimit = std::min(rightLimit, other.left());
        else if (other.right() < box.left())
            leftLimit = std::max(leftLimit, other.right() + 1);
    }
    const int roomLeft = std::max(0, box.left() - leftLimit);
    const int roomRight = std::max(0, rightLimit - (box.right() + 1));
    const int extra = needed - box.width();
    int toLeft = 0;
    int toRight = 0;
    switch (side) {
    case GrowSide::Trailing:
        toRight = std::min(extra, roomRight);
        break;
    case GrowSide::Leading:
        toLeft = std::min(extra, roomLeft);
        break;
    case GrowSide::Both:
        // Centred where there is room for it; otherwise as much as one side
        // lacks comes from the other.
        toLeft = std::min(extra / 2, roomLeft);
        toRight = std::min(extra - toLeft, roomRight);
        toLeft = std::min(extra - toRight, roomLeft);
        break;
    case GrowSide::TrailingFirst:
        toRight = std::min(extra, roomRight);
        toLeft = std::min(extra - toRight, roomLeft);
        break;
    }
    return box.adjusted(-toLeft, 0, toRight, 0);
}

int textWidth(const QFont& font, const QString& text)
{
    // In fractions of a pixel: Qt cuts a line whose advance exceeds its
    // box by any fraction at the box's edges.
    const QFontMetricsF metrics(font);
    qreal width = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.isEmpty())
            width = std::max({width, metrics.horizontalAdvance(line), metrics.tightBoundingRect(line).right()});
    }
    return int(std::ceil(width));
}

namespace {

int leadingOverhang(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    qreal overhang = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.isEmpty())
            overhang = std::max(overhang, -metrics.tightBoundingRect(line).left());
    }
    return int(std::ceil(overhang));
}

// The first line of text laid out as the control lays it out, read by
// measure; an empty first line measures 0.
template<class Measure>
int withFirstLine(const QFont& font, const QString& text, const QPaintDevice* device, Measure measure)
{
    const QString first = text.section(QLatin1Char('\n'), 0, 0);
    if (first.isEmpty())
        return 0;
    QTextLayout layout(first, font, device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return measure(line);
}

// How far the ink of the first line rises above the line's top (a háček
// over a capital in some faces, the vowel signs over a Devanagari line),
// which a box aligned to its top cuts. Measured glyph by glyph on the line
// as the control lays it out: a script the font lacks comes from a fallback
// face, whose own ascent sets the line's and whose marks may reach above
// it, none of which the first font's metrics know. A glyph is drawn from
// its baseline rounded to a whole pixel, its ink up to its box's top. Ink
// that stays below the top counts as none.
int topOverhang(const QFont& font, const QString& text, const QPaintDevice* device)
{
    return withFirstLine(font, text, device, [](const QTextLine& line) {
        int rise = std::numeric_limits<int>::min();
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont face = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
                const QRectF ink = face.boundingRect(glyphs[i]);
                if (!ink.isEmpty())
                    rise = std::max(rise, int(std::ceil(-ink.top())) - qRound(positions[i].y() - line.y()));
            }
        }
        return rise;
    });
}

// How much lower than the font's own ascent Qt sets the first line's
// baseline: a script the font lacks comes from a fallback face whose taller
// ascent lowers the whole line (a Chinese, Japanese or Korean face beside a
// Latin one at 17 px by 5 px). An edit field draws such a name on the
// font's own baseline, as a Latin one.
int baselineSink(const QFont& font, const QString& text, const QPaintDevice* device)
{
    return withFirstLine(font, text, device, [&](const QTextLine& line) {
        return std::max(0, qRound(line.ascent()) - qRound(QFontMetricsF(font, device).ascent()));
    });
}

// Gives control the box it needs for text among its siblings, and remembers
// the named box, which is also what the siblings' own growth stops at.
// Returns whether the text has all the room it needs there.
// Sets the control's contents margins; the fitted controls have none of
// their own.
bool placeText(QWidget* control, const QRect& named, const QString& text, Qt::Alignment alignment,
               TextBox::Rules rules)
{
    control->setProperty(NamedBoxProperty, named);
    control->setContentsMargins(0, 0, 0, 0);
    QWidget* parent = control->parentWidget();
    if (!parent) {
        control->setGeometry(named);
        return true;
    }
    // Reckoned left to right: a mirrored window's boxes are first read back
    // into reading order, and the box found is mirrored again.
    const Qt::LayoutDirection direction = parent->layoutDirection();
    const QRect area = parent->rect();
    GrowSide side = growSide(readingAlignment(control, alignment));
    const bool fromStart = side == GrowSide::Trailing;
    if (fromStart && rules.leadingWhenBlocked)
        side = GrowSide::TrailingFirst;
    const bool fromTop = verticalSide(alignment) == GrowSide::Trailing;
    const int frame = control->width() - control->contentsRect().width();
    // On the font's own baseline, the lines start that much above the top.
    const int sink = fromTop && rules.ownBaseline ? baselineSink(control->font(), text, control) : 0;
    // Qt takes the larger of a margin and the screen's safe area, which is
    // never below 0; a margin of less than 0 needs the safe area left out.
    if (sink > 0)
        control->setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
    const int needed = text.isEmpty() ? 0 : textWidth(control->font(), text) + frame;
    const int neededHeight = text.isEmpty() ? 0 : std::max(0, textHeight(control->font(), text) - sink) + frame;
    // A glyph that reaches back before the line's start (the hook of a J in
    // some faces) is cut by the leading edge of a box aligned to it.
    const int overhang = fromStart && !text.isEmpty() ? leadingOverhang(control->font(), text) : 0;
    const int above = fromTop && !text.isEmpty() ? std::max(0, topOverhang(control->font(), text, control) + sink) : 0;
    if (needed <= named.width() && neededHeight <= named.height() && overhang == 0 && above == 0) {
        control->setGeometry(QStyle::visualRect(direction, area, named));
        control->setContentsMargins(0, -sink, 0, 0);
        return true;
    }
    QList<QRect> others;
    for (QObject* child : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling == control || sibling->isWindow())
            continue;
        const QVariant box = sibling->property(NamedBoxProperty);
        others.append(box.isValid() ? box.toRect() : QStyle::visualRect(direction, area, sibling->geometry()));
    }
    // The overhang is room before the text, which itself stays where it starts.
    const QRect before = grownBox(named, named.width() + overhang, GrowSide::Leading, others, area);
    const int margin = named.left() - before.left();
    const QRect wider = grownBox(before, needed + margin, side, others, area);
    // Heights by the same rule, rows taken for columns.
    QList<QRect> othersTransposed;
    for (const QRect& other : others)
        othersTransposed.append(transposed(other));
    const QRect higher = transposed(grownBox(transposed(wider), wider.height() + above, GrowSide::Leading,
                                             othersTransposed, transposed(area)));
    const int marginTop = wider.top() - higher.top();
    const QRect grown = transposed(grownBox(transposed(higher), neededHeight + marginTop, verticalSide(alignment),
                                            othersTransposed, transposed(area)));
    control->setGeometry(QStyle::visualRect(direction, area, grown));
    if (direction == Qt::RightToLeft)
        control->setContentsMargins(0, marginTop - sink, margin, 0);
    else
        control->setContentsMargins(margin, marginTop - sink, 0, 0);
    return needed + margin <= grown.width() && neededHeight + marginTop <= grown.height() && margin == overhang
        && marginTop == above;
}

} // namespace

QRect TextBox::shown(const QWidget* control, const QRect& logical)
{
    const QWidget* parent = control->parentWidget();
    return parent ? QStyle::visualRect(parent->layoutDirection(), parent->rect(), logical) : logical;
}

bool changesTextFit(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::ScreenChangeInternal:
        return true;
    default:
        return false;
    }
}

void TextBox::setNamed(QWidget* control, const QRect& named)
{
    named_ = named;
    hasNamed_ = true;
    control->setProperty(NamedBoxProperty, named);
    control->setGeometry(shown(control, named));
    placed_ = control->geometry();
}

namespace {

void setPixels(QWidget* control, int pixels)
{
    if (control->font().pixelSize() == pixels)
        return;
    QFont font = control->font();
    font.setPixelSize(pixels);
    control->setFont(font);
}

} // namespace

void TextBox::place(QWidget* control, const QString& text, Qt::Alignment alignment, int pixels)
{
    // Setting a smaller size comes back here as a font change.
    if (!hasNamed_ || placing_)
        return;
    placing_ = true;
    // Moved from outside since it was placed (the disc's number follows the
    // disc): the named box goes along.
    const QPoint moved = control->geometry().topLeft() - placed_.topLeft();
    if (!moved.isNull()) {
        const bool mirrored = control->parentWidget() && control->parentWidget()->layoutDirection() == Qt::RightToLeft;
        named_.translate(mirrored ? -moved.x() : moved.x(), moved.y());
    }
    if (control->isVisible()) {
        if (pixels > 0)
            setPixels(control, pixels);
        bool fits = placeText(control, named_, text, alignment, rules_);
        for (int smaller = pixels - 1; !fits && smaller >= smallestFittedPixels(pixels) && smaller > 0; --smaller) {
            setPixels(control, smaller);
            fits = placeText(control, named_, text, alignment, rules_);
        }
    } else {
        // Measured once it is shown, in the font it is shown in.
        control->setProperty(NamedBoxProperty, named_);
        control->setGeometry(shown(control, named_));
    }
    placed_ = control->geometry();
    placing_ = false;
}

} // namespace tk
