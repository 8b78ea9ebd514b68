#include "engine/game.h"
#include "ui/speech.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The spoken messages with a reader that listens or not, and an event loop
// of its own: what is said goes out when the test ends the event.
struct Heard {
    bool listening = true;
    QStringList messages;
    std::vector<std::function<void()>> later;
    Speech speech{{[this] { return listening; }, [this](const QString& m) { messages.append(m); },
                   [this](std::function<void()> fn) { later.push_back(std::move(fn)); }}};

    // Ends the event being handled; returns what went out.
    QStringList eventEnds()
    {
        const auto now = std::move(later);
        later.clear();
        for (const auto& fn : now)
            fn();
        return std::exchange(messages, {});
    }
};

Speech::Round simple(int32_t number, int32_t divider)
{
    return {quorbix::GameSimple, number, divider, 0};
}

} // namespace

// Catches a message sent before the event is over, two messages of one event
// sent apart (a reader speaks only the second), or out of order.
TEST(Speech, WhatIsSaidTogetherGoesOutAsOneInOrder)
{
    Heard h;
    h.speech.confirmChoice(QStringLiteral("Max. divider"), QStringLiteral("20"));
    h.speech.confirmChoice(QStringLiteral("Max. number"), QStringLiteral("100"));
    EXPECT_TRUE(h.messages.isEmpty()) << "sent before the event ended";
    EXPECT_EQ(h.eventEnds(), QStringList{"Max. divider: 20. Max. number: 100"});
    h.speech.confirmToggle(QStringLiteral("Double penalty"), true);
    EXPECT_EQ(h.eventEnds(), QStringList{"Double penalty: on"});
    EXPECT_TRUE(h.eventEnds().isEmpty());
}

// Catches a message worded, kept or sent to nobody.
TEST(Speech, NothingWithoutAListener)
{
    Heard h;
    h.speech.roundShown(simple(12, 3));
    EXPECT_EQ(h.eventEnds(), QStringList{"12, divider 3"});
    h.listening = false;
    h.speech.started(false);
    h.speech.roundShown(simple(12, 3));
    h.speech.answerJudged(1, QStringLiteral("Ann"), true, 1);
    h.speech.repeat(nullptr);
    h.speech.confirmExclusion(5, true);
    EXPECT_TRUE(h.later.empty());
    EXPECT_TRUE(h.eventEnds().isEmpty());
    // A reader that starts now hears nothing of what waited before, and the
    // divider named.
    h.listening = true;
    h.speech.roundShown(simple(14, 7));
    EXPECT_EQ(h.eventEnds(), QStringList{"14, divider 7"});
}

// A play of several events: each step acts and then ends its event, with
// the messages expected to go out then.
struct Steps {
    const char* name;
    std::vector<std::pair<std::function<void(Speech&)>, QStringList>> steps;
};

void PrintTo(const Steps& s, std::ostream* out)
{
    *out << s.name;
}

class SpeechSteps : public testing::TestWithParam<Steps> {};

// Catches the number's essentials said after anything else, the divider's
// word said every round (or not again after a start or a new game), a
// verdict that is not the player's latest, or a score said when it stayed on
// its side of zero (or not when it went through).
TEST_P(SpeechSteps, AsEachEventEnds)
{
    Heard h;
    int step = 0;
    for (const auto& [act, expected] : GetParam().steps) {
        act(h.speech);
        EXPECT_EQ(h.eventEnds(), expected) << "step " << step;
        ++step;
    }
}

namespace {

const QString Ann = QStringLiteral("Ann");
const QString Ben = QStringLiteral("Ben");

const Steps stepCases[] = {
    {"StartThenRoundsTheDividerNamedOnce",
     {{[](Speech& s) { s.started(false); }, {}},
      {[](Speech& s) { s.roundShown(simple(87, 8)); }, {"87, divider 8. Game started"}},
      {[](Speech& s) { s.roundShown(simple(12, 3)); }, {"12, 3"}},
      {[](Speech& s) {
           s.stopped();
       },
       {"Game stopped"}},
      {[](Speech& s) { s.started(true); }, {}},
      {[](Speech& s) { s.roundShown(simple(5, 5)); }, {"5, divider 5. Game resumed"}}}},
    {"OperationsNamedEveryRound",
     {{[](Speech& s) { s.roundShown({quorbix::GameAddition, 40, 7, 2}); }, {"40, divider 7, plus 2"}},
      {[](Speech& s) { s.roundShown({quorbix::GameAddition, 41, 6, 10}); }, {"41, 6, plus 10"}},
      {[](Speech& s) { s.newGame(QStringLiteral("New subtraction game.")); }, {"New subtraction game."}},
      {[](Speech& s) { s.roundShown({quorbix::GameSubtraction, 9, 4, 1}); }, {"9, divider 4, minus 1"}},
      {[](Speech& s) { s.roundShown({quorbix::GameSubtraction, 30, 3, 3}); }, {"30, 3, minus 3"}}}},
    {"VerdictsAfterTheNextNumberScoreOnlyThroughZero",
     {{[](Speech& s) { s.roundShown(simple(20, 4)); }, {"20, divider 4"}},
      {[](Speech& s) { s.answerJudged(1, Ann, true, 1); }, {}},
      {[](Speech& s) { s.roundShown(simple(33, 2)); }, {"33, 2. Ann correct, score 1"}},
      {[](Speech& s) { s.answerJudged(1, Ann, true, 2); }, {}},
      {[](Speech& s) { s.roundShown(simple(34, 2)); }, {"34, 2. Ann correct"}},
      {[](Speech& s) { s.answerJudged(2, Ben, false, -1); }, {}},
      {[](Speech& s) { s.answerJudged(1, Ann, false, 1); }, {}},
      {[](Speech& s) { s.roundShown(simple(35, 5)); }, {"35, 5. Ben wrong, score -1. Ann wrong"}},
      {[](Speech& s) { s.answerJudged(1, Ann, false, 0); }, {}},
      {[](Speech& s) { s.roundShown(simple(36, 6)); }, {"36, 6. Ann wrong, score 0"}},
      // Double penalty: through zero in one answer.
      {[](Speech& s) { s.answerJudged(1, Ann, false, -2); }, {}},
      {[](Speech& s) { s.roundShown(simple(37, 7)); }, {"37, 7. Ann wrong, score -2"}}}},
    {"OnlyAPlayersLatestVerdictKeepingWhereHisScoreCameFrom",
     {{[](Speech& s) { s.roundShown(simple(20, 4)); }, {"20, divider 4"}},
      {[](Speech& s) { s.answerJudged(2, Ben, true, 1); }, {}},
      {[](Speech& s) { s.answerJudged(2, Ben, true, 2); }, {}},
      {[](Speech& s) { s.roundShown(simple(21, 3)); }, {"21, 3. Ben correct, score 2"}},
      {[](Speech& s) { s.answerJudged(2, Ben, false, 1); }, {}},
      {[](Speech& s) { s.answerJudged(2, Ben, true, 2); }, {}},
      {[](Speech& s) { s.roundShown(simple(22, 2)); }, {"22, 2. Ben correct"}}}},
    {"ANewGameForgetsScoresAndWaitingMessages",
     {{[](Speech& s) { s.roundShown(simple(20, 4)); }, {"20, divider 4"}},
      {[](Speech& s) { s.answerJudged(1, Ann, true, 1); }, {}},
      {[](Speech& s) { s.newGame(QStringLiteral("New simple game.")); }, {"New simple game."}},
      {[](Speech& s) { s.started(false); }, {}},
      {[](Speech& s) { s.roundShown(simple(9, 3)); }, {"9, divider 3. Game started"}},
      {[](Speech& s) { s.answerJudged(1, Ann, true, 1); }, {}},
      {[](Speech& s) { s.roundShown(simple(8, 2)); }, {"8, 2. Ann correct, score 1"}}}},
    {"NumberAgainInFullOrThatNoneShows",
     {{[](Speech& s) { s.repeat(nullptr); }, {"No number shown"}},
      {[](Speech& s) { s.roundShown(simple(20, 4)); }, {"20, divider 4"}},
      {[](Speech& s) { s.roundShown(simple(21, 7)); }, {"21, 7"}},
      {[](Speech& s) {
           const Speech::Round r = simple(21, 7);
           s.repeat(&r);
       },
       {"21, divider 7"}},
      {[](Speech& s) {
           const Speech::Round r{quorbix::GameSubtraction, 21, 7, 3};
           s.repeat(&r);
       },
       {"21, divider 7, minus 3"}},
      {[](Speech& s) { s.roundShown(simple(22, 2)); }, {"22, 2"}}}},
    {"SettingsConfirmedAsChanged",
     {{[](Speech& s) { s.confirmExclusion(25, true); }, {"Divider 25 excluded"}},
      {[](Speech& s) { s.confirmExclusion(25, false); }, {"Divider 25 allowed again"}},
      {[](Speech& s) { s.confirmToggle(QStringLiteral("Animate numbers"), false); }, {"Animate numbers: off"}},
      {[](Speech& s) { s.confirmChoice(QStringLiteral("Max. time"), QStringLiteral("2 sec")); },
       {"Max. time: 2 sec"}}}},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Table, SpeechSteps, testing::ValuesIn(stepCases),
                         [](const testing::TestParamInfo<Steps>& p) { return std::string(p.param.name); });
