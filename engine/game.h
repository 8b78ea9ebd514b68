#pragma once

#include "engine/random.h"
#include "engine/types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorbix {

class GameView;

// Play states, shown and kept as the start button's caption.
inline constexpr std::string_view CaptionStart = "Start";
inline constexpr std::string_view CaptionStop = "Stop";
inline constexpr std::string_view CaptionRestart = "Restart";

// Game types.
inline constexpr std::string_view GameSimple = "simple";
inline constexpr std::string_view GameAddition = "addition";
inline constexpr std::string_view GameSubtraction = "subtraction";

// Where a round places the disc; the number's text sits TextOffset lower.
inline constexpr int DiscStartLeft = 100;
inline constexpr int DiscStartTop = 366;
inline constexpr int DiscTextOffset = 15;
// An animated disc moves by DiscStep pixels at a time and only while it stays
// strictly between these bounds, inside its frame.
inline constexpr int DiscStep = 20;
inline constexpr int DiscMinLeft = 20;
inline constexpr int DiscMaxLeft = 180;
inline constexpr int DiscMinTop = 310;
inline constexpr int DiscMaxTop = 420;

inline constexpr int32_t TickMs = 100;
// The pause countdown before a pause has begun. It is also where a finished
// pause ends up: the tick that ends it sets the countdown to 0 and then, like
// every pause tick, takes one tick off it; so it must be exactly this.
inline constexpr int32_t NoPause = 0 - TickMs;
// A pause between two numbers lasts from PauseMinMs to PauseMaxMs, drawn anew
// each time.
inline constexpr int32_t PauseMinMs = 250;
inline constexpr int32_t PauseMaxMs = 1000;

// The answer keys a new main window starts with.
inline constexpr char DefaultKey1 = 'Y';
inline constexpr char DefaultKey2 = 'M';

// The whole game state of the main window, with its rules and its clock.
class Game {
public:
    Game(GameView& view, Random& random) : view_(view), random_(random) {}

    int32_t iNMax = 0;
    int32_t iSetNMax = 0;
    int32_t iDivMax = 0;
    int32_t iSetDivMax = 0;
    int32_t iTime = 0;
    int32_t iSetTime = 0;
    int32_t iDivider = 0;
    int32_t iOpNumber = 0;
    int32_t iNumber = 0;
    int32_t iShowLeft = 0;
    int32_t iPauseLeft = 0;
    TPlayerCounts aCorrect;
    TPlayerCounts aFalse;
    TPlayerCounts aScore;
    std::string sGame;
    char cKey1 = 0;
    char cKey2 = 0;
    bool bSolution = false;
    TExclusions aExclusions;
    TExclusions aSetExclusions;

    // The defaults of a new main window, and the seeding of the generator
    // from the millisecond tick counter.
    void setCreationDefaults(uint64_t tickCount);

    // Starts a game of the current type from the settings.
    void newGame();

    // Draws and shows the next round.
    void DrawRound();

    // Whether n is a solution for the current round, in 64-bit arithmetic.
    bool IsSolution(int32_t n) const;

    // Scores an accepted answer of player p by the round's drawn verdict.
    void JudgeAnswer(int p);

    // The start button: Start and Restart run the clock, Stop halts it.
    void startClick();

    // One 100 ms step of the game clock.
    void tick();

    // A typed character: judged when it is an answer key and the clock runs.
    void keyPress(char32_t ch);

    // One random step of the disc, kept inside its frame.
    void animationStep();

private:
    GameView& view_;
    Random& random_;
};

// Starts a game: copies the settings into the game's values, empties the
// counters and the fields, and stops the clock.
void NewGame(int32_t setNMax, int32_t setDivMax, int32_t setTime, TExclusions setExclusions,
             TPlayerCounts& correct, TPlayerCounts& wrong, TPlayerCounts& score,
             int32_t& nMax, int32_t& divMax, int32_t& time, TExclusions& exclusions,
             GameView& view);

} // namespace quorbix
