#include "toolkit/controls/edit.h"

#include "toolkit/desktop/fontandtabstop.h"
#include "toolkit/desktop/latinkeys.h"
#include "toolkit/desktop/mirror.h"

#include <QKeyEvent>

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

} // namespace tk
