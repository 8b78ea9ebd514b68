#pragma once

#include "engine/game.h"
#include "engine/random.h"
#include "testing/fakeview.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A generator that hands out the values a test scripted, in order, and
// records the range of every draw asked of it, so that a test can hold the
// game's draws against the order its rules give. A draw beyond the script,
// or outside the range asked, is counted as a misuse and gives 0.
class ScriptedRandom : public quorbix::Random {
public:
    std::vector<int32_t> script;
    std::vector<int32_t> asked; // n of each draw, in order
    int misuses = 0;

    int32_t operator()(int32_t n) override
    {
        asked.push_back(n);
        if (next_ >= script.size() || script[next_] < 0 || (n > 0 && script[next_] >= n)) {
            ++misuses;
            ++next_;
            return 0;
        }
        return script[next_++];
    }

    // Draws still scripted but not taken.
    std::size_t left() const { return next_ < script.size() ? script.size() - next_ : 0; }

private:
    std::size_t next_ = 0;
};

// A created game that draws from a script.
struct ScriptedGame {
    FakeView view;
    ScriptedRandom random;
    quorbix::Game game{view, random};

    ScriptedGame()
    {
        game.setCreationDefaults(0);
        game.newGame();
    }
};
