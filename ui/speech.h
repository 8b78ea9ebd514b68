#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// What the main window says to a screen reader's user as the game goes on,
// worded short enough to be heard whole while a number shows: the number
// and its divider come first, a verdict or the game's state after them.
class Speech {
public:
    // A round as shown: its game type, number, divider and operation number.
    struct Round {
        std::string_view game;
        int32_t number = 0;
        int32_t divider = 0;
        int32_t operation = 0;
    };

    struct Hooks {
        // Whether anyone listens: a reader runs and the window shows.
        std::function<bool()> listening;
        // Hands one message to the reader.
        std::function<void(const QString& message)> announce;
        // Runs fn once the event being handled is over, so that what is
        // said together goes out as one message (a reader cuts a message
        // short for the next one).
        std::function<void(std::function<void()> fn)> later;
    };

    explicit Speech(Hooks hooks);

    // A message on its own, at once (with whatever else is said now).
    void say(const QString& message);

    // A new game of this type, its instruction read: scores start at 0 and
    // the next round names its divider again.
    void newGame(const QString& message);

    // The start button pressed.
    void started(bool resumed);
    void stopped();

    // A round shown: its number, then what waited for it.
    void roundShown(const Round& round);

    // An answer judged; the score is said only when its sign changed, as a
    // player hears his score come and go through zero.
    void answerJudged(int player, const QString& name, bool right, int32_t score);

    // On request: the round that shows, in full, or that none does.
    void repeat(const Round* shown);

    // A setting chosen in a menu group, an option switched, a divider
    // excluded or allowed again.
    void confirmChoice(const QString& group, const QString& choice);
    void confirmToggle(const QString& option, bool on);
    void confirmExclusion(int32_t divider, bool excluded);

private:
    // A message that waits for the next round: player 0 is the game
    // itself; a player's verdict keeps the score he had before it.
    struct Waiting {
        int player;
        QString message;
        int32_t scoreBefore;
    };

    QString worded(const Round& round, bool full) const;
    // Waits for the next round; a player's newer message replaces his older
    // one.
    void withNextRound(const Waiting& waiting);
    void flush();

    Hooks hooks_;
    std::vector<Waiting> waiting_;
    QStringList pending_;
    bool dividerSaid_ = false;
    std::array<int32_t, 3> scores_{};
};
