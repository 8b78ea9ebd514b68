#include "toolkit/controls/shape.h"

#include "toolkit/desktop/mirror.h"

#include <QAccessible>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace tk {

Shape::Shape(QWidget* parent, const QString& name)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::setBounds(int left, int top, int width, int height)
{
    setControlBounds(this, QRect(left, top, width, height));
}

int Shape::left() const
{
    return controlBounds(this).left();
}

int Shape::top() const
{
    return controlBounds(this).top();
}

void Shape::moveTo(int left, int top)
{
    moveControl(this, QPoint(left, top));
}

void Shape::setKind(Kind kind)
{
    kind_ = kind;
    update();
}

void Shape::setBrushColor(const QColor& color)
{
    brush_ = color;
    update();
}

void Shape::setPen(const QColor& color, int width)
{
    pen_ = color;
    penWidth_ = std::max(0, width);
    update();
}

void Shape::setAccessibleValue(const QString& value)
{
    if (value == accessibleValue_)
        return;
    accessibleValue_ = value;
    // Qt drops the event unless an assistive technology listens, but only
    // after making an interface for the shape; a disc changes its number
    // every round, so the check comes first.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, value);
        QAccessible::updateAccessibility(&event);
    }
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (penWidth_ > 0)
        painter.setPen(QPen(pen_, penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(brush_);

    // The outline is centred on this rectangle, so all of it stays inside
    // the bounds.
    const qreal inset = penWidth_ / 2.0;
    if (kind_ == Kind::Rectangle) {
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
        return;
    }
    const int side = std::min(width(), height());
    QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
}

} // namespace tk
