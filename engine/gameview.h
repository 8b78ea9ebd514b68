#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorbix {

// What the game needs from the window that shows it. The main window
// implements it; tests use a recording fake.
class GameView {
public:
    virtual ~GameView() = default;

    // The game clock.
    virtual void setTimerEnabled(bool enabled) = 0;

    // The start button; its caption is the play state.
    virtual std::string startCaption() const = 0;
    virtual void setStartCaption(std::string_view caption) = 0;

    virtual void setDividerText(std::string_view text) = 0;
    virtual void setNumberText(std::string_view text) = 0;

    // Score table cell; column 1 or 2 is the player, rows 1..3 are
    // correct, false and score.
    virtual void setScoreCell(int column, int row, std::string_view text) = 0;

    // The number disc: its shape's top-left corner (the text sits 15 px
    // lower), visibility, colour and number.
    virtual int discLeft() const = 0;
    virtual int discTop() const = 0;
    virtual void setDiscPosition(int left, int top) = 0;
    virtual void setDiscVisible(bool visible) = 0;
    virtual void setDiscColor(uint32_t rgb) = 0;
    virtual void setDiscText(std::string_view text) = 0;

    // What happened, told once it is all shown: a round drawn (its number,
    // divider and operation number are the game's), and an answer of player
    // 1 or 2 judged, right or not, with the score cells already updated.
    virtual void roundShown() = 0;
    virtual void answerJudged(int player, bool right) = 0;

    // The two options live in the menu's check marks, read when used.
    virtual bool doublePenalty() const = 0;
    virtual bool animate() const = 0;
};

} // namespace quorbix
