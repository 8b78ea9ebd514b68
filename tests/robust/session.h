#pragma once

#include "engine/game.h"
#include "engine/types.h"
#include "model.h"
#include "steps.h"
#include "support/textprint.h"
#include "toolkit/controls/messagebox.h"

#include <QString>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class QWidget;
class TfQuorbix2;

namespace tk {
class MenuItem;
}

namespace robust {


// The promise broken when a dialog hangs; no replay can follow it.
extern const char* const Hang;

// The three windows as start-up makes them, a model of what the player
// should see, and the promises checked after every step.
class Session {
public:
    explicit Session(uint32_t gameSeed);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one step and checks every promise; false once one is broken.
    bool run(const Step& step);
    Step generate(std::mt19937& rng) const;

    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // The broken promise alone, so that a shrunk run can be told to fail
    // the same way.
    const std::string& failedPromise() const { return failedPromise_; }
    uint64_t checks() const { return checks_; }

    TfQuorbix2* w = nullptr;
    std::vector<tk::MessageRequest> messages; // since the last check
    std::vector<QString> messageLog;          // every text shown, in order

    // Checks the promises now; usable between the steps of a test.
    bool checkAll(const char* where);

private:

    bool check(bool ok, const char* promise, const std::string& detail = {});
    void menu(const Step& step);
    void type(QWidget* target, const Step& step, bool judged);
    void keysDialog(const Step& step);
    void dialogStep(const Step& sub, QWidget* target, bool& open);
    void activate(tk::MenuItem* item, int how);
    void closeMain(const Step& step);
    void expect(const char* caption, const QString& text, tk::MessageIcon icon);
    void checkDialog();
    void checkSettings();
    void checkGame();
    void checkCounters();
    void checkNames();
    void checkWindows();

    Model m;
    uint64_t checks_ = 0;
    std::string failure_;
    std::string failedPromise_;
    const char* where_ = "";
    int dialogToken_ = 0;
};


} // namespace robust
