#include "engine/game.h"
#include "engine/rules.h"
#include "support/casename.h"
#include "testing/fakeview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace quorbix;

// Catches a creation that leaves fields set too early or defaults wrong.
TEST(Creation, FieldsZeroUntilDefaultsThenDefaults)
{
    FakeView view;
    Random random;
    Game game(view, random);
    EXPECT_EQ(game.iSetNMax, 0);
    EXPECT_EQ(game.iNMax, 0);
    EXPECT_EQ(game.iPauseLeft, 0);
    EXPECT_EQ(game.cKey1, 0);
    EXPECT_TRUE(game.sGame.empty());
    EXPECT_TRUE(game.aSetExclusions.empty());
    EXPECT_FALSE(game.bSolution);

    game.setCreationDefaults(1);
    EXPECT_EQ(game.sGame, "simple");
    EXPECT_EQ(game.iSetNMax, 100);
    EXPECT_EQ(game.iSetDivMax, 10);
    EXPECT_EQ(game.iSetTime, 1000);
    // The keys the instruction line names at start-up. Tests that play type
    // these letters, as a player told so would; tests that only need the
    // keys as they are take DefaultKey1 and DefaultKey2.
    EXPECT_EQ(game.cKey1, 'Y');
    EXPECT_EQ(game.cKey2, 'M');
    EXPECT_EQ(game.iNMax, 0) << "settings reach the game only through NewGame";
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
    f.game.sGame = c.game;
    f.game.iSetNMax = c.nMax;
    f.game.iSetDivMax = c.divMax;
    f.game.aSetExclusions = c.exclusions;
    f.game.newGame();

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

// Catches the draws of a round taken in another order or number (divider,
// operation number, verdict, number attempts, colour), a draw loop that gives
// up too early or never, or a dropped verdict.
class DrawOrderTest : public testing::TestWithParam<std::string_view> {};

TEST_P(DrawOrderTest, DrawsInOrderAndKeepsLastNumberAfter1001Misses)
{
    GameFixture f;
    f.game.sGame = GetParam();
    // Numbers 2..2 with divider 2: the one number either matches the drawn
    // verdict at the first attempt or never does.
    f.game.iDivMax = 2;
    f.game.iNMax = 2;
    int misses = 0, matches = 0;
    for (uint32_t seed = 1; (misses < 5 || matches < 5) && seed < 200; ++seed) {
        f.random.seed(seed);
        Random replica;
        replica.seed(seed);
        f.game.DrawRound();
        replica(1); // divider
        int32_t value = 2;
        if (f.game.sGame != GameSimple) {
            const int32_t opNumber = 1 + replica(10);
            EXPECT_EQ(f.game.iOpNumber, opNumber);
            value += f.game.sGame == GameAddition ? opNumber : -opNumber;
        }
        const bool drawnSolution = replica(3) == 0;
        EXPECT_EQ(f.game.bSolution, drawnSolution);
        EXPECT_EQ(f.game.iNumber, 2);
        if ((value % 2 == 0) == drawnSolution) {
            ++matches;
            replica(1); // the first number matches
        } else {
            ++misses;
            for (int i = 0; i < 1001; ++i)
                replica(1);
        }
        EXPECT_EQ(DiscColors[std::size_t(replica(10))], f.view.discColor);
        EXPECT_EQ(f.random(1 << 30), replica(1 << 30)) << "the draw consumed the expected attempts";
    }
    EXPECT_GE(misses, 5);
    EXPECT_GE(matches, 5);
}

INSTANTIATE_TEST_SUITE_P(Games, DrawOrderTest, testing::Values(GameSimple, GameAddition, GameSubtraction),
    [](const testing::TestParamInfo<std::string_view>& p) { return std::string(p.param); });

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
