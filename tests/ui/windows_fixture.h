#pragma once

#include "support/casename.h"
#include "support/createwindows.h"
#include "support/textprint.h"
#include "toolkit/controls/messagebox.h"
#include "ui/help.h"
#include "ui/keys.h"
#include "ui/quorbix2.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game types as the Game menu offers them, with what the main window
// shows for each, in English.
struct GameTypeRow {
    const char* name;
    tk::MenuItem* TfQuorbix2::*item;
    std::string_view game;
    const char* title;
    const char* numberCaption;
    bool numberActive; // bold caption, enabled field
    const char* instruction;
};

inline const GameTypeRow GameTypes[] = {
    {"Simple", &TfQuorbix2::mGameSimple, "simple", "Maths game:  Quorbix (simple)", "Operation number", false,
     "Among the numbers displayed, find those, that have a given divider!"},
    {"Addition", &TfQuorbix2::mGameAddition, "addition", "Maths game:  Quorbix (addition)", "Addition number", true,
     "Among the numbers displayed, find those, that, plus a given number, have a given divider!"},
    {"Subtraction", &TfQuorbix2::mGameSubtraction, "subtraction", "Maths game:  Quorbix (subtraction)",
     "Subtraction number", true,
     "Among the numbers displayed, find those, that, minus a given number, have a given divider!"},
};

// The three windows as start-up creates them, with the message boxes
// answered and recorded instead of shown.
class Windows : public testing::Test {
protected:
    std::vector<tk::MessageRequest> messages;

    void SetUp() override
    {
        w = openProgram(seed, [this](const tk::MessageRequest& r) { messages.push_back(r); });
    }

    void TearDown() override { closeProgram(); }

    // Types one character into the main window's focused control, as the
    // user would with the main window active.
    void type(char ch)
    {
        QWidget* to = w->focusWidget();
        QTest::keyClick(to ? to : w, ch);
    }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            w->tiDividerTimer();
    }

    std::string cell(int column, int row) const { return w->sgScoring->cell(column, row).toStdString(); }

    // Runs fn once the modal loop that the next call opens is running.
    static void whileModal(std::function<void()> fn) { QTimer::singleShot(0, std::move(fn)); }

    uint32_t seed = 2019;
    TfQuorbix2* w = nullptr;
};
