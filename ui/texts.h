#pragma once

// Every text the windows show, kept here as the English source that the
// catalogues translate, one context per window. The English program shows
// these sources unchanged. The language tests pin each source to its exact
// wording, and the window tests expect the English texts as the player reads
// them, so changing a text here is noticed, not silently followed. The help
// window's 72 lines live in helptext.cpp.

#include "toolkit/desktop/mirror.h"

#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace texts {

// A source with the note that tells it apart from an equal one of the same
// window, which a language may want to say differently.
struct Disambiguated {
    const char* source;
    const char* disambiguation;
};

// One translatable text of a window.
struct Text {
    constexpr Text(const char* c, const char* s) : context(c), source(s) {}
    constexpr Text(const char* c, Disambiguated d) : context(c), source(d.source), disambiguation(d.disambiguation) {}

    const char* context;
    const char* source;
    const char* disambiguation = nullptr;

    // The text in the language of the installed catalogue.
    QString tr() const { return QCoreApplication::translate(context, source, disambiguation); }
    QString english() const { return QString::fromUtf8(source); }
};

// Read by Qt itself, never shown: a catalogue of a language written right to
// left says "RTL", which mirrors every window; all others say "LTR".
namespace direction {
// Marked for the catalogues here; the toolkit reads it. The translation
// tools need the words written out.
inline constexpr Text Layout{tk::LayoutDirectionContext, QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION")};
static_assert(std::string_view(Layout.source) == tk::LayoutDirectionMessage);
} // namespace direction

// The message boxes' button, which Qt draws and names from its own
// catalogue; a language Qt has no catalogue for would show it in English.
namespace messagebox {
inline constexpr Text Ok{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "OK")};
} // namespace messagebox

// The name fields' context menu, which Qt also words from its own catalogue;
// for a language Qt has none for (Hindi, Greek, European Portuguese) ours
// says it, and elsewhere ours says it as Qt's does.
namespace editmenu {
inline constexpr char Context[] = "QLineEdit";
inline constexpr Text Undo{Context, QT_TRANSLATE_NOOP("QLineEdit", "&Undo")};
inline constexpr Text Redo{Context, QT_TRANSLATE_NOOP("QLineEdit", "&Redo")};
inline constexpr Text Cut{Context, QT_TRANSLATE_NOOP("QLineEdit", "Cu&t")};
inline constexpr Text Copy{Context, QT_TRANSLATE_NOOP("QLineEdit", "&Copy")};
inline constexpr Text Paste{Context, QT_TRANSLATE_NOOP("QLineEdit", "&Paste")};
inline constexpr Text Delete{Context, QT_TRANSLATE_NOOP("QLineEdit", "Delete")};
inline constexpr Text SelectAll{Context, QT_TRANSLATE_NOOP("QLineEdit", "Select All")};
} // namespace editmenu

// The main window.
namespace quorbix2 {
inline constexpr char Context[] = "TfQuorbix2";

inline constexpr Text Caption{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Quorbix2: Maths game for 2 players")};

inline constexpr Text TitleSimple{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Maths game:  Quorbix (simple)")};
inline constexpr Text TitleAddition{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Maths game:  Quorbix (addition)")};
inline constexpr Text TitleSubtraction{Context,
                                       QT_TRANSLATE_NOOP("TfQuorbix2", "Maths game:  Quorbix (subtraction)")};

inline constexpr Text InstructionSimple{
    Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Among the numbers displayed, find those, that have a given divider!")};
inline constexpr Text InstructionAddition{
    Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Among the numbers displayed, find those, that, plus a given number, "
                                             "have a given divider!")};
inline constexpr Text InstructionSubtraction{
    Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Among the numbers displayed, find those, that, minus a given number, "
                                             "have a given divider!")};

//: %1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.
inline constexpr Text InstructionKeys{
    Context, QT_TRANSLATE_NOOP("TfQuorbix2", "To select a number, press your answer key; %1: \"%2\", %3: \"%4\".")};

inline constexpr Text Divider{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Divider")};
inline constexpr Text OperationNumber{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Operation number")};
inline constexpr Text AdditionNumber{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Addition number")};
inline constexpr Text SubtractionNumber{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Subtraction number")};
inline constexpr Text Player1Label{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Player 1")};
inline constexpr Text Player2Label{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Player 2")};
//: Default name of player 1, also the heading of the score table's first player column.
inline constexpr Text Player1Name{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Player1")};
//: Default name of player 2, also the heading of the score table's second player column.
inline constexpr Text Player2Name{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Player2")};

//: Score table row: number of correct answers.
inline constexpr Text Correct{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Correct")};
//: Score table row: number of wrong answers.
inline constexpr Text False{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "False")};
//: Score table row: the points.
inline constexpr Text Score{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Score")};

// The start button's captions; the game keeps its play state in the English ones.
inline constexpr Text Start{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Start")};
inline constexpr Text Stop{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Stop")};
//: Continues a stopped game; the scores are kept.
inline constexpr Text Restart{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Restart")};

inline constexpr Text AccInstructions{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Instructions")};
inline constexpr Text AccAnswerKeys{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Answer keys")};
inline constexpr Text AccNumber{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Number")};
inline constexpr Text AccNumberDescription{
    Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Press your answer key if this number is a solution")};
//: What a screen reader calls an option of the menu that is not checked: %1 is its caption.
inline constexpr Text AccNotChecked{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1, not checked")};
//: What a screen reader says for a cell of the score table: %1 is the
//: player's name, %2 the row (Correct, False, Score), %3 the count.
inline constexpr Text AccScoreCell{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1, %2: %3")};
inline constexpr Text AccScoreTable{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Score table")};

// What a screen reader says as the game goes on, as short as a number's
// time on screen asks: the first number after a start names its divider,
// the others only say it; a verdict follows the next number.
//: Spoken when a number shows: %1 the number, %2 the divider.
inline constexpr Text SayRound{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1, divider %2")};
//: Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.
inline constexpr Text SayRoundPlus{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1, divider %2, plus %3")};
//: Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.
inline constexpr Text SayRoundMinus{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1, divider %2, minus %3")};
//: Spoken when a number shows, once the player has heard the word for the divider: %1 the number, %2 the divider.
inline constexpr Text SayRoundShort{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1, %2")};
//: As "%1, %2" in the addition game: %1 the number, %2 the divider, %3 the number to add.
inline constexpr Text SayRoundPlusShort{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1, %2, plus %3")};
//: As "%1, %2" in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.
inline constexpr Text SayRoundMinusShort{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1, %2, minus %3")};
//: Spoken after a right answer, with the next number: %1 the player's name.
inline constexpr Text SayCorrect{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1 correct")};
//: Spoken after a wrong answer, with the next number: %1 the player's name.
inline constexpr Text SayWrong{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1 wrong")};
//: Spoken after a right answer that brought the score above zero or back to zero: %1 the player's name, %2 the new score.
inline constexpr Text SayCorrectScore{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1 correct, score %2")};
//: Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player's name, %2 the new score.
inline constexpr Text SayWrongScore{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1 wrong, score %2")};
//: Spoken when the player asks for the number again and none shows.
inline constexpr Text SayNoNumber{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "No number shown")};
inline constexpr Text SayStarted{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Game started")};
inline constexpr Text SayStopped{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Game stopped")};
inline constexpr Text SayResumed{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Game resumed")};
//: %1 is the game's instruction.
inline constexpr Text SayNewSimple{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "New simple game. %1")};
//: %1 is the game's instruction.
inline constexpr Text SayNewAddition{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "New addition game. %1")};
//: %1 is the game's instruction.
inline constexpr Text SayNewSubtraction{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "New subtraction game. %1")};
//: A setting chosen in the menu: %1 the setting, %2 its new value (for example "Max. time: 5 sec").
inline constexpr Text SayChosen{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1: %2")};
//: An option of the menu switched on: %1 the option.
inline constexpr Text SayOn{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1: on")};
//: An option of the menu switched off: %1 the option.
inline constexpr Text SayOff{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1: off")};
//: %1 is the divider that will no longer be drawn.
inline constexpr Text SayExcluded{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Divider %1 excluded")};
//: %1 is the divider that may be drawn again.
inline constexpr Text SayIncluded{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Divider %1 allowed again")};
//: Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game's state, or another setting).
inline constexpr Text SayThen{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "%1. %2")};

inline constexpr Text MenuGame{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Game")};
inline constexpr Text MenuSimple{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Simple game")};
inline constexpr Text MenuAddition{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Addition game")};
inline constexpr Text MenuSubtraction{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Subtraction game")};
inline constexpr Text MenuExit{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Exit")};
inline constexpr Text MenuSettings{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Settings")};
inline constexpr Text MenuNMax{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Max. number")};
inline constexpr Text MenuDivMax{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Max. divider")};
inline constexpr Text MenuExclusions{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Exclusions")};
inline constexpr Text MenuTime{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Max. time")};
inline constexpr Text MenuTime1{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "   1 sec")};
inline constexpr Text MenuTime2{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "   2 sec")};
inline constexpr Text MenuTime5{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "   5 sec")};
inline constexpr Text MenuDoublePenalty{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Double penalty")};
inline constexpr Text MenuAnimate{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Animate numbers")};
inline constexpr Text MenuKeys{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Player keys ...")};
inline constexpr Text MenuHelp{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Help")};
inline constexpr Text MenuHelpHelp{Context, QT_TRANSLATE_NOOP3("TfQuorbix2", "Help", "Help menu item")};
inline constexpr Text MenuAbout{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "About")};

inline constexpr Text InvalidSettings{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Invalid settings")};
inline constexpr Text DividerReset{
    Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Actual value of max. divider can't be used with max. number = 100! "
                                             "Max. divider will be reset to 20.")};

inline constexpr Text AboutCaption{Context, QT_TRANSLATE_NOOP("TfQuorbix2", "About \"Quorbix2\"")};
//: Two parts with one empty line between them; the second is the version line.
inline constexpr Text AboutText{
    Context, QT_TRANSLATE_NOOP("TfQuorbix2", "Mathematics game for 2 players: Find numbers with a given divider.\r\n\r\n"
                                             "Version 1.0, February 2019, written by the Quorbix2 developers.")};
} // namespace quorbix2

// The player keys dialog.
namespace keys {
inline constexpr char Context[] = "TfKeys";

inline constexpr Text Caption{Context, QT_TRANSLATE_NOOP("TfKeys", "Quorbix2 player keys")};
//: Exactly three lines.
inline constexpr Text Explanation{
    Context, QT_TRANSLATE_NOOP("TfKeys", "Choose the keyboard keys, that the players\n"
                                         "will have to push to indicate a number being\n"
                                         "a correct solution. Keys must be A-Z or 0-9.")};
inline constexpr Text Ok{Context, QT_TRANSLATE_NOOP("TfKeys", "OK")};
inline constexpr Text Cancel{Context, QT_TRANSLATE_NOOP("TfKeys", "Cancel")};
//: What a screen reader calls a key field: %1 is the player's name.
inline constexpr Text AccAnswerKeyOf{Context, QT_TRANSLATE_NOOP("TfKeys", "Answer key of %1")};
//: What a screen reader says once a key was typed into a key field: %1 is the
//: player's name, %2 the key.
inline constexpr Text SayKeyChanged{Context, QT_TRANSLATE_NOOP("TfKeys", "Answer key of %1: %2")};

inline constexpr Text InvalidSettings{Context, QT_TRANSLATE_NOOP("TfKeys", "Invalid settings")};
inline constexpr Text NotLetterOrDigit{Context, QT_TRANSLATE_NOOP("TfKeys", "Player keys must be letters or numbers!")};
inline constexpr Text NotDifferent{Context,
                                   QT_TRANSLATE_NOOP("TfKeys", "Player keys must be different from each other!")};
} // namespace keys

// The help window; its text is in helptext.cpp.
namespace help {
inline constexpr char Context[] = "TfHelp";

inline constexpr Text Caption{Context, QT_TRANSLATE_NOOP("TfHelp", "Maths game: Quorbix")};
inline constexpr Text Close{Context, QT_TRANSLATE_NOOP("TfHelp", "Close")};
inline constexpr Text AccHelpText{Context, QT_TRANSLATE_NOOP("TfHelp", "Help text")};
} // namespace help

} // namespace texts
