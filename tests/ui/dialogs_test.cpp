#include "windows_fixture.h"

#include "ui/texts.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <iostream>

using namespace quorbix;

using Dialogs = Windows;

namespace {

struct KeysCase {
    const char* name;
    QString key1, key2;           // typed into the fields
    const char* button;           // "ok", "cancel" or "escape"
    std::vector<QString> errors;  // error boxes shown, in order
    char expectKey1, expectKey2;  // the main window's keys afterwards
    QString field1, field2;       // what the fields show afterwards
};

} // namespace

// Catches validation, cancel and escape paths of the keys dialog that
// change the wrong keys or restore the wrong field texts.
class KeysDialog : public Windows, public testing::WithParamInterface<KeysCase> {};

TEST_P(KeysDialog, ValidatesAndApplies)
{
    const KeysCase& c = GetParam();
    bool sawModal = false;
    whileModal([&] {
        sawModal = fKeys->isFormVisible() && QApplication::activeModalWidget() == fKeys;
        fKeys->edKey1->setText(c.key1);
        fKeys->edKey2->setText(c.key2);
        const std::string button = c.button;
        if (button == "escape") {
            QTest::keyClick(fKeys->edKey1, Qt::Key_Escape);
            return;
        }
        if (button == "ok")
            fKeys->btOK->click();
        if (fKeys->isFormVisible()) // refused: leave by Cancel
            fKeys->btCancel->click();
    });
    w->mSettingsKeys->click();
    EXPECT_TRUE(sawModal);
    EXPECT_FALSE(fKeys->isFormVisible());
    ASSERT_EQ(messages.size(), c.errors.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].caption, texts::keys::InvalidSettings.english());
        EXPECT_EQ(messages[i].text, c.errors[i]);
        EXPECT_EQ(messages[i].icon, tk::MessageIcon::Error);
    }
    EXPECT_EQ(w->game.cKey1, c.expectKey1);
    EXPECT_EQ(w->game.cKey2, c.expectKey2);
    EXPECT_EQ(fKeys->edKey1->text(), c.field1);
    EXPECT_EQ(fKeys->edKey2->text(), c.field2);
    const QString line = QStringLiteral("To select a number, press your answer key; Player1: \"%1\", Player2: \"%2\".")
                             .arg(QChar::fromLatin1(c.expectKey1))
                             .arg(QChar::fromLatin1(c.expectKey2));
    if (std::string(c.button) == "ok" && c.errors.empty()) {
        EXPECT_EQ(w->edInstructions2->lines(), QStringList{line});
    }
}

const QString Letters = texts::keys::NotLetterOrDigit.english();
const QString Different = texts::keys::NotDifferent.english();

// The keys of a new main window, and the dialog's fields as they show them.
constexpr char Key1 = DefaultKey1, Key2 = DefaultKey2;
const QString Field1 = QChar::fromLatin1(DefaultKey1), Field2 = QChar::fromLatin1(DefaultKey2);

INSTANTIATE_TEST_SUITE_P(Table, KeysDialog, testing::Values(
    KeysCase{"LowerCaseTaken", "a", "b", "ok", {}, 'A', 'B', "a", "b"},
    KeysCase{"Digits", "1", "0", "ok", {}, '1', '0', "1", "0"},
    KeysCase{"SameRefused", "a", "a", "ok", {Different}, Key1, Key2, Field1, Field2},
    KeysCase{"SameAfterUpperCase", "q", "Q", "ok", {Different}, Key1, Key2, Field1, Field2},
    KeysCase{"QuestionMarkRefused", "?", "M", "ok", {Letters}, Key1, Key2, Field1, Field2},
    KeysCase{"NonAsciiRefused", QStringLiteral("é"), "M", "ok", {Letters}, Key1, Key2, Field1, Field2},
    KeysCase{"EmojiRefused", QStringLiteral("😀"), "M", "ok", {Letters}, Key1, Key2, Field1, Field2},
    KeysCase{"EmptyRefused", "", "M", "ok", {Letters}, Key1, Key2, Field1, Field2},
    KeysCase{"CancelRestores", "c", "d", "cancel", {}, Key1, Key2, Field1, Field2},
    KeysCase{"EscapeChangesNothing", "c", "", "escape", {}, Key1, Key2, "c", ""}),
    CaseName());

// Catches Cancel restoring anything but the upper-cased keys the fields held
// when the dialog opened, also after a refused OK and after an Escape.
TEST_F(Dialogs, CancelRestoresKeysFromOpening)
{
    // Leave the fields as "a" and "b" with OK: the keys are A and B.
    whileModal([] {
        fKeys->edKey1->setText("a");
        fKeys->edKey2->setText("b");
        fKeys->btOK->click();
    });
    w->mSettingsKeys->click();
    ASSERT_EQ(w->game.cKey1, 'A');

    // Refused OK, then Cancel: the fields show A and B again.
    whileModal([this] {
        fKeys->edKey1->setText("b");
        fKeys->btOK->click();
        EXPECT_TRUE(fKeys->isFormVisible());
        EXPECT_EQ(messages.size(), 1u);
        fKeys->btCancel->click();
    });
    w->mSettingsKeys->click();
    EXPECT_EQ(fKeys->edKey1->text(), "A");
    EXPECT_EQ(fKeys->edKey2->text(), "B");
    EXPECT_EQ(w->game.cKey1, 'A');
    EXPECT_EQ(w->game.cKey2, 'B');

    // Left by Escape with an emptied field; opened again, Cancel brings back
    // the key remembered before, and the main window never gets an empty key.
    whileModal([] {
        fKeys->edKey1->setText("");
        QTest::keyClick(fKeys->edKey2, Qt::Key_Escape);
    });
    w->mSettingsKeys->click();
    EXPECT_EQ(fKeys->edKey1->text(), "");
    whileModal([] { fKeys->btCancel->click(); });
    w->mSettingsKeys->click();
    EXPECT_EQ(fKeys->edKey1->text(), "A");
    EXPECT_EQ(w->game.cKey1, 'A');
}

// Catches the dialog labels not naming the players as they are now.
TEST_F(Dialogs, LabelsNameThePlayers)
{
    w->edPlayer1->setText("Ann");
    whileModal([] { fKeys->btCancel->click(); });
    w->mSettingsKeys->click();
    EXPECT_EQ(fKeys->laPlayer1->caption(), "Ann");
    EXPECT_EQ(fKeys->laPlayer2->caption(), "Player2");
    EXPECT_EQ(fKeys->caption(), "Quorbix2 player keys");
    EXPECT_EQ(fKeys->client()->size(), QSize(372, 198));
}

// Catches new keys that wait for a new game, or characters typed into the
// dialog taken as answers while the clock keeps running.
TEST_F(Dialogs, NewKeysActAtOnceAndDialogInputIsNotJudged)
{
    w->btStart->click();
    ticks(1);
    whileModal([this] {
        ticks(3); // the clock goes on while the dialog is open
        QTest::keyClick(fKeys->edKey1, 'y');
        QTest::keyClick(fKeys->edKey2, 'm');
        fKeys->edKey1->setText("k");
        fKeys->edKey2->setText("9");
        fKeys->btOK->click();
    });
    w->mSettingsKeys->click();
    EXPECT_EQ(cell(1, 1) + cell(1, 2) + cell(2, 1) + cell(2, 2), "") << "typed into the dialog, not judged";
    EXPECT_EQ(w->btStart->caption(), "Stop");
    EXPECT_EQ(w->edInstructions2->lines(),
              QStringList{"To select a number, press your answer key; Player1: \"K\", Player2: \"9\"."});
    type('y');
    EXPECT_EQ(cell(1, 1) + cell(1, 2), "") << "the old key no longer counts";
    type('k');
    EXPECT_NE(cell(1, 1) + cell(1, 2), "");
    type('9');
    EXPECT_NE(cell(2, 1) + cell(2, 2), "");
}

// Catches the help window not toggling, being modal, or losing its scroll.
TEST_F(Dialogs, HelpTogglesAndKeepsItsScrollPosition)
{
    EXPECT_FALSE(fHelp->isFormVisible());
    w->mHelpHelp->click();
    EXPECT_TRUE(fHelp->isFormVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(fHelp->caption(), "Maths game: Quorbix");
    EXPECT_EQ(fHelp->client()->size(), QSize(947, 491));
    EXPECT_EQ(fHelp->Memo1->lines().size(), 72);
    EXPECT_EQ(fHelp->Memo1->lines().first().left(40), "\"Quorbix2\" is a maths game for 2 players");
    EXPECT_EQ(fHelp->Memo1->lines().last(),
              "\"Player1\" and \"Player2\" may be changed to your real names, by simply editing the "
              "corresponding fields...");
    EXPECT_TRUE(QFontInfo(fHelp->Memo1->font()).fixedPitch());

    auto* view = fHelp->findChild<QPlainTextEdit*>("Memo1");
    ASSERT_NE(view, nullptr);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    const int scrolled = view->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);

    w->mHelpHelp->click();
    EXPECT_FALSE(fHelp->isFormVisible());
    w->mHelpHelp->click();
    EXPECT_EQ(view->verticalScrollBar()->value(), scrolled);
    fHelp->btClose->click();
    EXPECT_FALSE(fHelp->isFormVisible());
    w->mHelpHelp->click();
    EXPECT_TRUE(fHelp->isFormVisible());
    EXPECT_EQ(view->verticalScrollBar()->value(), scrolled);
    fHelp->closeForm();
    EXPECT_FALSE(fHelp->isFormVisible());
}

// Catches keys typed in the help window taken as answers.
TEST_F(Dialogs, KeysTypedInHelpAreNotJudged)
{
    w->btStart->click();
    ticks(1);
    w->mHelpHelp->click();
    QTest::keyClick(fHelp->btClose, 'y');
    EXPECT_EQ(cell(1, 1) + cell(1, 2), "");
    QTest::keyClick(w->btStart, 'y');
    EXPECT_NE(cell(1, 1) + cell(1, 2), "");
}

// Catches an About text that differs from the program's own.
TEST_F(Dialogs, AboutBox)
{
    w->btStart->click();
    w->mHelpAbout->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, texts::quorbix2::AboutCaption.english());
    EXPECT_EQ(messages[0].icon, tk::MessageIcon::Information);
    EXPECT_EQ(messages[0].text, texts::quorbix2::AboutText.english());
    EXPECT_TRUE(w->tiDivider->isEnabled()) << "the clock goes on";
}

namespace {

// Where a key leaves the help text, from the scroll bar's place before it.
enum class Scroll { LineDown, LineUp, PageDown, PageUp, Top, Bottom };

struct HelpKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Scroll scroll;
};

void PrintTo(const HelpKey& k, std::ostream* out)
{
    *out << k.name;
}

int expectedValue(Scroll scroll, const QScrollBar& bar, int from)
{
    switch (scroll) {
    case Scroll::LineDown: return std::min(from + bar.singleStep(), bar.maximum());
    case Scroll::LineUp: return std::max(from - bar.singleStep(), bar.minimum());
    case Scroll::PageDown: return std::min(from + bar.pageStep(), bar.maximum());
    case Scroll::PageUp: return std::max(from - bar.pageStep(), bar.minimum());
    case Scroll::Top: return bar.minimum();
    case Scroll::Bottom: return bar.maximum();
    }
    return -1;
}

// A text view pages by the lines in view where it stands, its scroll bar's
// page step counts those in view at the end of the text. Where fonts are
// hinted as on a desktop the two agree; Qt's offscreen platform on Windows
// hints FreeType fully, which can fit one line more at the middle of the text.
int pageSlack(Scroll scroll)
{
#ifdef Q_OS_WIN
    if (QGuiApplication::platformName() == QLatin1String("offscreen")
        && (scroll == Scroll::PageDown || scroll == Scroll::PageUp))
        return 1;
#endif
    (void)scroll;
    return 0;
}

} // namespace

// Catches a help text that the keyboard can't scroll while Close has the
// focus, so that a keyboard user sees only its first screen.
class HelpKeys : public Windows, public testing::WithParamInterface<HelpKey> {};

TEST_P(HelpKeys, ScrollTheTextWhileCloseHasTheFocus)
{
    const HelpKey& k = GetParam();
    w->mHelpHelp->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fHelp));
    QApplication::setActiveWindow(fHelp);
    ASSERT_EQ(QApplication::focusWidget(), fHelp->btClose);
    QScrollBar* bar = fHelp->Memo1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 2 * bar->pageStep()) << "the text is several screens long";
    bar->setValue(bar->maximum() / 2);
    // The text is laid out as it comes into view, which may move the bar.
    QApplication::processEvents();
    const int from = bar->value();
    QTest::keyClick(fHelp->btClose, k.key, k.modifiers);
    const int slack = pageSlack(k.scroll);
    if (slack)
        std::cout << "a page is compared within " << slack
                  << " line on the offscreen platform of Windows, which hints FreeType fully\n";
    EXPECT_NEAR(bar->value(), expectedValue(k.scroll, *bar, from), slack);
    EXPECT_NE(bar->value(), from);
    EXPECT_EQ(QApplication::focusWidget(), fHelp->btClose);
    EXPECT_TRUE(fHelp->isFormVisible());
}

INSTANTIATE_TEST_SUITE_P(Table, HelpKeys, testing::Values(
    HelpKey{"Down", Qt::Key_Down, Qt::NoModifier, Scroll::LineDown},
    HelpKey{"Up", Qt::Key_Up, Qt::NoModifier, Scroll::LineUp},
    HelpKey{"PageDown", Qt::Key_PageDown, Qt::NoModifier, Scroll::PageDown},
    HelpKey{"PageUp", Qt::Key_PageUp, Qt::NoModifier, Scroll::PageUp},
    HelpKey{"Home", Qt::Key_Home, Qt::NoModifier, Scroll::Top},
    HelpKey{"End", Qt::Key_End, Qt::NoModifier, Scroll::Bottom},
    HelpKey{"CtrlHome", Qt::Key_Home, Qt::ControlModifier, Scroll::Top},
    HelpKey{"CtrlEnd", Qt::Key_End, Qt::ControlModifier, Scroll::Bottom},
    HelpKey{"KeypadPageDown", Qt::Key_PageDown, Qt::KeypadModifier, Scroll::PageDown}),
    [](const testing::TestParamInfo<HelpKey>& p) { return std::string(p.param.name); });

// Catches the help window that only a screen reader's user can leave with
// Escape, and other keys on Close that would close it.
TEST_F(Dialogs, EscapeClosesTheHelp)
{
    w->mHelpHelp->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fHelp));
    QApplication::setActiveWindow(fHelp);
    QTest::keyClick(fHelp->btClose, Qt::Key_Down);
    QTest::keyClick(fHelp->btClose, Qt::Key_A);
    EXPECT_TRUE(fHelp->isFormVisible());
    QTest::keyClick(fHelp->btClose, Qt::Key_Escape);
    EXPECT_FALSE(fHelp->isFormVisible());
    // And the next time too, reopened from the menu.
    w->mHelpHelp->click();
    ASSERT_TRUE(fHelp->isFormVisible());
    QTest::keyClick(fHelp->btClose, Qt::Key_Escape);
    EXPECT_FALSE(fHelp->isFormVisible());
}

namespace {

// How the keys dialog was left the time before it is opened again.
struct KeysLeft {
    const char* name;
    std::function<void()> leave; // run while the dialog is open
};

void PrintTo(const KeysLeft& k, std::ostream* out)
{
    *out << k.name;
}

} // namespace

// Catches a keys dialog that opens with the focus where it was left (on OK,
// say), so that a key typed at once changes nothing.
class KeysFocus : public Windows, public testing::WithParamInterface<KeysLeft> {};

TEST_P(KeysFocus, OpensOnPlayerOnesKeySelected)
{
    whileModal(GetParam().leave);
    w->mSettingsKeysClick();
    ASSERT_FALSE(fKeys->isFormVisible());
    std::string focused;
    std::string selected;
    QString typed;
    whileModal([&] {
        QWidget* focus = QApplication::focusWidget();
        focused = focus ? focus->objectName().toStdString() : "nothing";
        selected = fKeys->edKey1->selectedText().toStdString();
        QTest::keyClick(focus ? focus : fKeys, Qt::Key_Q);
        typed = fKeys->edKey1->text();
        fKeys->btCancelClick();
    });
    w->mSettingsKeysClick();
    EXPECT_EQ(focused, "edKey1");
    EXPECT_EQ(selected, "Y");
    EXPECT_EQ(typed, "q") << "the typed key replaces the selected one";
    EXPECT_EQ(w->game.cKey1, 'Y') << "cancelled";
}

INSTANTIATE_TEST_SUITE_P(Table, KeysFocus, testing::Values(
    KeysLeft{"FocusOnOkEscaped",
             [] {
                 fKeys->btOK->setFocus();
                 QTest::keyClick(fKeys->btOK, Qt::Key_Escape);
             }},
    KeysLeft{"SecondFieldCancelled",
             [] {
                 fKeys->edKey2->setFocus();
                 fKeys->edKey1->deselect();
                 fKeys->btCancelClick();
             }},
    KeysLeft{"OkRefusedThenCancelled",
             [] {
                 fKeys->edKey1->setText(QStringLiteral("?"));
                 fKeys->btOK->setFocus();
                 fKeys->btOKClick();
                 fKeys->edKey1->setText(QStringLiteral("Y"));
                 fKeys->btCancel->setFocus();
                 fKeys->btCancelClick();
             }}),
    [](const testing::TestParamInfo<KeysLeft>& p) { return std::string(p.param.name); });
