// Answer keys on Windows keyboard layouts: Windows names the key pressed by
// its virtual-key code, which is the Latin letter or digit of the key on
// every layout. The events are made as Qt's windows platform makes them
// from the messages Windows sends: the typed text, and the key's virtual-key
// code as its native virtual key.
#include "support/casename.h"
#include "toolkit/controls/edit.h"
#include "toolkit/desktop/latinkeys.h"
#include "ui/windows_fixture.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

// Windows' virtual-key codes that are not letters or digits.
constexpr quint32 VkOem1 = 0xBA;   // ";:" on US, "ж" on Russian, "ş" on Turkish
constexpr quint32 VkOemPeriod = 0xBE;
constexpr quint32 VkProcessKey = 0xE5; // a key the input method took
constexpr quint32 VkPacket = 0xE7;     // a character sent without a key

struct KeyCase {
    const char* name;
    char32_t typed;
    quint32 virtualKey;
    Qt::KeyboardModifiers modifiers;
    char32_t expected;
};

QKeyEvent keyEvent(const KeyCase& c)
{
    return QKeyEvent(QEvent::KeyPress, 0, c.modifiers, /*nativeScanCode=*/0x15, c.virtualKey, /*nativeModifiers=*/0,
                     QString::fromUcs4(&c.typed, 1));
}

class WindowsKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(WindowsKeys, AnswerWithTheLatinLetterOfTheKey)
{
    const KeyCase& c = GetParam();
    const QKeyEvent event = keyEvent(c);
    EXPECT_EQ(uint32_t(tk::latinKey(event, c.typed)), uint32_t(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, WindowsKeys, testing::Values(
    // Layouts without Latin letters: the key engraved Y (VK_Y) and M (VK_M).
    KeyCase{"RussianY", U'н', 'Y', Qt::NoModifier, U'y'},
    KeyCase{"RussianShiftY", U'Н', 'Y', Qt::ShiftModifier, U'Y'},
    KeyCase{"RussianCapsLockY", U'Н', 'Y', Qt::NoModifier, U'Y'},
    KeyCase{"GreekM", U'μ', 'M', Qt::NoModifier, U'm'},
    KeyCase{"GreekShiftM", U'Μ', 'M', Qt::ShiftModifier, U'M'},
    KeyCase{"HebrewY", U'ט', 'Y', Qt::NoModifier, U'y'},
    KeyCase{"HebrewShiftY", U'ט', 'Y', Qt::ShiftModifier, U'Y'},
    KeyCase{"ArabicM", U'ة', 'M', Qt::NoModifier, U'm'},
    KeyCase{"ArabicA", U'ش', 'A', Qt::NoModifier, U'a'},
    KeyCase{"ArabicZ", U'ئ', 'Z', Qt::NoModifier, U'z'},
    // Digits: AZERTY's top row types punctuation, Arabic's its own digits.
    KeyCase{"FrenchOne", U'&', '1', Qt::NoModifier, U'1'},
    KeyCase{"FrenchNine", U'ç', '9', Qt::NoModifier, U'9'},
    KeyCase{"ArabicIndicFour", U'٤', '4', Qt::NoModifier, U'4'},
    KeyCase{"ArabicZero", U'٠', '0', Qt::NoModifier, U'0'},
    // A Latin letter or digit typed is the key, whatever the code says.
    KeyCase{"LatinTyped", U'y', 'Y', Qt::NoModifier, U'y'},
    KeyCase{"AzertyA", U'a', 'A', Qt::NoModifier, U'a'},
    KeyCase{"GermanZOnTheYKey", U'z', 'Z', Qt::NoModifier, U'z'},
    KeyCase{"ShiftedDigitOnAzerty", U'1', '1', Qt::ShiftModifier, U'1'},
    // Keys that carry no Latin letter or digit keep what they typed.
    KeyCase{"RussianZheOnOem1", U'ж', VkOem1, Qt::NoModifier, U'ж'},
    KeyCase{"RussianYuOnOemPeriod", U'ю', VkOemPeriod, Qt::NoModifier, U'ю'},
    KeyCase{"InputMethod", U'Ｙ', VkProcessKey, Qt::NoModifier, U'Ｙ'},
    KeyCase{"SentWithoutAKey", U'У', VkPacket, Qt::NoModifier, U'У'},
    KeyCase{"Synthetic", U'н', 0, Qt::NoModifier, U'н'},
    // Codes just outside the letters and digits.
    KeyCase{"BelowZero", U'н', 0x2F, Qt::NoModifier, U'н'},
    KeyCase{"BetweenDigitsAndLetters", U'н', 0x40, Qt::NoModifier, U'н'},
    KeyCase{"AfterZ", U'н', 0x5B, Qt::NoModifier, U'н'}),
    CaseName());

using WindowsLayouts = Windows;

// Sends a key press as the windows platform does: to the focused control,
// through the application, with the virtual-key code of the key.
void press(QWidget* to, char32_t typed, quint32 virtualKey)
{
    QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, 0x15, virtualKey, 0, QString::fromUcs4(&typed, 1));
    QApplication::sendEvent(to, &event);
}

// The players' keys on a Russian layout: the keys engraved Y and M answer
// for players 1 and 2, and the letters they type are judged as y and m.
TEST_F(WindowsLayouts, RussianKeysJudgedAsTheirLatinLetters)
{
    w->btStart->click();
    ticks(1);
    QWidget* to = w->focusWidget() ? w->focusWidget() : w;
    const bool verdict = w->game.bSolution;
    press(to, U'н', 'Y');
    EXPECT_EQ(w->game.aCorrect[1] + w->game.aFalse[1], 1);
    EXPECT_EQ((verdict ? w->game.aCorrect : w->game.aFalse)[1], 1);
    ticks(1);
    press(to, U'ь', 'M');
    EXPECT_EQ(w->game.aCorrect[2] + w->game.aFalse[2], 1);
    // Another key of the same layout answers for nobody.
    ticks(1);
    press(to, U'ж', VkOem1);
    EXPECT_EQ(w->game.aCorrect[1] + w->game.aFalse[1] + w->game.aCorrect[2] + w->game.aFalse[2], 2);
}

// The keys dialog takes the Latin letter of a key pressed on a Greek layout.
TEST_F(WindowsLayouts, KeysDialogEntersTheLatinLetter)
{
    tk::Edit* field = fKeys->edKey1;
    field->setFocus();
    field->clear();
    press(field, U'κ', 'K');
    EXPECT_EQ(field->text(), QStringLiteral("k"));
}

} // namespace
