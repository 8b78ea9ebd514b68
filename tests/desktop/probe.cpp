// The game as the program starts it, with a probe that only watches: for
// tests that drive the real game through a real desktop (keys typed by the
// compositor's virtual keyboard, focus moved by the compositor), which can't
// look inside. Every 20 ms it writes what a player would see, as one JSON
// line, whenever that changed. A line "click NAME" on standard input clicks
// the menu item or button of that name, as the mouse would; nothing else
// is driven from here.
#include "toolkit/controls/application.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/menuitem.h"
#include "ui/keys.h"
#include "ui/quorbix2.h"
#include "ui/startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

QString nameOf(const QWindow* window)
{
    if (!window)
        return {};
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window)
            return top->objectName();
    }
    return QStringLiteral("?");
}

QString nameOf(const QWidget* widget)
{
    return widget ? widget->objectName() : QString();
}

class Probe : public QObject {
public:
    Probe()
    {
        poll_.setInterval(20);
        connect(&poll_, &QTimer::timeout, this, [this] { report(); });
        poll_.start();
        connect(&input_, &QSocketNotifier::activated, this, [this] { readCommand(); });
    }

private:
    void watch()
    {
        if (watching_ || !fQuorbix2 || !fKeys)
            return;
        watching_ = true;
        // Counting only: each handler still runs as the program set it.
        auto activate = fKeys->onActivate;
        fKeys->onActivate = [this, activate] {
            ++activations_;
            if (activate)
                activate();
        };
        auto tick = fQuorbix2->tiDivider->onTimer;
        fQuorbix2->tiDivider->onTimer = [this, tick] {
            ++ticks_;
            if (tick)
                tick();
        };
    }

    void report()
    {
        watch();
        if (!watching_)
            return;
        TfQuorbix2* w = fQuorbix2;
        QJsonObject state{
            {QStringLiteral("play"), w->btStart->caption()},
            {QStringLiteral("active"), nameOf(QApplication::activeWindow())},
            {QStringLiteral("focusWindow"), nameOf(QGuiApplication::focusWindow())},
            {QStringLiteral("focus"), nameOf(QApplication::focusWidget())},
            {QStringLiteral("key1"), QString(QChar::fromLatin1(w->game.cKey1))},
            {QStringLiteral("key2"), QString(QChar::fromLatin1(w->game.cKey2))},
            {QStringLiteral("correct1"), w->game.aCorrect[1]},
            {QStringLiteral("false1"), w->game.aFalse[1]},
            {QStringLiteral("correct2"), w->game.aCorrect[2]},
            {QStringLiteral("false2"), w->game.aFalse[2]},
            {QStringLiteral("number"), !w->stNumber->isHidden() ? w->stNumber->caption() : QString()},
            {QStringLiteral("dialog"), fKeys->isVisible()},
            {QStringLiteral("dialogOwner"), nameOf(fKeys->windowHandle() ? fKeys->windowHandle()->transientParent() : nullptr)},
            {QStringLiteral("edKey1"), fKeys->edKey1->text()},
            {QStringLiteral("edKey2"), fKeys->edKey2->text()},
            {QStringLiteral("activations"), activations_},
        };
        state.insert(QStringLiteral("ticks"), ticks_);
        const QByteArray line = QJsonDocument(state).toJson(QJsonDocument::Compact);
        if (line == last_)
            return;
        last_ = line;
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    void readCommand()
    {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input_.setEnabled(false);
            return;
        }
        pending_.append(buffer, got);
        for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
            const QString command = QString::fromUtf8(pending_.left(end)).trimmed();
            pending_.remove(0, end + 1);
            if (command.startsWith(QLatin1String("click ")))
                // Later, from the event loop: a click may open a modal window,
                // whose loop must not run inside this reader.
                QTimer::singleShot(0, this, [name = command.mid(6)] { click(name); });
        }
    }

    static void click(const QString& name)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* item = top->findChild<tk::MenuItem*>(name)) {
                item->click();
                return;
            }
            if (auto* button = top->findChild<tk::Button*>(name)) {
                button->click();
                return;
            }
        }
        std::fprintf(stderr, "probe: nothing named %s\n", qPrintable(name));
    }

    QTimer poll_;
    QSocketNotifier input_{STDIN_FILENO, QSocketNotifier::Read};
    QByteArray pending_;
    QByteArray last_;
    bool watching_ = false;
    int activations_ = 0;
    int ticks_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    tk::Application app(argc, argv);
    Probe probe;
    const int code = runProgram(app);
    std::fprintf(stdout, "{\"exit\":%d}\n", code);
    std::fflush(stdout);
    return code;
}
