#include "probe/probe.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

namespace bench {

namespace {

// Sees the timer's own event, before timeout() reaches the label, which is
// the same moment the game's clock is observed at.
class TimerWatch : public QObject {
public:
    TimerWatch(QTimer* timer, std::function<void()> onTick)
        : QObject(timer), timer_(timer), onTick_(std::move(onTick))
    {
        timer->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == timer_ && event->type() == QEvent::Timer &&
            static_cast<QTimerEvent*>(event)->timerId() == timer_->timerId())
            onTick_();
        return false;
    }

private:
    QTimer* timer_;
    std::function<void()> onTick_;
};

class Baseline final : public Subject {
public:
    bool isMainWindow(const QWidget* window) const override
    {
        return qobject_cast<const QMainWindow*>(window) != nullptr;
    }

    // The baseline ticks from the start.
    void startPlay(QWidget*) override {}

    void watchClock(QWidget* mainWindow, std::function<void()> onTick) override
    {
        new TimerWatch(mainWindow->findChild<QTimer*>(QStringLiteral("clock")), std::move(onTick));
    }

    // The floor of an answer: Qt delivers a key the window ignores, and one
    // label gets a new text.
    bool typeAnswer(QWidget* mainWindow) override
    {
        deliverKey(mainWindow, Qt::Key_Y, QStringLiteral("y"));
        auto* label = mainWindow->findChild<QLabel*>(QStringLiteral("counter"));
        label->setNum(++answers_);
        return label->text() == QString::number(answers_);
    }

    QWidget* answerWidget(QWidget* mainWindow) override { return mainWindow->findChild<QLabel*>(QStringLiteral("counter")); }

private:
    int answers_ = 0;
};

} // namespace

Subject& subject()
{
    static Baseline baseline;
    return baseline;
}

} // namespace bench
