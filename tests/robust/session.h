#pragma once

#include "engine/game.h"
#include "engine/types.h"
#include "support/textprint.h"
#include "toolkit/messagebox.h"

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

// One thing a user does. Steps are plain data so that a failing run can be
// replayed, cut down and printed.
enum class Act : uint8_t {
    Menu,       // a: menu item index, b: 0 MenuItem::click, 1 QAction::trigger, 2 the mouse
    Start,      // a: 0 Button::click, 1 mouse click
    Ticks,      // a: how many; the clock only ticks while it is enabled
    Type,       // typed into the main window's focus: see KeyInput
    Name,       // a: player, b: 0 setText, 1 inserted at the caret, 2 erased by keyboard; text
    Focus,      // a: mouse into 0 edPlayer1, 1 edPlayer2, 3 edInstructions2, 4 edDivider; 2 Tab
    Keys,       // a: opened as Menu's b; subs: what happens inside the dialog
    Help,       // a: 0 its Close button, 1 closeForm, 2 close box, 3 typing (key input)
    CloseMain,  // a: 0 Exit clicked, 1 triggered, 2 close(), 3 close box, 4 Exit by mouse; then shown again
    Idle,       // lets the event loop run: painting, deferred events
    // Inside the keys dialog only:
    SetKey,     // a: field 1 or 2, b: pasted rather than set; text
    TypeKey,    // a: field 1 or 2, its text selected, or 0: the dialog's focus; key input
    DialogTicks,// a: how many
    Ok,         // a: 0 Button::click, 1 mouse
    Cancel,     // a: as Ok
    Escape,     // a: 0 focus, 1 edKey1, 2 edKey2, 3 btOK
    CloseDialog,// a: 0 close(), 1 close box
};

// A typed key: b is the Qt key code, c holds the modifiers and how the
// event is made (plain QTest::keyClick, a press and release with this text,
// or a lone raw press, maybe auto-repeated).
enum KeyHow : int { ViaKeyClick = 0, ViaClick = 1, ViaRawPress = 2, ViaAutoRepeat = 3 };

struct Step {
    Act act = Act::Idle;
    int a = 0;
    int b = 0;
    int c = 0;
    int how = 0;
    QString text;
    std::vector<Step> subs;
};

std::string describe(const Step& step);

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
    struct Model {
        int32_t nMax = 100, divMax = 10, time = 1000;
        quorbix::TExclusions exclusions;
        std::vector<int32_t> marks;
        bool doublePenalty = false, animate = true;
        std::string game = "simple";
        int32_t gameNMax = 100, gameDivMax = 10, gameTime = 1000;
        quorbix::TExclusions gameExclusions;
        std::string play = "Start";
        int32_t correct[3] = {}, wrong[3] = {}, score[3] = {};
        bool answered = false;
        char key1 = quorbix::DefaultKey1, key2 = quorbix::DefaultKey2;
        bool lineRebuilt = false;
        bool mainVisible = true, helpVisible = false;
        QString name1 = QStringLiteral("Player1"), name2 = QStringLiteral("Player2");
        std::vector<tk::MessageRequest> expected;
    };

    bool check(bool ok, const char* promise, const std::string& detail = {});
    void menu(const Step& step);
    void type(QWidget* target, const Step& step, bool judged);
    void keysDialog(const Step& step);
    void dialogStep(const Step& sub, QWidget* target, bool& open);
    void activate(tk::MenuItem* item, int how);
    void closeMain(const Step& step);
    void newGame();
    void toggle();
    void expect(const char* caption, const QString& text, tk::MessageIcon icon);
    bool itemEnabled(int index) const;
    void checkDialog();

    Model m;
    uint64_t checks_ = 0;
    std::string failure_;
    std::string failedPromise_;
    const char* where_ = "";
    int dialogToken_ = 0;
};

// The key a field of the keys dialog names: its first character, upper-cased
// only from a to z; 0 for an empty field.
char32_t keyOf(const QString& text);

} // namespace robust
