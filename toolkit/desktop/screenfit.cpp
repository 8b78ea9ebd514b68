#include "toolkit/desktop/screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tk {

namespace {

int fitted(int start, int length, int areaStart, int areaLength)
{
    const int overhang = start + length - (areaStart + areaLength);
    if (overhang > 0)
        start -= overhang;
    return std::max(start, areaStart);
}

QMargins frameOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

class ScreenFit : public QObject {
public:
    explicit ScreenFit(QWidget* window)
        : QObject(window)
        , window_(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // pos() is the frame's corner even while the window is being
            // shown, before frameGeometry() has caught up with the frame.
            wanted_ = window_->pos();
            fit();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::Paint:
        case QEvent::Enter:
            // The window manager has put its frame around the window, maybe
            // without moving the window, and the frame's size is known at
            // last. The user dragging the window about changes no frame and
            // is left alone.
            if (window_->isVisible() && frameOf(window_) != frame_)
                fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void fit()
    {
        frame_ = frameOf(window_);
        // A Wayland compositor places windows itself; a client cannot.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return;
        // Where the window was put when it was shown, with as much of the
        // frame as is known: moving it just enough counts from there.
        const QRect frame(wanted_, window_->frameSize());
        QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
        if (!screen)
            screen = window_->screen();
        if (!screen)
            return;
        const QPoint position = fittedPosition(frame, screen->availableGeometry());
        if (position != window_->pos())
            window_->move(position);
    }

    QWidget* window_;
    QMargins frame_;
    QPoint wanted_;
};

} // namespace

QPoint fittedPosition(const QRect& frame, const QRect& area)
{
    return {fitted(frame.left(), frame.width(), area.left(), area.width()),
            fitted(frame.top(), frame.height(), area.top(), area.height())};
}

void keepOnScreen(QWidget* window)
{
    new ScreenFit(window);
}

} // namespace tk
