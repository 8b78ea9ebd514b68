#include "engine/game.h"
#include "engine/rules.h"
#include "support/casename.h"
#include "testing/fakeview.h"
#include "testing/scriptedrandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace quorbix;

// Catches defaults that arrive before the creation handler or are wrong, or
// settings that reach the game before NewGame.
TEST(Creation, DefaultsComeWithTheCreationHandler)
{
    FakeView view;
    Random random;
    Game game(view, random);
    // Made but not created: the window shows nothing of a game, and without
    // a game type no number is a solution.
    EXPECT_EQ(view.caption, "");
    EXPECT_EQ(view.draws, 0);
    EXPECT_EQ(view.timerStarts, 0);
    game.iDivider = 2;
    EXPECT_FALSE(game.IsSolution(4)) << "a game type before the creation handler";

    game.setCreationDefaults(1);
    EXPECT_TRUE(game.IsSolution(4)) << "the simple game is the default";
    EXPECT_EQ(game.sGame, "simple");
    EXPECT_EQ(game.iSetNMax, 100);
    EXPECT_EQ(game.iSetDivMax, 10);
    EXPECT_EQ(game.iSetTime, 1000);
    EXPECT_TRUE(game.aSetExclusions.empty());
    // The keys the instruction line names at start-up. Tests that play type
    // these letters, as a player told so would; tests that only need the
    // keys as they are take DefaultKey1 and DefaultKey2.
    EXPECT_EQ(game.cKey1, 'Y');
    EXPECT_EQ(game.cKey2, 'M');
    EXPECT_EQ(game.iNMax, 0) << "settings reach the game only through NewGame";
    game.newGame();
    EXPECT_EQ(game.iNMax, 100);
    EXPECT_EQ(game.iDivMax, 10);
    EXPECT_EQ(game.iTime, 1000);
}

// Catches a generator not seeded from the tick counter, or a pin ignored.
TEST(Creation, SeedsFromTickCounterUnlessPinned)
{
    auto firstDraws = [](uint64_t ticks) {
        GameFixture f(ticks);
        std::vector<int32_t> v;
        for (int i = 0; i < 20; ++i)
            v.push_back(f.random(1000));
        return v;
    };
    EXPECT_EQ(firstDraws(777), firstDraws(777));
    EXPECT_NE(firstDraws(777), firstDraws(778));
    Random::pinSeed(42);
    EXPECT_EQ(firstDraws(777), firstDraws(778));
    Random::pinSeed(std::nullopt);
}

// Catches NewGame sharing the exclusion list, keeping counters or touching the disc.
TEST(NewGameTest, CopiesSettingsAndResetsTheGame)
{
    GameFixture f;
    f.game.iSetNMax = 1000;
    f.game.iSetDivMax = 50;
    f.game.iSetTime = 5000;
    f.game.aSetExclusions = {25, 2};
    f.game.aExclusions = {100};
    f.game.aCorrect[1] = 3;
    f.game.aFalse[2] = 4;
    f.game.aScore[2] = -4;
    f.game.iShowLeft = 700;
    f.game.iNumber = 42;
    f.view.timerEnabled = true;
    f.view.caption = "Stop";
    f.view.dividerText = "7";
    f.view.numberText = "3";
    f.view.cells[1][1] = "      3";
    f.view.discVisible = true;
    f.view.left = 140;
    f.view.discText = "42";

    f.game.newGame();
    EXPECT_EQ(f.game.iNMax, 1000);
    EXPECT_EQ(f.game.iDivMax, 50);
    EXPECT_EQ(f.game.iTime, 5000);
    EXPECT_EQ(f.game.aExclusions, (TExclusions{25, 2}));
    UpdateExclusions(5, true, f.game.aSetExclusions);
    EXPECT_EQ(f.game.aExclusions, (TExclusions{25, 2})) << "a copy, not a shared list";
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(f.game.aCorrect[p], 0);
        EXPECT_EQ(f.game.aFalse[p], 0);
        EXPECT_EQ(f.game.aScore[p], 0);
    }
    EXPECT_FALSE(f.view.timerEnabled);
    EXPECT_EQ(f.view.caption, "Start");
    EXPECT_EQ(f.view.dividerText, "");
    EXPECT_EQ(f.view.numberText, "");
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(f.view.cell(c, r), "");
    EXPECT_TRUE(f.view.discVisible);
    EXPECT_EQ(f.view.left, 140);
    EXPECT_EQ(f.view.discText, "42");
    EXPECT_EQ(f.game.iShowLeft, 700);
    EXPECT_EQ(f.game.iNumber, 42);
}

// A new game of this type with these settings.
void newGameWith(Game& game, std::string_view type, int32_t nMax, int32_t divMax, const TExclusions& exclusions)
{
    game.sGame = type;
    game.iSetNMax = nMax;
    game.iSetDivMax = divMax;
    game.aSetExclusions = exclusions;
    game.newGame();
}

struct DrawCase {
    std::string_view game;
    int32_t nMax;
    int32_t divMax;
    TExclusions exclusions;
};

std::string caseName(const DrawCase& c)
{
    std::string name = std::string(c.game) + "_upTo" + std::to_string(c.nMax) + "_by" + std::to_string(c.divMax);
    for (std::size_t i = 0; i < c.exclusions.size(); ++i)
        name += (i ? "_" : "_without") + std::to_string(c.exclusions[i]);
    return name;
}

// Catches rounds out of range, excluded dividers, numbers that contradict the
// drawn verdict, and a solution rate far from one in three.
class DrawRoundTest : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawRoundTest, RoundsMatchTheirSettings)
{
    const DrawCase& c = GetParam();
    GameFixture f;
    newGameWith(f.game, c.game, c.nMax, c.divMax, c.exclusions);

    const int rounds = 6000;
    int solutions = 0;
    std::set<int32_t> dividers;
    for (int i = 0; i < rounds; ++i) {
        f.view.left = 0;
        f.view.discVisible = false;
        f.game.DrawRound();
        const Game& g = f.game;
        ASSERT_GE(g.iDivider, 2);
        ASSERT_LE(g.iDivider, c.divMax);
        ASSERT_FALSE(isExcluded(c.exclusions, g.iDivider)) << g.iDivider;
        ASSERT_GE(g.iNumber, g.iDivider);
        ASSERT_LE(g.iNumber, c.nMax);
        ASSERT_EQ(g.IsSolution(g.iNumber), g.bSolution);
        ASSERT_EQ(f.view.dividerText, std::to_string(g.iDivider));
        ASSERT_EQ(f.view.discText, std::to_string(g.iNumber));
        ASSERT_TRUE(std::count(DiscColors.begin(), DiscColors.end(), f.view.discColor));
        ASSERT_EQ(f.view.left, DiscStartLeft);
        ASSERT_EQ(f.view.top, DiscStartTop);
        ASSERT_TRUE(f.view.discVisible);
        if (c.game == GameSimple) {
            ASSERT_EQ(f.view.numberText, "");
        } else {
            ASSERT_GE(g.iOpNumber, 1);
            ASSERT_LE(g.iOpNumber, 10);
            ASSERT_EQ(f.view.numberText, std::to_string(g.iOpNumber));
        }
        solutions += g.bSolution;
        dividers.insert(g.iDivider);
    }
    EXPECT_NEAR(double(solutions) / rounds, 1.0 / 3, 0.03);
    EXPECT_EQ(int(dividers.size()), c.divMax - 1 - int(std::count_if(c.exclusions.begin(), c.exclusions.end(),
                                                         [&](int32_t v) { return v <= c.divMax; })))
        << "every allowed divider turns up";
}

INSTANTIATE_TEST_SUITE_P(Table, DrawRoundTest, testing::Values(
    DrawCase{GameSimple, 100, 10, {}},
    DrawCase{GameSimple, 100, 10, {2, 5, 10}},
    DrawCase{GameAddition, 100, 20, {20, 2}},
    DrawCase{GameSubtraction, 1000, 100, {2, 5, 10, 20, 25, 50, 100}},
    DrawCase{GameSubtraction, 1000, 50, {100, 25}}),
    CaseName());

// A round as the rules draw it: the divider from 2 to the maximum divider,
// again while it is excluded; in the addition and subtraction games the
// operation number from 1 to 10; the verdict, a solution one time in three;
// the number from the divider to the maximum number, again until it fits the
// verdict but at most 1001 times, the last one kept; then the disc's colour.
struct RoundCase {
    const char* name;
    std::string_view game;
    int32_t nMax;
    int32_t divMax;
    TExclusions exclusions;
    std::vector<int32_t> script;
    std::vector<int32_t> asked; // the range of each draw, in order
    int32_t divider;
    int32_t opNumber; // 0: none drawn
    bool solution;
    int32_t number;
    std::size_t colour;
};

std::vector<int32_t> operator+(std::vector<int32_t> a, const std::vector<int32_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int32_t> times(int n, int32_t value)
{
    return std::vector<int32_t>(std::size_t(n), value);
}

class DrawOrderTest : public testing::TestWithParam<RoundCase> {};

// Catches the draws of a round taken in another order or number (divider,
// operation number, verdict, number attempts, colour), an excluded divider
// kept, a draw loop that gives up too early or never, or a dropped verdict.
TEST_P(DrawOrderTest, DrawsAsTheRulesOrder)
{
    const RoundCase& c = GetParam();
    ScriptedGame g;
    newGameWith(g.game, c.game, c.nMax, c.divMax, c.exclusions);
    g.random.script = c.script;

    g.game.DrawRound();

    EXPECT_EQ(g.random.asked, c.asked);
    EXPECT_EQ(g.random.misuses, 0);
    EXPECT_EQ(g.random.left(), 0u);
    EXPECT_EQ(g.game.iDivider, c.divider);
    if (c.opNumber) {
        EXPECT_EQ(g.game.iOpNumber, c.opNumber);
    }
    EXPECT_EQ(g.view.numberText, c.opNumber ? std::to_string(c.opNumber) : "");
    EXPECT_EQ(g.game.bSolution, c.solution);
    EXPECT_EQ(g.game.iNumber, c.number);
    EXPECT_EQ(g.view.discText, std::to_string(c.number));
    EXPECT_EQ(g.view.discColor, DiscColors[c.colour]);
}

INSTANTIATE_TEST_SUITE_P(Rounds, DrawOrderTest, testing::Values(
    // 2 + 2 = 4 divides 12 = 4 + 8.
    RoundCase{"SimpleSolutionAtOnce", GameSimple, 100, 10, {}, {2, 0, 8, 3}, {9, 3, 97, 10}, 4, 0, true, 12, 3},
    // 2 and 5 are excluded: the third divider, 3, stays; 3 is a solution
    // where none is wanted, 4 is kept.
    RoundCase{"ExcludedDividersDrawnAgain", GameSimple, 100, 10, {2, 5}, {0, 3, 1, 1, 0, 1, 9},
              {9, 9, 9, 3, 98, 98, 10}, 3, 0, false, 4, 9},
    // 6 + 3 = 9 is no multiple of 6, 9 + 3 = 12 is.
    RoundCase{"AdditionOperationNumberAfterTheDivider", GameAddition, 100, 10, {}, {4, 2, 0, 0, 3, 5},
              {9, 10, 3, 95, 95, 10}, 6, 3, true, 9, 5},
    // 8 - 10 = -2 is no multiple of 3, which is what is wanted.
    RoundCase{"SubtractionBelowZero", GameSubtraction, 1000, 50, {}, {1, 9, 2, 5, 7}, {49, 10, 3, 998, 10}, 3, 10,
              false, 8, 7},
    // Numbers 2..2 with divider 2: every attempt is a solution where none is
    // wanted, so all 1001 are taken and the last number stays.
    RoundCase{"GivesUpAfter1001Attempts", GameSimple, 2, 2, {}, std::vector<int32_t>{0, 1} + times(1001, 0) + times(1, 2),
              std::vector<int32_t>{1, 3} + times(1001, 1) + times(1, 10), 2, 0, false, 2, 2}),
    CaseName());

// Catches a penalty that ignores the option, or counts that move with the score.
TEST(JudgeAnswerTest, ScoresByVerdictAndPenalty)
{
    GameFixture f;
    f.game.bSolution = true;
    f.game.JudgeAnswer(1);
    f.game.bSolution = false;
    f.game.JudgeAnswer(2);
    f.view.penalty = true;
    f.game.JudgeAnswer(2);
    f.game.JudgeAnswer(1);
    f.game.bSolution = true;
    f.game.JudgeAnswer(1);

    EXPECT_EQ(f.game.aCorrect[1], 2);
    EXPECT_EQ(f.game.aFalse[1], 1);
    EXPECT_EQ(f.game.aScore[1], 0);
    EXPECT_EQ(f.game.aCorrect[2], 0);
    EXPECT_EQ(f.game.aFalse[2], 2);
    EXPECT_EQ(f.game.aScore[2], -3);
    EXPECT_EQ(f.view.cell(1, 1), "      2");
    EXPECT_EQ(f.view.cell(1, 2), "      1");
    EXPECT_EQ(f.view.cell(1, 3), "      0");
    EXPECT_EQ(f.view.cell(2, 1), "      0");
    EXPECT_EQ(f.view.cell(2, 2), "      2");
    EXPECT_EQ(f.view.cell(2, 3), "     -3");
}
