/*
 * Draws random user actions for a test session and turns a step into readable text. randomStep
 * picks a kind of action by weight and fills in the fields that action uses. Typed keys pass
 * through randomKeyInput, which chooses the text, and then keyInput, which settles key code,
 * modifiers and how the event is made. Opening the keys dialog yields a step with its own list of
 * sub-steps, which describe prints by calling itself. Nothing is carried out here, and all
 * randomness comes from the caller's engine, so adding, removing or reordering a draw changes
 * every later step of a given seed.
 */
#include "steps.h"

#include "menu.h"
#include "support/textprint.h"

#include <QTest>

#include <cstdio>
#include <sstream>

namespace robust {

namespace {

// Characters a player might type, grouped by what makes them dangerous.
const std::vector<QString>& unicodeTyped()
{
    // Many entries turn into a plain letter when narrowed or folded: 0x159 cut to eight bits and
    // 0x10059 cut to sixteen both leave 0x59, 'Y', while 0xFF59 is the fullwidth y. Others change
    // range with case, as 0xFF has the upper case 0x178. The entries with several code points are
    // shown as one character.
    static const std::vector<QString> list = {
        fromCodePoints({0xFF}),    fromCodePoints({0xDD}),    fromCodePoints({0xFD}),    fromCodePoints({0x178}),
        fromCodePoints({0x159}),   fromCodePoints({0x158}),   fromCodePoints({0x14D}),   fromCodePoints({0xFF59}),
        fromCodePoints({0xFF39}),  fromCodePoints({0xFF2D}),  fromCodePoints({0x28F}),   fromCodePoints({0x423}),
        fromCodePoints({0x443}),   fromCodePoints({0x41C}),   fromCodePoints({0x43C}),   fromCodePoints({0x39C}),
        fromCodePoints({0x1D418}), fromCodePoints({0x1D432}), fromCodePoints({0xE0059}), fromCodePoints({0xE0079}),
        fromCodePoints({0x10059}), fromCodePoints({0x1F600}), fromCodePoints({0x1F44D, 0x1F3FD}),
        fromCodePoints({0x1F1E9, 0x1F1EA}), fromCodePoints({0x1F469, 0x200D, 0x1F467}), fromCodePoints({'e', 0x301}),
        fromCodePoints({0xE9}),    fromCodePoints({0xDF}),    fromCodePoints({0x5D0}),   fromCodePoints({0x645}),
        fromCodePoints({0x202E}),  fromCodePoints({0xFEFF}),  fromCodePoints({0xFFFD}),  fromCodePoints({0x10FFFF}),
    };
    return list;
}

// Texts that are not one ordinary character: lone surrogate halves, noncharacters, several letters
// at once, a line break pair.
const std::vector<QString>& oddTexts()
{
    // The explicit length 3 keeps the NUL in the middle of "y\0m"; without it the string would end
    // after the y.
    static const std::vector<QString> list = {
        QString(QChar(0xD83D)), QString(QChar(0xDE00)), fromCodePoints({0xFFFF}), fromCodePoints({0xFFFE}),
        QString::fromUtf8("y\0m", 3), QStringLiteral("ym"), QStringLiteral("yy"), QStringLiteral("my"),
        QStringLiteral("ab"), fromCodePoints({'Y', 0x159}), fromCodePoints({'y', 0x1F600}),
        fromCodePoints({0x1F600, 'm'}), QStringLiteral("\r\n"),
    };
    return list;
}

// Holds the key next to its text because the text alone cannot name it: Return and Enter both
// bring "\r", and the arrow keys bring nothing.
struct Control {
    Qt::Key key;
    QString text;
};

const std::vector<Control>& controls()
{
    static const std::vector<Control> list = {
        {Qt::Key_Tab, QStringLiteral("\t")},       {Qt::Key_Return, QStringLiteral("\r")},
        {Qt::Key_Enter, QStringLiteral("\r")},     {Qt::Key_Backspace, QStringLiteral("\b")},
        {Qt::Key_Delete, QString(QChar(0x7F))},    {Qt::Key_Escape, QString(QChar(0x1B))},
        {Qt::Key_Home, QString()},                 {Qt::Key_End, QString()},
        {Qt::Key_Left, QString()},                 {Qt::Key_Right, QString()},
        {Qt::Key_Space, QStringLiteral(" ")},      {Qt::Key_Select, QString()},
        {Qt::Key_F1, QString()},                   {Qt::Key_unknown, QString(QChar(0))},
        {Qt::Key_Backtab, QString()},              {Qt::Key_Alt, QString()},
    };
    return list;
}

// Includes an empty name, a blank, quotes, line breaks, right-to-left scripts, joined emoji and
// half a surrogate pair, so that storing or showing a name meets each of them.
const std::vector<QString>& names()
{
    static const std::vector<QString> list = {
        QStringLiteral("Ann"), QStringLiteral("Bob"), QString(), QStringLiteral(" "), QStringLiteral("Player1"),
        QStringLiteral("Y"), QStringLiteral("\"q\": \"Y\""), QStringLiteral("a\nb"), QStringLiteral("one\r\ntwo"),
        QStringLiteral("tab\there"), QString::fromUtf8("דנה"), QString::fromUtf8("سارة"),
        fromCodePoints({0x202E, 'e', 'v', 'i', 'l'}), fromCodePoints({0x1F600}),
        fromCodePoints({0x1F469, 0x200D, 0x1F469, 0x200D, 0x1F467}), fromCodePoints({'e', 0x301}),
        QString::fromUtf8("Łukasz Øster"), QString(QChar(0xD83D)),
    };
    return list;
}

// Serves both for setting a key field outright and for typing into it, so it mixes single letters
// and digits with empty, overlong and non-ASCII texts.
const std::vector<QString>& keyTexts()
{
    static const std::vector<QString> list = {
        QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("y"), QStringLiteral("m"), QStringLiteral("Y"),
        QStringLiteral("M"), QStringLiteral("Z"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("9"),
        QStringLiteral("q"), QString(), QStringLiteral("?"), QStringLiteral(" "), QStringLiteral("\t"),
        fromCodePoints({0xE9}), fromCodePoints({0xFF}), fromCodePoints({0xDD}), fromCodePoints({0x159}),
        fromCodePoints({0x423}), fromCodePoints({0x43C}), fromCodePoints({0x1F600}), QStringLiteral("ab"),
        QStringLiteral("1x"), QString(QChar(0)), QString(QChar(0xD83D)), fromCodePoints({0x1D418}),
        fromCodePoints({0xFF59}), fromCodePoints({0xE0079}),
    };
    return list;
}

// Gives 0 to n - 1 with equal chance. n must be at least 1, or the distribution's bounds would be
// reversed.
int pick(std::mt19937& rng, int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

// The reference points into the list, so the list must outlive it and must not be empty. The lists
// passed in this code are function statics.
template<class T>
const T& pickFrom(std::mt19937& rng, const std::vector<T>& list)
{
    return list[std::size_t(pick(rng, int(list.size())))];
}

// The key code a keyboard would send with this text.
int keyFor(const QString& text)
{
    // Counts code points, not UTF-16 units: 0x1F600 takes two units but is one entry here. Empty
    // text, "ab" or an e with a combining accent has no single key and ends as Key_unknown.
    const QList<uint> cps = text.toUcs4();
    if (cps.size() != 1)
        return Qt::Key_unknown;
    const uint cp = cps.first();
    if (cp == ' ')
        return Qt::Key_Space;
    // Must come before the test for values below 0x20, which would make these controls unknown
    // too.
    if (cp == '\b' || cp == '\t' || cp == '\n' || cp == '\r' || cp == 0x1B)
        return QTest::asciiToKey(char(cp));
    // Needs its own case, since the Latin-1 branch below would return the bare number 0x7F instead
    // of Qt's Delete key.
    if (cp == 0x7F)
        return Qt::Key_Delete;
    if (cp < 0x20)
        return Qt::Key_unknown;
    if (cp <= 0xFF) {
        // Qt names Latin-1 keys by their upper-case character, where it is Latin-1 too.
        const char16_t upper = QChar(char16_t(cp)).toUpper().unicode();
        // 'y' (0x79) gives 0x59, which is Key_Y, and 0xE9 gives 0xC9. The upper case of 0xFF is
        // 0x178, outside Latin-1, so 0xFF stays as it is.
        return upper <= 0xFF ? int(upper) : int(cp);
    }
    return Qt::Key_unknown;
}

// Fills in how a key input of the given text is typed.
void keyInput(std::mt19937& rng, Step& s, const QString& text, int key = -1)
{
    s.text = text;
    // A key of -1 means that the code is derived from the text. Callers pass one where the text
    // does not settle it.
    s.b = key >= 0 ? key : keyFor(text);
    // QTest::keyClick knows printable ASCII and a few controls only.
    const bool ascii = text.size() == 1 && text[0].unicode() < 0x80
        && text[0].unicode() != 0x7F && (text[0].unicode() >= 0x20 || keyFor(text) != Qt::Key_unknown);
    // Single ASCII characters split 40/40/10/10 between keyClick, press and release, raw press and
    // auto-repeat. Other texts get 80/0 in place of the first two: 80 percent press and release,
    // never keyClick.
    const int r = pick(rng, 10);
    s.how = (ascii && r < 4) ? ViaKeyClick : r < 8 ? ViaClick : r < 9 ? ViaRawPress : ViaAutoRepeat;
    // Overrides a key given by the caller, so that the step records what is really sent: Enter
    // with "\r" becomes Return here, and therefore gets no keypad modifier below.
    if (s.how == ViaKeyClick)
        s.b = keyFor(text); // what QTest makes of the character
    // Shift is drawn without regard to the text, so a lower-case letter may arrive with Shift held
    // and a capital without it.
    s.c = pick(rng, 4) == 0 ? int(Qt::ShiftModifier) : 0;
    if (s.b == Qt::Key_Enter && pick(rng, 2) == 0)
        s.c |= int(Qt::KeypadModifier);
}

// Out of 100: 35 an answer key, 10 a letter or digit, 7 punctuation, 10 a control key, 24 a
// Unicode character, 8 an odd text and 6 a letter key without text.
void randomKeyInput(std::mt19937& rng, Step& s, char key1, char key2)
{
    const int r = pick(rng, 100);
    if (r < 35) {
        const char k = pick(rng, 2) ? key1 : key2;
        // Half of the draws of a capital answer key are typed in lower case. A key outside A to Z
        // is typed as it stands and uses no extra random number.
        const bool lower = k >= 'A' && k <= 'Z' && pick(rng, 2);
        keyInput(rng, s, QString(QChar::fromLatin1(lower ? char(k - 'A' + 'a') : k)));
    } else if (r < 45) {
        static const char alnum[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        // sizeof counts the closing NUL, so one is taken off: 63 bytes give indexes 0 to 61.
        keyInput(rng, s, QString(QChar::fromLatin1(alnum[pick(rng, int(sizeof alnum) - 1)])));
    } else if (r < 52) {
        static const char punct[] = " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
        keyInput(rng, s, QString(QChar::fromLatin1(punct[pick(rng, int(sizeof punct) - 1)])));
    } else if (r < 62) {
        const Control& c = pickFrom(rng, controls());
        keyInput(rng, s, c.text, c.key);
    } else if (r < 86) {
        keyInput(rng, s, pickFrom(rng, unicodeTyped()));
    } else if (r < 94) {
        keyInput(rng, s, pickFrom(rng, oddTexts()));
    } else {
        // A letter key that brings no text, as with Ctrl held down.
        keyInput(rng, s, QString(), pick(rng, 2) ? Qt::Key_Y : Qt::Key_M);
        // Replaces the way keyInput chose, which could have been a lone or auto-repeated press,
        // with a whole key stroke.
        s.how = ViaClick;
    }
}

// The list is built once, on the first call, and later calls only hand out references to it.
const QString& longName(std::mt19937& rng)
{
    static const std::vector<QString> list = [] {
        // 40 000 UTF-16 units of emoji: the field's limit falls inside a pair.
        QString emoji;
        const char32_t face = 0x1F600;
        for (int i = 0; i < 20000; ++i)
            emoji += QString::fromUcs4(&face, 1);
        return std::vector<QString>{QString(300, QChar(u'x')), QString(2000, QChar(u'w')),
                                    QString(40000, QChar(u'n')), emoji};
    }();
    return pickFrom(rng, list);
}

std::string hex(uint32_t v)
{
    // A 32-bit value needs at most eight hex digits and a NUL, so sixteen bytes are enough.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", v);
    return buf;
}

} // namespace

// Apart from the menu index, the fields are used directly as array indexes, so they must keep to
// the ranges given beside each Act in steps.h.
std::string describe(const Step& s)
{
    std::ostringstream o;
    // Shared by the three acts that carry a key input: Type, TypeKey, and Help when its a is 3.
    const auto keyText = [&] {
        static const char* const hows[] = {"keyClick", "press+release", "raw press", "auto-repeat press"};
        o << printable(s.text) << " key 0x" << hex(uint32_t(s.b)) << " mods 0x" << hex(uint32_t(s.c)) << " by "
          << hows[s.how];
    };
    switch (s.act) {
    case Act::Menu: {
        static const char* const ways[] = {" click()", " trigger()", " by the mouse"};
        o << "menu " << (s.a >= 0 && s.a < MenuCount ? Menu[s.a].name : "?") << ways[s.b];
        break;
    }
    case Act::Start: o << (s.a ? "mouse click on btStart" : "btStart->click()"); break;
    case Act::Ticks: o << s.a << " tick(s)"; break;
    case Act::Type: o << "type "; keyText(); o << " into the focus"; break;
    case Act::Name: {
        static const char* const ways[] = {"setText", "insert", "select all + Backspace"};
        // Way 2 erases the field and has no use for the text, so the text is left out even though
        // randomStep fills it in.
        o << "name " << s.a << ' ' << ways[s.b];
        if (s.b != 2)
            o << ' ' << printable(s.text);
        break;
    }
    case Act::Focus: {
        static const char* const ways[] = {"mouse into edPlayer1", "mouse into edPlayer2", "Tab",
                                           "mouse into edInstructions2", "mouse into edDivider"};
        o << ways[s.a];
        break;
    }
    case Act::Keys: {
        static const char* const ways[] = {"click()", "trigger()", "the mouse"};
        o << "keys dialog via " << ways[s.a] << " {";
        // Each sub-step is printed by this same function and closed with a semicolon, inside the
        // braces of the dialog.
        for (const Step& sub : s.subs)
            o << ' ' << describe(sub) << ';';
        o << " }";
        break;
    }
    case Act::Help: {
        // The last entry is only a beginning; keyText adds the key that was typed.
        static const char* const ways[] = {"help Close button", "help closeForm()", "help close box", "type in help "};
        o << ways[s.a];
        if (s.a == 3)
            keyText();
        break;
    }
    case Act::CloseMain: {
        static const char* const ways[] = {"Exit click()", "Exit trigger()", "main close()", "main close box",
                                           "Exit by the mouse"};
        o << ways[s.a] << ", then shown again";
        break;
    }
    case Act::Idle: o << "process events"; break;
    case Act::SetKey: o << "edKey" << s.a << (s.b ? " pasted " : " = ") << printable(s.text); break;
    case Act::TypeKey:
        o << "type into " << (s.a ? (s.a == 1 ? "edKey1 " : "edKey2 ") : "the dialog's focus ");
        keyText();
        break;
    case Act::DialogTicks: o << s.a << " tick(s)"; break;
    case Act::Ok: o << (s.a ? "mouse on OK" : "OK"); break;
    case Act::Cancel: o << (s.a ? "mouse on Cancel" : "Cancel"); break;
    case Act::Escape: {
        static const char* const at[] = {"focus", "edKey1", "edKey2", "btOK"};
        o << "Escape at " << at[s.a];
        break;
    }
    case Act::CloseDialog: o << (s.a ? "dialog close box" : "dialog close()"); break;
    }
    return o.str();
}

Step randomStep(std::mt19937& rng, char key1, char key2)
{
    Step s;
    // The limits below are running totals out of 1000, so moving one changes the share of both
    // neighbours. Typing takes 300, ticks 200, menus 210 and closing the main window 15.
    const int r = pick(rng, 1000);
    if (r < 300) {
        s.act = Act::Type;
        randomKeyInput(rng, s, key1, key2);
    } else if (r < 500) {
        s.act = Act::Ticks;
        // Nine times in ten this is a short wait of 1 to 12 ticks, otherwise a long one of 30 to
        // 119.
        s.a = pick(rng, 10) ? 1 + pick(rng, 12) : 30 + pick(rng, 90);
    } else if (r < 580) {
        s.act = Act::Start;
        s.a = pick(rng, 3) == 0;
    } else if (r < 790) {
        s.act = Act::Menu;
        // Exit and Keys are drawn again because they have acts of their own, CloseMain and Keys,
        // which also cover what follows the click. The loop ends only if the menu has some other
        // item.
        do
            s.a = pick(rng, MenuCount);
        while (Menu[s.a].item == Item::Exit || Menu[s.a].item == Item::Keys);
        s.b = pick(rng, 3);
    } else if (r < 840) {
        s.act = Act::Keys;
        s.a = pick(rng, 3);
        // n is 0 to 4 and the loop includes n, so a dialog gets one to five sub-steps. Setting a
        // field, typing and ticks all require !last, so the final sub-step is none of these.
        const int n = pick(rng, 5);
        for (int i = 0; i <= n; ++i) {
            Step sub;
            const int k = pick(rng, 100);
            const bool last = i == n;
            if (!last && k < 45) {
                sub.act = Act::SetKey;
                sub.a = 1 + pick(rng, 2);
                sub.b = pick(rng, 3) == 0;
                sub.text = pickFrom(rng, keyTexts());
            } else if (!last && k < 70) {
                sub.act = Act::TypeKey;
                sub.a = pick(rng, 3);
                if (sub.a) {
                    // Typing into a named field may keep a raw or auto-repeated press; only the
                    // branch for the dialog's focus rules these out.
                    keyInput(rng, sub, pickFrom(rng, keyTexts()));
                } else {
                    randomKeyInput(rng, sub, key1, key2);
                    // A lone press of Space would leave a button down, which
                    // then swallows an Escape: keep to whole key strokes here.
                    if (sub.how >= ViaRawPress)
                        sub.how = ViaClick;
                }
            } else if (!last && k < 85) {
                sub.act = Act::DialogTicks;
                sub.a = 1 + pick(rng, 15);
            } else if (k < 90 || (last && k < 50)) {
                sub.act = Act::Ok;
                sub.a = pick(rng, 4) == 0;
            } else if (last && k < 65) {
                sub.act = Act::Cancel;
                sub.a = pick(rng, 4) == 0;
            } else if (last && k < 80) {
                sub.act = Act::Escape;
                sub.a = pick(rng, 4);
            } else if (last) {
                sub.act = Act::CloseDialog;
                sub.a = pick(rng, 2);
            } else {
                sub.act = Act::Ok;
            }
            s.subs.push_back(sub);
        }
    } else if (r < 900) {
        s.act = Act::Name;
        s.a = 1 + pick(rng, 2);
        s.b = pick(rng, 3);
        // One name in forty is a very long one. Both functions return references to static
        // strings, and the step keeps its own copy.
        s.text = pick(rng, 40) == 0 ? longName(rng) : pickFrom(rng, names());
    } else if (r < 930) {
        s.act = Act::Focus;
        s.a = pick(rng, 5);
    } else if (r < 960) {
        s.act = Act::Help;
        s.a = pick(rng, 4);
        // Only typing needs a key input; the other three ways use a alone.
        if (s.a == 3)
            randomKeyInput(rng, s, key1, key2);
    } else if (r < 975) {
        s.act = Act::CloseMain;
        s.a = pick(rng, 5);
    } else {
        s.act = Act::Idle;
    }
    return s;
}

} // namespace robust
