#include "toolkit/label.h"

#include "toolkit/widgetstyle.h"

#include <QAccessible>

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
    setGeometry(left, top, width, height);
}

void Label::setCaption(const QString& caption)
{
    const bool changed = caption != text();
    setText(caption);
    // The control this label describes takes its accessible name from it,
    // but Qt tells assistive technology only about the label's own change.
    if (changed && QAccessible::isActive() && buddy() && buddy()->accessibleName().isEmpty()) {
        QAccessibleEvent event(buddy(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString Label::caption() const
{
    return text();
}

void Label::setFontHeight(int pixels, bool bold)
{
    applyFontHeight(this, pixels, bold);
}

void Label::setBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

} // namespace tk
