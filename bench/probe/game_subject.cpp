#include "probe/probe.h"

#include "engine/game.h"
#include "engine/rules.h"
#include "ui/quorbix2.h"

#include <QString>

#include <cstdio>
#include <utility>

namespace bench {

namespace {

class Quorbix2 final : public Subject {
public:
    bool isMainWindow(const QWidget* window) const override
    {
        return fQuorbix2 != nullptr && window == fQuorbix2;
    }

    // Through the controls, as a player would. Play is measured with the
    // animation on; it is on by default, so the menu is only used should
    // that default ever change.
    void startPlay(QWidget*) override
    {
        if (!fQuorbix2->mSettingsAnimate->checked())
            fQuorbix2->mSettingsAnimate->click();
        fQuorbix2->btStart->click();
        // The button shows the play state in the player's language; the
        // window reads it back as the engine's caption.
        if (fQuorbix2->startCaption() != quorbix::CaptionStop || !fQuorbix2->tiDivider->isEnabled()) {
            std::fprintf(stderr, "bench: Start did not start the game\n");
            std::fflush(stderr);
            std::_Exit(4);
        }
    }

    // Wrapping the handler puts the time stamp before the game's work, where
    // the timer fired, whatever the handler costs.
    void watchClock(QWidget*, std::function<void()> onTick) override
    {
        tk::Timer* timer = fQuorbix2->tiDivider;
        timer->onTimer = [inner = std::move(timer->onTimer), onTick = std::move(onTick)] {
            onTick();
            if (inner)
                inner();
        };
    }

    bool typeAnswer(QWidget* mainWindow) override
    {
        // Answer keys are A-Z or 0-9, whose Qt key codes are their ASCII codes;
        // the text is what an unshifted keyboard types.
        const char key = fQuorbix2->game.cKey1;
        deliverKey(mainWindow, key, QString(QChar::fromLatin1(key)).toLower());
        const quorbix::Game& game = fQuorbix2->game;
        const tk::StringGrid* grid = fQuorbix2->sgScoring;
        for (int player = 1; player <= 2; ++player) {
            if (grid->cell(player, 1) != QString::fromStdString(quorbix::FormatScore(game.aCorrect[player])) ||
                grid->cell(player, 2) != QString::fromStdString(quorbix::FormatScore(game.aFalse[player])) ||
                grid->cell(player, 3) != QString::fromStdString(quorbix::FormatScore(game.aScore[player])))
                return false;
        }
        return true;
    }

    QWidget* answerWidget(QWidget*) override { return fQuorbix2->sgScoring; }
};

} // namespace

Subject& subject()
{
    static Quorbix2 game;
    return game;
}

} // namespace bench
