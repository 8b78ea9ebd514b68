#include "toolkit/controls/statictext.h"

#include "toolkit/desktop/contrast.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tk {

StaticText::StaticText(QWidget* parent, const QString& name)
    : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

void StaticText::setBounds(int left, int top, int width, int height)
{
    box_.setNamed(this, QRect(left, top, width, height));
    refit();
}

void StaticText::setCaption(const QString& caption)
{
    setText(caption);
    chooseUnderline();
    refit();
}

void StaticText::refit()
{
    box_.place(this, text(), alignment(), fontPixels_);
}

bool StaticText::event(QEvent* event)
{
    const bool result = QLabel::event(event);
    if (settingFont_)
        return result;
    if (event->type() == QEvent::FontChange)
        chooseUnderline();
    if (changesTextFit(*event))
        refit();
    return result;
}

void StaticText::showEvent(QShowEvent* event)
{
    refit();
    QLabel::showEvent(event);
}

QString StaticText::caption() const
{
    return text();
}

void StaticText::setColor(const QColor& textColor)
{
    setFixedTextHue(this, QPalette::WindowText, textColor);
}

void StaticText::setBackdrop(const QColor& background)
{
    setFixedBackground(this, QPalette::NoRole, QPalette::WindowText, background);
}

void StaticText::setFont(int pixels, bool bold, bool underline)
{
    fontPixels_ = pixels;
    QFont f = font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setUnderline(underline);
    underline_ = underline;
    QLabel::setFont(f);
    chooseUnderline();
}

namespace {

bool onlyLatin(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Latin || script == QChar::Script_Common || script == QChar::Script_Inherited;
    });
}

struct LaidOut {
    qreal ascent = 0;
    qreal width = 0;
    qreal lowestInk = 0; // below the baseline
};

LaidOut layOut(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    LaidOut out;
    if (!line.isValid())
        return out;
    out.ascent = line.ascent();
    out.width = line.naturalTextWidth();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF ink = face.pathForGlyph(glyphs[i]).boundingRect().translated(positions[i]);
            if (!ink.isEmpty())
                out.lowestInk = std::max(out.lowestInk, ink.bottom() - line.ascent());
        }
    }
    return out;
}

} // namespace

void StaticText::chooseUnderline()
{
    bool belowInk = false;
    if (underline_ && !onlyLatin(text())) {
        QFont plain = font();
        plain.setUnderline(false);
        const QFontMetricsF metrics(plain);
        belowInk = layOut(text(), plain).lowestInk >= metrics.underlinePos() - metrics.lineWidth() / 2;
    }
    belowInk_ = belowInk;
    if (font().underline() != (underline_ && !belowInk)) {
        QFont f = font();
        f.setUnderline(underline_ && !belowInk);
        settingFont_ = true;
        QLabel::setFont(f);
        settingFont_ = false;
    }
}

void StaticText::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!belowInk_)
        return;
    // Where QLabel put the line: at the top of its contents, aligned across.
    const QRect contents = contentsRect();
    const LaidOut line = layOut(text(), font());
    const QFontMetricsF metrics(font());
    const Qt::Alignment shown = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal left = contents.left();
    if (shown & Qt::AlignHCenter)
        left += (contents.width() - line.width) / 2;
    else if (shown & Qt::AlignRight)
        left += contents.width() - line.width;
    const qreal thickness = std::max<qreal>(1, metrics.lineWidth());
    // One pixel of gap below the lowest ink, as the font's underline keeps
    // below a Latin baseline.
    const qreal top = contents.top() + line.ascent + std::ceil(line.lowestInk) + 1;
    QPainter painter(this);
    painter.fillRect(QRectF(left, top, line.width, thickness), palette().color(foregroundRole()));
}

} // namespace tk
