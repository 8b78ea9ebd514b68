#include "toolkit/screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tk {

namespace {

int fittedStart(int start, int length, int areaStart, int areaLength)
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
        case QEvent::Hide:
            // Minimised, it is still shown where it was.
            if (!event->spontaneous())
                shown_ = false;
            break;
        case QEvent::Show:
            // Qt shows a window once more when it is made full screen,
            // maximised or normal again: that is no showing of the window.
            if (shown_)
                break;
            shown_ = true;
            // A window moved before its frame is known is placed by its
            // client area, not by its frame: once the frame is there it is
            // placed again from where it was put, this once.
            framePending_ = frameOf(window_).isNull();
            // Known before the move, whose event may come at once.
            shownAt_ = fitted(window_->pos());
            moveTo(shownAt_);
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::Paint:
        case QEvent::Enter:
            // The window manager has put its frame around the window, maybe
            // without moving the window, and the frame's size is known at
            // last. Whatever comes later is the user's or the window
            // manager's doing (a move, maximising and restoring, a frame
            // taken away and given back), which keeps its own windows on
            // the screen and is left alone: a window moved back to where it
            // was shown would jump from where the user put it.
            if (framePending_ && window_->isVisible() && !frameOf(window_).isNull()) {
                framePending_ = false;
                moveTo(fitted(shownAt_));
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Where the window goes from where it is, or is about to be put.
    QPoint fitted(const QPoint& from) const
    {
        // A Wayland compositor places windows itself; a client cannot.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return from;
        // The window manager's own places: it keeps them inside the screen.
        if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
            return from;
        // With as much of the frame as is known: pos() is the frame's corner
        // even while the window is being shown, before frameGeometry() has
        // caught up with the frame.
        const QRect frame(from, window_->frameSize());
        QScreen* screen = QGuiApplication::screenAt(frame.center());
        if (!screen)
            screen = QGuiApplication::screenAt(frame.topLeft());
        if (!screen)
            screen = window_->screen();
        if (!screen)
            return from;
        return fittedPosition(frame, screen->availableGeometry());
    }

    void moveTo(const QPoint& position)
    {
        if (position != window_->pos())
            window_->move(position);
    }

    QWidget* window_;
    QPoint shownAt_;
    bool shown_ = false;
    bool framePending_ = false;
};

} // namespace

QPoint fittedPosition(const QRect& frame, const QRect& area)
{
    return {fittedStart(frame.left(), frame.width(), area.left(), area.width()),
            fittedStart(frame.top(), frame.height(), area.top(), area.height())};
}

void keepOnScreen(QWidget* window)
{
    new ScreenFit(window);
}

void followToScreenOf(QWidget* window, const QWidget* owner, const QPoint& placed)
{
    if (!owner || owner == window || !owner->isVisible())
        return;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QScreen* ownerScreen = QGuiApplication::screenAt(owner->frameGeometry().center());
    if (!ownerScreen)
        ownerScreen = owner->screen();
    QScreen* screen = QGuiApplication::screenAt(QRect(window->pos(), window->frameSize()).center());
    if (!ownerScreen || screen == ownerScreen)
        return;
    window->move(ownerScreen->geometry().topLeft() + placed);
}

} // namespace tk
