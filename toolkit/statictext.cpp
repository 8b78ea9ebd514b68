/*
 * A label showing plain text on a transparent background, placed in left-to-right terms through
 * the mirroring functions. In a mirrored area 400 wide, left 10 with width 100 lands at 290.
 */
#include "toolkit/statictext.h"

#include "toolkit/mirror.h"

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
    setControlBounds(this, QRect(left, top, width, height));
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
    QPalette pal = palette();
    // Set for each group, so the colour holds when the window is inactive or the label disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::WindowText, textColor);
    setPalette(pal);
}

void StaticText::setFont(int pixels, bool bold, bool underline)
{
    // Starting from the current font keeps its family.
    QFont f = font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setUnderline(underline);
    QLabel::setFont(f);
}

} // namespace tk
