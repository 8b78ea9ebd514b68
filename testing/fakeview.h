#pragma once

#include "engine/game.h"
#include "engine/gameview.h"

#include <array>
#include <string>
#include <vector>

// Records what the game shows, as the main window would; the engine tests
// read it back, the benchmarks pay for it as a window would.
class FakeView : public quorbix::GameView {
public:
    bool timerEnabled = false;
    int timerStarts = 0; // times the timer went from off to on
    std::string caption;
    std::string dividerText;
    std::string numberText;
    std::array<std::array<std::string, 4>, 3> cells{}; // [column][row]
    int left = quorbix::DiscStartLeft;
    int top = quorbix::DiscStartTop;
    bool discVisible = false;
    uint32_t discColor = 0xFF0000;
    std::string discText = "0";
    int draws = 0; // rounds shown (a draw sets the disc's text)
    // What the window showed when the engine reported a round: the disc's
    // number, the divider and operation fields, whether the disc showed.
    struct Shown {
        std::string disc;
        std::string divider;
        std::string number;
        bool visible;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
    // Each answer the engine reported judged: the player, the verdict, and
    // the player's score cell at that moment.
    struct Judged {
        int player;
        bool right;
        std::string scoreCell;
        bool operator==(const Judged&) const = default;
    };
    std::vector<Judged> judged;
    bool penalty = false;
    bool animation = true;

    void setTimerEnabled(bool enabled) override
    {
        if (enabled && !timerEnabled)
            ++timerStarts;
        timerEnabled = enabled;
    }
    std::string startCaption() const override { return caption; }
    void setStartCaption(std::string_view c) override { caption = c; }
    void setDividerText(std::string_view t) override { dividerText = t; }
    void setNumberText(std::string_view t) override { numberText = t; }
    void setScoreCell(int column, int row, std::string_view t) override
    {
        cells.at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row)) = t;
    }
    int discLeft() const override { return left; }
    int discTop() const override { return top; }
    void setDiscPosition(int l, int t) override
    {
        left = l;
        top = t;
    }
    void setDiscVisible(bool v) override { discVisible = v; }
    void setDiscColor(uint32_t rgb) override { discColor = rgb; }
    void setDiscText(std::string_view t) override
    {
        discText = t;
        ++draws;
    }
    void roundShown() override { shown.push_back({discText, dividerText, numberText, discVisible}); }
    void answerJudged(int player, bool right) override { judged.push_back({player, right, cell(player, 3)}); }
    bool doublePenalty() const override { return penalty; }
    bool animate() const override { return animation; }

    std::string cell(int column, int row) const
    {
        return cells.at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row));
    }
};

// The farthest places an animated disc can reach: on its grid of steps from
// the start place, strictly inside the bounds.
namespace disc_reach {
constexpr int lowest(int start, int bound)
{
    return start - (start - bound - 1) / quorbix::DiscStep * quorbix::DiscStep;
}
constexpr int highest(int start, int bound)
{
    return start + (bound - start - 1) / quorbix::DiscStep * quorbix::DiscStep;
}
} // namespace disc_reach

struct DiscReach {
    static constexpr int MinLeft = disc_reach::lowest(quorbix::DiscStartLeft, quorbix::DiscMinLeft);
    static constexpr int MaxLeft = disc_reach::highest(quorbix::DiscStartLeft, quorbix::DiscMaxLeft);
    static constexpr int MinTop = disc_reach::lowest(quorbix::DiscStartTop, quorbix::DiscMinTop);
    static constexpr int MaxTop = disc_reach::highest(quorbix::DiscStartTop, quorbix::DiscMaxTop);
};

// A created game, as the main window has it after start-up.
struct GameFixture {
    FakeView view;
    quorbix::Random random;
    quorbix::Game game{view, random};

    explicit GameFixture(uint64_t tickCount = 12345)
    {
        game.setCreationDefaults(tickCount);
        game.newGame();
    }
};
