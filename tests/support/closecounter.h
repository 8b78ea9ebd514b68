#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the close requests that reach a window, each one that a close
// handler of the window would see.
class CloseCounter : public QObject {
public:
    explicit CloseCounter(QWidget* window) { window->installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};
