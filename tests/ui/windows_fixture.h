#pragma once

#include "support/casename.h"
#include "support/createwindows.h"
#include "support/textprint.h"
#include "toolkit/messagebox.h"
#include "ui/help.h"
#include "ui/keys.h"
#include "ui/quorbix2.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
