#include "toolkit/desktop/screenfit.h"

#include "toolkit/desktop/programscale.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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

// The frame as the window system has it at this moment: a widget keeps the
// frame it saw last, which may be from before the window manager framed it.
QMargins frameOf(const QWidget* window)
{
    if (const QWindow* native = window->windowHandle())
        return native->frameMargins();
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Until a window is on the screen, where it is to go is the widget's.
QPoint framePosition(const QWidget* window)
{
    const QWindow* native = window->windowHandle();
    return native && native->isExposed() ? native->framePosition() : window->pos();
}

QSize frameSizeOf(const QWidget* window)
{
    return window->size().grownBy(frameOf(window));
}

// Puts the frame's corner at position, with the frame the window system
// knows: a widget's own move would go by the frame it saw last. A frame not
// known yet counts as none.
void moveFrame(QWidget* window, const QPoint& position)
{
    // A hidden window has no frame yet: where it is to go is the widget's
    // business until it is shown, and placed again once framed.
    if (!window->isVisible()) {
        window->move(position);
        return;
    }
    const QMargins frame = frameOf(window);
    const QRect client(position + QPoint(frame.left(), frame.top()), window->size());
    if (client != window->geometry() || framePosition(window) != position)
        window->setGeometry(client);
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
            // Until the window is on the screen, its frame may be one that
            // the window manager has not drawn yet, or none: once the frame
            // is there it is placed again from where it was put, this once.
            framePending_ = true;
            // Known before the move, whose event may come at once.
            shownAt_ = fitted(framePosition(window_));
            moveFrame(window_, shownAt_);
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
            if (framePending_ && window_->isVisible() && window_->windowHandle()
                && window_->windowHandle()->isExposed() && !frameOf(window_).isNull()) {
                framePending_ = false;
                moveFrame(window_, fitted(shownAt_));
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
        const QRect frame(from, frameSizeOf(window_));
        QScreen* screen = QGuiApplication::screenAt(frame.center());
        if (!screen)
            screen = QGuiApplication::screenAt(frame.topLeft());
        if (!screen)
            screen = window_->screen();
        if (!screen)
            return from;
        return fittedPosition(frame, screen->availableGeometry());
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
    QScreen* ownerScreen = QGuiApplication::screenAt(QRect(framePosition(owner), frameSizeOf(owner)).center());
    if (!ownerScreen)
        ownerScreen = owner->screen();
    QScreen* screen = QGuiApplication::screenAt(QRect(framePosition(window), frameSizeOf(window)).center());
    if (!ownerScreen || screen == ownerScreen)
        return;
    moveFrame(window, ownerScreen->geometry().topLeft() + placed);
}

QSize roomOnScreen(const QPoint& position)
{
    QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const qreal ratio = screen->devicePixelRatio();
    const QSize area = screen->availableGeometry().size();
    return {int(area.width() - (UsualFrame.left() + UsualFrame.right()) / ratio),
            int(area.height() - (UsualFrame.top() + UsualFrame.bottom()) / ratio)};
}

} // namespace tk
