#include "toolkit/controls/label.h"

#include "toolkit/desktop/fontandtabstop.h"
#include "toolkit/desktop/mirror.h"

#include <QAccessible>
#include <QEvent>

namespace tk {

Label::Label(QWidget* parent, const QString& name)
    : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
}

void Label::setBounds(int left, int top, int width, int height)
{
    box_.setNamed(this, QRect(left, top, width, height));
    refit();
}

void Label::refit()
{
    box_.place(this, caption_, alignment(), fontPixels_);
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refit();
}

void Label::showEvent(QShowEvent* event)
{
    refit();
    QLabel::showEvent(event);
}

void Label::setCaption(const QString& caption)
{
    const bool changed = caption != caption_;
    caption_ = caption;
    showCaption();
    // The control this label describes takes its accessible name from it,
    // but Qt tells assistive technology only about the label's own change.
    if (changed && QAccessible::isActive() && buddy() && buddy()->accessibleName().isEmpty()) {
        QAccessibleEvent event(buddy(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString Label::caption() const
{
    return caption_;
}

void Label::setBuddy(QWidget* buddy)
{
    QLabel::setBuddy(buddy);
    showCaption();
}

void Label::showCaption()
{
    // A label with a buddy reads "&x" as "underline x, Alt+X focuses the
    // buddy", even in plain text; doubled, each "&" is drawn as itself and
    // makes no shortcut. Qt's accessibility takes the doubling off again
    // for the names it reads from the label.
    setText(buddy() ? QString(caption_).replace(QLatin1Char('&'), QLatin1String("&&")) : caption_);
    refit();
}

void Label::setFontHeight(int pixels, bool bold)
{
    fontPixels_ = pixels;
    applyFontHeight(this, pixels, bold);
}

void Label::setBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

} // namespace tk
