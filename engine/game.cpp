/*
 * Runs the rounds, scores and clock of a number game, showing results through a GameView whose
 * start caption also holds the play state. newGame copies the settings into the values in play,
 * startClick starts the clock, and tick then counts down iShowLeft and, after it, iPauseLeft.
 * iShowLeft equal to iTime asks the next tick for a new round; startClick, keyPress and the end of
 * a pause set it so.
 */
#include "engine/game.h"

#include "engine/gameview.h"
#include "engine/rules.h"

#include <algorithm>
#include <string>

namespace quorbix {

namespace {

// Ends the search when no number can match: with iNMax 2 and divider 2 a simple game can only draw
// 2, which is always a solution.
constexpr int MaxNumberAttempts = 1001;

} // namespace

void NewGame(int32_t setNMax, int32_t setDivMax, int32_t setTime, TExclusions setExclusions,
             TPlayerCounts& correct, TPlayerCounts& wrong, TPlayerCounts& score,
             int32_t& nMax, int32_t& divMax, int32_t& time, TExclusions& exclusions,
             GameView& view)
{
    view.setTimerEnabled(false);
    divMax = setDivMax;
    nMax = setNMax;
    time = setTime;
    exclusions = std::move(setExclusions);
    for (int p = 1; p <= 2; ++p) {
        correct[p] = 0;
        wrong[p] = 0;
        score[p] = 0;
    }
    view.setDividerText("");
    view.setNumberText("");
    for (int column = 1; column <= 2; ++column)
        for (int row = 1; row <= 3; ++row)
            view.setScoreCell(column, row, "");
    view.setStartCaption(CaptionStart);
}

// Sets only the game type, the keys and the settings; iNMax, iDivMax and iTime keep their values
// until newGame copies the settings over.
void Game::setCreationDefaults(uint64_t tickCount)
{
    sGame = GameSimple;
    iSetNMax = 100;
    iSetDivMax = 10;
    iSetTime = 1000;
    cKey1 = DefaultKey1;
    cKey2 = DefaultKey2;
    aSetExclusions.clear();
    random_.randomize(tickCount);
}

void Game::newGame()
{
    NewGame(iSetNMax, iSetDivMax, iSetTime, aSetExclusions, aCorrect, aFalse, aScore,
            iNMax, iDivMax, iTime, aExclusions, view_);
}

bool Game::IsSolution(int32_t n) const
{
    // No number has a zero divider; a divider is only zero before any round.
    if (iDivider == 0)
        return false;
    int64_t value = n;
    if (sGame == GameAddition)
        value += iOpNumber;
    else if (sGame == GameSubtraction)
        value -= iOpNumber;
    else if (sGame != GameSimple)
        return false;
    // Subtraction may go below zero and still works: 4 - 10 is -6, and -6 % 3 is 0.
    return value % iDivider == 0;
}

void Game::DrawRound()
{
    // Exclusions come only from ExcludableDividers and a maximum divider is
    // 10, 20, 50 or 100, so 3 can always be drawn: that is what ends this loop.
    static_assert(std::ranges::find(ExcludableDividers, 3) == ExcludableDividers.end());
    do
        iDivider = 2 + random_(iDivMax - 1);
    while (isExcluded(aExclusions, iDivider));
    view_.setDividerText(std::to_string(iDivider));

    if (sGame != GameSimple) {
        iOpNumber = 1 + random_(10);
        view_.setNumberText(std::to_string(iOpNumber));
    }

    // The verdict is drawn first, true one time in three, and the loop then looks for a number
    // that fits it.
    bSolution = random_(3) == 0;
    for (int attempt = 0; attempt < MaxNumberAttempts; ++attempt) {
        iNumber = iDivider + random_(iNMax - iDivider + 1);
        if (IsSolution(iNumber) == bSolution)
            break;
    }

    view_.setDiscPosition(DiscStartLeft, DiscStartTop);
    view_.setDiscVisible(true);
    view_.setDiscColor(DiscColors[static_cast<std::size_t>(random_(10))]);
    view_.setDiscText(std::to_string(iNumber));
    view_.roundShown();
}

void Game::JudgeAnswer(int p)
{
    if (bSolution) {
        aCorrect[p] += 1;
        aScore[p] += 1;
    } else {
        aFalse[p] += 1;
        aScore[p] -= 1;
        if (view_.doublePenalty())
            aScore[p] -= 1;
    }
    for (int q = 1; q <= 2; ++q) {
        view_.setScoreCell(q, 1, FormatScore(aCorrect[q]));
        view_.setScoreCell(q, 2, FormatScore(aFalse[q]));
        view_.setScoreCell(q, 3, FormatScore(aScore[q]));
    }
    view_.answerJudged(p, bSolution);
}

void Game::startClick()
{
    const std::string caption = view_.startCaption();
    if (caption == CaptionStart || caption == CaptionRestart) {
        // A restart does not resume the interrupted round: the next tick draws a new one.
        iShowLeft = iTime;
        iPauseLeft = NoPause;
        view_.setTimerEnabled(true);
        view_.setStartCaption(CaptionStop);
    } else {
        view_.setTimerEnabled(false);
        view_.setStartCaption(CaptionRestart);
    }
}

void Game::tick()
{
    if (iShowLeft > 0) {
        if (iShowLeft == iTime)
            DrawRound();
        if (view_.animate())
            animationStep();
        iShowLeft -= TickMs;
        return;
    }
    // A running pause cannot reach NoPause early: it loses 100 only while above 0, so it bottoms
    // out at -99, as in 301, 201, 101, 1, -99.
    if (iPauseLeft == NoPause) {
        iPauseLeft = PauseMinMs + random_(PauseMaxMs - PauseMinMs + 1);
        view_.setDiscVisible(false);
    } else if (iPauseLeft <= 0) {
        iShowLeft = iTime;
        iPauseLeft = 0;
    }
    iPauseLeft -= TickMs;
}

void Game::animationStep()
{
    const int dx = DiscStep * (random_(3) - 1);
    const int dy = DiscStep * (random_(3) - 1);
    int left = view_.discLeft();
    int top = view_.discTop();
    // Each axis is tested alone, so a blocked one does not hold up the other. From 100, left stays
    // within 40 to 160, since 20 and 180 are refused.
    if (DiscMinLeft < left + dx && left + dx < DiscMaxLeft)
        left += dx;
    if (DiscMinTop < top + dy && top + dy < DiscMaxTop)
        top += dy;
    view_.setDiscPosition(left, top);
}

void Game::keyPress(char32_t ch)
{
    if (view_.startCaption() != CaptionStop)
        return;
    const char32_t k = upperCase(ch);
    // Keys are always valid once the window is created; before that they are
    // zero and must not match a typed NUL.
    if (!isValidKey(k) || (k != char32_t(cKey1) && k != char32_t(cKey2)))
        return;
    view_.setTimerEnabled(false);
    const int p = k == char32_t(cKey1) ? 1 : 2;
    JudgeAnswer(p);
    // An answer skips the pause: the next tick draws a new round.
    iShowLeft = iTime;
    iPauseLeft = NoPause;
    view_.setTimerEnabled(true);
}

} // namespace quorbix
