#include "session.h"

#include "toolkit/controls/edit.h"
#include "toolkit/controls/label.h"
#include "ui/keys.h"
#include "ui/quorbix2.h"
#include "ui/texts.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/casename.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace robust;

namespace {

Step step(Act act, int a = 0, int b = 0)
{
    Step s;
    s.act = act;
    s.a = a;
    s.b = b;
    return s;
}

Step typed(const QString& text, int key, int how = ViaClick)
{
    Step s = step(Act::Type);
    s.text = text;
    s.b = key;
    s.how = how;
    return s;
}

int answers(const TfQuorbix2* w)
{
    return w->game.aCorrect[1] + w->game.aFalse[1] + w->game.aCorrect[2] + w->game.aFalse[2];
}

// A session with a round on the disc and the caret in the first name field,
// where any character may land without pressing the start button.
struct Playing : Session {
    Playing() : Session(2019)
    {
        run(step(Act::Start));
        run(step(Act::Ticks, 1));
        run(step(Act::Focus, 0));
    }
};

struct TypedCase {
    const char* name;
    QString text;
    int key;
    int answers; // characters of the text that are answer keys (Y and M)
};

} // namespace

class TypedCharacters : public testing::TestWithParam<TypedCase> {};

// Catches a typed character taken for an answer key it only resembles, or a key missed among others.
TEST_P(TypedCharacters, OnlyAnswerKeysCount)
{
    const TypedCase& c = GetParam();
    Playing session;
    ASSERT_FALSE(session.failed()) << session.failure();
    for (int how : {ViaClick, ViaRawPress}) {
        const int before = answers(session.w);
        session.run(typed(c.text, c.key, how));
        EXPECT_EQ(answers(session.w) - before, c.answers) << printable(c.text);
        EXPECT_FALSE(session.failed()) << session.failure();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TypedCharacters, testing::Values(
    TypedCase{"LowerKey", "y", Qt::Key_Y, 1},
    TypedCase{"UpperKey", "M", Qt::Key_M, 1},
    TypedCase{"OtherLetter", "x", Qt::Key_X, 0},
    TypedCase{"Digit", "5", Qt::Key_5, 0},
    TypedCase{"Punctuation", "?", Qt::Key_Question, 0},
    TypedCase{"Space", " ", Qt::Key_Space, 0},
    TypedCase{"Nul", QString(QChar(0)), Qt::Key_unknown, 0},
    TypedCase{"Escape", QString(QChar(0x1B)), Qt::Key_Escape, 0},
    TypedCase{"Backspace", "\b", Qt::Key_Backspace, 0},
    TypedCase{"Delete", QString(QChar(0x7F)), Qt::Key_Delete, 0},
    TypedCase{"SmallYDiaeresis", fromCodePoints({0xFF}), 0xFF, 0},
    TypedCase{"CapitalYAcute", fromCodePoints({0xDD}), 0xDD, 0},
    TypedCase{"CapitalYDiaeresis", fromCodePoints({0x178}), Qt::Key_unknown, 0},
    TypedCase{"RCaronLowByteY", fromCodePoints({0x159}), Qt::Key_unknown, 0},
    TypedCase{"OMacronLowByteM", fromCodePoints({0x14D}), Qt::Key_unknown, 0},
    TypedCase{"CyrillicU", fromCodePoints({0x423}), Qt::Key_unknown, 0},
    TypedCase{"CyrillicEm", fromCodePoints({0x43C}), Qt::Key_unknown, 0},
    TypedCase{"GreekMu", fromCodePoints({0x39C}), Qt::Key_unknown, 0},
    TypedCase{"FullwidthYLowByteY", fromCodePoints({0xFF59}), Qt::Key_unknown, 0},
    TypedCase{"SmallCapitalY", fromCodePoints({0x28F}), Qt::Key_unknown, 0},
    TypedCase{"MathematicalBoldY", fromCodePoints({0x1D418}), Qt::Key_unknown, 0},
    TypedCase{"TagLetterY", fromCodePoints({0xE0079}), Qt::Key_unknown, 0},
    TypedCase{"BeyondBmpLowBitsY", fromCodePoints({0x10059}), Qt::Key_unknown, 0},
    TypedCase{"Emoji", fromCodePoints({0x1F600}), Qt::Key_unknown, 0},
    TypedCase{"FlagPair", fromCodePoints({0x1F1E9, 0x1F1EA}), Qt::Key_unknown, 0},
    TypedCase{"LoneSurrogate", QString(QChar(0xD83D)), Qt::Key_unknown, 0},
    TypedCase{"Noncharacter", fromCodePoints({0xFFFF}), Qt::Key_unknown, 0},
    TypedCase{"BothKeysAtOnce", "yM", Qt::Key_unknown, 2},
    TypedCase{"KeyAfterLookalike", fromCodePoints({0x159, 'y'}), Qt::Key_unknown, 1},
    TypedCase{"KeyBesideEmoji", fromCodePoints({'m', 0x1F600}), Qt::Key_unknown, 1},
    TypedCase{"KeyCodeWithoutText", "", Qt::Key_Y, 0},
    TypedCase{"TextDecidesNotKeyCode", "y", Qt::Key_X, 1},
    TypedCase{"KeyCodeYWithOtherText", fromCodePoints({0x159}), Qt::Key_Y, 0}),
    CaseName());

namespace {

struct KeyFieldCase {
    const char* name;
    QString key1, key2;
    Act how;       // SetKey or TypeKey
    bool pasted;   // SetKey only: inserted like a paste
    char expect1; // the keys afterwards; 0 when refused
    char expect2;
    const char* refusal; // the message of a refused OK
};

const char* const Letters = texts::keys::NotLetterOrDigit.source;
const char* const Different = texts::keys::NotDifferent.source;

} // namespace

class KeyFields : public testing::TestWithParam<KeyFieldCase> {};

// Catches a key accepted from a field that holds no A-Z or 0-9 key, or a refused OK that changes keys.
TEST_P(KeyFields, OnlyLettersAndDigitsBecomeKeys)
{
    const KeyFieldCase& c = GetParam();
    Session session(7);
    Step dialog = step(Act::Keys);
    for (int field : {1, 2}) {
        Step sub = step(c.how, field, c.pasted);
        sub.text = field == 1 ? c.key1 : c.key2;
        sub.b = c.how == Act::TypeKey ? int(Qt::Key_unknown) : int(c.pasted);
        sub.how = ViaClick;
        dialog.subs.push_back(sub);
    }
    dialog.subs.push_back(step(Act::Ok));
    session.run(dialog);
    EXPECT_FALSE(session.failed()) << session.failure();
    const TfQuorbix2* w = session.w;
    EXPECT_EQ(w->game.cKey1, c.expect1 ? c.expect1 : quorbix::DefaultKey1);
    EXPECT_EQ(w->game.cKey2, c.expect1 ? c.expect2 : quorbix::DefaultKey2);
    const std::vector<QString> refusals = c.refusal ? std::vector<QString>{c.refusal} : std::vector<QString>{};
    EXPECT_EQ(session.messageLog, refusals);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyFields, testing::Values(
    KeyFieldCase{"LowerLetters", "a", "b", Act::SetKey, false, 'A', 'B', nullptr},
    KeyFieldCase{"Digits", "7", "3", Act::SetKey, false, '7', '3', nullptr},
    KeyFieldCase{"TypedLetterAndDigit", "z", "0", Act::TypeKey, false, 'Z', '0', nullptr},
    KeyFieldCase{"SeveralPasted", "abc", "xyz", Act::SetKey, true, 'A', 'X', nullptr},
    KeyFieldCase{"SeveralTypedAtOnce", "qw", "12", Act::TypeKey, false, 'Q', '1', nullptr},
    KeyFieldCase{"SameAfterUpperCase", "k", "K", Act::SetKey, false, 0, 0, Different},
    KeyFieldCase{"RCaronLowByteY", fromCodePoints({0x159}), "b", Act::SetKey, false, 0, 0, Letters},
    KeyFieldCase{"TypedRCaron", fromCodePoints({0x159}), "b", Act::TypeKey, false, 0, 0, Letters},
    KeyFieldCase{"SmallYDiaeresis", fromCodePoints({0xFF}), "b", Act::SetKey, false, 0, 0, Letters},
    KeyFieldCase{"CapitalYAcute", "a", fromCodePoints({0xDD}), Act::SetKey, false, 0, 0, Letters},
    KeyFieldCase{"Cyrillic", fromCodePoints({0x443}), fromCodePoints({0x41C}), Act::SetKey, false, 0, 0, Letters},
    KeyFieldCase{"FullwidthY", fromCodePoints({0xFF59}), "b", Act::SetKey, true, 0, 0, Letters},
    KeyFieldCase{"MathematicalBoldY", fromCodePoints({0x1D418}), "b", Act::SetKey, false, 0, 0, Letters},
    KeyFieldCase{"TagLetterY", "a", fromCodePoints({0xE0079}), Act::TypeKey, false, 0, 0, Letters},
    KeyFieldCase{"Emoji", fromCodePoints({0x1F600}), "b", Act::SetKey, false, 0, 0, Letters},
    KeyFieldCase{"TypedEmoji", "a", fromCodePoints({0x1F600}), Act::TypeKey, false, 0, 0, Letters},
    KeyFieldCase{"PastedEmojiThenLetter", fromCodePoints({0x1F600, 'a'}), "b", Act::SetKey, true, 0, 0, Letters},
    KeyFieldCase{"Punctuation", "-", "b", Act::SetKey, false, 0, 0, Letters},
    KeyFieldCase{"Tab", "\t", "b", Act::SetKey, false, 0, 0, Letters},
    KeyFieldCase{"Nul", QString(QChar(0)), "b", Act::SetKey, false, 0, 0, Letters},
    KeyFieldCase{"Space", " ", "b", Act::SetKey, false, 0, 0, Letters},
    KeyFieldCase{"Empty", "", "b", Act::SetKey, false, 0, 0, Letters},
    KeyFieldCase{"BothEmpty", "", "", Act::SetKey, false, 0, 0, Letters}),
    CaseName());

namespace {

struct NameCase {
    const char* name;
    QString text;
    bool pasted;
};

QString repeated(const QString& unit, qsizetype bytes)
{
    QString s;
    const qsizetype n = bytes / unit.toUtf8().size();
    s.reserve(n * unit.size());
    for (qsizetype i = 0; i < n; ++i)
        s += unit;
    return s;
}

// What the field keeps of a name: QLineEdit's limit, without a character cut in two.
QString kept(const QString& name)
{
    QString s = name.left(tk::Edit::UnlimitedLength);
    if (!s.isEmpty() && s.back().isHighSurrogate())
        s.chop(1);
    return s;
}

// The label's text as drawn, without its background.
QImage drawn(const QLabel& label)
{
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    const_cast<QLabel&>(label).render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The label's caption as a plain QLabel with the same font, size and colours
// draws it: every character as itself.
QImage drawnAsPlainText(const tk::Label& label)
{
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(label.alignment());
    plain.setFont(label.font());
    plain.setPalette(label.palette());
    plain.setText(label.caption());
    plain.resize(label.size());
    return drawn(plain);
}

// The Alt+key combinations that an "&" of the name would stand for if it were
// read as a mnemonic marker.
std::vector<QKeyCombination> mnemonicsIn(const QString& name)
{
    std::vector<QKeyCombination> keys;
    for (qsizetype i = name.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < name.size();
         i = name.indexOf(QLatin1Char('&'), i + 1)) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(name.mid(i, 2));
        if (!mnemonic.isEmpty())
            keys.push_back(mnemonic[0]);
    }
    return keys;
}

} // namespace

class Names : public testing::TestWithParam<NameCase> {};

// Catches names of 1 MB, cut at the limit, with line breaks, right-to-left, emoji, an "&" or markup,
// shown other than as typed, or turned into a keyboard shortcut.
TEST_P(Names, ShownWholeEverywhere)
{
    const NameCase& c = GetParam();
    Session session(11);
    for (int player : {1, 2}) {
        if (c.pasted)
            session.run(step(Act::Name, player, 2)); // erased first, so the paste is the whole name
        Step edit = step(Act::Name, player, c.pasted ? 1 : 0);
        edit.text = c.text;
        session.run(edit);
    }
    EXPECT_EQ(session.w->edPlayer1->text(), kept(c.text));
    EXPECT_EQ(session.w->edPlayer2->text(), kept(c.text));

    // The names go on into play, the keys dialog and the new instruction line.
    for (const Step& s : {step(Act::Start), step(Act::Ticks, 1), typed("y", Qt::Key_Y), step(Act::Focus, 1),
                          typed(fromCodePoints({0x1F600}), Qt::Key_unknown), typed("m", Qt::Key_M)})
        session.run(s);
    Step dialog = step(Act::Keys);
    for (int field : {1, 2}) {
        Step sub = step(Act::SetKey, field);
        sub.text = field == 1 ? "4" : "2";
        dialog.subs.push_back(sub);
    }
    dialog.subs.push_back(step(Act::Ok));
    session.run(dialog);
    EXPECT_EQ(session.w->game.cKey1, '4');
    EXPECT_EQ(answers(session.w), 2);
    EXPECT_FALSE(session.failed()) << session.failure();

    // The session has held the score table's headings and the instruction
    // line to the names after every step; the keys dialog's labels must show
    // them as typed too, with no "&" read as a mnemonic marker. (Play typed
    // into the first name field, so the names are the fields' texts.)
    const QString name[] = {{}, session.w->edPlayer1->text(), session.w->edPlayer2->text()};
    bool opened = false;
    QTimer::singleShot(0, [&] {
        opened = fKeys->isShownModal();
        const std::pair<tk::Label*, tk::Edit*> players[] = {{fKeys->laPlayer1, fKeys->edKey1},
                                                            {fKeys->laPlayer2, fKeys->edKey2}};
        for (int p : {1, 2}) {
            const auto [label, field] = players[p - 1];
            EXPECT_EQ(label->caption(), name[p]);
            EXPECT_TRUE(drawn(*label) == drawnAsPlainText(*label)) << "player " << p << " drawn as typed";
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
            EXPECT_EQ(iface->text(QAccessible::Name), name[p]) << "the field is named after its player";
            EXPECT_EQ(iface->text(QAccessible::Accelerator), "") << "and has no shortcut";
            bool labelled = false;
            for (const auto& [other, relation] : iface->relations(QAccessible::Label))
                labelled = labelled || other->object() == label;
            EXPECT_TRUE(labelled) << "screen readers learn which label names the field";
            // Sent to the dialog, not to a focused button that Alt+Space would press.
            for (const QKeyCombination key : mnemonicsIn(name[p])) {
                fKeys->btCancel->setFocus();
                QTest::keyClick(fKeys, key.key(), key.keyboardModifiers());
                EXPECT_EQ(QApplication::focusWidget(), fKeys->btCancel) << QKeySequence(key).toString().toStdString();
            }
        }
        fKeys->btCancel->click();
    });
    session.w->mSettingsKeys->click();
    EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(Table, Names, testing::Values(
    NameCase{"MegabyteAscii", repeated("a", 1 << 20), false},
    NameCase{"MegabyteEmojiCutAtTheLimit", repeated(fromCodePoints({0x1F600}), 1 << 20), false},
    NameCase{"MegabyteEmojiPasted", repeated(fromCodePoints({0x1F600}), 1 << 20), true},
    NameCase{"MegabyteRightToLeft", repeated(QString::fromUtf8("שלום "), 1 << 20), true},
    NameCase{"LineBreaks", "Ann\nBob\r\nCy\rDee", false},
    NameCase{"ParagraphSeparator", fromCodePoints({'A', 0x2029, 'B'}), false},
    NameCase{"RightToLeft", QString::fromUtf8("דנה سارة"), false},
    NameCase{"RightToLeftOverride", fromCodePoints({0x202E, 'Y', ':', '"', 0x202C}), true},
    NameCase{"Emoji", fromCodePoints({0x1F469, 0x200D, 0x1F469, 0x200D, 0x1F467, ' ', 0x1F600}), false},
    NameCase{"QuotesAndKeys", "\"Y\", \"M\"", false},
    NameCase{"AmpersandBetweenNames", "Ann & Ben", false},
    NameCase{"LoneAmpersand", "&", false},
    NameCase{"DoubledAmpersand", "&&", false},
    NameCase{"AmpersandFirst", "&x", false},
    NameCase{"AmpersandLast", "Ann &", true},
    NameCase{"LooksLikeRichText", "<b>x</b>", false},
    NameCase{"Empty", "", false}),
    CaseName());

namespace {

struct NoChangeCase {
    const char* name;
    std::function<void(tk::Edit*)> edit;
};

} // namespace

class NameEditsThatChangeNothing : public testing::TestWithParam<NoChangeCase> {};

// Catches a name field that reports a change although its text stayed the same.
TEST_P(NameEditsThatChangeNothing, LeaveTheInstructionLineAsItWas)
{
    Session session(13);
    const QStringList before = session.w->edInstructions2->lines();
    for (tk::Edit* field : {session.w->edPlayer1, session.w->edPlayer2})
        GetParam().edit(field);
    EXPECT_EQ(session.w->edPlayer1->text(), "Player1");
    EXPECT_EQ(session.w->edInstructions2->lines(), before);
    EXPECT_TRUE(session.checkAll("after the edits")) << session.failure();
}

INSTANTIATE_TEST_SUITE_P(Table, NameEditsThatChangeNothing, testing::Values(
    NoChangeCase{"NothingPasted", [](tk::Edit* field) { field->insert(QString()); }},
    NoChangeCase{"StrayHalfPasted", [](tk::Edit* field) { field->insert(QString(QChar(0xD83D))); }},
    NoChangeCase{"StrayHalfTyped",
                 [](tk::Edit* field) {
                     QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(QChar(0xDE00)), {});
                 }},
    NoChangeCase{"SameCharacterTypedOverItself",
                 [](tk::Edit* field) {
                     const QString last = field->text().right(1);
                     field->setSelection(int(field->text().size()) - 1, 1);
                     QTest::keyClick(field, char(last[0].unicode()));
                 }},
    NoChangeCase{"SameTextSet", [](tk::Edit* field) { field->setText(field->text()); }}),
    CaseName());
