/*
 * Drives the quiz window's settings menu and name fields through the fixture, then compares the
 * menu marks, the stored settings and the table cells with expected values. Two table-driven
 * suites click the divider and maximum-number items in sequences and check which items are marked
 * or enabled and what the exclusion list holds. The remaining tests start a game first and
 * separate settings that wait for the next game command from options and names that take effect
 * while it runs. Click order matters throughout, because one setting decides which items of
 * another accept clicks.
 */
#include "windows_fixture.h"

#include "engine/rules.h"
#include "ui/texts.h"

#include <map>

using namespace quorbix;

namespace {

// Check marks and enabled states of the settings items, by value.
struct MenuState {
    // Keyed by the number the item stands for, so tests can loop over values. Tests read with
    // at(), which throws for a value readMenu did not store instead of quietly reporting false.
    std::map<int, bool> nMaxChecked, divChecked, divEnabled, exclChecked, exclEnabled;
};

// Takes a snapshot: the maps don't follow later clicks, so call it after the last click whose
// effect is to be checked.
MenuState readMenu(TfQuorbix2* w)
{
    MenuState s;
    const std::pair<int, tk::MenuItem*> nmax[] = {{100, w->mSettingsNMax100}, {1000, w->mSettingsNMax1000}};
    const std::pair<int, tk::MenuItem*> div[] = {
        {10, w->mSettingsMax10}, {20, w->mSettingsMax20}, {50, w->mSettingsMax50}, {100, w->mSettingsMax100}};
    const std::pair<int, tk::MenuItem*> excl[] = {
        {2, w->mSettingsExclusions2}, {5, w->mSettingsExclusions5}, {10, w->mSettingsExclusions10},
        {20, w->mSettingsExclusions20}, {25, w->mSettingsExclusions25}, {50, w->mSettingsExclusions50},
        {100, w->mSettingsExclusions100}};
    for (auto [v, it] : nmax)
        s.nMaxChecked[v] = it->checked();
    for (auto [v, it] : div) {
        s.divChecked[v] = it->checked();
        s.divEnabled[v] = it->isEnabled();
    }
    for (auto [v, it] : excl) {
        s.exclChecked[v] = it->checked();
        s.exclEnabled[v] = it->isEnabled();
    }
    return s;
}

} // namespace

using Settings = Windows;

// One row of the divider table. Marks and list are separate expectations because they can differ:
// lowering the divider clears marks but leaves the excluded numbers in the list.
struct DividerCase {
    const char* name;
    // Object names, looked up in the window when the test runs. Order counts: dividers 50 and 100
    // accept clicks after mSettingsNMax1000, and an exclusion item after a large enough divider.
    std::vector<const char*> clicks; // menu items clicked in turn
    int32_t divMax;
    std::vector<int> exclEnabled;    // among 20, 25, 50, 100
    std::vector<int> exclChecked;    // marks shown afterwards
    TExclusions list;                // the exclusion setting afterwards
};

// Catches divider handlers that enable, disable or uncheck the wrong
// exclusion items, or that change the exclusion list when they uncheck.
class DividerRules : public Windows, public testing::WithParamInterface<DividerCase> {};

TEST_P(DividerRules, MarksEnabledStatesAndList)
{
    const DividerCase& c = GetParam();
    for (const char* name : c.clicks) {
        // A misspelt name yields null here, so the assertion has to come before the click.
        auto* item = w->findChild<tk::MenuItem*>(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        item->click();
    }
    const MenuState s = readMenu(w);
    EXPECT_EQ(w->game.iSetDivMax, c.divMax);
    // The map holds all four dividers, so this demands a mark on the current one and none on the
    // others.
    for (auto [v, checked] : s.divChecked)
        EXPECT_EQ(checked, v == c.divMax) << "divider " << v;
    // An exclusion item is usable when its number does not exceed the divider: a divider of 50
    // enables 20, 25 and 50 but not 100.
    for (int v : {20, 25, 50, 100}) {
        const bool enabled = std::count(c.exclEnabled.begin(), c.exclEnabled.end(), v) > 0;
        EXPECT_EQ(s.exclEnabled.at(v), enabled) << "exclusion " << v << " enabled";
    }
    // These don't exceed 10, the smallest divider, so they stay enabled in every row and need no
    // column in the table.
    for (int v : {2, 5, 10})
        EXPECT_TRUE(s.exclEnabled.at(v));
    for (int v : {2, 5, 10, 20, 25, 50, 100}) {
        const bool checked = std::count(c.exclChecked.begin(), c.exclChecked.end(), v) > 0;
        EXPECT_EQ(s.exclChecked.at(v), checked) << "exclusion " << v << " checked";
    }
    EXPECT_EQ(w->game.aSetExclusions, c.list);
    EXPECT_TRUE(messages.empty());
}

// Rows start from a maximum number of 100 and a divider of 10. In Max100Then10, clicks exclude 25,
// 100 and 2; going back to 10 disables and unmarks 25 and 100, so the mark on 2 remains while the
// list still holds 25, 100 and 2. In TwoFiveTwo the second click on 2 takes it out again, leaving
// 5.
INSTANTIATE_TEST_SUITE_P(Table, DividerRules, testing::Values(
    DividerCase{"Max20", {"mSettingsMax20"}, 20, {20}, {}, {}},
    DividerCase{"Max50", {"mSettingsNMax1000", "mSettingsMax50"}, 50, {20, 25, 50}, {}, {}},
    DividerCase{"Max100", {"mSettingsNMax1000", "mSettingsMax100"}, 100, {20, 25, 50, 100}, {}, {}},
    DividerCase{"Max100Then10", {"mSettingsNMax1000", "mSettingsMax100", "mSettingsExclusions25",
                                 "mSettingsExclusions100", "mSettingsExclusions2", "mSettingsMax10"},
                10, {}, {2}, {25, 100, 2}},
    DividerCase{"Max100Then50", {"mSettingsNMax1000", "mSettingsMax100", "mSettingsExclusions100",
                                 "mSettingsExclusions50", "mSettingsMax50"},
                50, {20, 25, 50}, {50}, {100, 50}},
    // 20 stays excluded while its item shows no mark: the first click marks
    // it and leaves the list, the second removes it.
    DividerCase{"Excluded20Kept", {"mSettingsMax20", "mSettingsExclusions20", "mSettingsMax10", "mSettingsMax20"},
                20, {20}, {}, {20}},
    DividerCase{"Excluded20Remarked", {"mSettingsMax20", "mSettingsExclusions20", "mSettingsMax10",
                                       "mSettingsMax20", "mSettingsExclusions20"},
                20, {20}, {20}, {20}},
    DividerCase{"Excluded20Removed", {"mSettingsMax20", "mSettingsExclusions20", "mSettingsMax10",
                                      "mSettingsMax20", "mSettingsExclusions20", "mSettingsExclusions20"},
                20, {20}, {}, {}},
    DividerCase{"TwoFiveTwo", {"mSettingsExclusions2", "mSettingsExclusions5", "mSettingsExclusions2"},
                10, {}, {5}, {5}},
    // Disabled items ignore clicks from code.
    DividerCase{"DisabledIgnored", {"mSettingsMax50", "mSettingsMax100", "mSettingsExclusions25"},
                10, {}, {}, {}}),
    CaseName());

// The divider item is a pointer to member, so the table can name it without a window; the test
// applies it to its own w.
struct NMax100Case {
    const char* name;
    tk::MenuItem* TfQuorbix2::*divider;
    int32_t divMax;
    bool warns;       // the divider can't be used with numbers up to 100 ...
    int32_t divAfter; // ... and is reset to 20
};

class MaxNumber100 : public Windows, public testing::WithParamInterface<NMax100Case> {};

// Catches the invalid combination not reported or the divider not reset to
// 20, a warning where none is due, or marks and states that do not follow.
TEST_P(MaxNumber100, AfterAMaximumDivider)
{
    const NMax100Case& c = GetParam();
    // Has to come first: with a maximum number of 100, dividers 50 and 100 are disabled and their
    // clicks would be lost.
    w->mSettingsNMax1000->click();
    EXPECT_EQ(w->game.iSetNMax, 1000);
    EXPECT_TRUE(w->mSettingsMax50->isEnabled());
    EXPECT_TRUE(w->mSettingsMax100->isEnabled());
    (w->*c.divider)->click();
    // Stops the row if the divider was not taken, since the expectations below depend on it.
    ASSERT_EQ(w->game.iSetDivMax, c.divMax);
    w->mSettingsExclusions25->click(); // usable only under a divider of 50 or 100

    w->mSettingsNMax100->click();
    if (c.warns) {
        // Must be an assertion that ends the test, as messages[0] is read next.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].caption, texts::quorbix2::InvalidSettings.english());
        EXPECT_EQ(messages[0].text, texts::quorbix2::DividerReset.english());
        EXPECT_EQ(messages[0].icon, tk::MessageIcon::Warning);
    } else {
        EXPECT_TRUE(messages.empty());
    }
    EXPECT_EQ(w->game.iSetNMax, 100);
    EXPECT_EQ(w->game.iSetDivMax, c.divAfter);
    const MenuState s = readMenu(w);
    EXPECT_TRUE(s.nMaxChecked.at(100));
    EXPECT_FALSE(s.nMaxChecked.at(1000));
    for (int v : {10, 20, 50, 100})
        EXPECT_EQ(s.divChecked.at(v), v == c.divAfter) << v;
    EXPECT_FALSE(s.divEnabled.at(50));
    EXPECT_FALSE(s.divEnabled.at(100));
    // Follows the divider after the reset: enabled at 20, which includes the rows reset from 50 or
    // 100, and disabled at 10.
    EXPECT_EQ(s.exclEnabled.at(20), c.divAfter >= 20);
    for (int v : {25, 50, 100}) {
        EXPECT_FALSE(s.exclEnabled.at(v)) << v;
        EXPECT_FALSE(s.exclChecked.at(v)) << v;
    }
    // The earlier click on 25 counted under dividers 50 and 100, so the list holds 25 there even
    // though its mark is now gone; under 10 and 20 the item was disabled and nothing was added.
    EXPECT_EQ(isExcluded(w->game.aSetExclusions, 25), c.divMax >= 25) << "the list keeps its entry";
    // Copied because the expected list differs by row: without 25 for dividers 10 and 20, with it
    // for 50 and 100.
    const TExclusions before = w->game.aSetExclusions;
    w->mSettingsExclusions25->click(); // disabled: nothing happens
    EXPECT_EQ(w->game.aSetExclusions, before);
}

INSTANTIATE_TEST_SUITE_P(Table, MaxNumber100, testing::Values(
    NMax100Case{"Max10", &TfQuorbix2::mSettingsMax10, 10, false, 10},
    NMax100Case{"Max20", &TfQuorbix2::mSettingsMax20, 20, false, 20},
    NMax100Case{"Max50", &TfQuorbix2::mSettingsMax50, 50, true, 20},
    NMax100Case{"Max100", &TfQuorbix2::mSettingsMax100, 100, true, 20}),
    CaseName());

// Catches settings that reach a game in progress before the next game command.
TEST_F(Settings, ChangedDuringAGameWaitForTheNextGame)
{
    w->btStart->click();
    ticks(1);
    // The order is needed: 1000 enables divider 100, which in turn enables exclusion 50.
    w->mSettingsNMax1000->click();
    w->mSettingsMax100->click();
    w->mSettingsTime5000->click();
    w->mSettingsExclusions2->click();
    w->mSettingsExclusions50->click();
    // The iSet... and aSetExclusions members hold the menu's choice; these are the values the
    // running game uses, still those from its start.
    EXPECT_EQ(w->game.iNMax, 100);
    EXPECT_EQ(w->game.iDivMax, 10);
    EXPECT_EQ(w->game.iTime, 1000);
    EXPECT_TRUE(w->game.aExclusions.empty());
    // Many draws, so that a new limit leaking into the running game would very likely show up as a
    // divider above 10 or a number above 100.
    for (int i = 0; i < 300; ++i) {
        ticks(1);
        ASSERT_LE(w->game.iDivider, 10);
        ASSERT_LE(w->game.iNumber, 100);
    }
    EXPECT_EQ(w->btStart->caption(), "Stop");

    // The game command takes over the stored settings, even with a game running.
    w->mGameSimple->click();
    EXPECT_EQ(w->game.iNMax, 1000);
    EXPECT_EQ(w->game.iDivMax, 100);
    EXPECT_EQ(w->game.iTime, 5000);
    EXPECT_EQ(w->game.aExclusions, (TExclusions{2, 50}));
    EXPECT_TRUE(w->mSettingsTime5000->checked());
    EXPECT_FALSE(w->mSettingsTime1000->checked());
}

// Catches the two options waiting for a new game instead of acting at once.
TEST_F(Settings, OptionsActAtOnce)
{
    w->btStart->click();
    ticks(1);
    // Calls the handler directly; the mark checked next shows that the handler itself switches it.
    w->mSettingsDPenaltyClick();
    ASSERT_TRUE(w->mSettingsDPenalty->checked());
    // Forces the current solution to false, so pressing the first player's key is a wrong answer
    // whatever was drawn.
    w->game.bSolution = false;
    type('Y');
    // Cells are right-aligned to seven characters. With the option on, a wrong answer takes the
    // score from 0 to -2.
    EXPECT_EQ(cell(1, 3), "     -2");
    EXPECT_EQ(cell(1, 2), "      1");
    w->mSettingsDPenalty->click();
    EXPECT_FALSE(w->mSettingsDPenalty->checked());
    // Set again so the second answer is wrong too. With the option off it costs one point: -2
    // becomes -3.
    w->game.bSolution = false;
    type('Y');
    EXPECT_EQ(cell(1, 3), "     -3");

    w->mSettingsAnimate->click();
    EXPECT_FALSE(w->mSettingsAnimate->checked());
    ticks(1); // draws: back to the start, no step
    EXPECT_EQ(w->shNumber->pos(), QPoint(100, 366));
    for (int i = 0; i < 8; ++i) {
        ticks(1);
        ASSERT_EQ(w->shNumber->pos(), QPoint(100, 366));
    }
    w->mSettingsAnimate->click();
    bool moved = false;
    // Ends at the first change of position; a tick that leaves the number in place is allowed, up
    // to 40 of them.
    for (int i = 0; i < 40 && !moved; ++i) {
        ticks(1);
        moved = w->shNumber->pos() != QPoint(100, 366);
    }
    EXPECT_TRUE(moved);
}

// Catches names not reaching the header and instruction line, or typed into
// emptied fields with stale text.
TEST_F(Settings, NamesReachHeaderAndInstructionLine)
{
    // Typing replaces the whole name through key events, whereas the second player's field is
    // emptied below with setText, so both ways of changing it are covered.
    w->edPlayer1->setFocus();
    w->edPlayer1->selectAll();
    QTest::keyClick(w->edPlayer1, Qt::Key_Backspace);
    // An empty name is shown as empty, with no default put in its place; the instruction line then
    // has nothing before the colon.
    EXPECT_EQ(cell(1, 0), "");
    EXPECT_EQ(w->edInstructions2->lines(),
              QStringList{"To select a number, press your answer key; : \"Y\", Player2: \"M\"."});
    QTest::keyClicks(w->edPlayer1, "Ann");
    EXPECT_EQ(cell(1, 0), "Ann");
    EXPECT_EQ(w->edInstructions2->lines(),
              QStringList{"To select a number, press your answer key; Ann: \"Y\", Player2: \"M\"."});

    w->edPlayer2->setText("");
    EXPECT_EQ(cell(2, 0), "");
    w->edPlayer2->setFocus();
    QTest::keyClicks(w->edPlayer2, "Bob");
    EXPECT_EQ(cell(2, 0), "Bob");
    EXPECT_EQ(w->edInstructions2->lines(),
              QStringList{"To select a number, press your answer key; Ann: \"Y\", Bob: \"M\"."});
}

// Catches a name change during a game touching counters or keys.
TEST_F(Settings, NameChangeDuringAGameKeepsCountersAndKeys)
{
    w->btStart->click();
    ticks(1);
    type('M');
    // Read instead of written as a number, because whether this answer was right depends on the
    // draw.
    const std::string score = cell(2, 3);
    w->edPlayer2->setText("Zoe");
    EXPECT_EQ(cell(2, 3), score);
    EXPECT_EQ(w->game.cKey1, DefaultKey1);
    EXPECT_EQ(w->game.cKey2, DefaultKey2);
    EXPECT_EQ(w->btStart->caption(), "Stop");
}
