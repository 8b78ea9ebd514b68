/*
 * Sets a widget's font height and weight and its way of taking the focus.
 */
#include "toolkit/widgetstyle.h"

#include <QFont>
#include <QWidget>

namespace tk {

void applyFontHeight(QWidget* widget, int pixels, bool bold)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    widget->setFont(font);
}

void applyTabStop(QWidget* widget, bool tabStop)
{
    // Without a tab stop the widget still takes the focus from a click.
    widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace tk
