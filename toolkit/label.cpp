#include "toolkit/label.h"

#include "toolkit/widgetstyle.h"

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
    setText(caption);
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
