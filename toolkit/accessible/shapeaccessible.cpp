#include "toolkit/accessible/interfaces.h"

#include "toolkit/controls/shape.h"
#include "toolkit/desktop/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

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

} // namespace

QAccessibleInterface* shapeAccessible(const QString&, QObject* object)
{
    auto* shape = qobject_cast<Shape*>(object);
    return shape ? new ShapeAccessible(shape) : nullptr;
}

} // namespace tk
