#include "toolkit/controls/shape.h"

#include "toolkit/desktop/accessibility.h"
#include "toolkit/desktop/mirror.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace tk {

namespace {

// Qt presents a plain widget as an anonymous client area, which a screen
// reader skips over; a shape is a picture, and one that carries a value
// must let it be read.
class ShapeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ShapeAccessible(Shape* shape)
        : QAccessibleWidget(shape, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shape()->accessibleValue();
        return QAccessibleWidget::text(t);
    }

    // A shape without a name is decoration, such as the frame the disc
    // moves in: a reader that finds it has nothing to say but "image", so
    // while one runs it is kept out of the reader's way, as if not shown.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (shape()->accessibleName().isEmpty() && assistiveTechnologyActive())
            s.invisible = true;
        return s;
    }

    // The AT-SPI bridge reads values, and passes value changes on, only
    // through this interface; a decorative shape without a name has none.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && !shape()->accessibleName().isEmpty())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Qt's bridge to the reader offers to step every value up and down,
    // whatever the interface lists; the disc's number can't be changed
    // from outside, so those do nothing.
    QVariant currentValue() const override { return shape()->accessibleValue(); }
    void setCurrentValue(const QVariant&) override {} // shown, never edited
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    const Shape* shape() const { return static_cast<const Shape*>(widget()); }
};

QAccessibleInterface* shapeAccessible(const QString&, QObject* object)
{
    auto* shape = qobject_cast<Shape*>(object);
    return shape ? new ShapeAccessible(shape) : nullptr;
}

} // namespace

Shape::Shape(QWidget* parent, const QString& name)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Before any interface for a shape is asked for: Qt caches the first one.
    [[maybe_unused]] static const bool factoryInstalled = (QAccessible::installFactory(shapeAccessible), true);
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
