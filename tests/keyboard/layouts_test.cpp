// Answer keys on the desktop's keyboard layouts: real key presses on a real
// X server, through XTest, with the layouts set by setxkbmap.
#include "support/casename.h"
#include "support/createwindows.h"
#include "toolkit/controls/messagebox.h"
#include "xkeyboard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Key codes as the X server's evdev rules number the keys (evdev code + 8);
// the "us" row shows that they are the keys engraved so.
constexpr unsigned KeyY = 29;
constexpr unsigned KeyM = 58;
constexpr unsigned Key4 = 13;
constexpr unsigned KeySemicolon = 47; // right of L
constexpr unsigned KeyComma = 59;

// X key symbols of the lookalikes.
constexpr unsigned long CyrillicU = 0x6f5;
constexpr unsigned long GreekMu = 0x7cc;
constexpr unsigned long FullwidthY = 0x100ff39;

struct LayoutCase {
    std::string name;
    QStringList layout;  // setxkbmap's arguments
    int group;           // the layout that is active, counted from 0
    QString typedOnY;    // what the key engraved Y types there
};

const std::vector<LayoutCase> Layouts = {
    {"us", {QStringLiteral("-layout"), QStringLiteral("us")}, 0, QStringLiteral("y")},
    {"ru", {QStringLiteral("-layout"), QStringLiteral("ru")}, 0, QString::fromUtf8("н")},
    {"us_ru_RussianActive", {QStringLiteral("-layout"), QStringLiteral("us,ru")}, 1, QString::fromUtf8("н")},
    {"us_ru_LatinActive", {QStringLiteral("-layout"), QStringLiteral("us,ru")}, 0, QStringLiteral("y")},
    {"ua", {QStringLiteral("-layout"), QStringLiteral("ua")}, 0, QString::fromUtf8("н")},
    {"gr", {QStringLiteral("-layout"), QStringLiteral("gr")}, 0, QString::fromUtf8("υ")},
    {"il", {QStringLiteral("-layout"), QStringLiteral("il")}, 0, QString::fromUtf8("ט")},
    {"ara", {QStringLiteral("-layout"), QStringLiteral("ara")}, 0, QString::fromUtf8("غ")},
    {"ru_gr_NoLatinLayout", {QStringLiteral("-layout"), QStringLiteral("ru,gr")}, 1, QString::fromUtf8("υ")},
};

// The key presses Qt has delivered, by key code and text.
class KeyLog : public QObject {
public:
    struct Press {
        unsigned key;
        QString text;
    };
    std::vector<Press> presses;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key the focused control leaves goes on to its parents: counted
        // where it arrives first.
        QWidget* first = QApplication::focusWidget();
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()
            && (first ? watched == first : static_cast<QWidget*>(watched)->isWindow())) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                presses.push_back({key->nativeScanCode(), key->text()});
        }
        return false;
    }

};

int answers(TfQuorbix2* w, int player)
{
    return w->game.aCorrect[player] + w->game.aFalse[player];
}

// Waits until the X server sends the keys to the window. Not what
// QTest::qWaitForWindowActive waits for: Qt counts a dialog as active as soon
// as the window it belongs to is, before the dialog is even mapped, and a key
// pressed then goes to the window the dialog blocks and is dropped there.
bool waitForKeyboardFocus(QWidget* window)
{
    return QTest::qWaitFor(
        [window] {
            const QWindow* handle = window->windowHandle();
            return handle && QGuiApplication::focusWindow() == handle;
        },
        10000);
}

} // namespace

class KeyboardLayout : public testing::TestWithParam<LayoutCase> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(keyboard.problem(), "");

        QProcess setxkbmap;
        setxkbmap.start(QStringLiteral("setxkbmap"), GetParam().layout);
        ASSERT_TRUE(setxkbmap.waitForFinished(20000)) << "setxkbmap did not finish";
        ASSERT_EQ(setxkbmap.exitCode(), 0) << setxkbmap.readAllStandardError().toStdString();
        ASSERT_TRUE(keyboard.lockLayout(GetParam().group));

        tk::setMessageHook([](const tk::MessageRequest&) {});
        w = createWindows();
        qApp->installEventFilter(&log);
        w->showForm();
        ASSERT_TRUE(waitForKeyboardFocus(w)) << "the main window never got the keyboard focus";
        w->btStartClick();
    }

    void TearDown() override
    {
        qApp->removeEventFilter(&log);
        destroyWindows();
        tk::setMessageHook({});
    }

    // Presses and releases a key as the keyboard would, and waits until Qt
    // has delivered it; returns what it typed.
    QString press(unsigned key)
    {
        const size_t before = log.presses.size();
        keyboard.pressAndRelease(key);
        const auto delivered = [&] {
            for (size_t i = before; i < log.presses.size(); ++i) {
                if (log.presses[i].key == key)
                    return true;
            }
            return false;
        };
        if (!QTest::qWaitFor(delivered, 10000)) {
            ADD_FAILURE() << "key " << key << " never reached the window";
            return {};
        }
        for (size_t i = before; i < log.presses.size(); ++i) {
            if (log.presses[i].key == key)
                return log.presses[i].text;
        }
        return {};
    }

    // Types a character that no key of the layout carries, as tools that
    // type text do: on a spare key code mapped to it for the moment.
    QString typeUnmapped(unsigned long symbol)
    {
        const unsigned spare = keyboard.spareKey();
        if (!spare) {
            ADD_FAILURE() << "no spare key code";
            return {};
        }
        keyboard.map(spare, symbol);
        const QString typed = press(spare);
        keyboard.map(spare, 0);
        return typed;
    }

    XKeyboard keyboard;
    KeyLog log;
    TfQuorbix2* w = nullptr;
};

// Catches answer keys that count only where the layout types Latin letters,
// so that a child on a Russian or Greek keyboard must switch layouts to play.
TEST_P(KeyboardLayout, KeysEngravedYAndMScore)
{
    EXPECT_EQ(press(KeyY), GetParam().typedOnY) << "the layout is not the one asked for";
    EXPECT_EQ(answers(w, 1), 1);
    EXPECT_EQ(answers(w, 2), 0);
    press(KeyM);
    EXPECT_EQ(answers(w, 1), 1);
    EXPECT_EQ(answers(w, 2), 1);
}

// Catches the Latin letter of a key put into a name, which keeps the
// characters as the layout types them, while the key still answers.
TEST_P(KeyboardLayout, NamesKeepWhatTheLayoutTypes)
{
    w->edPlayer1->setFocus();
    w->edPlayer1->end(false);
    const QString before = w->edPlayer1->text();
    press(KeyY);
    EXPECT_EQ(w->edPlayer1->text(), before + GetParam().typedOnY);
    EXPECT_EQ(answers(w, 1), 1);
}

// Catches a digit as answer key that works on Latin layouts only.
TEST_P(KeyboardLayout, DigitKeyScores)
{
    w->game.cKey1 = '4';
    w->rebuildInstructionLine();
    press(Key4);
    EXPECT_EQ(answers(w, 1), 1);
    EXPECT_EQ(answers(w, 2), 0);
}

// Catches keys that are no letter or digit key anywhere being taken for one,
// and lookalikes typed on a layout taken for the letters they resemble.
TEST_P(KeyboardLayout, OtherKeysAndLookalikesDoNotScore)
{
    // Answer keys that are no letter or digit key: the key right of L and
    // the comma key are ";" and "," on the US layout.
    w->game.cKey1 = 'Y';
    for (unsigned key : {KeySemicolon, KeyComma})
        press(key);
    // Cyrillic У, Greek Μ, fullwidth Ｙ: lookalikes of the keys.
    for (unsigned long lookalike : {CyrillicU, GreekMu, FullwidthY})
        EXPECT_FALSE(typeUnmapped(lookalike).isEmpty()) << std::hex << lookalike << " typed nothing";
    EXPECT_EQ(answers(w, 1), 0);
    EXPECT_EQ(answers(w, 2), 0);
    // A real key after them still counts: they were delivered and refused.
    press(KeyM);
    EXPECT_EQ(answers(w, 2), 1);
}

// Catches a key field of the keys dialog that takes the layout's letter
// instead of the key's Latin one.
TEST_P(KeyboardLayout, KeysDialogTakesTheKeysLatinLetter)
{
    bool opened = false;
    bool focused = false;
    QTimer::singleShot(0, [&] {
        opened = fKeys->isShownModal();
        focused = opened && waitForKeyboardFocus(fKeys);
        if (!focused) {
            fKeys->closeForm();
            return;
        }
        fKeys->edKey1->setFocus();
        fKeys->edKey1->selectAll();
        press(KeyM);
        fKeys->edKey2->setFocus();
        fKeys->edKey2->selectAll();
        press(KeyY);
        fKeys->btOK->click();
        // Refused keys leave the dialog open; the test goes on to its verdict.
        if (fKeys->isFormVisible())
            fKeys->btCancel->click();
    });
    w->mSettingsKeysClick();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(focused) << "the keys dialog never got the keyboard focus";
    EXPECT_EQ(fKeys->edKey1->text().toUpper(), QStringLiteral("M"));
    EXPECT_EQ(fKeys->edKey2->text().toUpper(), QStringLiteral("Y"));
    EXPECT_EQ(w->game.cKey1, 'M');
    EXPECT_EQ(w->game.cKey2, 'Y');
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeyboardLayout, testing::ValuesIn(Layouts), CaseName());
