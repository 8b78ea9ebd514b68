#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace tk {

// A repeating timer that, like the components the program was designed with,
// starts out enabled with an interval of 1000 ms.
//
// Setting the state or the interval it already has changes nothing: a
// running interval goes on. Enabling it after it was disabled, or changing
// the interval while it is enabled, starts a fresh full interval. An interval
// of 0 keeps it from firing at all.
class Timer : public QObject {
    Q_OBJECT

public:
    Timer(QObject* parent, const QString& name);

    void setInterval(int milliseconds);
    int interval() const { return interval_; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // For tests and diagnostics: what is left of the running interval (-1 if
    // none runs).
    int remainingTime() const { return timer_.remainingTime(); }
    bool isRunning() const { return timer_.isActive(); }

    std::function<void()> onTimer;

private:
    void restart();

    QTimer timer_{this};
    int interval_ = 1000;
    bool enabled_ = true;
};

} // namespace tk
