/*
 * Declares one window object with two roles: it is the form that holds the controls and menus, and
 * it is the view through which the game engine reads and changes the screen. Input arrives through
 * the click, change, key and timer handlers, while the engine's output and its questions about the
 * screen pass through the GameView overrides. The random generator and the game are members, so
 * they live exactly as long as the window. Handlers of one kind can share the private helpers,
 * which take the menu item or the value as an argument.
 */
#pragma once

#include "engine/game.h"
#include "engine/gameview.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/mainmenu.h"
#include "toolkit/controls/memo.h"
#include "toolkit/controls/menuitem.h"
#include "toolkit/controls/shape.h"
#include "toolkit/controls/statictext.h"
#include "toolkit/controls/stringgrid.h"
#include "toolkit/controls/timer.h"

#include <QString>

#include <utility>
#include <vector>

// The main window: the game, its score table and its menus.
class TfQuorbix2 : public tk::Form, public quorbix::GameView {
public:
    TfQuorbix2();

    // The control and menu pointers have no default value here, so none may be read before it has
    // been assigned.
    tk::StaticText* stTitle;
    tk::Memo* edInstructions;
    tk::Memo* edInstructions2;
    tk::Label* laDivider;
    tk::Edit* edDivider;
    tk::Label* laNumber;
    tk::Edit* edNumber;
    tk::Label* Label1;
    tk::Edit* edPlayer1;
    tk::Label* Label2;
    tk::Edit* edPlayer2;
    tk::Shape* Shape1;
    tk::Shape* shNumber;
    tk::StaticText* stNumber;
    tk::StringGrid* sgScoring;
    tk::Button* btStart;
    tk::Timer* tiDivider;

    tk::MainMenu* mMenu;
    tk::MenuItem* mGame;
    tk::MenuItem* mGameSimple;
    tk::MenuItem* mGameAddition;
    tk::MenuItem* mGameSubtraction;
    tk::MenuItem* mGameExit;
    tk::MenuItem* mSettings;
    tk::MenuItem* mSettingsNMax;
    tk::MenuItem* mSettingsNMax100;
    tk::MenuItem* mSettingsNMax1000;
    tk::MenuItem* mSettingsMax;
    tk::MenuItem* mSettingsMax10;
    tk::MenuItem* mSettingsMax20;
    tk::MenuItem* mSettingsMax50;
    tk::MenuItem* mSettingsMax100;
    tk::MenuItem* mSettingsExclusions;
    tk::MenuItem* mSettingsExclusions2;
    tk::MenuItem* mSettingsExclusions5;
    tk::MenuItem* mSettingsExclusions10;
    tk::MenuItem* mSettingsExclusions20;
    tk::MenuItem* mSettingsExclusions25;
    tk::MenuItem* mSettingsExclusions50;
    tk::MenuItem* mSettingsExclusions100;
    tk::MenuItem* mSettingsTime;
    tk::MenuItem* mSettingsTime1000;
    tk::MenuItem* mSettingsTime2000;
    tk::MenuItem* mSettingsTime5000;
    tk::MenuItem* mSettingsDPenalty;
    tk::MenuItem* mSettingsAnimate;
    tk::MenuItem* mSettingsKeys;
    tk::MenuItem* mHelp;
    tk::MenuItem* mHelpHelp;
    tk::MenuItem* mHelpAbout;

    // The game's one generator, seeded when the window is created, and the
    // game state with its rules, which draws from it.
    quorbix::Random generator;
    // Members are built in the order of declaration and destroyed in reverse. The generator must
    // stay above the game, so that it exists before the game that draws from it and outlives it.
    quorbix::Game game;

    void FormCreate();
    // Takes a whole code point, so a character beyond the 16-bit range arrives as one value and
    // not as two halves.
    void FormKeyPress(char32_t ch);
    void mGameSimpleClick();
    void mGameAdditionClick();
    void mGameSubtractionClick();
    void mGameExitClick();
    void btStartClick();
    void tiDividerTimer();
    void edPlayer1Change();
    void edPlayer2Change();

    // The handlers receive no sender, so each choice has its own, and the value it stands for has
    // to come from the handler itself.
    void mSettingsNMax100Click();
    void mSettingsNMax1000Click();
    void mSettingsMax10Click();
    void mSettingsMax20Click();
    void mSettingsMax50Click();
    void mSettingsMax100Click();
    void mSettingsExclusions2Click();
    void mSettingsExclusions5Click();
    void mSettingsExclusions10Click();
    void mSettingsExclusions20Click();
    void mSettingsExclusions25Click();
    void mSettingsExclusions50Click();
    void mSettingsExclusions100Click();
    void mSettingsTime1000Click();
    void mSettingsTime2000Click();
    void mSettingsTime5000Click();
    void mSettingsDPenaltyClick();
    void mSettingsAnimateClick();
    void mSettingsKeysClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

    // The line naming both players and their keys.
    QString instructionLine() const;
    void rebuildInstructionLine();

    // GameView
    void setTimerEnabled(bool enabled) override;
    std::string startCaption() const override;
    void setStartCaption(std::string_view caption) override;
    // A string_view carries its length and need not end in a zero byte, so convert these texts by
    // pointer and size.
    void setDividerText(std::string_view text) override;
    void setNumberText(std::string_view text) override;
    // Column comes before row. Both are plain ints, so a swapped call would still compile.
    void setScoreCell(int column, int row, std::string_view text) override;
    int discLeft() const override;
    int discTop() const override;
    // Both coordinates come in one call, so a diagonal move need not pass through a position with
    // only one of them changed.
    void setDiscPosition(int left, int top) override;
    void setDiscVisible(bool visible) override;
    void setDiscColor(uint32_t rgb) override;
    void setDiscText(std::string_view text) override;
    bool doublePenalty() const override;
    bool animate() const override;

private:
    // Only declared here, which is enough for the reference in selectGame; the full definition
    // must come before any code that uses its members.
    struct GameType;
    void selectGame(const GameType& type);
    void selectMaxDivider(tk::MenuItem* item, int32_t divMax);
    void selectTime(tk::MenuItem* item, int32_t time);
    // Needs no menu item, unlike the two selectors above, because exclusionItem leads from a
    // divider value to its item.
    void toggleExclusion(int32_t value);
    tk::MenuItem* exclusionItem(int32_t value) const;

    void buildControls();
    void buildMenu();
    void buildForReaders();

    // Spoken messages, for a screen reader only. A message that the next
    // number would cut short (a verdict, the start) waits and is spoken in
    // front of it; a player's newer verdict replaces his older one.
    void say(const QString& message);
    void sayBeforeNextNumber(int player, const QString& message);
    void sayRound();
    void confirmChoice(const tk::MenuItem* group, const tk::MenuItem* item);
    void confirmToggle(const tk::MenuItem* item);
    // Each entry pairs a player number with a message, and the vector keeps them in the order they
    // were added.
    std::vector<std::pair<int, QString>> waiting_;
};

// The main window of the running program.
extern TfQuorbix2* fQuorbix2;
