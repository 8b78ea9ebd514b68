#include "toolkit/controls/button.h"

#include "toolkit/desktop/fontandtabstop.h"
#include "toolkit/desktop/mirror.h"

#include <QKeyEvent>

namespace tk {

Button::Button(QWidget* parent, const QString& name)
    : QPushButton(parent)
{
    setObjectName(name);
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void Button::setBounds(int left, int top, int width, int height)
{
    setControlBounds(this, QRect(left, top, width, height));
}

void Button::setCaption(const QString& caption)
{
    setText(caption);
}

QString Button::caption() const
{
    return text();
}

void Button::setFontHeight(int pixels, bool bold)
{
    applyFontHeight(this, pixels, bold);
}

void Button::setTabStop(bool tabStop)
{
    applyTabStop(this, tabStop);
}

void Button::click()
{
    // Hidden buttons cannot be clicked by a user; QAbstractButton::click
    // would not care.
    if (isEnabled() && isVisibleTo(window()))
        QPushButton::click();
}

void Button::keyPressEvent(QKeyEvent* event)
{
    // Without auto-default Qt ignores Enter on a focused button; the program
    // was designed for a platform where that presses it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace tk
