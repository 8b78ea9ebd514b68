/*
 * Runs the main window of a two-player number game and joins it to the engine object game. Menu
 * items, the start button, the timer and key presses call into game or set its fields. Results
 * come back through the small setters at the end, such as setDiscText, for which game is given
 * this window; speech_ puts events into words for screen readers. Some state lives in the controls
 * themselves: the start caption stands for the play state, and two check marks hold the penalty
 * and animation settings. The menu and the controls must be built before buildForReaders and
 * FormCreate use them.
 */
#include "ui/quorbix2.h"

#include "engine/rules.h"
#include "toolkit/desktop/accessibility.h"
#include "toolkit/desktop/bidi.h"
#include "toolkit/accessible/menuaccessible.h"
#include "toolkit/controls/messagebox.h"
#include "toolkit/desktop/mirror.h"
#include "toolkit/desktop/tickcount.h"
#include "toolkit/desktop/fonts.h"
#include "toolkit/desktop/fontandtabstop.h"
#include "ui/fontsize.h"
#include "ui/help.h"
#include "ui/keys.h"
#include "ui/texts.h"

#include <QColor>
#include <QRect>

#include <algorithm>
#include <array>

TfQuorbix2* fQuorbix2 = nullptr;

namespace {

namespace T = texts::quorbix2;

QString toQString(std::string_view s)
{
    // A string_view need not end in a null character, so its length is passed along; the bytes are
    // read as UTF-8.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

// What sets one game apart from another in this window; selectGame applies it. It owns nothing, so
// the texts it refers to must outlive it. The click handlers build one as a temporary that lasts
// for the call.
struct TfQuorbix2::GameType {
    std::string_view game;
    const texts::Text& title;
    const texts::Text& numberCaption;
    bool numberActive; // bold label, enabled field
    const texts::Text& instruction;
    const texts::Text& spoken;
};

namespace {

// The engine keeps the play state in the English captions, which are these
// texts' sources; the button shows them in the player's language. The
// button only ever shows one of the three: what is neither of the first two
// is the last.
const std::array<const texts::Text*, 3> StartCaptions = {&T::Start, &T::Stop, &T::Restart};
// The build stops if the English source of a text drifts from the engine's caption. Otherwise
// startCaption would hand the engine a caption it does not know, and setStartCaption would take an
// unknown one for Restart.
static_assert(quorbix::CaptionStart == std::string_view(T::Start.source)
              && quorbix::CaptionStop == std::string_view(T::Stop.source)
              && quorbix::CaptionRestart == std::string_view(T::Restart.source));

QString instructionKeys(const QString& name1, QChar key1, const QString& name2, QChar key2)
{
    // One pass, so that a name holding "%1" is shown as typed.
    return tk::fillIsolated(T::InstructionKeys.tr(), name1, QString(key1), name2, QString(key2));
}

// A memo of one line that the player reads but does not edit.
tk::Memo* readOnlyMemo(QWidget* parent, const QString& name, QRect bounds, bool bold, const QString& line,
                       const QString& accessibleName)
{
    auto* memo = new tk::Memo(parent, name);
    memo->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    // Font before text, so the line is laid out once, in its own face.
    memo->setFontHeight(FontPx, bold);
    memo->addLine(line);
    memo->setColor(QColor(0xFF, 0xFB, 0xF0));
    memo->setReadOnly(true);
    memo->setTabStop(false);
    memo->setScrollBars(tk::Memo::ScrollBars::None);
    memo->setAccessibleName(accessibleName);
    return memo;
}

// A field in the column of the round's numbers, which only the game writes.
tk::Edit* numberField(QWidget* parent, const QString& name, int top, bool enabled)
{
    auto* field = new tk::Edit(parent, name);
    field->setBounds(184, top, 50, 31);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setReadOnly(true);
    // A new widget is enabled, so just the other case needs a call.
    if (!enabled)
        field->setEnabled(false);
    field->setTabStop(false);
    field->setFontHeight(FontPx);
    return field;
}

// A player's label and name field, the label's text level with the field's.
void playerRow(QWidget* parent, tk::Label*& label, const QString& labelName, tk::Edit*& field,
               const QString& fieldName, int top, const texts::Text& caption, const texts::Text& defaultName)
{
    label = new tk::Label(parent, labelName);
    // The label starts 4 lower and is 8 shorter than the field, which puts their middles level:
    // for a top of 208, 212 + 23 / 2 and 208 + 31 / 2 both give 223.5.
    label->setBounds(422, top + 4, 60, 23);
    label->setCaption(caption.tr());
    label->setFontHeight(FontPx);

    field = new tk::Edit(parent, fieldName);
    field->setBounds(494, top, 100, 31);
    field->setText(defaultName.tr());
    field->setTabStop(false);
    field->setFontHeight(FontPx);
}

} // namespace

// game is given the window before any control exists, so nothing may be shown through it until
// buildControls has run. speech_ gets three functions: whether to speak at all, how to say a
// message, and how to put work off through tk::afterEvent. They capture this and are therefore
// tied to the window's lifetime.
TfQuorbix2::TfQuorbix2()
    : game(*this, generator),
      speech_({[this] { return isVisible() && tk::assistiveTechnologyActive(); },
               [this](const QString& message) { tk::announce(this, message); },
               [this](std::function<void()> fn) { tk::afterEvent(this, std::move(fn)); }})
{
    setObjectName(QStringLiteral("fQuorbix2"));
    setCaption(T::Caption.tr());
    setClientSize(609, 487);
    setPosition(275, 60);
    setBorder(tk::Form::BorderStyle::Sizeable, true, true, false, true);
    setKeyPreview(true);
    // The order counts: buildForReaders sets the tab order of the controls and the marks of the
    // menu items, so both must exist.
    buildMenu();
    buildControls();
    buildForReaders();

    onCreate = [this] { FormCreate(); };
    onKeyPress = [this](char32_t ch) { FormKeyPress(ch); };
    onKeyDown = [this](int key, Qt::KeyboardModifiers modifiers) { return FormKeyDown(key, modifiers); };
}

void TfQuorbix2::buildControls()
{
    QWidget* c = client();

    stTitle = new tk::StaticText(c, QStringLiteral("stTitle"));
    stTitle->setBounds(16, 16, 578, 32);
    // The title, instruction and captions set here are those of the simple game, which FormCreate
    // selects first; selectGame replaces them when another game is chosen.
    stTitle->setCaption(T::TitleSimple.tr());
    stTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    stTitle->setFont(18, true, true);
    stTitle->setColor(QColor(0x00, 0x00, 0xFF));

    edInstructions = readOnlyMemo(c, QStringLiteral("edInstructions"), {16, 64, 578, 60}, true,
                                  T::InstructionSimple.tr(), T::AccInstructions.tr());
    // Until the first rebuild the line names the players as the labels do.
    edInstructions2 = readOnlyMemo(c, QStringLiteral("edInstructions2"), {16, 136, 578, 40}, false,
                                   instructionKeys(T::Player1Label.tr(), QLatin1Char(quorbix::DefaultKey1),
                                                   T::Player2Label.tr(), QLatin1Char(quorbix::DefaultKey2)),
                                   T::AccAnswerKeys.tr());

    laDivider = new tk::Label(c, QStringLiteral("laDivider"));
    laDivider->setBounds(16, 208, 59, 23);
    laDivider->setCaption(T::Divider.tr());
    laDivider->setFontHeight(FontPx, true);

    edDivider = numberField(c, QStringLiteral("edDivider"), 208, true);

    laNumber = new tk::Label(c, QStringLiteral("laNumber"));
    laNumber->setBounds(16, 256, 142, 23);
    laNumber->setCaption(T::OperationNumber.tr());
    // The simple game does not use this number, so its label and field start disabled, and
    // selectGame switches both together.
    laNumber->setEnabled(false);
    laNumber->setFontHeight(FontPx);

    edNumber = numberField(c, QStringLiteral("edNumber"), 252, false);

    playerRow(c, Label1, QStringLiteral("Label1"), edPlayer1, QStringLiteral("edPlayer1"), 208, T::Player1Label,
              T::Player1Name);
    playerRow(c, Label2, QStringLiteral("Label2"), edPlayer2, QStringLiteral("edPlayer2"), 252, T::Player2Label,
              T::Player2Name);

    // The link lets a screen reader name each field after its label.
    Label1->setBuddy(edPlayer1);
    Label2->setBuddy(edPlayer2);
    laDivider->setBuddy(edDivider);
    laNumber->setBuddy(edNumber);

    Shape1 = new tk::Shape(c, QStringLiteral("Shape1"));
    // The right edge, 16 + 218 = 234, lines up with that of the number fields above, 184 + 50.
    Shape1->setBounds(16, 304, 218, 175);
    Shape1->setKind(tk::Shape::Kind::Rectangle);
    Shape1->setBrushColor(QColor(0xFF, 0xFF, 0xFF));
    Shape1->setPen(QColor(0, 0, 0), 1);

    // Created after Shape1 and before stNumber, because a later sibling is drawn over an earlier
    // one: the box lies at the bottom, the disc on it and the number on top.
    shNumber = new tk::Shape(c, QStringLiteral("shNumber"));
    shNumber->setBounds(quorbix::DiscStartLeft, quorbix::DiscStartTop, 50, 50);
    shNumber->setKind(tk::Shape::Kind::Circle);
    shNumber->setBrushColor(QColor(0xFF, 0x00, 0x00));
    shNumber->setPen(QColor(0, 0, 0), 1);
    shNumber->setVisible(false);
    // The disc is what a sighted player watches; a screen reader finds the
    // number on it under a fixed name instead of under the number itself.
    shNumber->setAccessibleName(T::AccNumber.tr());
    shNumber->setAccessibleDescription(T::AccNumberDescription.tr());

    stNumber = new tk::StaticText(c, QStringLiteral("stNumber"));
    // The number's offset from the top of the disc is the one setDiscPosition keeps when the disc
    // moves.
    stNumber->setBounds(quorbix::DiscStartLeft, quorbix::DiscStartTop + quorbix::DiscTextOffset, 50, 21);
    stNumber->setCaption(QStringLiteral("0"));
    stNumber->setAlignment(Qt::AlignCenter);
    stNumber->setFont(FontPx, true, false);
    // Taken from the disc, so that the number's background blends into it; setDiscColor repeats
    // this at each change of colour.
    stNumber->setBackdrop(shNumber->brushColor());
    stNumber->setVisible(false);

    // Three columns by four rows, and setCell takes the column first. Column 0 and row 0 hold the
    // headings, so players 1 and 2 have columns 1 and 2.
    sgScoring = new tk::StringGrid(c, QStringLiteral("sgScoring"), 3, 4);
    sgScoring->setBounds(304, 304, 290, 124);
    // The columns take 77 + 105 + 104 = 286 of the 290 pixels and the rows 4 times 30 = 120 of the
    // 124, which leaves 4 in each direction.
    sgScoring->setColWidth(0, 77);
    sgScoring->setColWidth(1, 105);
    sgScoring->setColWidth(2, 104);
    sgScoring->setRowHeight(30);
    sgScoring->setFont(tk::fixedPitchFont(QLatin1String(tk::ConsoleFace), FontPx));
    sgScoring->setCell(0, 1, T::Correct.tr());
    sgScoring->setCell(0, 2, T::False.tr());
    sgScoring->setCell(0, 3, T::Score.tr());
    sgScoring->setCell(1, 0, T::Player1Name.tr());
    sgScoring->setCell(2, 0, T::Player2Name.tr());
    sgScoring->setEnabled(false);
    sgScoring->setAccessibleName(T::AccScoreTable.tr());

    btStart = new tk::Button(c, QStringLiteral("btStart"));
    btStart->setBounds(500, 448, 94, 31);
    btStart->setCaption(T::Start.tr());
    btStart->setFontHeight(FontPx);
    btStart->setTabStop(true);
    btStart->setFocus();

    tiDivider = new tk::Timer(this, QStringLiteral("tiDivider"));
    tiDivider->setInterval(quorbix::TickMs);
    // Stays off until the engine asks for it through setTimerEnabled.
    tiDivider->setEnabled(false);

    btStart->onClick = [this] { btStartClick(); };
    tiDivider->onTimer = [this] { tiDividerTimer(); };
    // Connected last: the handlers write to sgScoring and edInstructions2, which must exist by
    // then, and filling in the default names above must not set them off.
    edPlayer1->onChange = [this] { edPlayer1Change(); };
    edPlayer2->onChange = [this] { edPlayer2Change(); };
}

// One row for each item of the Settings menu, in the menu's order. A
// submenu has no handler; the items in it have it as their group and, for a
// setting, the value they stand for. A number's caption is padded with
// blanks so that the numbers line up on their last digit.
struct TfQuorbix2::SettingItem {
    // Pointers to members instead of pointers to items, since the table is a compile-time constant
    // and the items come into being with the window. buildMenu fills the members in through them.
    tk::MenuItem* TfQuorbix2::*member;
    tk::MenuItem* TfQuorbix2::*group;
    const char* name;
    const texts::Text* text; // the caption, or else
    const char* number;      // the caption of a number
    void (TfQuorbix2::*handler)();
    // 0 in rows that stand for no value.
    int32_t value;
    // Choice items exclude each other within their group, which choose sees to; Toggle items are
    // switched one by one.
    tk::MenuItem::Mark mark;
    // The state at start-up, for this flag and the next. Afterwards the menu items themselves hold
    // it.
    bool checked;
    bool enabled;
};

namespace {

using Self = TfQuorbix2;
using Mark = tk::MenuItem::Mark;

} // namespace

// A submenu's row must come before the rows of its items, because buildMenu adds them to an item
// that has to exist already. buildMenu sets the marks without telling game, so the values game
// starts with have to match them. The enabled flags fit the marked choices: with 100 marked for
// mSettingsNMax, the maximum dividers 50 and 100 are disabled, just as mSettingsNMax100Click
// leaves them.
constexpr TfQuorbix2::SettingItem TfQuorbix2::SettingsMenu[] = {
    {&Self::mSettingsNMax, &Self::mSettings, "mSettingsNMax", &T::MenuNMax, nullptr, nullptr, 0, Mark::None, false, true},
    {&Self::mSettingsNMax100, &Self::mSettingsNMax, "mSettingsNMax100", nullptr, "  100", &Self::mSettingsNMax100Click, 100, Mark::Choice, true, true},
    {&Self::mSettingsNMax1000, &Self::mSettingsNMax, "mSettingsNMax1000", nullptr, "1000", &Self::mSettingsNMax1000Click, 1000, Mark::Choice, false, true},
    {&Self::mSettingsMax, &Self::mSettings, "mSettingsMax", &T::MenuDivMax, nullptr, nullptr, 0, Mark::None, false, true},
    {&Self::mSettingsMax10, &Self::mSettingsMax, "mSettingsMax10", nullptr, "  10", &Self::mSettingsMax10Click, 10, Mark::Choice, true, true},
    {&Self::mSettingsMax20, &Self::mSettingsMax, "mSettingsMax20", nullptr, "  20", &Self::mSettingsMax20Click, 20, Mark::Choice, false, true},
    {&Self::mSettingsMax50, &Self::mSettingsMax, "mSettingsMax50", nullptr, "  50", &Self::mSettingsMax50Click, 50, Mark::Choice, false, false},
    {&Self::mSettingsMax100, &Self::mSettingsMax, "mSettingsMax100", nullptr, "100", &Self::mSettingsMax100Click, 100, Mark::Choice, false, false},
    {&Self::mSettingsExclusions, &Self::mSettings, "mSettingsExclusions", &T::MenuExclusions, nullptr, nullptr, 0, Mark::None, false, true},
    {&Self::mSettingsExclusions2, &Self::mSettingsExclusions, "mSettingsExclusions2", nullptr, "    2", &Self::mSettingsExclusions2Click, 2, Mark::Toggle, false, true},
    {&Self::mSettingsExclusions5, &Self::mSettingsExclusions, "mSettingsExclusions5", nullptr, "    5", &Self::mSettingsExclusions5Click, 5, Mark::Toggle, false, true},
    {&Self::mSettingsExclusions10, &Self::mSettingsExclusions, "mSettingsExclusions10", nullptr, "  10", &Self::mSettingsExclusions10Click, 10, Mark::Toggle, false, true},
    {&Self::mSettingsExclusions20, &Self::mSettingsExclusions, "mSettingsExclusions20", nullptr, "  20", &Self::mSettingsExclusions20Click, 20, Mark::Toggle, false, false},
    {&Self::mSettingsExclusions25, &Self::mSettingsExclusions, "mSettingsExclusions25", nullptr, "  25", &Self::mSettingsExclusions25Click, 25, Mark::Toggle, false, false},
    {&Self::mSettingsExclusions50, &Self::mSettingsExclusions, "mSettingsExclusions50", nullptr, "  50", &Self::mSettingsExclusions50Click, 50, Mark::Toggle, false, false},
    {&Self::mSettingsExclusions100, &Self::mSettingsExclusions, "mSettingsExclusions100", nullptr, "100", &Self::mSettingsExclusions100Click, 100, Mark::Toggle, false, false},
    {&Self::mSettingsTime, &Self::mSettings, "mSettingsTime", &T::MenuTime, nullptr, nullptr, 0, Mark::None, false, true},
    {&Self::mSettingsTime1000, &Self::mSettingsTime, "mSettingsTime1000", &T::MenuTime1, nullptr, &Self::mSettingsTime1000Click, 1000, Mark::Choice, true, true},
    {&Self::mSettingsTime2000, &Self::mSettingsTime, "mSettingsTime2000", &T::MenuTime2, nullptr, &Self::mSettingsTime2000Click, 2000, Mark::Choice, false, true},
    {&Self::mSettingsTime5000, &Self::mSettingsTime, "mSettingsTime5000", &T::MenuTime5, nullptr, &Self::mSettingsTime5000Click, 5000, Mark::Choice, false, true},
    {&Self::mSettingsDPenalty, &Self::mSettings, "mSettingsDPenalty", &T::MenuDoublePenalty, nullptr, &Self::mSettingsDPenaltyClick, 0, Mark::Toggle, false, true},
    {&Self::mSettingsAnimate, &Self::mSettings, "mSettingsAnimate", &T::MenuAnimate, nullptr, &Self::mSettingsAnimateClick, 0, Mark::Toggle, true, true},
    {&Self::mSettingsKeys, &Self::mSettings, "mSettingsKeys", &T::MenuKeys, nullptr, &Self::mSettingsKeysClick, 0, Mark::None, false, true},
};

// Every lookup is made while compiling: an item that is not in the table
// does not build.
consteval const TfQuorbix2::SettingItem& TfQuorbix2::setting(tk::MenuItem* TfQuorbix2::*member)
{
    for (const SettingItem& item : SettingsMenu) {
        // Pointers to members compare equal when they name the same member, so no window is needed
        // for the search.
        if (item.member == member)
            return item;
    }
    // Reaching a throw while compiling is an error, which is what stops the build for a missing
    // item.
    throw "not an item of the Settings menu";
}

// The items of the menu whose group is the given submenu.
template<class Fn>
void TfQuorbix2::forEachIn(tk::MenuItem* TfQuorbix2::*group, Fn fn)
{
    // Visits the direct items of the submenu in table order; the submenu's own row has another
    // group and is passed over.
    for (const SettingItem& item : SettingsMenu) {
        if (item.group == group)
            fn(item);
    }
}

void TfQuorbix2::buildMenu()
{
    mMenu = mainMenu();
    // Adds an item that runs one of the window's methods. It serves the Game and Help menus, whose
    // items carry no value, mark or state of their own.
    auto item = [](tk::MenuItem* parent, const char* name, const QString& caption, void (TfQuorbix2::*handler)(),
                   TfQuorbix2* self) {
        tk::MenuItem* it = parent->addItem(QString::fromLatin1(name), caption);
        it->onClick = [self, handler] { (self->*handler)(); };
        return it;
    };

    mGame = mMenu->addItem(QStringLiteral("mGame"), T::MenuGame.tr());
    mGameSimple = item(mGame, "mGameSimple", T::MenuSimple.tr(), &TfQuorbix2::mGameSimpleClick, this);
    mGameAddition = item(mGame, "mGameAddition", T::MenuAddition.tr(), &TfQuorbix2::mGameAdditionClick, this);
    mGameSubtraction = item(mGame, "mGameSubtraction", T::MenuSubtraction.tr(), &TfQuorbix2::mGameSubtractionClick, this);
    mGameExit = item(mGame, "mGameExit", T::MenuExit.tr(), &TfQuorbix2::mGameExitClick, this);

    mSettings = mMenu->addItem(QStringLiteral("mSettings"), T::MenuSettings.tr());
    for (const SettingItem& row : SettingsMenu) {
        const QString caption = row.text ? row.text->tr() : QString::fromLatin1(row.number);
        // A reference to the window's own member, so that the assignment below fills it for the
        // handlers and for the rows that name it as their group.
        tk::MenuItem*& it = this->*row.member;
        // The group is mSettings, created just above, or a submenu that an earlier row has
        // created.
        it = (this->*row.group)->addItem(QString::fromLatin1(row.name), caption);
        // A submenu has a null handler, and calling through it would be undefined, so it gets no
        // onClick.
        if (row.handler)
            it->onClick = [this, handler = row.handler] { (this->*handler)(); };
        if (row.checked)
            it->setChecked(true);
        if (!row.enabled)
            it->setEnabled(false);
    }

    mHelp = mMenu->addItem(QStringLiteral("mHelp"), T::MenuHelp.tr());
    mHelpHelp = item(mHelp, "mHelpHelp", T::MenuHelpHelp.tr(), &TfQuorbix2::mHelpHelpClick, this);
    mHelpAbout = item(mHelp, "mHelpAbout", T::MenuAbout.tr(), &TfQuorbix2::mHelpAboutClick, this);
}

void TfQuorbix2::buildForReaders()
{
    // Only the start button is a Tab stop; a screen reader's user also
    // needs to reach the names, the instructions and the scores.
    setTabOrder(btStart, edPlayer1);
    // Each call continues from the widget the one before it ended with; taken out of order, the
    // calls would not give one chain.
    setTabOrder(edPlayer1, edPlayer2);
    setTabOrder(edPlayer2, edInstructions);
    setTabOrder(edInstructions, edInstructions2);
    setTabOrder(edInstructions2, sgScoring);
    tk::whileAssistiveTechnology(this, [this](bool active) {
        for (QWidget* control : std::initializer_list<QWidget*>{edPlayer1, edPlayer2, edInstructions,
                                                                edInstructions2, sgScoring})
            tk::reachableByKeyboard(control, active);
        sgScoring->setPlainAccessibleNames(active, T::AccScoreCell.tr());
    });
    for (const SettingItem& row : SettingsMenu) {
        // The submenus and mSettingsKeys carry no mark and are left as plain items.
        if (row.mark != tk::MenuItem::Mark::None)
            (this->*row.member)->setMark(row.mark);
    }
    tk::describeMenuItemsForReaders(T::AccNotChecked.tr());
}

// ---- Spoken messages ---------------------------------------------------------

void TfQuorbix2::confirmChoice(const tk::MenuItem* group, const tk::MenuItem* item)
{
    // Speaks just for an item that is marked. Trimming drops the blanks that pad the numbers, so
    // the item "  10" is given to speech_ as "10".
    if (item->checked())
        speech_.confirmChoice(group->caption().trimmed(), item->caption().trimmed());
}

void TfQuorbix2::confirmToggle(const tk::MenuItem* item)
{
    // Reads the mark as it stands, so callers must switch the item before they call this.
    speech_.confirmToggle(item->caption().trimmed(), item->checked());
}

Speech::Round TfQuorbix2::shownRound() const
{
    // Taken from game at each call, so a repeated message tells the round as it is now.
    return {game.sGame, game.iNumber, game.iDivider, game.iOpNumber};
}

bool TfQuorbix2::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // A bare F5 with a screen reader active is the one key taken here; for the rest the answer is
    // false.
    if (key != Qt::Key_F5 || modifiers != Qt::NoModifier || !tk::assistiveTechnologyActive())
        return false;
    const Speech::Round round = shownRound();
    // With the disc hidden there is no round to repeat, and null says so. The pointer leads to a
    // local variable and must not be kept beyond the call.
    speech_.repeat(shNumber->isVisible() ? &round : nullptr);
    return true;
}

// ---- Game ----------------------------------------------------------------

void TfQuorbix2::FormCreate()
{
    // The defaults have to be in place before the click below, which leads through selectGame to
    // game.newGame.
    game.setCreationDefaults(tk::tickCount());
    // Goes through the menu item, so the first game is set up along the same path as one the
    // player picks.
    mGameSimple->click();
}

// Switches the window and the engine to another kind of game. The one flag numberActive decides
// the bold label, the enabled label and the enabled field together, so the three cannot disagree.
void TfQuorbix2::selectGame(const GameType& type)
{
    // Must be set before newGame, so that the engine starts afresh with the new kind of game.
    game.sGame = type.game;
    stTitle->setCaption(type.title.tr());
    laNumber->setBold(type.numberActive);
    laNumber->setCaption(type.numberCaption.tr());
    laNumber->setEnabled(type.numberActive);
    edNumber->setEnabled(type.numberActive);
    edInstructions->clear();
    edInstructions->addLine(type.instruction.tr());
    game.newGame();
    // The spoken text has a place for the instruction, so the reader hears the same wording that
    // the memo shows.
    speech_.newGame(type.spoken.tr().arg(type.instruction.tr()));
}

void TfQuorbix2::mGameSimpleClick()
{
    // The values follow the order of the members in GameType; the flag says whether the second
    // number is in use.
    selectGame({quorbix::GameSimple, T::TitleSimple, T::OperationNumber, false, T::InstructionSimple, T::SayNewSimple});
}

void TfQuorbix2::mGameAdditionClick()
{
    selectGame({quorbix::GameAddition, T::TitleAddition, T::AdditionNumber, true, T::InstructionAddition, T::SayNewAddition});
}

void TfQuorbix2::mGameSubtractionClick()
{
    selectGame({quorbix::GameSubtraction, T::TitleSubtraction, T::SubtractionNumber, true, T::InstructionSubtraction,
                T::SayNewSubtraction});
}

void TfQuorbix2::mGameExitClick()
{
    closeForm();
}

void TfQuorbix2::btStartClick()
{
    // Kept as a copy from before the click, since startClick may change the caption and with it
    // the state that the message depends on.
    const std::string before = startCaption();
    game.startClick();
    // The caption names what the click does: under Stop it ends play, and otherwise it starts
    // play, with true passed on when the button said Restart.
    if (before == quorbix::CaptionStop)
        speech_.stopped();
    else
        speech_.started(before == quorbix::CaptionRestart);
}

void TfQuorbix2::tiDividerTimer()
{
    game.tick();
}

void TfQuorbix2::FormKeyPress(char32_t ch)
{
    game.keyPress(ch);
}

// ---- Player names ----------------------------------------------------------

QString TfQuorbix2::instructionLine() const
{
    // The keys are kept as single chars and read as Latin-1, in the same way as the default keys
    // in buildControls.
    return instructionKeys(edPlayer1->text(), QChar::fromLatin1(game.cKey1), edPlayer2->text(),
                           QChar::fromLatin1(game.cKey2));
}

void TfQuorbix2::rebuildInstructionLine()
{
    // addLine appends, so without this the old line would stay above the new one.
    edInstructions2->clear();
    edInstructions2->addLine(instructionLine());
}

void TfQuorbix2::edPlayer1Change()
{
    // The name stands in two more places, the heading of the player's column and the line about
    // the keys, and both follow each edit.
    sgScoring->setCell(1, 0, edPlayer1->text());
    rebuildInstructionLine();
}

void TfQuorbix2::edPlayer2Change()
{
    sgScoring->setCell(2, 0, edPlayer2->text());
    rebuildInstructionLine();
}

// ---- Settings ----------------------------------------------------------------

void TfQuorbix2::choose(const SettingItem& chosen)
{
    // One pass marks the chosen row and takes the mark off the others in its group. Rows are
    // compared by address, so chosen must be the entry in SettingsMenu itself, as setting returns
    // it; a copy would match no row and leave the group without a mark.
    forEachIn(chosen.group, [this, &chosen](const SettingItem& row) { (this->*row.member)->setChecked(&row == &chosen); });
}

void TfQuorbix2::mSettingsNMax100Click()
{
    constexpr const SettingItem& chosen = setting(&TfQuorbix2::mSettingsNMax100);
    choose(chosen);
    game.iSetNMax = chosen.value;
    // A maximum divider of 50 or 100 is not offered together with an iSetNMax of 100. If 1000 and
    // 50 were chosen, picking 100 shows the warning, takes the mark off 50 and goes on with 20.
    if (mSettingsMax50->checked() || mSettingsMax100->checked()) {
        tk::messageBox(this, T::InvalidSettings.tr(), T::DividerReset.tr(), tk::MessageIcon::Warning);
        mSettingsMax50->setChecked(false);
        mSettingsMax100->setChecked(false);
        // A click instead of a bare mark, because selectMaxDivider also sets game.iSetDivMax and
        // goes through the exclusions. With the mark alone, game would keep the old maximum.
        mSettingsMax20->click();
    }
    // These two stay unavailable until mSettingsNMax1000Click enables them again.
    mSettingsMax50->setEnabled(false);
    mSettingsMax100->setEnabled(false);
    confirmChoice(mSettingsNMax, mSettingsNMax100);
}

void TfQuorbix2::mSettingsNMax1000Click()
{
    constexpr const SettingItem& chosen = setting(&TfQuorbix2::mSettingsNMax1000);
    choose(chosen);
    game.iSetNMax = chosen.value;
    // Makes the larger dividers available without choosing one: the current maximum divider stays
    // as it is.
    mSettingsMax50->setEnabled(true);
    mSettingsMax100->setEnabled(true);
    confirmChoice(mSettingsNMax, mSettingsNMax1000);
}

// Marks the chosen maximum, hands it to game, brings the exclusion items into line with it and
// confirms the choice last, when all of this is done.
void TfQuorbix2::selectMaxDivider(const SettingItem& chosen)
{
    tk::MenuItem* item = this->*chosen.member;
    const int32_t divMax = chosen.value;
    choose(chosen);
    game.iSetDivMax = divMax;
    // The menu offers the engine's exclusions, in its order.
    static_assert([] {
        size_t next = 0;
        for (const SettingItem& row : SettingsMenu) {
            if (row.group != &TfQuorbix2::mSettingsExclusions)
                continue;
            // The size is compared first, so that a surplus row in the menu ends the check instead
            // of reading past the end of the engine's list.
            if (next == quorbix::ExcludableDividers.size() || row.value != quorbix::ExcludableDividers[next])
                return false;
            ++next;
        }
        // Catches the opposite case, an engine divider that has no row in the menu.
        return next == quorbix::ExcludableDividers.size();
    }());
    // An exclusion above the maximum divider stays in the list but loses its
    // mark. The items of 2, 5 and 10 are usable under every maximum divider,
    // so for them this changes nothing.
    forEachIn(&TfQuorbix2::mSettingsExclusions, [this, divMax](const SettingItem& row) {
        tk::MenuItem* exclusion = this->*row.member;
        const bool usable = quorbix::exclusionUsable(row.value, divMax);
        // A usable item keeps its mark as it was; just an unusable one is changed.
        if (!usable)
            exclusion->setChecked(false);
        // Works in both directions: a smaller maximum disables items, and a larger one enables
        // them again.
        exclusion->setEnabled(usable);
    });
    confirmChoice(mSettingsMax, item);
}

// setting is evaluated while compiling and yields the table row, so these handlers repeat no
// numbers: a value changed in SettingsMenu changes here as well.
void TfQuorbix2::mSettingsMax10Click() { selectMaxDivider(setting(&TfQuorbix2::mSettingsMax10)); }
void TfQuorbix2::mSettingsMax20Click() { selectMaxDivider(setting(&TfQuorbix2::mSettingsMax20)); }
void TfQuorbix2::mSettingsMax50Click() { selectMaxDivider(setting(&TfQuorbix2::mSettingsMax50)); }
void TfQuorbix2::mSettingsMax100Click() { selectMaxDivider(setting(&TfQuorbix2::mSettingsMax100)); }

// Unlike choose, this leaves the other items of the group alone, so several exclusions can be
// marked at a time.
void TfQuorbix2::toggleExclusion(const SettingItem& exclusion)
{
    tk::MenuItem* item = this->*exclusion.member;
    const int32_t value = exclusion.value;
    // Switched first, because the engine's list and the spoken message below both go by the new
    // mark.
    item->setChecked(!item->checked());
    quorbix::UpdateExclusions(value, item->checked(), game.aSetExclusions);
    speech_.confirmExclusion(value, item->checked());
}

void TfQuorbix2::mSettingsExclusions2Click() { toggleExclusion(setting(&TfQuorbix2::mSettingsExclusions2)); }
void TfQuorbix2::mSettingsExclusions5Click() { toggleExclusion(setting(&TfQuorbix2::mSettingsExclusions5)); }
void TfQuorbix2::mSettingsExclusions10Click() { toggleExclusion(setting(&TfQuorbix2::mSettingsExclusions10)); }
void TfQuorbix2::mSettingsExclusions20Click() { toggleExclusion(setting(&TfQuorbix2::mSettingsExclusions20)); }
void TfQuorbix2::mSettingsExclusions25Click() { toggleExclusion(setting(&TfQuorbix2::mSettingsExclusions25)); }
void TfQuorbix2::mSettingsExclusions50Click() { toggleExclusion(setting(&TfQuorbix2::mSettingsExclusions50)); }
void TfQuorbix2::mSettingsExclusions100Click() { toggleExclusion(setting(&TfQuorbix2::mSettingsExclusions100)); }

// Works in the same order as selectMaxDivider: mark, engine, confirmation. No other setting
// depends on the time, so nothing else has to be adjusted.
void TfQuorbix2::selectTime(const SettingItem& chosen)
{
    tk::MenuItem* item = this->*chosen.member;
    choose(chosen);
    game.iSetTime = chosen.value;
    confirmChoice(mSettingsTime, item);
}

void TfQuorbix2::mSettingsTime1000Click() { selectTime(setting(&TfQuorbix2::mSettingsTime1000)); }
void TfQuorbix2::mSettingsTime2000Click() { selectTime(setting(&TfQuorbix2::mSettingsTime2000)); }
void TfQuorbix2::mSettingsTime5000Click() { selectTime(setting(&TfQuorbix2::mSettingsTime5000)); }

void TfQuorbix2::mSettingsDPenaltyClick()
{
    // Nothing is handed to game here; doublePenalty reads the mark when it is asked.
    mSettingsDPenalty->setChecked(!mSettingsDPenalty->checked());
    confirmToggle(mSettingsDPenalty);
}

void TfQuorbix2::mSettingsAnimateClick()
{
    // The mark is the setting itself, which animate reads.
    mSettingsAnimate->setChecked(!mSettingsAnimate->checked());
    confirmToggle(mSettingsAnimate);
}

// ---- Dialogs -------------------------------------------------------------------

void TfQuorbix2::mSettingsKeysClick()
{
    // The names must be in the labels before prepareForShowing, which builds the accessible names
    // of the key fields from these captions.
    fKeys->laPlayer1->setCaption(edPlayer1->text());
    fKeys->laPlayer2->setCaption(edPlayer2->text());
    // Assumed beforehand, so that closing the dialog by any way that does not set sButton, such as
    // Escape, counts as cancelled and not as the outcome of the last opening.
    fKeys->sButton = TfKeys::ButtonCancel;
    fKeys->prepareForShowing();
    fKeys->showModal();
    if (fKeys->sButton == TfKeys::ButtonOk) {
        // OK has let through just those keys that isValidKey accepts, and the cast relies on such
        // a key fitting into one char.
        game.cKey1 = char(TfKeys::keyFrom(*fKeys->edKey1));
        game.cKey2 = char(TfKeys::keyFrom(*fKeys->edKey2));
        // The line shows the keys, so it has to be made anew after they change.
        rebuildInstructionLine();
    }
}

void TfQuorbix2::mHelpHelpClick()
{
    // The same menu item opens and closes the help window.
    if (fHelp->isFormVisible())
        fHelp->hideForm();
    else
        fHelp->showForm();
}

void TfQuorbix2::mHelpAboutClick()
{
    tk::messageBox(this, T::AboutCaption.tr(), T::AboutText.tr(), tk::MessageIcon::Information);
}

// ---- What the game shows ---------------------------------------------------------

void TfQuorbix2::setTimerEnabled(bool enabled)
{
    tiDivider->setEnabled(enabled);
}

std::string TfQuorbix2::startCaption() const
{
    // The caption stays the state: the shown text is read back to the
    // engine's caption it stands for.
    const QString shown = btStart->caption();
    // The search leaves out the last entry, so its end is that entry: a text that is neither Start
    // nor Stop yields Restart, and the pointer can be followed in every case.
    const auto text = std::find_if(StartCaptions.begin(), StartCaptions.end() - 1,
                                   [&](const texts::Text* caption) { return shown == caption->tr(); });
    return (*text)->source;
}

void TfQuorbix2::setStartCaption(std::string_view caption)
{
    // The same search in the other direction, from the English source to the shown text. The two
    // undo each other as long as the three translations differ; if two were alike, startCaption
    // would return the first of them.
    const auto text = std::find_if(StartCaptions.begin(), StartCaptions.end() - 1,
                                   [&](const texts::Text* known) { return caption == known->source; });
    btStart->setCaption((*text)->tr());
}

void TfQuorbix2::setDividerText(std::string_view text)
{
    edDivider->setText(toQString(text));
}

void TfQuorbix2::setNumberText(std::string_view text)
{
    edNumber->setText(toQString(text));
}

void TfQuorbix2::setScoreCell(int column, int row, std::string_view text)
{
    // The engine counts cells as the grid does, column first, headings included.
    sgScoring->setCell(column, row, toQString(text));
}

int TfQuorbix2::discLeft() const
{
    return shNumber->left();
}

int TfQuorbix2::discTop() const
{
    return shNumber->top();
}

void TfQuorbix2::setDiscPosition(int left, int top)
{
    shNumber->moveTo(left, top);
    // The number is a control of its own and has to be moved along, or it would be left behind by
    // the disc.
    tk::moveControl(stNumber, QPoint(left, top + quorbix::DiscTextOffset));
}

void TfQuorbix2::setDiscVisible(bool visible)
{
    stNumber->setVisible(visible);
    // FormKeyDown takes the visibility of the disc as the sign that there is a round to repeat, so
    // this also decides what F5 says.
    shNumber->setVisible(visible);
}

void TfQuorbix2::setDiscColor(uint32_t rgb)
{
    // fromRgb ignores the top byte, so the value is read as 0xRRGGBB: 0xFF0000 gives red, the
    // colour the disc is built with.
    shNumber->setBrushColor(QColor::fromRgb(rgb));
    stNumber->setBackdrop(shNumber->brushColor());
}

void TfQuorbix2::setDiscText(std::string_view text)
{
    stNumber->setCaption(toQString(text));
    // Gives a screen reader the number as the value of the disc, read back from the caption so
    // that both stay the same.
    shNumber->setAccessibleValue(stNumber->caption());
}

void TfQuorbix2::roundShown()
{
    // The message is built from game's fields, so they must hold the new round before this is
    // called.
    speech_.roundShown(shownRound());
}

void TfQuorbix2::answerJudged(int player, bool right)
{
    // player is 1 or 2: 1 takes the first name and anything else the second, and the same number
    // is the index into aScore. The score told is the one standing there at the time of the call.
    speech_.answerJudged(player, (player == 1 ? edPlayer1 : edPlayer2)->text(), right,
                         game.aScore[player]);
}

bool TfQuorbix2::doublePenalty() const
{
    // Read from the menu at each call, so a change made during a game counts from the next time
    // this is asked.
    return mSettingsDPenalty->checked();
}

bool TfQuorbix2::animate() const
{
    return mSettingsAnimate->checked();
}
