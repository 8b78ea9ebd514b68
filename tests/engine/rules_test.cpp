/*
 * Checks the game's number and key rules with table-driven and plain gtest cases. Two suites each
 * feed the rows of a table to one test body: the first compares score text, the second sets three
 * fields of a game and has it judge a number. The remaining tests call free functions directly. No
 * test relies on state left by another.
 */
#include "engine/game.h"
#include "engine/rules.h"
#include "support/casename.h"
#include "testing/fakeview.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace quorbix;

struct ScoreCase {
    int32_t n;
    std::string text;
};

// The number alone makes the name, and gtest wants unique names within a suite, so a second row
// with the same n would clash.
std::string caseName(const ScoreCase& c)
{
    return "score_" + numberName(c.n);
}

// Catches cells that are not right-aligned in four behind three blanks.
class FormatScoreTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(FormatScoreTest, RightAlignsBehindThreeBlanks)
{
    const auto& [n, text] = GetParam();
    EXPECT_EQ(FormatScore(n), text);
}

// The width of four is a minimum: 12 gets two more blanks after the fixed three, while -1234 needs
// five characters and keeps just the three.
INSTANTIATE_TEST_SUITE_P(Table, FormatScoreTest,
    testing::Values(ScoreCase{0, "      0"}, ScoreCase{12, "     12"}, ScoreCase{-3, "     -3"},
                    ScoreCase{-120, "   -120"}, ScoreCase{1234, "   1234"},
                    ScoreCase{-1234, "   -1234"}, ScoreCase{999, "    999"},
                    ScoreCase{INT32_MIN, "   -2147483648"}),
    CaseName());

// The string_view copies no text, so the characters a row names must live until the tests have
// run, as those of a literal do.
struct SolutionCase {
    std::string_view game;
    int32_t divider;
    int32_t opNumber;
    int32_t n;
    bool solution;
};

std::string caseName(const SolutionCase& c)
{
    return (c.game.empty() ? std::string("noGame") : std::string(c.game)) + "_" + numberName(c.n) + "_by"
        + numberName(c.divider) + "_op" + numberName(c.opNumber);
}

// Catches wrong arithmetic per game type, 32-bit overflow and negative differences.
class IsSolutionTest : public testing::TestWithParam<SolutionCase> {};

TEST_P(IsSolutionTest, JudgesByGameType)
{
    const SolutionCase& c = GetParam();
    GameFixture f;
    f.game.sGame = c.game;
    f.game.iDivider = c.divider;
    f.game.iOpNumber = c.opNumber;
    EXPECT_EQ(f.game.IsSolution(c.n), c.solution);
}

// 12 + 7 and 12 - 7 are no multiples of 4, so the first row also shows that the simple game
// ignores opNumber. INT32_MAX with 3 and 2 needs a wider sum: 2147483649 = 3 * 715827883.
INSTANTIATE_TEST_SUITE_P(Table, IsSolutionTest, testing::Values(
    SolutionCase{GameSimple, 4, 7, 12, true},
    SolutionCase{GameSimple, 4, 7, 13, false},
    SolutionCase{GameSimple, 7, 0, 7, true},
    SolutionCase{GameAddition, 6, 2, 10, true},
    SolutionCase{GameAddition, 6, 2, 12, false},
    SolutionCase{GameSubtraction, 6, 2, 14, true},
    SolutionCase{GameSubtraction, 6, 2, 12, false},
    SolutionCase{GameSubtraction, 3, 9, 3, true},   // 3 - 9 = -6
    SolutionCase{GameSubtraction, 4, 9, 3, false},  // -6 is not a multiple of 4
    SolutionCase{GameSubtraction, 5, 10, 5, true},  // -5
    SolutionCase{GameAddition, 7, 10, INT32_MAX - 2, false},  // sum beyond 32 bits: 2147483655 = 7 * 306783379 + 2
    SolutionCase{GameAddition, 2, 1, INT32_MAX, true},        // 2147483648 is even
    SolutionCase{GameSubtraction, 3, 1, INT32_MIN, true},     // -2147483649 = -3 * 715827883
    SolutionCase{GameAddition, 3, 2, INT32_MAX, true},        // wraps to a non-multiple in 32 bits
    SolutionCase{GameSubtraction, 2, 1, INT32_MIN, false},
    SolutionCase{"other", 2, 0, 4, false},
    SolutionCase{"", 2, 0, 4, false},
    SolutionCase{GameSimple, 0, 0, 4, false}),  // no round drawn yet
    CaseName());

// Catches lost order, duplicates and removal of only the first occurrence.
TEST(UpdateExclusions, KeepsOrderAndUniqueness)
{
    TExclusions list;
    UpdateExclusions(2, true, list);
    UpdateExclusions(5, true, list);
    UpdateExclusions(2, false, list);
    EXPECT_EQ(list, (TExclusions{5}));

    // 100 goes in before 20, so a list kept sorted would fail.
    UpdateExclusions(100, true, list);
    UpdateExclusions(20, true, list);
    UpdateExclusions(100, true, list); // already there: no second entry
    EXPECT_EQ(list, (TExclusions{5, 100, 20}));

    UpdateExclusions(25, false, list); // not there: nothing to remove
    EXPECT_EQ(list, (TExclusions{5, 100, 20}));

    // Filled by hand, since adding refuses duplicates; one call must remove both tens.
    TExclusions doubled{10, 2, 10};
    UpdateExclusions(10, false, doubled);
    EXPECT_EQ(doubled, (TExclusions{2}));
}

// Catches case folding beyond a-z and keys outside A-Z and 0-9.
TEST(Keys, UpperCaseOnlyAsciiLettersAndValidateKeys)
{
    EXPECT_EQ(upperCase(U'a'), U'A');
    EXPECT_EQ(upperCase(U'z'), U'Z');
    EXPECT_EQ(upperCase(U'M'), U'M');
    EXPECT_EQ(upperCase(U'5'), U'5');
    // These two have capitals in Unicode but must stay as they are.
    EXPECT_EQ(upperCase(U'é'), U'é');
    EXPECT_EQ(upperCase(U'ÿ'), U'ÿ');
    // The neighbours of z and a: a range one too wide would turn them into [ and @.
    EXPECT_EQ(upperCase(U'{'), U'{');
    EXPECT_EQ(upperCase(U'`'), U'`');

    for (char32_t ch : {U'A', U'Z', U'0', U'9'})
        EXPECT_TRUE(isValidKey(ch)) << uint32_t(ch);
    // 0x159 ends in the byte 0x59, the code of Y, so a check that narrows to char would accept it.
    for (char32_t ch : {U'a', U'@', U'[', U'/', U':', U' ', U'\0', U'É', char32_t(0x1F600), char32_t(0x159)})
        EXPECT_FALSE(isValidKey(ch)) << uint32_t(ch);
}

// Catches exclusion items left usable above the maximum divider, or 2/5/10 disabled.
TEST(SettingsRules, ExclusionUsability)
{
    EXPECT_TRUE(exclusionUsable(2, 10));
    EXPECT_TRUE(exclusionUsable(10, 10));
    EXPECT_FALSE(exclusionUsable(20, 10));
    EXPECT_TRUE(exclusionUsable(20, 20));
    EXPECT_FALSE(exclusionUsable(25, 20));
    EXPECT_TRUE(exclusionUsable(50, 50));
    EXPECT_FALSE(exclusionUsable(100, 50));
    EXPECT_TRUE(exclusionUsable(100, 100));
}
