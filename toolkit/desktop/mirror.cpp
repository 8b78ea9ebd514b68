#include "toolkit/desktop/mirror.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QWidget>

namespace tk {

namespace {

// What a client area's controls were last placed for: mirrored or not, and
// for which width. Every control of the area is placed for the same state,
// so a change of either moves all of them by the same rule.
class Mirroring : public QObject {
public:
    explicit Mirroring(QWidget* area)
        : QObject(area)
        , area_(area)
        , width_(area->width())
    {
        area->installEventFilter(this);
    }

    static Mirroring* of(const QWidget* area)
    {
        return area ? area->findChild<Mirroring*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }

    // Brings every control in line with the area's direction and width.
    void follow()
    {
        const bool rtl = area_->isRightToLeft();
        const int width = area_->width();
        if (rtl == mirrored_ && (!rtl || width == width_)) {
            width_ = width;
            return;
        }
        for (QWidget* control : controls()) {
            QRect r = control->geometry();
            if (mirrored_)
                r.moveLeft(width_ - r.x() - r.width()); // back to its own place
            if (rtl)
                r.moveLeft(width - r.x() - r.width());
            control->setGeometry(r);
        }
        mirrored_ = rtl;
        width_ = width;
    }

    bool mirrored() const { return mirrored_; }
    int width() const { return width_; }
    bool textMirrored() const { return textMirrored_; }

    // A left or right alignment as its mirror image, marked absolute so that
    // Qt draws it on that side whatever the text's own direction.

    static Qt::Alignment flipped(Qt::Alignment alignment)
    {
        const Qt::Alignment vertical = alignment & Qt::AlignVertical_Mask;
        Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
        if (horizontal & Qt::AlignLeft)
            horizontal = Qt::AlignRight;
        else if (horizontal & Qt::AlignRight)
            horizontal = Qt::AlignLeft;
        else if (horizontal == 0)
            horizontal = Qt::AlignRight; // the default, left
        else
            return alignment; // centred and justified read the same both ways
        return vertical | horizontal | Qt::AlignAbsolute;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == area_) {
            switch (event->type()) {
            case QEvent::LayoutDirectionChange:
                follow();
                followText();
                break;
            case QEvent::Resize:
                follow();
                break;
            case QEvent::Show:
                followText();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QWidget*> controls() const
    {
        QList<QWidget*> result;
        for (QObject* child : area_->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && !widget->isWindow())
                result.append(widget);
        }
        return result;
    }

    // Qt aligns a label's or a field's text, and lays out a paragraph, by
    // the direction of the text itself: an English caption would stay at
    // the left of a mirrored window.
    void followText()
    {
        const bool rtl = area_->isRightToLeft();
        if (rtl != textMirrored_) {
            for (QWidget* control : controls()) {
                if (auto* label = qobject_cast<QLabel*>(control))
                    label->setAlignment(flipped(label->alignment()));
                else if (auto* edit = qobject_cast<QLineEdit*>(control))
                    edit->setAlignment(flipped(edit->alignment()));
            }
            textMirrored_ = rtl;
        }
        // Paragraphs, every time: a memo may have got its text meanwhile.
        if (!rtl && !paragraphsSet_)
            return;
        for (QWidget* control : controls()) {
            if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
                QTextOption option = memo->document()->defaultTextOption();
                option.setAlignment(rtl ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft);
                // A right-to-left language's sentences read right to left
                // even where they begin with a Latin word; English under
                // -reverse keeps its own order, only placed at the right.
                option.setTextDirection(rtl && textIsRightToLeft() ? Qt::RightToLeft : Qt::LayoutDirectionAuto);
                memo->document()->setDefaultTextOption(option);
            }
        }
        paragraphsSet_ = rtl;
    }

    QWidget* area_;
    bool mirrored_ = false;
    int width_;
    bool textMirrored_ = false;
    bool paragraphsSet_ = false;
};

QRect placed(const QWidget* control, QRect bounds)
{
    Mirroring* mirroring = Mirroring::of(control->parentWidget());
    if (mirroring && mirroring->mirrored())
        bounds.moveLeft(mirroring->width() - bounds.x() - bounds.width());
    return bounds;
}

} // namespace

void setControlBounds(QWidget* control, const QRect& bounds)
{
    if (Mirroring* mirroring = Mirroring::of(control->parentWidget()))
        mirroring->follow();
    control->setGeometry(placed(control, bounds));
}

void moveControl(QWidget* control, const QPoint& topLeft)
{
    setControlBounds(control, QRect(topLeft, control->size()));
}

QRect controlBounds(const QWidget* control)
{
    // Mirroring is its own inverse.
    return placed(control, control->geometry());
}

void keepMirrored(QWidget* clientArea)
{
    Mirroring* mirroring = Mirroring::of(clientArea);
    if (!mirroring)
        mirroring = new Mirroring(clientArea);
    mirroring->follow();
}

Qt::Alignment readingAlignment(const QWidget* control, Qt::Alignment shown)
{
    const Mirroring* mirroring = Mirroring::of(control->parentWidget());
    if (!mirroring || !mirroring->textMirrored() || !(shown & Qt::AlignAbsolute)
        || !(qobject_cast<const QLabel*>(control) || qobject_cast<const QLineEdit*>(control)))
        return shown;
    // Flipped back, the absolute mark it got with the mirror image dropped.
    return Mirroring::flipped(shown) & ~Qt::AlignAbsolute;
}

bool textIsRightToLeft()
{
    // The message Qt itself reads from every catalogue to choose the
    // application's direction.
    return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
}

} // namespace tk
