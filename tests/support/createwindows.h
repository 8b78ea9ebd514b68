#pragma once

#include "engine/random.h"
#include "toolkit/controls/application.h"
#include "toolkit/controls/messagebox.h"
#include "ui/help.h"
#include "ui/keys.h"
#include "ui/quorbix2.h"
#include "ui/startup.h"

#include <QApplication>

#include <cstdint>
#include <functional>
#include <optional>

// The three windows created by the program's own start-up, owned by the
// application, the main window its main form; taken down again between
// tests.
inline TfQuorbix2* createWindows()
{
    createProgram(*tk::Application::instance());
    return fQuorbix2;
}

inline void destroyWindows()
{
    delete fKeys;
    delete fHelp;
    delete fQuorbix2;
    fKeys = nullptr;
    fHelp = nullptr;
    fQuorbix2 = nullptr;
}

// The program as the player finds it after start-up: the generator's seed
// pinned, every message box answered by onMessage instead of shown, the main
// window shown and active. Shared by the window tests and the random play.
inline TfQuorbix2* openProgram(uint32_t seed, std::function<void(const tk::MessageRequest&)> onMessage)
{
    quorbix::Random::pinSeed(seed);
    tk::setMessageHook(std::move(onMessage));
    TfQuorbix2* w = createWindows();
    w->showForm();
    QApplication::setActiveWindow(w);
    return w;
}

inline void closeProgram()
{
    destroyWindows();
    tk::setMessageHook({});
    quorbix::Random::pinSeed(std::nullopt);
}
