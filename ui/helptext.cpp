#include "ui/helptext.h"

#include "ui/texts.h"

#include <iterator>

namespace {

// The sources, one a line. Every line carries its number, so that two equal
// lines (the underlines above all) can be translated to different lengths:
// an underline is as long as its translated heading.
constexpr texts::Disambiguated Lines[] = {
    QT_TRANSLATE_NOOP3("TfHelp", "\"Quorbix2\" is a maths game for 2 players, dealing with division and dividers. The aim of the game is to find those numbers, that (eventually modified by addition or subtraction of a given operation number; see below) have as divider the number indicated (A number X is a divider of a number Y, if Y/X is an integer; e.g. numbers with divider = 4: 4, 8, 12, 16...).", "help line 01"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "After pushing \"Start\", a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action \"their\" keyboard key (default: \"Y\" for Player1 and \"M\" for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).", "help line 03"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Menu item \"Game\"", "help line 05"),
    QT_TRANSLATE_NOOP3("TfHelp", "================", "help line 06"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Simple game", "help line 08"),
    QT_TRANSLATE_NOOP3("TfHelp", "-----------", "help line 09"),
    QT_TRANSLATE_NOOP3("TfHelp", "Start a new \"simple\" game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn't be.", "help line 10"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Addition game", "help line 12"),
    QT_TRANSLATE_NOOP3("TfHelp", "-------------", "help line 13"),
    QT_TRANSLATE_NOOP3("TfHelp", "Start a new \"addition\" game. In this type of game, you have to find numbers, that, after you added the number displayed in the \"Addition number\" field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).", "help line 14"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Subtraction game", "help line 16"),
    QT_TRANSLATE_NOOP3("TfHelp", "----------------", "help line 17"),
    QT_TRANSLATE_NOOP3("TfHelp", "Start a new \"subtraction\" game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the \"Subtraction number\" field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).", "help line 18"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Exit", "help line 20"),
    QT_TRANSLATE_NOOP3("TfHelp", "----", "help line 21"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Exit the application.", "help line 23"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Menu item \"Settings\"", "help line 25"),
    QT_TRANSLATE_NOOP3("TfHelp", "====================", "help line 26"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!", "help line 28"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Max. number", "help line 30"),
    QT_TRANSLATE_NOOP3("TfHelp", "-----------", "help line 31"),
    QT_TRANSLATE_NOOP3("TfHelp", "Choose the maximum value for the display numbers. For \"easy\" game, choose 100 (default), for \"difficult\" game, choose 1000.", "help line 32"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Max. divider", "help line 34"),
    QT_TRANSLATE_NOOP3("TfHelp", "------------", "help line 35"),
    QT_TRANSLATE_NOOP3("TfHelp", "Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.", "help line 36"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Exclusions", "help line 38"),
    QT_TRANSLATE_NOOP3("TfHelp", "----------", "help line 39"),
    QT_TRANSLATE_NOOP3("TfHelp", "Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a \"checked\" mark). This option has been added in order to avoid \"to easy\" solutions (finding numbers with dividers of 2 or 10 is really not difficult...).", "help line 40"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Max. time", "help line 42"),
    QT_TRANSLATE_NOOP3("TfHelp", "---------", "help line 43"),
    QT_TRANSLATE_NOOP3("TfHelp", "Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.", "help line 44"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Double penalty.", "help line 46"),
    QT_TRANSLATE_NOOP3("TfHelp", "---------------", "help line 47"),
    QT_TRANSLATE_NOOP3("TfHelp", "By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.", "help line 48"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Animate numbers.", "help line 50"),
    QT_TRANSLATE_NOOP3("TfHelp", "----------------", "help line 51"),
    QT_TRANSLATE_NOOP3("TfHelp", "The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don't like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.", "help line 52"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Player keys...", "help line 54"),
    QT_TRANSLATE_NOOP3("TfHelp", "--------------", "help line 55"),
    QT_TRANSLATE_NOOP3("TfHelp", "Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: \"Y\", Player2: \"M\".", "help line 56"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Menu item \"Help\"", "help line 58"),
    QT_TRANSLATE_NOOP3("TfHelp", "----------------", "help line 59"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Help", "help line 61"),
    QT_TRANSLATE_NOOP3("TfHelp", "----", "help line 62"),
    QT_TRANSLATE_NOOP3("TfHelp", "Display of help, how to use the \"Quorbix2\" application (this text).", "help line 63"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "About", "help line 65"),
    QT_TRANSLATE_NOOP3("TfHelp", "-----", "help line 66"),
    QT_TRANSLATE_NOOP3("TfHelp", "Display of version, author and date-written information concerning the \"Quorbix2\" application.", "help line 67"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "Note.", "help line 69"),
    QT_TRANSLATE_NOOP3("TfHelp", "=====", "help line 70"),
    {"", nullptr},
    QT_TRANSLATE_NOOP3("TfHelp", "\"Player1\" and \"Player2\" may be changed to your real names, by simply editing the corresponding fields...", "help line 72"),
};

} // namespace

// Looks the lines up at the moment of the call and builds a new list each time. A list fetched
// earlier is plain strings and keeps its language, so a caller that wants another one has to call
// again. The "TfHelp" written in the table serves only the tool that collects the strings: the
// macro leaves just the wording and the label in the entry. The lookup takes its context from
// texts::help::Context, which therefore has to name the same context, or the lines would not be
// found.
QStringList helpText()
{
    QStringList text;
    // Every entry yields exactly one string, blank ones included, so the size of the table is the
    // final size of the list: 72 entries, 72 strings, one allocation. std::size() is unsigned
    // while Qt's containers count in the signed qsizetype, hence the cast.
    text.reserve(qsizetype(std::size(Lines)));
    for (const texts::Disambiguated& line : Lines)
        text.append(*line.source ? texts::Text(texts::help::Context, line).tr() : QString());
    return text;
}

// Leaves out the lookup, so the result is the same whatever language is installed. The labels are
// not returned: elements 20 and 61, the underlines of "Exit" and "Help", are both four dashes, and
// only their position tells them apart. Code that pairs these lines with those of helpText() has
// to go by index.
QStringList helpTextSources()
{
    QStringList text;
    text.reserve(qsizetype(std::size(Lines)));
    // A blank line comes out here as an empty string that is not null, where helpText() gives a
    // null one. The two compare equal and isEmpty() holds for both, but isNull() differs.
    for (const texts::Disambiguated& line : Lines)
        text.append(QString::fromUtf8(line.source));
    return text;
}
