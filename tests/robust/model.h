#pragma once

#include "engine/game.h"
#include "engine/types.h"
#include "toolkit/controls/messagebox.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace robust {

// What the player should see: the settings and the game as the steps made
// them, kept apart from the program, whose state it is held against.
struct Model {
    // What a new game, the start button and a menu item's state do.
    void newGame();
    void toggle();
    bool itemEnabled(int index) const;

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

// The model's own copy of the rules it checks the program against, written
// from what the player is promised, so that a fault in the program's rules
// cannot slip into the expectations.

// Only a to z change case.
char32_t upper(char32_t ch);
bool validKey(char32_t ch);
// An exclusion item may be used while the maximum divider is not below its
// value; 2, 5 and 10 are within every maximum divider.
bool usable(int32_t exclusion, int32_t divMax);
bool contains(const quorbix::TExclusions& list, int32_t value);
// A score cell: three blanks, then the number right-aligned in four.
std::string cellText(int32_t n);

// The key a field of the keys dialog names: its first character, upper-cased
// only from a to z; 0 for an empty field.
char32_t keyOf(const QString& text);

} // namespace robust
