#include "windows_fixture.h"

#include "toolkit/controls/messagebox.h"
#include "toolkit/desktop/accessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QStringList>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What the program told the screen reader to speak, in order.
QStringList spoken;

QString number(int32_t n)
{
    return QString::number(n);
}

} // namespace

// The windows with or without a screen reader reading them; a reader that
// starts after the windows were made, as Orca usually does.
class ScreenReader : public Windows {
protected:
    void SetUp() override
    {
        Windows::SetUp();
        spoken.clear();
        tk::setAnnouncementHook([](const QString& message) { spoken.append(message); });
    }

    void TearDown() override
    {
        QAccessible::setActive(false);
        tk::setAnnouncementHook({});
        Windows::TearDown();
    }

    static void readerStarts() { QAccessible::setActive(true); }

public:
    // Each step ends as the event it stands for would: what it said goes
    // out then, together.
    static void settle() { QCoreApplication::sendPostedEvents(); }
    void tick(int n = 1)
    {
        ticks(n);
        settle();
    }
    void press(char key)
    {
        type(key);
        settle();
    }
    void press(Qt::Key key)
    {
        QWidget* to = w->focusWidget();
        QTest::keyClick(to ? to : w, key);
        settle();
    }

    // The round the engine drew, as a reader should hear it: in full (the
    // first after a start, or asked for) or short.
    QString heardRound(bool full = false) const
    {
        const QString n = number(w->game.iNumber);
        const QString d = number(w->game.iDivider);
        const QString o = number(w->game.iOpNumber);
        const QString divider = full ? QStringLiteral("divider ") : QString();
        if (w->game.sGame == quorbix::GameAddition)
            return QStringLiteral("%1, %2%3, plus %4").arg(n, divider, d, o);
        if (w->game.sGame == quorbix::GameSubtraction)
            return QStringLiteral("%1, %2%3, minus %4").arg(n, divider, d, o);
        return QStringLiteral("%1, %2%3").arg(n, divider, d);
    }

    bool drawnIsSolution() const
    {
        const int64_t n = w->game.iNumber;
        const int64_t op = w->game.sGame == quorbix::GameAddition      ? w->game.iOpNumber
            : w->game.sGame == quorbix::GameSubtraction ? -int64_t(w->game.iOpNumber)
                                                        : 0;
        return (n + op) % w->game.iDivider == 0;
    }
};

struct Spoken {
    const char* name;
    // Plays part of a game and returns the messages a reader should have
    // heard, worked out from what the game drew.
    std::function<QStringList(ScreenReader&, TfQuorbix2*)> play;
};

void PrintTo(const Spoken& s, std::ostream* out)
{
    *out << s.name;
}

class SpokenMessages : public ScreenReader, public testing::WithParamInterface<Spoken> {};

// Catches a number, verdict, state or setting that a screen reader user
// never hears, hears with stale values, or hears cut short by the next
// number (which comes 100 ms after a start or an answer).
TEST_P(SpokenMessages, SaidAsTheGameGoes)
{
    readerStarts();
    const QStringList expected = GetParam().play(*this, w);
    EXPECT_EQ(spoken.join(QStringLiteral(" | ")).toStdString(), expected.join(QStringLiteral(" | ")).toStdString());
}

namespace {

QStringList startAndDraw(ScreenReader& t, TfQuorbix2* w)
{
    w->btStart->click();
    t.tick();
    return {t.heardRound(true) + QStringLiteral(". Game started")};
}

// An answer and the next number, said with the verdict after it; the score
// only when it went through zero.
QStringList answer(ScreenReader& t, char key, const QString& player, int score)
{
    const bool right = t.drawnIsSolution();
    const int now = score + (right ? 1 : -1);
    t.press(key);
    t.tick();
    const QString verdict = QStringLiteral("%1 %2").arg(player, right ? "correct" : "wrong");
    const bool throughZero = (score > 0) != (now > 0) || (score < 0) != (now < 0);
    return {t.heardRound() + QStringLiteral(". ") + verdict
            + (throughZero ? QStringLiteral(", score %1").arg(now) : QString())};
}

// Ticks until the next number shows.
void nextNumber(ScreenReader& t, TfQuorbix2* w)
{
    int i = 0;
    do {
        t.tick();
    } while (++i < 100 && w->game.iShowLeft != w->game.iTime - quorbix::TickMs);
    EXPECT_LT(i, 100) << "no number drawn";
}

const Spoken spokenCases[] = {
    {"FirstNumberAfterTheStart", startAndDraw},
    {"EveryNumberOfThePlayTheDividerNamedOnce",
     [](ScreenReader& t, TfQuorbix2* w) {
         QStringList heard = startAndDraw(t, w);
         for (int round = 0; round < 3; ++round) {
             nextNumber(t, w);
             heard.append(t.heardRound());
         }
         return heard;
     }},
    {"AdditionGameNamesTheNumberToAdd",
     [](ScreenReader& t, TfQuorbix2* w) {
         w->mGameAddition->click();
         t.settle();
         QStringList heard{QStringLiteral("New addition game. Among the numbers displayed, find those, that, plus a "
                                          "given number, have a given divider!")};
         heard += startAndDraw(t, w);
         nextNumber(t, w);
         return heard + QStringList{t.heardRound()};
     }},
    {"SubtractionGameNamesTheNumberToSubtract",
     [](ScreenReader& t, TfQuorbix2* w) {
         w->mGameSubtraction->click();
         t.settle();
         QStringList heard{QStringLiteral("New subtraction game. Among the numbers displayed, find those, that, minus "
                                          "a given number, have a given divider!")};
         heard += startAndDraw(t, w);
         nextNumber(t, w);
         return heard + QStringList{t.heardRound()};
     }},
    {"VerdictWithTheNameAsTyped",
     [](ScreenReader& t, TfQuorbix2* w) {
         w->edPlayer1->setText(QStringLiteral("Ann"));
         QStringList heard = startAndDraw(t, w);
         int score1 = 0;
         int score2 = 0;
         // Enough answers for a score that stays on one side of zero.
         for (int i = 0; i < 4; ++i) {
             const bool right = t.drawnIsSolution();
             heard += answer(t, 'y', QStringLiteral("Ann"), score1);
             score1 += right ? 1 : -1;
             const bool right2 = t.drawnIsSolution();
             heard += answer(t, 'm', QStringLiteral("Player2"), score2);
             score2 += right2 ? 1 : -1;
         }
         return heard;
     }},
    {"OnlyTheLatestVerdictOfAPlayerWithTheNextNumber",
     [](ScreenReader& t, TfQuorbix2* w) {
         QStringList heard = startAndDraw(t, w);
         const bool right = t.drawnIsSolution();
         t.press('y');
         t.press('y');
         t.tick();
         // The first of the two took the score through zero.
         heard.append(t.heardRound() + QStringLiteral(". Player1 %1, score %2").arg(right ? "correct" : "wrong",
                                                                                   number(right ? 2 : -2)));
         return heard;
     }},
    {"StopAndResumeTheDividerNamedAgain",
     [](ScreenReader& t, TfQuorbix2* w) {
         QStringList heard = startAndDraw(t, w);
         w->btStart->click();
         t.settle();
         heard.append(QStringLiteral("Game stopped"));
         w->btStart->click();
         t.tick();
         heard.append(t.heardRound(true) + QStringLiteral(". Game resumed"));
         return heard;
     }},
    {"SettingsConfirmed",
     [](ScreenReader& t, TfQuorbix2* w) {
         for (tk::MenuItem* item : {w->mSettingsTime5000, w->mSettingsNMax1000, w->mSettingsMax50,
                                    w->mSettingsDPenalty, w->mSettingsAnimate, w->mSettingsExclusions5,
                                    w->mSettingsExclusions5}) {
             item->click();
             t.settle();
         }
         return QStringList{"Max. time: 5 sec", "Max. number: 1000", "Max. divider: 50", "Double penalty: on",
                            "Animate numbers: off", "Divider 5 excluded", "Divider 5 allowed again"};
     }},
    {"DividerResetAndMaximumNumberBothConfirmedInOrder",
     [](ScreenReader& t, TfQuorbix2* w) {
         tk::setMessageHook([](const tk::MessageRequest&) {});
         w->mSettingsNMax1000->click();
         t.settle();
         w->mSettingsMax50->click();
         t.settle();
         w->mSettingsNMax100->click();
         t.settle();
         tk::setMessageHook({});
         return QStringList{"Max. number: 1000", "Max. divider: 50", "Max. divider: 20. Max. number: 100"};
     }},
    {"NumberAgainOnRequestInFull",
     [](ScreenReader& t, TfQuorbix2* w) {
         w->mGameAddition->click();
         t.settle();
         QStringList heard{QStringLiteral("New addition game. Among the numbers displayed, find those, that, plus a "
                                          "given number, have a given divider!")};
         t.press(Qt::Key_F5);
         heard.append(QStringLiteral("No number shown"));
         heard += startAndDraw(t, w);
         nextNumber(t, w);
         heard.append(t.heardRound());
         t.press(Qt::Key_F5);
         heard.append(t.heardRound(true));
         // Not an answer: the number stays and nobody is judged.
         EXPECT_EQ(w->game.aCorrect[1] + w->game.aFalse[1] + w->game.aCorrect[2] + w->game.aFalse[2], 0);
         while (w->shNumber->isVisible())
             t.tick();
         t.press(Qt::Key_F5);
         heard.append(QStringLiteral("No number shown"));
         return heard;
     }},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Table, SpokenMessages, testing::ValuesIn(spokenCases),
                         [](const testing::TestParamInfo<Spoken>& p) { return std::string(p.param.name); });

// Catches anything said, shown or made reachable for a screen reader while
// none runs: the default desktop must see the game exactly as it was.
TEST_F(ScreenReader, NothingChangesWithoutOne)
{
    w->btStart->click();
    ticks(1);
    type('y');
    ticks(1);
    w->mSettingsDPenalty->click();
    QTest::keyClick(w, Qt::Key_F5);
    settle();
    EXPECT_TRUE(spoken.isEmpty()) << spoken.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("announcer")), nullptr);
    for (QWidget* c : {static_cast<QWidget*>(w->edPlayer1), static_cast<QWidget*>(w->edPlayer2),
                       static_cast<QWidget*>(w->edInstructions), static_cast<QWidget*>(w->edInstructions2),
                       static_cast<QWidget*>(w->sgScoring), static_cast<QWidget*>(fHelp->Memo1)})
        EXPECT_FALSE(c->focusPolicy() & Qt::TabFocus) << c->objectName().toStdString();
    EXPECT_FALSE(w->sgScoring->isEnabled());
    EXPECT_FALSE(w->mSettingsExclusions2->action()->isCheckable()) << "an unchecked item shows no empty box";
}

// Catches a reader's help (the notification, the Tab stops) that leaves a
// trace on screen: with a reader and after it stopped, the window looks as
// it did without one.
TEST_F(ScreenReader, WindowLooksTheSameWithAndWithoutOne)
{
    w->mSettingsAnimate->click(); // the disc stays where it starts
    w->btStart->click();
    ticks(1);
    const QImage before = w->grab().toImage();
    readerStarts();
    w->mSettingsTime2000->click();
    settle();
    ASSERT_FALSE(spoken.isEmpty());
    // What Orca reads: a notification that appears with the message, in a
    // status bar, where Orca does not call it a notification.
    auto* announcer = w->findChild<QWidget*>(QStringLiteral("announcer"));
    ASSERT_NE(announcer, nullptr);
    EXPECT_TRUE(announcer->isVisible());
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    ASSERT_NE(notification->parent(), nullptr);
    EXPECT_EQ(notification->parent()->role(), QAccessible::StatusBar);
    EXPECT_EQ(notification->text(QAccessible::Name), spoken.last());
    EXPECT_EQ(w->grab().toImage(), before) << "with a reader";
    QAccessible::setActive(false);
    EXPECT_EQ(w->grab().toImage(), before) << "after the reader stopped";
}

// Catches a help window that looks different while a reader runs.
TEST_F(ScreenReader, HelpWindowLooksTheSameWithOne)
{
    w->mHelpHelp->click();
    const QImage before = fHelp->grab().toImage();
    readerStarts();
    EXPECT_EQ(fHelp->grab().toImage(), before);
}

struct TabStep {
    const char* name;
    bool reader;
    std::vector<const char*> order; // focus after each Tab, from the start button
};

void PrintTo(const TabStep& s, std::ostream* out)
{
    *out << s.name;
}

class TabOrder : public ScreenReader, public testing::WithParamInterface<TabStep> {};

// Catches name fields, instructions or scores that a reader's user can't
// reach by Tab, or a Tab that stops anywhere but at Start without a reader.
TEST_P(TabOrder, FromTheStartButton)
{
    if (GetParam().reader)
        readerStarts();
    w->btStart->setFocus();
    for (const char* expected : GetParam().order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TabOrder, testing::Values(
    TabStep{"WithoutReader", false, {"btStart", "btStart"}},
    TabStep{"WithReader", true, {"edPlayer1", "edPlayer2", "edInstructions", "edInstructions2", "sgScoring", "btStart"}}),
    [](const testing::TestParamInfo<TabStep>& p) { return std::string(p.param.name); });

// Catches score cells read with the blanks that align them, or a score table
// that can't be focused while a reader runs; a cell that doesn't say its
// player and row, which a reader speaks only when the arrows change them
// (Right would name the player and not the row), or names that don't follow
// a player renamed; headings changed without a reader.
TEST_F(ScreenReader, ScoreCellsSayTheirRowAndColumn)
{
    for (const bool reader : {false, true}) {
        if (reader)
            readerStarts();
        w->btStart->click();
        ticks(1);
        type('m');
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(w->sgScoring)->tableInterface();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(w->sgScoring->isEnabled(), reader);
        EXPECT_EQ(w->sgScoring->cell(2, 3).trimmed(), number(w->game.aScore[2]));
        EXPECT_NE(w->sgScoring->cell(2, 3), number(w->game.aScore[2])) << "on screen the cell stays padded";
        EXPECT_EQ(table->cellAt(1, 0)->text(QAccessible::Name).trimmed(), "Correct");
        if (reader) {
            EXPECT_EQ(table->cellAt(3, 2)->text(QAccessible::Name), "Player2, Score: " + number(w->game.aScore[2]));
            EXPECT_EQ(table->cellAt(1, 0)->text(QAccessible::Name), "Correct");
            EXPECT_EQ(table->columnDescription(2), "");
            EXPECT_EQ(table->rowDescription(3), "");
            w->edPlayer2->setText(QStringLiteral("Ben"));
            EXPECT_EQ(table->cellAt(2, 2)->text(QAccessible::Name),
                      "Ben, False: " + number(w->game.aFalse[2]));
        } else {
            EXPECT_EQ(table->columnDescription(2), "Player2");
            EXPECT_EQ(table->rowDescription(3), "Score");
        }
        w->btStart->click();
    }
}

// Catches a score table that a reader enters on its empty corner, which it
// reads as nothing, instead of the first player's first count.
TEST_F(ScreenReader, ScoreTableEnteredOnTheFirstCount)
{
    readerStarts();
    w->btStart->click(); // the counts are filled in
    ticks(1);
    type('y');
    type('m');
    ASSERT_FALSE(w->sgScoring->cell(1, 2).trimmed().isEmpty());
    QApplication::setActiveWindow(w);
    w->edInstructions2->setFocus();
    QTest::keyClick(w->edInstructions2, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->sgScoring);
    EXPECT_EQ(w->sgScoring->currentRow(), 1);
    EXPECT_EQ(w->sgScoring->currentColumn(), 1);
    // Left where there is something to read, it is found there again.
    w->sgScoring->setCurrentCell(2, 1);
    w->btStart->setFocus();
    w->sgScoring->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->sgScoring->currentRow(), 2);
}

struct ReadAs {
    const char* name;
    bool reader;
    QWidget* (*control)(TfQuorbix2*);
    QAccessible::Role role;
    bool editable;
    bool readOnly;
    bool outOfTheWay; // reported as not shown, though it is on screen
    QStringList actions;
};

void PrintTo(const ReadAs& r, std::ostream* out)
{
    *out << r.name;
}

class RolesAndStates : public ScreenReader, public testing::WithParamInterface<ReadAs> {};

// Catches a field the game writes that a reader calls "editable", a field
// the player types in that it calls read-only, a frame of decoration a
// reader stops at without a name, or a change of these without a reader.
TEST_P(RolesAndStates, AsAReaderIsTold)
{
    const ReadAs& r = GetParam();
    if (r.reader)
        readerStarts();
    w->btStart->click();
    ticks(1);
    QWidget* control = r.control(w);
    ASSERT_TRUE(control->isVisible());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), r.role);
    EXPECT_EQ(bool(iface->state().editable), r.editable);
    EXPECT_EQ(bool(iface->state().readOnly), r.readOnly);
    EXPECT_EQ(bool(iface->state().invisible), r.outOfTheWay);
    // Qt's bridge to the reader offers the listed actions, and to step any
    // value up and down.
    QStringList actions = iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList();
    if (iface->valueInterface())
        actions << QAccessibleActionInterface::increaseAction() << QAccessibleActionInterface::decreaseAction();
    EXPECT_EQ(actions.join(QLatin1Char(',')).toStdString(), r.actions.join(QLatin1Char(',')).toStdString());
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr) << "a reader reads a field's text through this";
        EXPECT_EQ(text->text(0, text->characterCount()), field->text());
        EXPECT_EQ(iface->text(QAccessible::Value), field->text());
        EXPECT_EQ(iface->editableTextInterface() != nullptr, !r.readOnly) << "editing offered";
    }
}

namespace {

QWidget* divider(TfQuorbix2* w) { return w->edDivider; }
QWidget* operationNumber(TfQuorbix2* w) { return w->edNumber; }
QWidget* playerName(TfQuorbix2* w) { return w->edPlayer1; }
QWidget* frame(TfQuorbix2* w) { return w->Shape1; }

const QString focus = QAccessibleActionInterface::setFocusAction();

} // namespace

INSTANTIATE_TEST_SUITE_P(Table, RolesAndStates, testing::Values(
    ReadAs{"DividerWithReader", true, divider, QAccessible::EditableText, false, true, false,
           {focus}},
    ReadAs{"DividerWithoutReader", false, divider, QAccessible::EditableText, true, true,
           false, {focus}},
    ReadAs{"OperationNumberWithReader", true, operationNumber, QAccessible::EditableText, false,
           true, false, {}},
    ReadAs{"PlayerNameWithReader", true, playerName, QAccessible::EditableText, true, false,
           false, {focus}},
    ReadAs{"FrameWithReader", true, frame, QAccessible::Graphic, false, false, true, {}},
    ReadAs{"FrameWithoutReader", false, frame, QAccessible::Graphic, false, false, false,
           {}}),
    [](const testing::TestParamInfo<ReadAs>& p) { return std::string(p.param.name); });

// Catches a toggle whose off state a reader can't hear: while one runs,
// every item with a mark is checkable, checked or not.
TEST_F(ScreenReader, MenuMarksReportedCheckedOrNot)
{
    readerStarts();
    struct Item {
        tk::MenuItem* item;
        bool checkable;
        bool checked;
    };
    for (const Item& i : {Item{w->mSettingsDPenalty, true, false}, Item{w->mSettingsAnimate, true, true},
                          Item{w->mSettingsExclusions2, true, false}, Item{w->mSettingsTime2000, true, false},
                          Item{w->mSettingsTime1000, true, true}, Item{w->mSettingsKeys, false, false},
                          Item{w->mGameSimple, false, false}}) {
        EXPECT_EQ(i.item->action()->isCheckable(), i.checkable) << i.item->objectName().toStdString();
        EXPECT_EQ(i.item->action()->isChecked(), i.checked) << i.item->objectName().toStdString();
    }
    w->mSettingsDPenalty->click();
    EXPECT_TRUE(w->mSettingsDPenalty->action()->isChecked());
    w->mSettingsDPenalty->click();
    EXPECT_TRUE(w->mSettingsDPenalty->action()->isCheckable());
    EXPECT_FALSE(w->mSettingsDPenalty->action()->isChecked());
    QAccessible::setActive(false);
    EXPECT_FALSE(w->mSettingsDPenalty->action()->isCheckable()) << "back as it was without a reader";
}

struct ReadItem {
    tk::MenuItem* TfQuorbix2::*item;
    const char* name;
};

void PrintTo(const ReadItem& r, std::ostream* out)
{
    *out << r.name;
}

class MenuItemNames : public ScreenReader, public testing::WithParamInterface<ReadItem> {};

// Catches menu items read with the blanks that align their captions, or an
// unchecked option read like a command (Qt 6.4 tells a reader only the
// checked state of a menu item).
TEST_P(MenuItemNames, AsAReaderSaysThem)
{
    readerStarts();
    tk::MenuItem* item = w->*GetParam().item;
    QMenu* menu = qobject_cast<tk::MenuItem*>(item->parent())->subMenu();
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(iface, nullptr);
    const int index = int(menu->actions().indexOf(item->action()));
    QAccessibleInterface* child = iface->child(index);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->text(QAccessible::Name).toStdString(), GetParam().name);
    EXPECT_EQ(child->role(), QAccessible::MenuItem);
    EXPECT_EQ(iface->indexOfChild(child), index) << "the menu must find its item";
    EXPECT_EQ(child->state().checked, item->checked());
    EXPECT_EQ(child->state().disabled, !item->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Table, MenuItemNames, testing::Values(
    ReadItem{&TfQuorbix2::mSettingsNMax100, "100"},
    ReadItem{&TfQuorbix2::mSettingsNMax1000, "1000, not checked"},
    ReadItem{&TfQuorbix2::mSettingsMax50, "50, not checked"},
    ReadItem{&TfQuorbix2::mSettingsExclusions2, "2, not checked"},
    ReadItem{&TfQuorbix2::mSettingsTime1000, "1 sec"},
    ReadItem{&TfQuorbix2::mSettingsTime5000, "5 sec, not checked"},
    ReadItem{&TfQuorbix2::mSettingsDPenalty, "Double penalty, not checked"},
    ReadItem{&TfQuorbix2::mSettingsAnimate, "Animate numbers"},
    ReadItem{&TfQuorbix2::mSettingsKeys, "Player keys ..."},
    ReadItem{&TfQuorbix2::mGameSimple, "Simple game"}),
    [](const testing::TestParamInfo<ReadItem>& p) {
        std::string name;
        for (char c : std::string(p.param.name))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

// Catches key fields named only by the player, or a dialog that opens with
// the focus where it was left, so the reader doesn't say the key.
TEST_F(ScreenReader, KeysDialogNamesAndFocusesTheFirstKey)
{
    readerStarts();
    w->edPlayer1->setText(QStringLiteral("Ann"));
    for (int opening = 0; opening < 2; ++opening) {
        QString name1, name2, focused, selected, labelled;
        whileModal([&] {
            name1 = QAccessible::queryAccessibleInterface(fKeys->edKey1)->text(QAccessible::Name);
            name2 = QAccessible::queryAccessibleInterface(fKeys->edKey2)->text(QAccessible::Name);
            focused = fKeys->focusWidget() ? fKeys->focusWidget()->objectName() : QString();
            selected = fKeys->edKey1->selectedText();
            for (const auto& [label, relation] :
                 QAccessible::queryAccessibleInterface(fKeys->edKey1)->relations(QAccessible::Label))
                labelled += label->text(QAccessible::Name);
            fKeys->btOK->setFocus(); // left from another control
            fKeys->btCancel->click();
        });
        w->mSettingsKeys->click();
        EXPECT_EQ(name1.toStdString(), "Answer key of Ann");
        EXPECT_EQ(labelled.toStdString(), "") << "a label naming the field would be read in its place";
        EXPECT_EQ(name2.toStdString(), "Answer key of Player2");
        EXPECT_EQ(focused.toStdString(), "edKey1") << "opening " << opening;
        EXPECT_EQ(selected.toStdString(), "Y") << "opening " << opening;
    }
}

// Catches a key typed into the keys dialog that a reader's user never hears
// taken, a key set by the dialog itself that is announced as typed, or
// anything said without a reader.
TEST_F(ScreenReader, KeyTypedIsConfirmed)
{
    w->edPlayer1->setText(QStringLiteral("Ann"));
    for (const bool reader : {false, true}) {
        if (reader)
            readerStarts();
        spoken.clear();
        whileModal([&] {
            fKeys->edKey2->setText(QStringLiteral("K")); // by the program
            QTest::keyClick(fKeys->edKey1, Qt::Key_A, Qt::NoModifier);
            QTest::keyClick(fKeys->edKey2, Qt::Key_Backspace);
            QTest::keyClick(fKeys->edKey2, Qt::Key_7);
            fKeys->btCancel->click();
        });
        w->mSettingsKeys->click();
        const QStringList expected = reader ? QStringList{"Answer key of Ann: A", "Answer key of Player2: 7"}
                                            : QStringList{};
        EXPECT_EQ(spoken.join(QStringLiteral(" | ")).toStdString(), expected.join(QStringLiteral(" | ")).toStdString())
            << (reader ? "with a reader" : "without one");
    }
}

// Catches a help text a reader's user can't reach or read line by line (nor
// anyone else without a reader), or a help window that Escape doesn't close,
// from the text or from Close.
TEST_F(ScreenReader, HelpTextReachableAndEscapeCloses)
{
    for (const bool reader : {false, true}) {
        if (reader)
            readerStarts();
        w->mHelpHelp->click();
        ASSERT_TRUE(fHelp->isFormVisible());
        QApplication::setActiveWindow(fHelp);
        fHelp->btClose->setFocus();
        QTest::keyClick(fHelp->btClose, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget() == fHelp->Memo1, reader);
        EXPECT_EQ(bool(fHelp->Memo1->textInteractionFlags() & Qt::TextSelectableByKeyboard), reader);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(fHelp->isFormVisible());
        if (fHelp->isFormVisible())
            w->mHelpHelp->click();
    }
}

struct HelpLine {
    const char* name;
    bool reader;
    int block;             // paragraph of the help text, from 0
    const char* expected;  // the first line of it, as a reader gets it
};

void PrintTo(const HelpLine& h, std::ostream* out)
{
    *out << h.name;
}

class HelpLines : public ScreenReader, public testing::WithParamInterface<HelpLine> {
protected:
    QAccessibleTextInterface* helpText()
    {
        w->mHelpHelp->click();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(fHelp->Memo1);
        return iface ? iface->textInterface() : nullptr;
    }
};

// Catches a heading's underline read out sign by sign ("16 dash
// characters") while a reader runs, or a text changed for one without it.
TEST_P(HelpLines, UnderlinesReadAsBlanks)
{
    if (GetParam().reader)
        readerStarts();
    QAccessibleTextInterface* text = helpText();
    ASSERT_NE(text, nullptr);
    const QTextBlock block = fHelp->Memo1->document()->findBlockByNumber(GetParam().block);
    ASSERT_TRUE(block.isValid());
    int start = -1;
    int end = -1;
    const QString line = text->textAtOffset(block.position(), QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(line.toStdString(), GetParam().expected);
    EXPECT_EQ(start, block.position()) << "offsets as on screen";
    EXPECT_EQ(end - start, block.length() - 1);
}

INSTANTIATE_TEST_SUITE_P(Table, HelpLines, testing::Values(
    HelpLine{"DoubleUnderlineWithReader", true, 5, "                "},
    HelpLine{"DoubleUnderlineWithoutReader", false, 5, "================"},
    HelpLine{"SingleUnderlineWithReader", true, 8, "           "},
    HelpLine{"SingleUnderlineWithoutReader", false, 8, "-----------"},
    HelpLine{"HeadingWithReader", true, 4, "Menu item \"Game\""},
    HelpLine{"HeadingWithoutReader", false, 4, "Menu item \"Game\""}),
    [](const testing::TestParamInfo<HelpLine>& p) { return std::string(p.param.name); });

// Catches a help text that a reader's caret reads a paragraph at a time
// instead of line by line as the screen wraps it, or whose characters it
// places on the wrong line of the screen (Qt's own puts every paragraph's
// at the top), so that a review of the screen mixes paragraphs.
TEST_F(HelpLines, ReadLineByLineWhereTheyStand)
{
    readerStarts();
    QAccessibleTextInterface* text = helpText();
    ASSERT_NE(text, nullptr);
    const QTextDocument* document = fHelp->Memo1->document();
    const QTextBlock first = document->findBlockByNumber(0);
    int start = -1;
    int end = -1;
    const QString line1 = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    ASSERT_GT(first.layout()->lineCount(), 2) << "the first paragraph wraps";
    const QTextLine wrapped = first.layout()->lineAt(0);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(line1.trimmed(), first.text().left(wrapped.textLength()).trimmed());
    const QString line2 = text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, first.layout()->lineAt(1).textStart());
    EXPECT_EQ(first.text().mid(start, end - start), line2);
    int beforeStart = -1;
    int beforeEnd = -1;
    EXPECT_EQ(text->textBeforeOffset(start, QAccessible::LineBoundary, &beforeStart, &beforeEnd), line1);

    // Each paragraph's first character lies below the one before.
    int top = -1;
    for (QTextBlock b = first; b.isValid() && b.blockNumber() < 6; b = b.next()) {
        const QRect r = text->characterRect(b.position());
        EXPECT_GT(r.top(), top) << "paragraph " << b.blockNumber();
        top = r.top();
    }
    const QRect firstRect = text->characterRect(0);
    EXPECT_EQ(text->offsetAtPoint(firstRect.center()), 0);
}

struct MenuKey {
    const char* name;
    std::function<void(QWidget*)> press;
    bool opens;
};

void PrintTo(const MenuKey& k, std::ostream* out)
{
    *out << k.name;
}

class MenuKeys : public ScreenReader, public testing::WithParamInterface<MenuKey> {};

// Catches menus that the keyboard can't open (F10 as in GNOME, Alt alone as
// in Windows), or that open on Alt used with another key.
TEST_P(MenuKeys, OpenTheFirstMenu)
{
    QMenuBar* bar = w->mMenu->menuBar();
    GetParam().press(w->btStart);
    EXPECT_EQ(bar->activeAction() == w->mGame->action(), GetParam().opens);
    if (bar->activeAction())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Table, MenuKeys, testing::Values(
    MenuKey{"F10", [](QWidget* to) { QTest::keyClick(to, Qt::Key_F10); }, true},
    MenuKey{"AltAlone",
            [](QWidget* to) {
                QTest::keyPress(to, Qt::Key_Alt, Qt::AltModifier);
                QTest::keyRelease(to, Qt::Key_Alt);
            },
            true},
    MenuKey{"AltWithALetter",
            [](QWidget* to) {
                QTest::keyPress(to, Qt::Key_Alt, Qt::AltModifier);
                QTest::keyClick(to, Qt::Key_X, Qt::AltModifier);
                QTest::keyRelease(to, Qt::Key_Alt);
            },
            false},
    MenuKey{"ShiftF10", [](QWidget* to) { QTest::keyClick(to, Qt::Key_F10, Qt::ShiftModifier); }, false}),
    [](const testing::TestParamInfo<MenuKey>& p) { return std::string(p.param.name); });

namespace {

// Where the keyboard is in the menus: the menu bar's marked title while no
// menu is open, else the open menu and its marked item, and who has the
// focus.
std::string inTheMenus(QMenuBar* bar)
{
    std::string where;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        where = menu->menuAction()->text().toStdString() + " > "
            + (menu->activeAction() ? menu->activeAction()->text().trimmed().toStdString() : "");
    } else if (bar->activeAction()) {
        where = bar->activeAction()->text().toStdString();
    }
    QWidget* focused = QApplication::focusWidget();
    return where + " (" + (focused ? focused->objectName().toStdString() : "") + ")";
}

} // namespace

class MenuWalk : public ScreenReader, public testing::WithParamInterface<MenuKey> {};

// Catches F10 and Alt leading into the menus differently: a reader reads
// the control that keeps the focus when a walk from menu to menu passes
// through the window, instead of the menu and its item.
TEST_P(MenuWalk, SameWithF10AsWithAlt)
{
    readerStarts();
    QMenuBar* bar = w->mMenu->menuBar();
    QApplication::setActiveWindow(w);
    w->btStart->setFocus();
    GetParam().press(w->btStart);
    std::vector<std::string> walk{inTheMenus(bar)};
    for (const Qt::Key step : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right}) {
        QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
        QTest::keyClick(to, step);
        walk.push_back(inTheMenus(bar));
    }
    while (QApplication::activePopupWidget() || bar->activeAction())
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget(), Qt::Key_Escape);
    walk.push_back(inTheMenus(bar));
    const std::vector<std::string> expected{
        "Game (menuBar)",         "Settings (menuBar)",         "Settings > Max. number (menuBar)",
        "Game > Simple game (menuBar)", "Help > Help (menuBar)", "Game > Simple game (menuBar)",
        " (btStart)"};
    EXPECT_EQ(testing::PrintToString(walk), testing::PrintToString(expected));
}

INSTANTIATE_TEST_SUITE_P(Table, MenuWalk, testing::Values(
    MenuKey{"F10", [](QWidget* to) { QTest::keyClick(to, Qt::Key_F10); }, true},
    MenuKey{"AltAlone",
            [](QWidget* to) {
                QTest::keyPress(to, Qt::Key_Alt, Qt::AltModifier);
                QTest::keyRelease(to, Qt::Key_Alt);
            },
            true}),
    [](const testing::TestParamInfo<MenuKey>& p) { return std::string(p.param.name); });

namespace {

// One step of Alt as the application gets it while a screen reader
// listens: the window system's own press or release, or the copy that
// Qt's accessibility bridge posts once the reader has seen the key.
enum class AltStep { Press, Release, CopyOfPress, CopyOfRelease };

struct AltOrder {
    const char* name;
    std::vector<AltStep> steps;
    const char* ends; // where the keyboard is then
};

void PrintTo(const AltOrder& o, std::ostream* out)
{
    *out << o.name;
}

void altStep(QWidget* to, AltStep step)
{
    switch (step) {
    case AltStep::Press:
        QTest::keyPress(to, Qt::Key_Alt, Qt::AltModifier);
        break;
    case AltStep::Release:
        QTest::keyRelease(to, Qt::Key_Alt);
        break;
    case AltStep::CopyOfPress:
        QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
        QCoreApplication::processEvents();
        break;
    case AltStep::CopyOfRelease:
        QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
        QCoreApplication::processEvents();
        break;
    }
}

} // namespace

class AltCopies : public ScreenReader, public testing::WithParamInterface<AltOrder> {};

// Catches Alt counted twice when a screen reader is slow to hand the keys
// back: the copies coming after the release pressed Alt once more, and the
// bar, just entered, gave the focus back to Start ("Game. Start push
// button." through Orca on a loaded machine).
TEST_P(AltCopies, AltAloneCountsOnce)
{
    readerStarts();
    QMenuBar* bar = w->mMenu->menuBar();
    QApplication::setActiveWindow(w);
    w->btStart->setFocus();
    // What is pending from the focus comes before the keys, not among them.
    QCoreApplication::processEvents();
    for (const AltStep step : GetParam().steps)
        altStep(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(w->btStart), step);
    EXPECT_EQ(inTheMenus(bar), GetParam().ends);
    if (bar->activeAction())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Table, AltCopies, testing::Values(
    AltOrder{"CopiesAfterTheRelease",
             {AltStep::Press, AltStep::Release, AltStep::CopyOfPress, AltStep::CopyOfRelease},
             "Game (menuBar)"},
    AltOrder{"CopyOfThePressInTime",
             {AltStep::Press, AltStep::CopyOfPress, AltStep::Release, AltStep::CopyOfRelease},
             "Game (menuBar)"},
    AltOrder{"AltAgainLeavesTheBar",
             {AltStep::Press, AltStep::Release, AltStep::CopyOfPress, AltStep::CopyOfRelease, AltStep::Press,
              AltStep::Release, AltStep::CopyOfPress, AltStep::CopyOfRelease},
             " (btStart)"}),
    [](const testing::TestParamInfo<AltOrder>& p) { return std::string(p.param.name); });

struct Quotes {
    const char* name;
    const char16_t* shown;
    const char16_t* read;
};

void PrintTo(const Quotes& q, std::ostream* out)
{
    *out << q.name;
}

class QuotesForReader : public ScreenReader, public testing::WithParamInterface<Quotes> {};

// Catches the German and Czech quotation marks handed to a reader as shown,
// which speech names by their shape ("left quote" for the opening and the
// closing mark alike), or other marks changed on their way.
TEST_P(QuotesForReader, OpenAndCloseAsRead)
{
    readerStarts();
    const QString shown = QString::fromUtf16(GetParam().shown);
    tk::announce(w, shown);
    ASSERT_FALSE(spoken.isEmpty());
    EXPECT_EQ(spoken.last().toStdString(), QString::fromUtf16(GetParam().read).toStdString());
    EXPECT_EQ(spoken.last().size(), shown.size()) << "offsets as on screen";
}

INSTANTIATE_TEST_SUITE_P(Table, QuotesForReader, testing::Values(
    Quotes{"German", u"Menü \u201ESpiel\u201C", u"Menü \u201CSpiel\u201D"},
    Quotes{"GermanTwice", u"\u201EA\u201C und \u201EB\u201C", u"\u201CA\u201D und \u201CB\u201D"},
    Quotes{"GermanSingle", u"\u201AY\u2018", u"\u2018Y\u2019"},
    Quotes{"Polish", u"\u201EGra\u201D", u"\u201CGra\u201D"},
    Quotes{"English", u"Menu \u201CGame\u201D", u"Menu \u201CGame\u201D"},
    Quotes{"Straight", u"Player 1: \"Y\"", u"Player 1: \"Y\""}),
    [](const testing::TestParamInfo<Quotes>& p) { return std::string(p.param.name); });

// Catches an instruction that a reader reaching it reads only as far as its
// first line on screen, or one read otherwise without a reader.
TEST_F(ScreenReader, InstructionReadWholeWhenReached)
{
    w->mGameSubtraction->click();
    const QTextBlock instruction = w->edInstructions->document()->findBlockByNumber(0);
    for (const bool reader : {false, true}) {
        if (reader)
            readerStarts();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w->edInstructions);
        ASSERT_NE(iface, nullptr);
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        ASSERT_GT(instruction.layout()->lineCount(), 1) << "the instruction wraps";
        int start = -1;
        int end = -1;
        const QString line = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        const QString firstOnScreen = instruction.text().left(instruction.layout()->lineAt(0).textLength());
        EXPECT_EQ(line.trimmed().toStdString(),
                  (reader ? instruction.text() : firstOnScreen).trimmed().toStdString());
        EXPECT_EQ(start, 0);
    }
}

// Catches a name field whose text a reader puts together from runs of text
// attributes that end where they start, so that it leaves out the last
// letter ("An" for "Ann"), or a field that can't be edited through the
// reader any more.
TEST_F(ScreenReader, NameFieldsReadWhole)
{
    readerStarts();
    w->edPlayer1->setText(QStringLiteral("Ann"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w->edPlayer1);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    for (int offset = 0; offset < 3; ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(text->text(start, end).toStdString(), "Ann") << "the run at " << offset;
    }
    QAccessibleEditableTextInterface* editable = iface->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->replaceText(0, 3, QStringLiteral("Ben"));
    EXPECT_EQ(w->edPlayer1->text().toStdString(), "Ben");
    editable->insertText(3, QStringLiteral("e"));
    editable->deleteText(0, 1);
    EXPECT_EQ(w->edPlayer1->text().toStdString(), "ene");
}
