#include "engine/game.h"
#include "testing/fakeview.h"
#include "testing/scriptedrandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quorbix;

namespace {

// A running game with the given display time and animation off.
struct RunningGame : GameFixture {
    explicit RunningGame(int32_t time = 1000, uint64_t ticks = 12345) : GameFixture(ticks)
    {
        game.iSetTime = time;
        game.newGame();
        view.animation = false;
        game.startClick();
    }

    // Ticks until the disc is next shown; returns how many ticks that took.
    int ticksUntilDraw()
    {
        const int before = view.draws;
        int n = 0;
        while (view.draws == before && n < 1000) {
            game.tick();
            ++n;
        }
        return n;
    }
};

} // namespace

// Catches a display phase of the wrong length for each display time.
class DisplayTimeTest : public testing::TestWithParam<int32_t> {};

TEST_P(DisplayTimeTest, ShowsForTimeThenPausesAndDrawsAgain)
{
    const int32_t time = GetParam();
    RunningGame g(time);
    const int showTicks = time / TickMs;

    g.game.tick();
    EXPECT_EQ(g.view.draws, 1) << "the first tick draws at once";
    EXPECT_TRUE(g.view.discVisible);
    for (int i = 1; i < showTicks; ++i) {
        g.game.tick();
        ASSERT_TRUE(g.view.discVisible) << "tick " << i + 1;
    }
    EXPECT_EQ(g.view.draws, 1);
    g.game.tick(); // the first tick after the display hides the disc
    EXPECT_FALSE(g.view.discVisible);
    const int32_t pause = g.game.iPauseLeft + TickMs;
    EXPECT_GE(pause, PauseMinMs);
    EXPECT_LE(pause, PauseMaxMs);
    const int expected = (pause + TickMs - 1) / TickMs + 1;
    EXPECT_EQ(g.ticksUntilDraw(), expected);
    EXPECT_EQ(g.game.iPauseLeft, NoPause) << "a finished pause is ready for the next";
    EXPECT_EQ(g.view.draws, 2);
}

INSTANTIATE_TEST_SUITE_P(Times, DisplayTimeTest, testing::Values(1000, 2000, 5000),
                         [](const testing::TestParamInfo<int32_t>& time) { return "ms" + std::to_string(time.param); });

// Catches pause lengths that are off by a tick at either end of the range:
// the next number comes 400 ms after the hide for pauses up to 300 ms and
// 1100 ms for pauses above 900 ms.
TEST(PauseTest, NextNumberFollowsThePauseRoundedUpPlusOneTick)
{
    RunningGame g;
    bool sawShort = false, sawLong = false;
    for (int round = 0; round < 400; ++round) {
        g.ticksUntilDraw();
        for (int i = 1; i < 10; ++i)
            g.game.tick();
        ASSERT_TRUE(g.view.discVisible);
        g.game.tick();
        ASSERT_FALSE(g.view.discVisible);
        const int32_t pause = g.game.iPauseLeft + TickMs;
        const int ms = g.ticksUntilDraw() * TickMs;
        ASSERT_EQ(ms, TickMs * ((pause + 99) / 100 + 1)) << "pause " << pause;
        if (pause <= 300) {
            EXPECT_EQ(ms, 400);
            sawShort = true;
        }
        if (pause > 900) {
            EXPECT_EQ(ms, 1100);
            sawLong = true;
        }
    }
    EXPECT_TRUE(sawShort);
    EXPECT_TRUE(sawLong);
}

// Catches state transitions of the start button that lose counters or the clock.
TEST(PlayStates, StartStopRestart)
{
    RunningGame g;
    EXPECT_EQ(g.view.caption, "Stop");
    EXPECT_TRUE(g.view.timerEnabled);
    g.game.tick();
    g.game.keyPress(U'y');
    g.game.tick();
    g.game.tick();
    const int drawsBefore = g.view.draws;

    g.game.startClick();
    EXPECT_EQ(g.view.caption, "Restart");
    EXPECT_FALSE(g.view.timerEnabled);
    EXPECT_TRUE(g.view.discVisible) << "halting leaves the disc alone";

    g.game.startClick();
    EXPECT_EQ(g.view.caption, "Stop");
    EXPECT_TRUE(g.view.timerEnabled);
    EXPECT_EQ(g.game.aCorrect[1] + g.game.aFalse[1], 1) << "restart keeps counters";
    g.game.tick();
    EXPECT_EQ(g.view.draws, drawsBefore + 1) << "restart draws on its first tick";
}

// Catches keys judged while not running, case sensitivity and wrong players.
TEST(Keys, JudgedOnlyWhileRunning)
{
    GameFixture f;
    f.game.keyPress(U'Y');
    EXPECT_EQ(f.game.aFalse[1] + f.game.aCorrect[1], 0) << "ignored when Idle";
    f.game.startClick();
    f.game.tick();
    f.game.startClick();
    f.game.keyPress(U'M');
    EXPECT_EQ(f.game.aFalse[2] + f.game.aCorrect[2], 0) << "ignored when Halted";

    f.game.startClick();
    f.game.tick();
    f.game.keyPress(U'm');
    f.game.keyPress(U'y');
    f.game.keyPress(U'Y');
    EXPECT_EQ(f.game.aFalse[2] + f.game.aCorrect[2], 1);
    EXPECT_EQ(f.game.aFalse[1] + f.game.aCorrect[1], 2);
}

// Catches a character other than an answer key being taken for one, such as
// a code point whose low byte is a key letter.
TEST(Keys, OtherCharactersIgnored)
{
    GameFixture f;
    f.game.startClick();
    f.game.tick();
    for (char32_t ch : {U'x', U'\0', U'\r', U'\x1b', U' ', U'?', U'ý', char32_t(0x159), char32_t(0x14D),
                        char32_t(0x259), char32_t(0x1F600), char32_t(0x10059), U'Ÿ'})
        f.game.keyPress(ch);
    EXPECT_EQ(f.game.aFalse[1] + f.game.aCorrect[1] + f.game.aFalse[2] + f.game.aCorrect[2], 0);
}

// Catches an answer during the pause not judged by the last verdict, or the
// next number not following on the next tick.
TEST(Keys, DuringPauseJudgedByLastVerdictAndNextTickDraws)
{
    RunningGame g;
    for (int i = 0; i < 11; ++i)
        g.game.tick();
    ASSERT_FALSE(g.view.discVisible);
    const bool verdict = g.game.bSolution;
    g.game.keyPress(U'M');
    EXPECT_EQ(g.game.aCorrect[2], verdict ? 1 : 0);
    EXPECT_EQ(g.game.aFalse[2], verdict ? 0 : 1);
    EXPECT_FALSE(g.view.discVisible) << "the disc stays hidden until the next draw";
    EXPECT_EQ(g.ticksUntilDraw(), 1);
    EXPECT_TRUE(g.view.discVisible);
}

// Catches keys that restart the round but not the interval, or a second key
// before the tick judged by a different verdict.
TEST(Keys, TwoKeysBeforeATickShareTheVerdictAndRestartTheTimer)
{
    RunningGame g;
    g.game.tick();
    const std::string number = g.view.discText;
    const bool verdict = g.game.bSolution;
    const int starts = g.view.timerStarts;
    g.game.keyPress(U'Y');
    g.game.keyPress(U'M');
    g.game.keyPress(U'M');
    EXPECT_EQ(g.view.timerStarts, starts + 3) << "each accepted key starts a fresh interval";
    EXPECT_TRUE(g.view.timerEnabled);
    EXPECT_EQ(g.view.discText, number);
    EXPECT_EQ(g.game.aCorrect[1], verdict ? 1 : 0);
    EXPECT_EQ(g.game.aCorrect[2], verdict ? 2 : 0);
    EXPECT_EQ(g.game.aFalse[2], verdict ? 0 : 2);
    g.game.tick();
    EXPECT_EQ(g.view.draws, 2) << "the next tick draws";
}

// Catches a key after Start and before the first tick judged by anything but
// the last verdict drawn (false when nothing was drawn yet).
TEST(Keys, AfterStartBeforeFirstTick)
{
    GameFixture f;
    f.game.startClick();
    f.game.keyPress(U'Y');
    EXPECT_EQ(f.game.aFalse[1], 1) << "no number drawn since start-up";

    f.game.tick();
    const bool verdict = f.game.bSolution;
    f.game.sGame = std::string(GameAddition);
    f.game.newGame(); // a new game keeps the last round's verdict
    f.game.startClick();
    f.game.keyPress(U'M');
    EXPECT_EQ(f.game.aCorrect[2], verdict ? 1 : 0);
    EXPECT_EQ(f.game.aFalse[2], verdict ? 0 : 1);
    const int draws = f.view.draws;
    f.game.tick();
    EXPECT_EQ(f.view.draws, draws + 1);
}

// Catches the disc leaving its frame, moving off the 20 px grid, or moving
// while animation is off.
TEST(Animation, DiscStaysInsideItsBounds)
{
    RunningGame g(2000);
    g.view.animation = true;
    bool reachedLeft = false, reachedRight = false, reachedTop = false, reachedBottom = false;
    for (int i = 0; i < 200000; ++i) {
        g.game.tick();
        if (i % 97 == 0)
            g.game.keyPress(U'Y');
        ASSERT_GE(g.view.left, DiscReach::MinLeft);
        ASSERT_LE(g.view.left, DiscReach::MaxLeft);
        ASSERT_GE(g.view.top, DiscReach::MinTop);
        ASSERT_LE(g.view.top, DiscReach::MaxTop);
        ASSERT_EQ((g.view.left - DiscStartLeft) % DiscStep, 0);
        ASSERT_EQ((g.view.top - DiscStartTop) % DiscStep, 0);
        reachedLeft |= g.view.left == DiscReach::MinLeft;
        reachedRight |= g.view.left == DiscReach::MaxLeft;
        reachedTop |= g.view.top == DiscReach::MinTop;
        reachedBottom |= g.view.top == DiscReach::MaxTop;
    }
    EXPECT_TRUE(reachedLeft && reachedRight && reachedTop && reachedBottom);

    g.view.animation = false;
    g.ticksUntilDraw();
    for (int i = 0; i < 19; ++i) {
        ASSERT_EQ(g.view.left, DiscStartLeft);
        ASSERT_EQ(g.view.top, DiscStartTop);
        g.game.tick();
    }
}

// Catches the animation skipped on the tick that draws a number.
TEST(Animation, RunsOnTheDrawingTickToo)
{
    bool movedOnDraw = false;
    for (uint64_t seed = 1; seed < 50 && !movedOnDraw; ++seed) {
        RunningGame g(1000, seed);
        g.view.animation = true;
        g.game.tick();
        movedOnDraw = g.view.left != DiscStartLeft || g.view.top != DiscStartTop;
        EXPECT_LE(std::abs(g.view.left - DiscStartLeft), DiscStep);
        EXPECT_LE(std::abs(g.view.top - DiscStartTop), DiscStep);
    }
    EXPECT_TRUE(movedOnDraw);
}

// Catches an animation step that draws the vertical step before the
// horizontal one, draws either a second time, moves by anything but one
// step, or lets the disc reach a bound of its frame.
TEST(Animation, StepsAsDrawnAndStopsShortOfTheBounds)
{
    ScriptedGame g;
    g.game.iSetTime = 5000;
    g.game.newGame();
    g.view.animation = true;
    g.game.startClick();
    // The round: divider 2, a solution, number 2, the first colour.
    g.random.script = {0, 0, 0, 0};
    const std::vector<int32_t> roundDraws = {9, 3, 99, 10};

    // Each tick draws the horizontal direction, then the vertical one:
    // 0 back (left, up), 1 stay, 2 on (right, down). The disc starts at
    // (100, 366) and moves 20 px a step, only while it stays strictly
    // between 20 and 180 across and 310 and 420 down.
    struct Move {
        int32_t across, down;
        int left, top;
    };
    const Move moves[] = {
        {2, 1, 120, 366}, {2, 1, 140, 366}, {2, 1, 160, 366},
        {2, 1, 160, 366}, // 180 is the right bound
        {0, 0, 140, 346}, {1, 0, 140, 326},
        {1, 0, 140, 326}, // 306 would pass the top bound
        {0, 2, 120, 346}, {0, 2, 100, 366}, {0, 2, 80, 386}, {0, 2, 60, 406},
        {0, 2, 40, 406},  // 426 would pass the bottom bound
        {0, 1, 40, 406},  // 20 is the left bound
        {2, 2, 60, 406},
    };
    std::vector<int32_t> expectedDraws = roundDraws;
    for (const Move& m : moves) {
        g.random.script.push_back(m.across);
        g.random.script.push_back(m.down);
        expectedDraws.push_back(3);
        expectedDraws.push_back(3);
    }
    int tick = 0;
    for (const Move& m : moves) {
        g.game.tick();
        ++tick;
        ASSERT_EQ(g.view.left, m.left) << "tick " << tick;
        ASSERT_EQ(g.view.top, m.top) << "tick " << tick;
    }
    EXPECT_EQ(g.random.asked, expectedDraws);
    EXPECT_EQ(g.random.misuses, 0);
    EXPECT_EQ(g.view.draws, 1);

    // Without animation a tick of the display draws nothing and moves nothing.
    g.view.animation = false;
    g.game.tick();
    EXPECT_EQ(g.random.asked.size(), expectedDraws.size());
    EXPECT_EQ(g.view.left, moves[std::size(moves) - 1].left);
    EXPECT_EQ(g.view.top, moves[std::size(moves) - 1].top);
}

// Catches a round reported before all of it is shown, twice, or not at all,
// in each game type: the window speaks what the report finds shown.
class RoundReportTest : public testing::TestWithParam<std::string_view> {};

TEST_P(RoundReportTest, OnceEachRoundWhenAllOfItShows)
{
    RunningGame g;
    g.game.sGame = GetParam();
    std::vector<FakeView::Shown> expected;
    for (int round = 0; round < 4; ++round) {
        g.ticksUntilDraw();
        const std::string operation = GetParam() == GameSimple ? "" : std::to_string(g.game.iOpNumber);
        expected.push_back({std::to_string(g.game.iNumber), std::to_string(g.game.iDivider), operation, true});
        if (round == 1)
            g.game.keyPress(U'Y'); // an answer draws the next round sooner, reported the same
    }
    EXPECT_EQ(g.view.shown, expected);
    EXPECT_EQ(g.view.draws, 4);
}

INSTANTIATE_TEST_SUITE_P(Games, RoundReportTest, testing::Values(GameSimple, GameAddition, GameSubtraction),
                         [](const testing::TestParamInfo<std::string_view>& p) { return std::string(p.param); });

// Catches an answer reported for the wrong player or verdict, before its
// score is shown, or an ignored key reported at all.
TEST(Reports, EachJudgedAnswerWithItsPlayerAndVerdictOnceScored)
{
    RunningGame g;
    g.game.keyPress(U'Y'); // before the first number: judged by the verdict "no solution"
    g.ticksUntilDraw();
    g.game.bSolution = true;
    g.game.keyPress(U'm');
    g.game.keyPress(U'x');
    g.game.bSolution = false;
    g.view.penalty = true;
    g.game.keyPress(U'M');
    g.game.startClick();
    g.game.keyPress(U'Y'); // stopped: not judged
    EXPECT_EQ(g.view.judged, (std::vector<FakeView::Judged>{
                                 {1, false, "     -1"}, {2, true, "      1"}, {2, false, "     -1"}}));
}
