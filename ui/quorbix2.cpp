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
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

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

TfQuorbix2::TfQuorbix2() : game(*this, generator)
{
    setObjectName(QStringLiteral("fQuorbix2"));
    setCaption(T::Caption.tr());
    setClientSize(609, 487);
    setPosition(275, 60);
    setBorder(tk::Form::BorderStyle::Sizeable, true, true, false, true);
    setKeyPreview(true);
    buildMenu();
    buildControls();
    buildForReaders();

    onCreate = [this] { FormCreate(); };
    onKeyPress = [this](char32_t ch) { FormKeyPress(ch); };
}

void TfQuorbix2::buildControls()
{
    QWidget* c = client();

    stTitle = new tk::StaticText(c, QStringLiteral("stTitle"));
    stTitle->setBounds(16, 16, 578, 32);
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
    laNumber->setEnabled(false);
    laNumber->setFontHeight(FontPx);

    edNumber = numberField(c, QStringLiteral("edNumber"), 252, false);

    playerRow(c, Label1, QStringLiteral("Label1"), edPlayer1, QStringLiteral("edPlayer1"), 208, T::Player1Label,
              T::Player1Name);
    playerRow(c, Label2, QStringLiteral("Label2"), edPlayer2, QStringLiteral("edPlayer2"), 252, T::Player2Label,
              T::Player2Name);

    Label1->setBuddy(edPlayer1);
    Label2->setBuddy(edPlayer2);
    laDivider->setBuddy(edDivider);
    laNumber->setBuddy(edNumber);

    Shape1 = new tk::Shape(c, QStringLiteral("Shape1"));
    Shape1->setBounds(16, 304, 218, 175);
    Shape1->setKind(tk::Shape::Kind::Rectangle);
    Shape1->setBrushColor(QColor(0xFF, 0xFF, 0xFF));
    Shape1->setPen(QColor(0, 0, 0), 1);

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
    stNumber->setBounds(quorbix::DiscStartLeft, quorbix::DiscStartTop + quorbix::DiscTextOffset, 50, 21);
    stNumber->setCaption(QStringLiteral("0"));
    stNumber->setAlignment(Qt::AlignCenter);
    stNumber->setFont(FontPx, true, false);
    stNumber->setBackdrop(shNumber->brushColor());
    stNumber->setVisible(false);

    sgScoring = new tk::StringGrid(c, QStringLiteral("sgScoring"), 3, 4);
    sgScoring->setBounds(304, 304, 290, 124);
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
    tiDivider->setEnabled(false);

    btStart->onClick = [this] { btStartClick(); };
    tiDivider->onTimer = [this] { tiDividerTimer(); };
    edPlayer1->onChange = [this] { edPlayer1Change(); };
    edPlayer2->onChange = [this] { edPlayer2Change(); };
}

void TfQuorbix2::buildMenu()
{
    mMenu = mainMenu();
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
    mSettingsNMax = mSettings->addItem(QStringLiteral("mSettingsNMax"), T::MenuNMax.tr());
    mSettingsNMax100 = item(mSettingsNMax, "mSettingsNMax100", QStringLiteral("  100"), &TfQuorbix2::mSettingsNMax100Click, this);
    mSettingsNMax1000 = item(mSettingsNMax, "mSettingsNMax1000", QStringLiteral("1000"), &TfQuorbix2::mSettingsNMax1000Click, this);
    mSettingsMax = mSettings->addItem(QStringLiteral("mSettingsMax"), T::MenuDivMax.tr());
    mSettingsMax10 = item(mSettingsMax, "mSettingsMax10", QStringLiteral("  10"), &TfQuorbix2::mSettingsMax10Click, this);
    mSettingsMax20 = item(mSettingsMax, "mSettingsMax20", QStringLiteral("  20"), &TfQuorbix2::mSettingsMax20Click, this);
    mSettingsMax50 = item(mSettingsMax, "mSettingsMax50", QStringLiteral("  50"), &TfQuorbix2::mSettingsMax50Click, this);
    mSettingsMax100 = item(mSettingsMax, "mSettingsMax100", QStringLiteral("100"), &TfQuorbix2::mSettingsMax100Click, this);
    mSettingsExclusions = mSettings->addItem(QStringLiteral("mSettingsExclusions"), T::MenuExclusions.tr());
    mSettingsExclusions2 = item(mSettingsExclusions, "mSettingsExclusions2", QStringLiteral("    2"), &TfQuorbix2::mSettingsExclusions2Click, this);
    mSettingsExclusions5 = item(mSettingsExclusions, "mSettingsExclusions5", QStringLiteral("    5"), &TfQuorbix2::mSettingsExclusions5Click, this);
    mSettingsExclusions10 = item(mSettingsExclusions, "mSettingsExclusions10", QStringLiteral("  10"), &TfQuorbix2::mSettingsExclusions10Click, this);
    mSettingsExclusions20 = item(mSettingsExclusions, "mSettingsExclusions20", QStringLiteral("  20"), &TfQuorbix2::mSettingsExclusions20Click, this);
    mSettingsExclusions25 = item(mSettingsExclusions, "mSettingsExclusions25", QStringLiteral("  25"), &TfQuorbix2::mSettingsExclusions25Click, this);
    mSettingsExclusions50 = item(mSettingsExclusions, "mSettingsExclusions50", QStringLiteral("  50"), &TfQuorbix2::mSettingsExclusions50Click, this);
    mSettingsExclusions100 = item(mSettingsExclusions, "mSettingsExclusions100", QStringLiteral("100"), &TfQuorbix2::mSettingsExclusions100Click, this);
    mSettingsTime = mSettings->addItem(QStringLiteral("mSettingsTime"), T::MenuTime.tr());
    mSettingsTime1000 = item(mSettingsTime, "mSettingsTime1000", T::MenuTime1.tr(), &TfQuorbix2::mSettingsTime1000Click, this);
    mSettingsTime2000 = item(mSettingsTime, "mSettingsTime2000", T::MenuTime2.tr(), &TfQuorbix2::mSettingsTime2000Click, this);
    mSettingsTime5000 = item(mSettingsTime, "mSettingsTime5000", T::MenuTime5.tr(), &TfQuorbix2::mSettingsTime5000Click, this);
    mSettingsDPenalty = item(mSettings, "mSettingsDPenalty", T::MenuDoublePenalty.tr(), &TfQuorbix2::mSettingsDPenaltyClick, this);
    mSettingsAnimate = item(mSettings, "mSettingsAnimate", T::MenuAnimate.tr(), &TfQuorbix2::mSettingsAnimateClick, this);
    mSettingsKeys = item(mSettings, "mSettingsKeys", T::MenuKeys.tr(), &TfQuorbix2::mSettingsKeysClick, this);

    mHelp = mMenu->addItem(QStringLiteral("mHelp"), T::MenuHelp.tr());
    mHelpHelp = item(mHelp, "mHelpHelp", T::MenuHelpHelp.tr(), &TfQuorbix2::mHelpHelpClick, this);
    mHelpAbout = item(mHelp, "mHelpAbout", T::MenuAbout.tr(), &TfQuorbix2::mHelpAboutClick, this);

    mSettingsNMax100->setChecked(true);
    mSettingsMax10->setChecked(true);
    mSettingsMax50->setEnabled(false);
    mSettingsMax100->setEnabled(false);
    mSettingsExclusions20->setEnabled(false);
    mSettingsExclusions25->setEnabled(false);
    mSettingsExclusions50->setEnabled(false);
    mSettingsExclusions100->setEnabled(false);
    mSettingsTime1000->setChecked(true);
    mSettingsAnimate->setChecked(true);
}

void TfQuorbix2::buildForReaders()
{
    // Only the start button is a Tab stop; a screen reader's user also
    // needs to reach the names, the instructions and the scores.
    setTabOrder(btStart, edPlayer1);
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
    for (tk::MenuItem* choice : {mSettingsNMax100, mSettingsNMax1000, mSettingsMax10, mSettingsMax20,
                                 mSettingsMax50, mSettingsMax100, mSettingsTime1000, mSettingsTime2000,
                                 mSettingsTime5000})
        choice->setMark(tk::MenuItem::Mark::Choice);
    for (tk::MenuItem* toggle : {mSettingsExclusions2, mSettingsExclusions5, mSettingsExclusions10,
                                 mSettingsExclusions20, mSettingsExclusions25, mSettingsExclusions50,
                                 mSettingsExclusions100, mSettingsDPenalty, mSettingsAnimate})
        toggle->setMark(tk::MenuItem::Mark::Toggle);
    tk::describeMenuItemsForReaders(T::AccNotChecked.tr());
}

// ---- Spoken messages ---------------------------------------------------------

void TfQuorbix2::say(const QString& message)
{
    // Nothing is said while the window is being made, nor to nobody.
    if (!isVisible() || !tk::assistiveTechnologyActive())
        return;
    QString text = message;
    for (auto it = waiting_.rbegin(); it != waiting_.rend(); ++it)
        text = T::SayThen.tr().arg(it->second, text);
    waiting_.clear();
    tk::announce(this, text);
}

void TfQuorbix2::sayBeforeNextNumber(int player, const QString& message)
{
    if (!tk::assistiveTechnologyActive() || !isVisible())
        return;
    if (player != 0) {
        std::erase_if(waiting_, [player](const auto& w) { return w.first == player; });
    }
    waiting_.emplace_back(player, message);
}

void TfQuorbix2::sayRound()
{
    // Every round comes here: without a reader, nothing is worded.
    if (!tk::assistiveTechnologyActive())
        return;
    const QString number = QString::number(game.iNumber);
    const QString divider = QString::number(game.iDivider);
    const QString operation = QString::number(game.iOpNumber);
    if (game.sGame == quorbix::GameAddition)
        say(T::SayRoundPlus.tr().arg(number, divider, operation));
    else if (game.sGame == quorbix::GameSubtraction)
        say(T::SayRoundMinus.tr().arg(number, divider, operation));
    else
        say(T::SayRound.tr().arg(number, divider));
}

void TfQuorbix2::confirmChoice(const tk::MenuItem* group, const tk::MenuItem* item)
{
    if (item->checked())
        say(T::SayChosen.tr().arg(group->caption().trimmed(), item->caption().trimmed()));
}

void TfQuorbix2::confirmToggle(const tk::MenuItem* item)
{
    say((item->checked() ? T::SayOn : T::SayOff).tr().arg(item->caption().trimmed()));
}

// ---- Game ----------------------------------------------------------------

void TfQuorbix2::FormCreate()
{
    game.setCreationDefaults(tk::tickCount());
    mGameSimple->click();
}

void TfQuorbix2::selectGame(const GameType& type)
{
    game.sGame = type.game;
    stTitle->setCaption(type.title.tr());
    laNumber->setBold(type.numberActive);
    laNumber->setCaption(type.numberCaption.tr());
    laNumber->setEnabled(type.numberActive);
    edNumber->setEnabled(type.numberActive);
    edInstructions->clear();
    edInstructions->addLine(type.instruction.tr());
    game.newGame();
    waiting_.clear();
    say(type.spoken.tr().arg(type.instruction.tr()));
}

void TfQuorbix2::mGameSimpleClick()
{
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
    const std::string before = startCaption();
    game.startClick();
    if (before == quorbix::CaptionStop)
        say(T::SayStopped.tr());
    else
        sayBeforeNextNumber(0, (before == quorbix::CaptionRestart ? T::SayResumed : T::SayStarted).tr());
}

void TfQuorbix2::tiDividerTimer()
{
    game.tick();
}

void TfQuorbix2::FormKeyPress(char32_t ch)
{
    const quorbix::TPlayerCounts correct = game.aCorrect;
    const quorbix::TPlayerCounts wrong = game.aFalse;
    game.keyPress(ch);
    for (int p : {1, 2}) {
        if (game.aCorrect[p] == correct[p] && game.aFalse[p] == wrong[p])
            continue;
        const QString name = (p == 1 ? edPlayer1 : edPlayer2)->text();
        const auto& verdict = game.aCorrect[p] != correct[p] ? T::SayCorrect : T::SayWrong;
        sayBeforeNextNumber(p, verdict.tr().arg(name, QString::number(game.aScore[p])));
    }
}

// ---- Player names ----------------------------------------------------------

QString TfQuorbix2::instructionLine() const
{
    return instructionKeys(edPlayer1->text(), QChar::fromLatin1(game.cKey1), edPlayer2->text(),
                           QChar::fromLatin1(game.cKey2));
}

void TfQuorbix2::rebuildInstructionLine()
{
    edInstructions2->clear();
    edInstructions2->addLine(instructionLine());
}

void TfQuorbix2::edPlayer1Change()
{
    sgScoring->setCell(1, 0, edPlayer1->text());
    rebuildInstructionLine();
}

void TfQuorbix2::edPlayer2Change()
{
    sgScoring->setCell(2, 0, edPlayer2->text());
    rebuildInstructionLine();
}

// ---- Settings ----------------------------------------------------------------

void TfQuorbix2::mSettingsNMax100Click()
{
    mSettingsNMax100->setChecked(true);
    mSettingsNMax1000->setChecked(false);
    game.iSetNMax = 100;
    if (mSettingsMax50->checked() || mSettingsMax100->checked()) {
        tk::messageBox(this, T::InvalidSettings.tr(), T::DividerReset.tr(), tk::MessageIcon::Warning);
        mSettingsMax50->setChecked(false);
        mSettingsMax100->setChecked(false);
        mSettingsMax20->click();
    }
    mSettingsMax50->setEnabled(false);
    mSettingsMax100->setEnabled(false);
    confirmChoice(mSettingsNMax, mSettingsNMax100);
}

void TfQuorbix2::mSettingsNMax1000Click()
{
    mSettingsNMax100->setChecked(false);
    mSettingsNMax1000->setChecked(true);
    game.iSetNMax = 1000;
    mSettingsMax50->setEnabled(true);
    mSettingsMax100->setEnabled(true);
    confirmChoice(mSettingsNMax, mSettingsNMax1000);
}

void TfQuorbix2::selectMaxDivider(tk::MenuItem* item, int32_t divMax)
{
    for (tk::MenuItem* it : {mSettingsMax10, mSettingsMax20, mSettingsMax50, mSettingsMax100})
        it->setChecked(it == item);
    game.iSetDivMax = divMax;
    // An exclusion above the maximum divider stays in the list but loses its
    // mark. The items of 2, 5 and 10 are usable under every maximum divider,
    // so for them this changes nothing.
    for (int32_t value : quorbix::ExcludableDividers) {
        tk::MenuItem* exclusion = exclusionItem(value);
        const bool usable = quorbix::exclusionUsable(value, divMax);
        if (!usable)
            exclusion->setChecked(false);
        exclusion->setEnabled(usable);
    }
    confirmChoice(mSettingsMax, item);
}

void TfQuorbix2::mSettingsMax10Click() { selectMaxDivider(mSettingsMax10, 10); }
void TfQuorbix2::mSettingsMax20Click() { selectMaxDivider(mSettingsMax20, 20); }
void TfQuorbix2::mSettingsMax50Click() { selectMaxDivider(mSettingsMax50, 50); }
void TfQuorbix2::mSettingsMax100Click() { selectMaxDivider(mSettingsMax100, 100); }

tk::MenuItem* TfQuorbix2::exclusionItem(int32_t value) const
{
    // Each item is named after its divider, so the engine's table finds it.
    auto* item = mSettingsExclusions->findChild<tk::MenuItem*>(QStringLiteral("mSettingsExclusions%1").arg(value),
                                                               Qt::FindDirectChildrenOnly);
    Q_ASSERT(item);
    return item;
}

void TfQuorbix2::toggleExclusion(int32_t value)
{
    tk::MenuItem* item = exclusionItem(value);
    item->setChecked(!item->checked());
    quorbix::UpdateExclusions(value, item->checked(), game.aSetExclusions);
    say((item->checked() ? T::SayExcluded : T::SayIncluded).tr().arg(value));
}

void TfQuorbix2::mSettingsExclusions2Click() { toggleExclusion(2); }
void TfQuorbix2::mSettingsExclusions5Click() { toggleExclusion(5); }
void TfQuorbix2::mSettingsExclusions10Click() { toggleExclusion(10); }
void TfQuorbix2::mSettingsExclusions20Click() { toggleExclusion(20); }
void TfQuorbix2::mSettingsExclusions25Click() { toggleExclusion(25); }
void TfQuorbix2::mSettingsExclusions50Click() { toggleExclusion(50); }
void TfQuorbix2::mSettingsExclusions100Click() { toggleExclusion(100); }

void TfQuorbix2::selectTime(tk::MenuItem* item, int32_t time)
{
    for (tk::MenuItem* it : {mSettingsTime1000, mSettingsTime2000, mSettingsTime5000})
        it->setChecked(it == item);
    game.iSetTime = time;
    confirmChoice(mSettingsTime, item);
}

void TfQuorbix2::mSettingsTime1000Click() { selectTime(mSettingsTime1000, 1000); }
void TfQuorbix2::mSettingsTime2000Click() { selectTime(mSettingsTime2000, 2000); }
void TfQuorbix2::mSettingsTime5000Click() { selectTime(mSettingsTime5000, 5000); }

void TfQuorbix2::mSettingsDPenaltyClick()
{
    mSettingsDPenalty->setChecked(!mSettingsDPenalty->checked());
    confirmToggle(mSettingsDPenalty);
}

void TfQuorbix2::mSettingsAnimateClick()
{
    mSettingsAnimate->setChecked(!mSettingsAnimate->checked());
    confirmToggle(mSettingsAnimate);
}

// ---- Dialogs -------------------------------------------------------------------

void TfQuorbix2::mSettingsKeysClick()
{
    fKeys->laPlayer1->setCaption(edPlayer1->text());
    fKeys->laPlayer2->setCaption(edPlayer2->text());
    fKeys->sButton = TfKeys::ButtonCancel;
    fKeys->prepareForReader();
    fKeys->showModal();
    if (fKeys->sButton == TfKeys::ButtonOk) {
        game.cKey1 = char(TfKeys::keyFrom(*fKeys->edKey1));
        game.cKey2 = char(TfKeys::keyFrom(*fKeys->edKey2));
        rebuildInstructionLine();
    }
}

void TfQuorbix2::mHelpHelpClick()
{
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
    const auto text = std::find_if(StartCaptions.begin(), StartCaptions.end() - 1,
                                   [&](const texts::Text* caption) { return shown == caption->tr(); });
    return (*text)->source;
}

void TfQuorbix2::setStartCaption(std::string_view caption)
{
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
    tk::moveControl(stNumber, QPoint(left, top + quorbix::DiscTextOffset));
}

void TfQuorbix2::setDiscVisible(bool visible)
{
    stNumber->setVisible(visible);
    shNumber->setVisible(visible);
}

void TfQuorbix2::setDiscColor(uint32_t rgb)
{
    shNumber->setBrushColor(QColor::fromRgb(rgb));
    stNumber->setBackdrop(shNumber->brushColor());
}

void TfQuorbix2::setDiscText(std::string_view text)
{
    stNumber->setCaption(toQString(text));
    shNumber->setAccessibleValue(stNumber->caption());
    // The last step of drawing a round: everything of it is in place.
    sayRound();
}

bool TfQuorbix2::doublePenalty() const
{
    return mSettingsDPenalty->checked();
}

bool TfQuorbix2::animate() const
{
    return mSettingsAnimate->checked();
}
