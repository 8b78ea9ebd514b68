/*
 * Turns game events into sentences for a screen reader and decides when they are spoken. Messages
 * for the present moment go through say, which collects a burst in pending_ until one deferred
 * flush announces it as a single text. Verdicts and the start message go to waiting_ instead, and
 * roundShown joins them to the next number.
 */
#include "ui/speech.h"

#include "engine/game.h"
#include "ui/texts.h"

#include <algorithm>

namespace {

namespace T = texts::quorbix2;

int sign(int32_t n)
{
    // Each comparison is 0 or 1, so -7 gives 0 - 1 = -1. Zero is a sign of its own.
    return (n > 0) - (n < 0);
}

} // namespace

Speech::Speech(Hooks hooks) : hooks_(std::move(hooks)) {}

void Speech::say(const QString& message)
{
    // Nothing is said while the window is being made, nor to nobody.
    if (message.isEmpty() || !hooks_.listening())
        return;
    pending_.append(message);
    // Only the message that ends an empty queue schedules a flush; later ones ride along. The
    // callback holds this object, which must still exist when it runs.
    if (pending_.size() == 1)
        hooks_.later([this] { flush(); });
}

void Speech::flush()
{
    if (pending_.isEmpty())
        return;
    QString text = pending_.takeFirst();
    // Messages a, b and c are joined as a with b, then that result with c.
    for (const QString& next : std::as_const(pending_))
        text = T::SayThen.tr().arg(text, next);
    pending_.clear();
    hooks_.announce(text);
}

void Speech::withNextRound(const Waiting& waiting)
{
    // Player 0 means no player, so such messages never replace one another.
    if (waiting.player != 0)
        std::erase_if(waiting_, [&](const Waiting& w) { return w.player == waiting.player; });
    waiting_.push_back(waiting);
}

void Speech::newGame(const QString& message)
{
    waiting_.clear();
    scores_ = {};
    dividerSaid_ = false;
    say(message);
}

void Speech::started(bool resumed)
{
    // After a pause the player may have forgotten what the second number is.
    dividerSaid_ = false;
    // withNextRound does not check for a listener itself, so the check is made here.
    if (hooks_.listening())
        withNextRound({0, (resumed ? T::SayResumed : T::SayStarted).tr(), 0});
}

void Speech::stopped()
{
    say(T::SayStopped.tr());
}

QString Speech::worded(const Round& round, bool full) const
{
    const QString number = QString::number(round.number);
    const QString divider = QString::number(round.divider);
    const QString operation = QString::number(round.operation);
    if (round.game == quorbix::GameAddition)
        return (full ? T::SayRoundPlus : T::SayRoundPlusShort).tr().arg(number, divider, operation);
    if (round.game == quorbix::GameSubtraction)
        return (full ? T::SayRoundMinus : T::SayRoundMinusShort).tr().arg(number, divider, operation);
    return (full ? T::SayRound : T::SayRoundShort).tr().arg(number, divider);
}

void Speech::roundShown(const Round& round)
{
    // Every round comes here: without a reader, nothing is worded, and the
    // first number a reader hears when it starts names its divider.
    if (!hooks_.listening()) {
        dividerSaid_ = false;
        return;
    }
    QString text = worded(round, !dividerSaid_);
    dividerSaid_ = true;
    for (const Waiting& w : waiting_)
        text = T::SayThen.tr().arg(text, w.message);
    waiting_.clear();
    say(text);
}

void Speech::answerJudged(int player, const QString& name, bool right, int32_t score)
{
    // The score is stored before the listening check, so the comparison is right when a reader
    // starts mid-game. at() throws for a player outside the table.
    int32_t& last = scores_.at(static_cast<std::size_t>(player));
    int32_t before = last;
    last = score;
    if (!hooks_.listening())
        return;
    // A verdict not yet said is replaced, but the score it took through zero
    // is still news.
    for (const Waiting& w : waiting_) {
        // If 2 fell to -1 unsaid and now falls to -2, before goes back from -1 to 2, so the score
        // is still spoken.
        if (w.player == player)
            before = w.scoreBefore;
    }
    // The score is named only when its sign changes: 3 to 4 omits it, 1 to 0 gives it.
    const QString message = sign(before) == sign(score)
        ? (right ? T::SayCorrect : T::SayWrong).tr().arg(name)
        : (right ? T::SayCorrectScore : T::SayWrongScore).tr().arg(name, QString::number(score));
    withNextRound({player, message, before});
}

void Speech::repeat(const Round* shown)
{
    // A null round means no number is shown. The repeat is always worded in full and leaves
    // dividerSaid_ alone.
    say(shown ? worded(*shown, true) : T::SayNoNumber.tr());
}

void Speech::confirmChoice(const QString& group, const QString& choice)
{
    say(T::SayChosen.tr().arg(group, choice));
}

void Speech::confirmToggle(const QString& option, bool on)
{
    say((on ? T::SayOn : T::SayOff).tr().arg(option));
}

void Speech::confirmExclusion(int32_t divider, bool excluded)
{
    say((excluded ? T::SayExcluded : T::SayIncluded).tr().arg(divider));
}
