#pragma once

#include <QString>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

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

// A step a player might take next, the answer keys being key1 and key2.
Step randomStep(std::mt19937& rng, char key1, char key2);

} // namespace robust
