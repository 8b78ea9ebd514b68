#include "toolkit/controls/button.h"

#include "toolkit/desktop/fontandtabstop.h"
#include "toolkit/desktop/mirror.h"
#include "toolkit/desktop/textfit.h"

#include <QEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>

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
    fitCaption();
}

void Button::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (fitting_)
        return;
    if (event->type() == QEvent::FontChange)
        shrunk_ = false;
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitCaption();
}

void Button::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    fitCaption();
}

void Button::fitCaption()
{
    if (fitting_)
        return;
    fitting_ = true;
    if (!shrunk_) {
        natural_ = font();
        inherited_ = !testAttribute(Qt::WA_SetFont);
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = text();
    const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    const QString caption = QString(text()).remove(QLatin1Char('&'));
    const int designed = QFontInfo(natural_).pixelSize();
    QFont f = natural_;
    int pixels = designed;
    // Smaller than this, the caption would no longer read as the others.
    const int smallest = designed * 3 / 4;
    while (!caption.isEmpty() && pixels > smallest && textWidth(f, caption) > room)
        f.setPixelSize(--pixels);
    if (pixels != designed) {
        QPushButton::setFont(f);
        shrunk_ = true;
    } else if (shrunk_) {
        QPushButton::setFont(inherited_ ? QFont() : natural_);
        shrunk_ = false;
    }
    fitting_ = false;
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
