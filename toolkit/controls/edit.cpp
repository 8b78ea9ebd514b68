#include "toolkit/controls/edit.h"

#include "toolkit/desktop/contrast.h"
#include "toolkit/desktop/fontandtabstop.h"
#include "toolkit/desktop/latinkeys.h"
#include "toolkit/desktop/mirror.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace tk {

namespace {

// The text without halves of surrogate pairs that have lost their partner.
QString wholeCharacters(const QString& text)
{
    QString whole;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            whole.append(text[i]).append(text[i + 1]);
            ++i;
        } else if (!text[i].isSurrogate()) {
            whole.append(text[i]);
        }
    }
    return whole;
}

} // namespace

Edit::Edit(QWidget* parent, const QString& name)
    : QLineEdit(parent)
{
    setObjectName(name);
    connect(this, &QLineEdit::textChanged, this, [this, reported = QString()](const QString& text) mutable {
        // The length limit counts UTF-16 units, so QLineEdit cuts a character
        // beyond the BMP in two when the limit falls inside it, and pasted or
        // typed text may carry a stray half. Nobody can see or type half a
        // character: drop it; the mended text comes back through here.
        if (const QString whole = wholeCharacters(text); whole.size() != text.size()) {
            const int caret = cursorPosition();
            setText(whole);
            setCursorPosition(caret);
            return;
        }
        // QLineEdit also reports a paste of nothing and a selection typed
        // over with the same text; neither is a change.
        keepBaseline();
        if (text == reported)
            return;
        reported = text;
        if (onChange)
            onChange();
    });
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (onEdited)
            onEdited();
    });
}

void Edit::setBounds(int left, int top, int width, int height)
{
    setControlBounds(this, QRect(left, top, width, height));
}

void Edit::setFontHeight(int pixels, bool bold)
{
    applyFontHeight(this, pixels, bold);
}

void Edit::setTabStop(bool tabStop)
{
    applyTabStop(this, tabStop);
}

void Edit::setMaxLength(int length)
{
    QLineEdit::setMaxLength(length > 0 ? length : UnlimitedLength);
}

void Edit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!hasFrame())
        return;
    // The field's edge stands out from the window around it and the field
    // inside, whatever the style draws it with (many draw it too faint to
    // see, some schemes not at all): a plain one is drawn over the style's.
    const QPalette& pal = palette();
    const QColor around = parentWidget() ? parentWidget()->palette().color(QPalette::Active, QPalette::Window)
                                         : pal.color(QPalette::Active, QPalette::Window);
    const QColor inside = pal.color(QPalette::Active, QPalette::Base);
    const QColor preferred = pal.color(QPalette::Active, QPalette::Dark);
    const QColor edge = visibleLineOn(preferred, {around, inside});
    QPainter painter(this);
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Edit::keyPressEvent(QKeyEvent* event)
{
    const QList<uint> typed = latinKeys_ ? event->text().toUcs4() : QList<uint>();
    if (typed.size() == 1) {
        const char32_t latin = latinKey(*event, char32_t(typed.first()));
        if (latin != typed.first()) {
            QKeyEvent asLatin(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                              event->nativeVirtualKey(), event->nativeModifiers(),
                              QString::fromUcs4(&latin, 1), event->isAutoRepeat(), event->count());
            QLineEdit::keyPressEvent(&asLatin);
            event->setAccepted(asLatin.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void Edit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        keepBaseline();
}

void Edit::keepBaseline()
{
    // QLineEdit centres the height of the text's line, which a fallback face
    // with a taller ascent and descent makes higher than the font's own, and
    // then draws the text on the font's own ascent below that: the text
    // rises by half the difference. As much room more at the bottom centres
    // the font's own height again.
    QTextLayout layout(displayText(), font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int lineHeight = line.isValid() ? qRound(line.height()) : 0;
    const int extra = std::max(0, lineHeight - fontMetrics().height());
    QMargins margins = textMargins();
    if (margins.bottom() != -extra) {
        margins.setBottom(-extra);
        setTextMargins(margins);
    }
}

} // namespace tk
