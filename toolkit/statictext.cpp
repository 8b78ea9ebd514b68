#include "toolkit/statictext.h"

#include "toolkit/contrast.h"

#include <QPalette>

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
    setGeometry(left, top, width, height);
}

void StaticText::setCaption(const QString& caption)
{
    setText(caption);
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
    QFont f = font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setUnderline(underline);
    QLabel::setFont(f);
}

} // namespace tk
