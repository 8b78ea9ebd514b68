// The program as app/main.cpp runs it, through the same runProgram(), plus
// one way of ending it, named on the command line and played by timers once
// the event loop runs. The game itself takes no options, and its only seams
// for tests (Random::pinSeed, tk::setMessageHook) do nothing unless a test
// calls them; so the ending is played from here, in a process of its own,
// where a test sees the exit code and the teardown of the real start-up and
// the leak checker looks at everything left.
//
// Exit code: run()'s, or 2 for an unknown scenario, 3 when the windows are
// not in the state the ending should leave them in.

#include "toolkit/controls/application.h"
#include "ui/help.h"
#include "ui/keys.h"
#include "ui/quorbix2.h"
#include "ui/startup.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

std::string broken;

void expect(bool ok, const char* what)
{
    if (!ok && broken.empty())
        broken = what;
}

void later(std::function<void()> fn)
{
    QTimer::singleShot(0, std::move(fn));
}

void type(QWidget* to, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &release);
}

// What the platform sends when the user clicks a window's close box.
void closeBox(QWidget* window)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

QMessageBox* openBox()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// A game under way: started, a few rounds ticked, answers given.
void play()
{
    fQuorbix2->btStart->click();
    for (int i = 0; i < 25; ++i) {
        fQuorbix2->tiDividerTimer();
        if (i % 5 == 1)
            type(fQuorbix2->btStart, i % 2 ? Qt::Key_Y : Qt::Key_M, i % 2 ? "y" : "m");
    }
    expect(fQuorbix2->btStart->caption() == "Stop" && fQuorbix2->tiDivider->isEnabled(), "the game runs");
    expect(fQuorbix2->game.aCorrect[1] + fQuorbix2->game.aFalse[1] > 0, "the answers count");
}

void exitByMenu() { fQuorbix2->mGameExit->click(); }
void exitByClose() { fQuorbix2->close(); }
void exitByCloseBox() { closeBox(fQuorbix2); }

// Answers the modal box the next call opens, by fn, once it is shown.
void whenBoxOpen(std::function<void(QMessageBox*)> fn)
{
    later([fn = std::move(fn)] {
        QMessageBox* box = openBox();
        expect(box != nullptr, "a message box is open");
        if (box)
            fn(box);
    });
}

void whenKeysOpen(std::function<void()> fn)
{
    later([fn = std::move(fn)] {
        expect(QApplication::activeModalWidget() == fKeys, "the keys dialog is open");
        fn();
    });
}

// The divider reset warning: numbers up to 1000 with divider 50, then 100.
void warnAboutDivider()
{
    fQuorbix2->mSettingsNMax1000->click();
    fQuorbix2->mSettingsMax50->click();
    fQuorbix2->mSettingsNMax100->click();
}

const std::map<std::string, std::function<void()>>& scenarios()
{
    static const std::map<std::string, std::function<void()>> list = {
        {"exit-while-playing", [] { play(); exitByMenu(); }},
        {"close-while-playing", [] { play(); exitByClose(); }},
        {"close-box-while-playing", [] { play(); exitByCloseBox(); }},
        {"exit-with-help-open", [] { play(); fQuorbix2->mHelpHelp->click(); exitByMenu(); }},
        {"close-box-with-help-open", [] { fQuorbix2->mHelpHelp->click(); play(); exitByCloseBox(); }},
        {"help-closed-by-its-box-then-exit",
         [] { fQuorbix2->mHelpHelp->click(); closeBox(fHelp); exitByMenu(); }},
        {"about-closed-by-its-box-then-exit",
         [] {
             play();
             whenBoxOpen([](QMessageBox* box) { closeBox(box); });
             fQuorbix2->mHelpAbout->click();
             exitByMenu();
         }},
        {"about-left-by-escape-then-close-box",
         [] {
             whenBoxOpen([](QMessageBox* box) { type(box, Qt::Key_Escape, QString(QChar(0x1B))); });
             fQuorbix2->mHelpAbout->click();
             exitByCloseBox();
         }},
        {"main-closed-while-about-open",
         [] {
             play();
             whenBoxOpen([](QMessageBox*) { exitByClose(); });
             fQuorbix2->mHelpAbout->click();
         }},
        {"warning-closed-by-its-box-then-exit",
         [] {
             whenBoxOpen([](QMessageBox* box) { closeBox(box); });
             warnAboutDivider();
             expect(fQuorbix2->game.iSetDivMax == 20, "the divider was reset");
             exitByMenu();
         }},
        {"keys-left-by-escape-then-exit",
         [] {
             play();
             whenKeysOpen([] { type(fKeys->edKey1, Qt::Key_Escape, QString(QChar(0x1B))); });
             fQuorbix2->mSettingsKeys->click();
             exitByMenu();
         }},
        {"keys-closed-by-its-box-then-close-box",
         [] {
             whenKeysOpen([] {
                 fKeys->edKey1->setText("a");
                 closeBox(fKeys);
             });
             fQuorbix2->mSettingsKeys->click();
             expect(fQuorbix2->game.cKey1 == quorbix::DefaultKey1, "a closed dialog changes no key");
             exitByCloseBox();
         }},
        {"main-closed-while-keys-open",
         [] {
             play();
             whenKeysOpen([] { exitByClose(); });
             fQuorbix2->mSettingsKeys->click();
         }},
        {"main-closed-while-keys-refusal-open",
         [] {
             whenKeysOpen([] {
                 fKeys->edKey1->setText("");
                 whenBoxOpen([](QMessageBox*) { exitByClose(); });
                 fKeys->btOK->click();
             });
             fQuorbix2->mSettingsKeys->click();
         }},
    };
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string name = argc > 1 ? argv[1] : "";
    const auto scenario = scenarios().find(name);
    if (scenario == scenarios().end()) {
        std::fprintf(stderr, "unknown scenario \"%s\"\n", name.c_str());
        return 2;
    }

    QPointer<tk::Form> forms[3];
    int code = 0;
    {
        tk::Application app(argc, argv);
        // Runs first thing in the event loop, when start-up has made the windows.
        later([&forms, &scenario] {
            forms[0] = fQuorbix2;
            forms[1] = fHelp;
            forms[2] = fKeys;
            scenario->second();
        });
        code = runProgram(app);

        expect(!app.isRunning(), "run() has ended");
        for (QWidget* window : QApplication::topLevelWidgets())
            expect(!window->isVisible(), "no window is left on screen");
        expect(QApplication::activeModalWidget() == nullptr, "no modal window is left open");
    }
    for (const QPointer<tk::Form>& form : forms)
        expect(form.isNull(), "the program deletes its windows");

    if (!broken.empty()) {
        std::fprintf(stderr, "%s: broken promise: %s\n", name.c_str(), broken.c_str());
        return 3;
    }
    return code;
}
