#include "toolkit/controls/edit.h"

#include "toolkit/desktop/accessibility.h"
#include "toolkit/desktop/fontandtabstop.h"
#include "toolkit/desktop/latinkeys.h"
#include "toolkit/desktop/mirror.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

// Qt reports every line edit as editable, read-only or not, and a screen
// reader then says "editable" on a field the game writes and the player
// only reads. A field made read-only is described here instead: its text
// can be read and its caret moved, but no editing is offered. Without a
// reader its state is what Qt's own reports.
class ReadOnlyEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit()->isReadOnly();
        s.editable = !s.readOnly || !assistiveTechnologyActive();
        s.selectableText = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = int(edit()->selectionStart());
            *end = int(edit()->selectionEnd());
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return int(edit()->text().size()); }
    // The field is one short line; a reader placing it on the screen needs
    // no finer grain than the field.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* readOnlyEditAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("tk::Edit"))
        return nullptr;
    auto* edit = static_cast<Edit*>(object);
    return edit->isReadOnly() ? new ReadOnlyEditAccessible(edit) : nullptr;
}

} // namespace

Edit::Edit(QWidget* parent, const QString& name)
    : QLineEdit(parent)
{
    setObjectName(name);
    // Before any interface for a field is asked for: Qt caches the first one.
    [[maybe_unused]] static const bool factoryInstalled = (QAccessible::installFactory(readOnlyEditAccessible), true);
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
