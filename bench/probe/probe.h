#pragma once

#include <functional>

class QString;
class QWidget;

namespace bench {

// What the probe needs to know about the program it is linked into. Each
// measured program (the game, the baseline) supplies one; the probe itself
// knows nothing of either.
class Subject {
public:
    virtual ~Subject() = default;

    // The window whose first painted frame ends start-up.
    virtual bool isMainWindow(const QWidget* window) const = 0;

    // Brings the program into the state that is measured over time: the
    // game playing with animation, the baseline ticking.
    virtual void startPlay(QWidget* mainWindow) = 0;

    // onTick must run at the very start of each tick of the program's clock.
    virtual void watchClock(QWidget* mainWindow, std::function<void()> onTick) = 0;

    // Delivers one answer key as the keyboard would, and returns whether the
    // score shown afterwards is the one the program holds.
    virtual bool typeAnswer(QWidget* mainWindow) = 0;

    // The widget whose repaint makes the answer visible.
    virtual QWidget* answerWidget(QWidget* mainWindow) = 0;
};

Subject& subject();

// Sends a key press and release to the focused widget of window (or to the
// window itself), through QApplication::notify like a key from the keyboard.
void deliverKey(QWidget* window, int key, const QString& text);

} // namespace bench
