/*
 * Keeps a transparent plain-text label in place: new bounds, a new caption, a font or style change
 * and each showing all lead to refit(), which places the label from the stored box, text,
 * alignment and font size.
 */
#include "toolkit/controls/statictext.h"

#include "toolkit/desktop/contrast.h"

#include <QEvent>
#include <QPalette>

namespace tk {

StaticText::StaticText(QWidget* parent, const QString& name)
    : QLabel(parent)
{
    setObjectName(name);
    // Left to guess, QLabel would render a caption that looks like HTML as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

void StaticText::setBounds(int left, int top, int width, int height)
{
    box_.setNamed(this, QRect(left, top, width, height));
    refit();
}

void StaticText::setCaption(const QString& caption)
{
    setText(caption);
    refit();
}

void StaticText::refit()
{
    box_.place(this, text(), alignment(), fontPixels_);
}

void StaticText::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A new alignment raises neither event, so setAlignment() needs a refit() after it.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refit();
}

void StaticText::showEvent(QShowEvent* event)
{
    refit();
    QLabel::showEvent(event);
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
    // Stored first: QLabel::setFont sends FontChange before it returns, and the refit() this
    // triggers already reads the new size.
    fontPixels_ = pixels;
    QFont f = font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setUnderline(underline);
    QLabel::setFont(f);
}

} // namespace tk
