#include "session.h"

#include "engine/game.h"
#include "engine/random.h"
#include "support/createwindows.h"
#include "ui/help.h"
#include "ui/keys.h"
#include "ui/quorbix2.h"
#include "ui/texts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace robust {

const char* const Hang = "the keys dialog's event loop ends when it is left";

namespace {

enum class Item { Parent, Simple, Addition, Subtraction, Exit, NMax100, NMax1000, Max, Exclusion, Time, DPenalty,
                  Animate, Keys, Help, About };

struct MenuEntry {
    const char* name;
    tk::MenuItem* TfQuorbix2::*member;
    Item item;
    int32_t value;
};

const MenuEntry Menu[] = {
    {"mGame", &TfQuorbix2::mGame, Item::Parent, 0},
    {"mGameSimple", &TfQuorbix2::mGameSimple, Item::Simple, 0},
    {"mGameAddition", &TfQuorbix2::mGameAddition, Item::Addition, 0},
    {"mGameSubtraction", &TfQuorbix2::mGameSubtraction, Item::Subtraction, 0},
    {"mGameExit", &TfQuorbix2::mGameExit, Item::Exit, 0},
    {"mSettings", &TfQuorbix2::mSettings, Item::Parent, 0},
    {"mSettingsNMax", &TfQuorbix2::mSettingsNMax, Item::Parent, 0},
    {"mSettingsNMax100", &TfQuorbix2::mSettingsNMax100, Item::NMax100, 100},
    {"mSettingsNMax1000", &TfQuorbix2::mSettingsNMax1000, Item::NMax1000, 1000},
    {"mSettingsMax", &TfQuorbix2::mSettingsMax, Item::Parent, 0},
    {"mSettingsMax10", &TfQuorbix2::mSettingsMax10, Item::Max, 10},
    {"mSettingsMax20", &TfQuorbix2::mSettingsMax20, Item::Max, 20},
    {"mSettingsMax50", &TfQuorbix2::mSettingsMax50, Item::Max, 50},
    {"mSettingsMax100", &TfQuorbix2::mSettingsMax100, Item::Max, 100},
    {"mSettingsExclusions", &TfQuorbix2::mSettingsExclusions, Item::Parent, 0},
    {"mSettingsExclusions2", &TfQuorbix2::mSettingsExclusions2, Item::Exclusion, 2},
    {"mSettingsExclusions5", &TfQuorbix2::mSettingsExclusions5, Item::Exclusion, 5},
    {"mSettingsExclusions10", &TfQuorbix2::mSettingsExclusions10, Item::Exclusion, 10},
    {"mSettingsExclusions20", &TfQuorbix2::mSettingsExclusions20, Item::Exclusion, 20},
    {"mSettingsExclusions25", &TfQuorbix2::mSettingsExclusions25, Item::Exclusion, 25},
    {"mSettingsExclusions50", &TfQuorbix2::mSettingsExclusions50, Item::Exclusion, 50},
    {"mSettingsExclusions100", &TfQuorbix2::mSettingsExclusions100, Item::Exclusion, 100},
    {"mSettingsTime", &TfQuorbix2::mSettingsTime, Item::Parent, 0},
    {"mSettingsTime1000", &TfQuorbix2::mSettingsTime1000, Item::Time, 1000},
    {"mSettingsTime2000", &TfQuorbix2::mSettingsTime2000, Item::Time, 2000},
    {"mSettingsTime5000", &TfQuorbix2::mSettingsTime5000, Item::Time, 5000},
    {"mSettingsDPenalty", &TfQuorbix2::mSettingsDPenalty, Item::DPenalty, 0},
    {"mSettingsAnimate", &TfQuorbix2::mSettingsAnimate, Item::Animate, 0},
    {"mSettingsKeys", &TfQuorbix2::mSettingsKeys, Item::Keys, 0},
    {"mHelp", &TfQuorbix2::mHelp, Item::Parent, 0},
    {"mHelpHelp", &TfQuorbix2::mHelpHelp, Item::Help, 0},
    {"mHelpAbout", &TfQuorbix2::mHelpAbout, Item::About, 0},
};
constexpr int MenuCount = int(std::size(Menu));

// The messages as the program words them.
const char* const InvalidSettings = texts::quorbix2::InvalidSettings.source;
const QString DividerReset = texts::quorbix2::DividerReset.english();
const char* const AboutCaption = texts::quorbix2::AboutCaption.source;
const QString AboutText = texts::quorbix2::AboutText.english();
const char* const KeysInvalidSettings = texts::keys::InvalidSettings.source;
const QString NotLetterOrDigit = texts::keys::NotLetterOrDigit.english();
const QString NotDifferent = texts::keys::NotDifferent.english();
const QString InitialLine =
    QStringLiteral("To select a number, press your answer key; Player 1: \"Y\", Player 2: \"M\".");

QString fromCodePoints(std::initializer_list<char32_t> cps)
{
    QString s;
    for (char32_t cp : cps)
        s += QString::fromUcs4(&cp, 1);
    return s;
}

// Characters a player might type, grouped by what makes them dangerous.
const std::vector<QString>& unicodeTyped()
{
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

const std::vector<QString>& oddTexts()
{
    static const std::vector<QString> list = {
        QString(QChar(0xD83D)), QString(QChar(0xDE00)), fromCodePoints({0xFFFF}), fromCodePoints({0xFFFE}),
        QString::fromUtf8("y\0m", 3), QStringLiteral("ym"), QStringLiteral("yy"), QStringLiteral("my"),
        QStringLiteral("ab"), fromCodePoints({'Y', 0x159}), fromCodePoints({'y', 0x1F600}),
        fromCodePoints({0x1F600, 'm'}), QStringLiteral("\r\n"),
    };
    return list;
}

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

int pick(std::mt19937& rng, int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

template<class T>
const T& pickFrom(std::mt19937& rng, const std::vector<T>& list)
{
    return list[std::size_t(pick(rng, int(list.size())))];
}

// The key code a keyboard would send with this text.
int keyFor(const QString& text)
{
    const QList<uint> cps = text.toUcs4();
    if (cps.size() != 1)
        return Qt::Key_unknown;
    const uint cp = cps.first();
    if (cp == ' ')
        return Qt::Key_Space;
    if (cp == '\b' || cp == '\t' || cp == '\n' || cp == '\r' || cp == 0x1B)
        return QTest::asciiToKey(char(cp));
    if (cp == 0x7F)
        return Qt::Key_Delete;
    if (cp < 0x20)
        return Qt::Key_unknown;
    if (cp <= 0xFF) {
        // Qt names Latin-1 keys by their upper-case character, where it is Latin-1 too.
        const char16_t upper = QChar(char16_t(cp)).toUpper().unicode();
        return upper <= 0xFF ? int(upper) : int(cp);
    }
    return Qt::Key_unknown;
}

// Fills in how a key input of the given text is typed.
void keyInput(std::mt19937& rng, Step& s, const QString& text, int key = -1)
{
    s.text = text;
    s.b = key >= 0 ? key : keyFor(text);
    // QTest::keyClick knows printable ASCII and a few controls only.
    const bool ascii = text.size() == 1 && text[0].unicode() < 0x80
        && text[0].unicode() != 0x7F && (text[0].unicode() >= 0x20 || keyFor(text) != Qt::Key_unknown);
    const int r = pick(rng, 10);
    s.how = (ascii && r < 4) ? ViaKeyClick : r < 8 ? ViaClick : r < 9 ? ViaRawPress : ViaAutoRepeat;
    if (s.how == ViaKeyClick)
        s.b = keyFor(text); // what QTest makes of the character
    s.c = pick(rng, 4) == 0 ? int(Qt::ShiftModifier) : 0;
    if (s.b == Qt::Key_Enter && pick(rng, 2) == 0)
        s.c |= int(Qt::KeypadModifier);
}

void randomKeyInput(std::mt19937& rng, Step& s, char key1, char key2)
{
    const int r = pick(rng, 100);
    if (r < 35) {
        const char k = pick(rng, 2) ? key1 : key2;
        const bool lower = k >= 'A' && k <= 'Z' && pick(rng, 2);
        keyInput(rng, s, QString(QChar::fromLatin1(lower ? char(k - 'A' + 'a') : k)));
    } else if (r < 45) {
        static const char alnum[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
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
        s.how = ViaClick;
    }
}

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

void sendCloseBox(QWidget* window)
{
    // What the platform delivers when the user clicks the close box.
    if (QWindow* handle = window->windowHandle()) {
        QCloseEvent close;
        QCoreApplication::sendEvent(handle, &close);
    } else {
        window->close();
    }
}

// Whether a key input activates a focused push button.
bool pressesButton(const Step& s)
{
    const bool release = s.how == ViaKeyClick || s.how == ViaClick;
    if ((s.b == Qt::Key_Space || s.b == Qt::Key_Select) && release)
        return true;
    const bool enter = s.b == Qt::Key_Return || s.b == Qt::Key_Enter;
    return enter && s.how != ViaAutoRepeat && (s.c & ~int(Qt::KeypadModifier)) == 0;
}

void sendKey(QWidget* target, const Step& s)
{
    const auto mods = Qt::KeyboardModifiers(s.c);
    switch (s.how) {
    case ViaKeyClick:
        QTest::keyClick(target, s.text.isEmpty() ? '\0' : char(s.text[0].unicode()), mods);
        break;
    case ViaClick:
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(s.b), s.text, mods);
        break;
    default: {
        QKeyEvent press(QEvent::KeyPress, s.b, mods, s.text, s.how == ViaAutoRepeat);
        QApplication::sendEvent(target, &press);
        break;
    }
    }
}

QString normalizedBreaks(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar(u'\r'), QChar(u'\n'));
    s.replace(QChar(QChar::ParagraphSeparator), QChar(u'\n'));
    return s;
}

// No half of a surrogate pair without its partner.
bool wholeCharacters(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

// A name written right to left, or one that starts such a stretch, makes the
// instruction line set the names and keys apart as first-strong isolates;
// names in one direction leave it exactly as it reads in English.
bool needsIsolates(const QString& text)
{
    for (const uint ch : text.toUcs4()) {
        const QChar::Direction d = QChar::direction(ch);
        if (d == QChar::DirR || d == QChar::DirAL || d == QChar::DirRLE || d == QChar::DirRLO || d == QChar::DirRLI)
            return true;
    }
    return false;
}

// The model's own copy of the rules it checks the program against, written
// from what the player is promised, so that a fault in the program's rules
// cannot slip into the expectations.

// Only a to z change case.
char32_t upper(char32_t ch)
{
    return ch >= U'a' && ch <= U'z' ? ch - U'a' + U'A' : ch;
}

bool validKey(char32_t ch)
{
    return (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9');
}

// An exclusion item may be used while the maximum divider is not below its
// value; 2, 5 and 10 are within every maximum divider.
bool usable(int32_t exclusion, int32_t divMax)
{
    return exclusion <= divMax;
}

bool contains(const quorbix::TExclusions& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A score cell: three blanks, then the number right-aligned in four.
std::string cellText(int32_t n)
{
    return QString::asprintf("   %4d", n).toStdString();
}

std::string hex(uint32_t v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", v);
    return buf;
}

} // namespace

char32_t keyOf(const QString& text)
{
    const QList<uint> cps = text.toUcs4();
    return cps.isEmpty() ? 0 : upper(char32_t(cps.first()));
}

std::string printable(const QString& text)
{
    std::string out = "\"";
    int shown = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (++shown > 40) {
            out += "...\" (" + std::to_string(text.size()) + " UTF-16 units)";
            return out;
        }
        uint32_t cp = text[i].unicode();
        // Half a pair is shown as the unit it is.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]), ++i;
        if (cp >= 0x20 && cp < 0x7F && cp != '"' && cp != '\\')
            out += char(cp);
        else
            out += "\\u{" + hex(cp) + "}";
    }
    return out + "\"";
}

std::string describe(const Step& s)
{
    std::ostringstream o;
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
        o << "name " << s.a << ' ' << ways[s.b] << (s.b == 2 ? "" : " " + printable(s.text));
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
        for (const Step& sub : s.subs)
            o << ' ' << describe(sub) << ';';
        o << " }";
        break;
    }
    case Act::Help: {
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

// ---- The session -------------------------------------------------------------

Session::Session(uint32_t gameSeed)
{
    quorbix::Random::pinSeed(gameSeed);
    tk::setMessageHook([this](const tk::MessageRequest& r) {
        messages.push_back(r);
        messageLog.push_back(r.text);
    });
    w = createWindows();
    // The test owns the clock: it ticks by calling the handler, and the real
    // timer, which may fire while a dialog's event loop runs, must not add
    // rounds that a replay of the steps would not see.
    w->tiDivider->onTimer = nullptr;
    w->showForm();
    QApplication::setActiveWindow(w);
}

Session::~Session()
{
    destroyWindows();
    w = nullptr;
    tk::setMessageHook({});
    quorbix::Random::pinSeed(std::nullopt);
}

bool Session::check(bool ok, const char* promise, const std::string& detail)
{
    ++checks_;
    if (!ok && failure_.empty()) {
        failedPromise_ = promise;
        failure_ = std::string(promise) + " (" + where_ + ")" + (detail.empty() ? "" : ": " + detail);
    }
    return ok;
}

void Session::expect(const char* caption, const QString& text, tk::MessageIcon icon)
{
    m.expected.push_back({QString::fromUtf8(caption), text, icon});
}

bool Session::itemEnabled(int index) const
{
    const MenuEntry& e = Menu[index];
    if (e.item == Item::Max && e.value > 20)
        return m.nMax == 1000;
    if (e.item == Item::Exclusion)
        return usable(e.value, m.divMax);
    return true;
}

void Session::newGame()
{
    m.gameNMax = m.nMax;
    m.gameDivMax = m.divMax;
    m.gameTime = m.time;
    m.gameExclusions = m.exclusions;
    m.play = "Start";
    for (int p = 1; p <= 2; ++p)
        m.correct[p] = m.wrong[p] = m.score[p] = 0;
    m.answered = false;
}

void Session::toggle()
{
    m.play = m.play == "Stop" ? "Restart" : "Stop";
}

bool Session::run(const Step& s)
{
    if (failed())
        return false;
    where_ = "during the step";
    switch (s.act) {
    case Act::Menu:
        menu(s);
        break;
    case Act::Start:
        if (s.a)
            QTest::mouseClick(w->btStart, Qt::LeftButton);
        else
            w->btStart->click();
        toggle();
        break;
    case Act::Ticks:
    case Act::DialogTicks:
        for (int i = 0; i < s.a; ++i)
            if (w->tiDivider->isEnabled())
                w->tiDividerTimer();
        break;
    case Act::Type: {
        QWidget* focus = w->focusWidget();
        type(focus ? focus : w, s, true);
        break;
    }
    case Act::Name: {
        tk::Edit* field = s.a == 1 ? w->edPlayer1 : w->edPlayer2;
        if (s.b == 0) {
            field->setText(s.text);
        } else if (s.b == 1) {
            field->end(false);
            field->insert(s.text);
        } else {
            field->setFocus();
            field->selectAll();
            Step backspace{Act::Type, 0, Qt::Key_Backspace, 0, ViaClick, QStringLiteral("\b"), {}};
            type(field, backspace, true);
        }
        break;
    }
    case Act::Focus:
        if (s.a == 2) {
            QWidget* focus = w->focusWidget();
            Step tab{Act::Type, 0, Qt::Key_Tab, 0, ViaClick, QStringLiteral("\t"), {}};
            type(focus ? focus : w, tab, true);
        } else {
            QWidget* at[] = {w->edPlayer1, w->edPlayer2, nullptr, w->edInstructions2->viewport(), w->edDivider};
            QTest::mouseClick(at[s.a], Qt::LeftButton);
        }
        break;
    case Act::Keys:
        keysDialog(s);
        break;
    case Act::Help:
        if (s.a == 0) {
            fHelp->btClose->click();
            m.helpVisible = false;
        } else if (s.a == 1) {
            fHelp->closeForm();
            m.helpVisible = false;
        } else if (s.a == 2) {
            if (fHelp->isFormVisible())
                sendCloseBox(fHelp);
            m.helpVisible = false;
        } else if (fHelp->isFormVisible()) {
            QWidget* focus = fHelp->focusWidget();
            QWidget* target = focus ? focus : fHelp;
            type(target, s, false);
            if (target == fHelp->btClose && pressesButton(s))
                m.helpVisible = false;
        }
        break;
    case Act::CloseMain:
        closeMain(s);
        break;
    case Act::Idle:
        QCoreApplication::processEvents();
        break;
    default:
        break; // dialog steps mean nothing outside the dialog
    }
    where_ = "after the step";
    return checkAll(where_);
}

void Session::menu(const Step& s)
{
    if (s.a < 0 || s.a >= MenuCount)
        return;
    const MenuEntry& e = Menu[s.a];
    if (e.item == Item::Exit || e.item == Item::Keys) {
        Step as = s;
        as.act = e.item == Item::Exit ? Act::CloseMain : Act::Keys;
        as.a = e.item == Item::Exit && s.b == 2 ? 4 : s.b;
        if (e.item == Item::Exit)
            closeMain(as);
        else
            keysDialog(as);
        return;
    }
    const bool enabled = itemEnabled(s.a);
    activate(w->*e.member, s.b);
    if (!enabled)
        return;
    switch (e.item) {
    case Item::Simple: m.game = "simple"; newGame(); break;
    case Item::Addition: m.game = "addition"; newGame(); break;
    case Item::Subtraction: m.game = "subtraction"; newGame(); break;
    case Item::NMax100:
        m.nMax = 100;
        if (m.divMax > 20) {
            expect(InvalidSettings, DividerReset, tk::MessageIcon::Warning);
            m.divMax = 20;
            std::erase_if(m.marks, [](int32_t v) { return v > 20; });
        }
        break;
    case Item::NMax1000: m.nMax = 1000; break;
    case Item::Max:
        m.divMax = e.value;
        std::erase_if(m.marks, [&](int32_t v) { return !usable(v, e.value); });
        break;
    case Item::Exclusion:
        if (std::erase(m.marks, e.value) == 0) {
            m.marks.push_back(e.value);
            if (!contains(m.exclusions, e.value))
                m.exclusions.push_back(e.value);
        } else {
            std::erase(m.exclusions, e.value);
        }
        break;
    case Item::Time: m.time = e.value; break;
    case Item::DPenalty: m.doublePenalty = !m.doublePenalty; break;
    case Item::Animate: m.animate = !m.animate; break;
    case Item::Help: m.helpVisible = !m.helpVisible; break;
    case Item::About: expect(AboutCaption, AboutText, tk::MessageIcon::Information); break;
    default: break;
    }
}

void Session::type(QWidget* target, const Step& s, bool judged)
{
    if (judged && target->window() == w && m.play == "Stop") {
        const bool solution = w->game.bSolution;
        for (uint cp : s.text.toUcs4()) {
            const char32_t k = upper(char32_t(cp));
            const int p = k == char32_t(m.key1) ? 1 : k == char32_t(m.key2) ? 2 : 0;
            if (!p)
                continue;
            m.answered = true;
            if (solution) {
                ++m.correct[p];
                ++m.score[p];
            } else {
                ++m.wrong[p];
                m.score[p] -= m.doublePenalty ? 2 : 1;
            }
        }
    }
    const bool onStart = target == w->btStart;
    sendKey(target, s);
    if (onStart && pressesButton(s))
        toggle();
}

void Session::activate(tk::MenuItem* item, int how)
{
    if (how == 0) {
        item->click();
        return;
    }
    if (how == 1) {
        item->action()->trigger();
        return;
    }
    // With the mouse: the title in the menu bar, each submenu on the way,
    // then the item. A submenu opens with the Right key, as the mouse would
    // open it only after a delay that needs the event loop.
    // A menu left open by the keyboard (Alt, then Space) is dismissed first,
    // or the click on its title would close it.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    std::vector<tk::MenuItem*> path;
    for (tk::MenuItem* it = item; it; it = qobject_cast<tk::MenuItem*>(it->parent()))
        path.insert(path.begin(), it);
    QMenuBar* bar = w->mMenu->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(path.front()->action()).center());
    for (std::size_t i = 1; i < path.size(); ++i) {
        QMenu* menu = path[i - 1]->subMenu();
        if (!check(menu && menu->isVisible(), "a menu opens when it is clicked", path[i - 1]->objectName().toStdString()))
            break;
        const QPoint at = menu->actionGeometry(path[i]->action()).center();
        if (path[i]->subMenu()) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, at);
            QTest::keyClick(menu, Qt::Key_Right);
        } else {
            QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        }
    }
    // A click on a disabled item or on a submenu's title leaves menus open.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

void Session::closeMain(const Step& s)
{
    switch (s.a) {
    case 0: w->mGameExit->click(); break;
    case 1: w->mGameExit->action()->trigger(); break;
    case 2: w->close(); break;
    case 3: sendCloseBox(w); break;
    default: activate(w->mGameExit, 2); break;
    }
    m.mainVisible = false;
    where_ = "with the main window closed";
    checkAll(where_);
    // No program runs here, so closing only hides the window; show it again
    // to go on playing with the same state.
    w->showForm();
    QApplication::setActiveWindow(w);
    m.mainVisible = true;
}

void Session::keysDialog(const Step& s)
{
    const int token = ++dialogToken_;
    bool ran = false;
    char accepted1 = 0, accepted2 = 0;
    QTimer::singleShot(0, w, [this, &s, &ran, &accepted1, &accepted2, token] {
        // A dialog that did not block leaves this behind for a later loop.
        if (token != dialogToken_)
            return;
        ran = true;
        where_ = "inside the keys dialog";
        check(fKeys->isFormVisible() && QApplication::activeModalWidget() == fKeys, "the keys dialog is modal");
        checkDialog();
        bool open = true;
        std::vector<Step> script = s.subs;
        Step cancel;
        cancel.act = Act::Cancel;
        script.push_back(cancel); // whatever is left open is cancelled
        for (const Step& sub : script) {
            if (!open)
                break;
            QWidget* target = nullptr;
            if (sub.act == Act::TypeKey && sub.a == 0) {
                QWidget* focus = fKeys->focusWidget();
                target = focus ? focus : fKeys;
            }
            const bool presses = target && pressesButton(sub);
            if ((presses && target == fKeys->btCancel)
                || (target && sub.b == Qt::Key_Escape && (sub.c & ~int(Qt::KeypadModifier)) == 0))
                open = false;
            if (sub.act == Act::Ok || (presses && target == fKeys->btOK)) {
                const char32_t c1 = keyOf(fKeys->edKey1->text());
                const char32_t c2 = keyOf(fKeys->edKey2->text());
                if (!validKey(c1) || !validKey(c2)) {
                    expect(KeysInvalidSettings, NotLetterOrDigit, tk::MessageIcon::Error);
                } else if (c1 == c2) {
                    expect(KeysInvalidSettings, NotDifferent, tk::MessageIcon::Error);
                } else {
                    accepted1 = char(c1);
                    accepted2 = char(c2);
                    open = false;
                }
            }
            dialogStep(sub, target, open);
            where_ = "inside the keys dialog";
            check(fKeys->isFormVisible() == open, "the keys dialog closes exactly when it is left",
                  describe(sub));
            check(wholeCharacters(fKeys->edKey1->text()) && wholeCharacters(fKeys->edKey2->text()),
                  "a key field holds whole characters only", describe(sub));
            checkAll(where_);
        }
        if (fKeys->isFormVisible())
            fKeys->hideForm();
        // A dialog whose loop outlives its window would hang the test: fail
        // instead, and end every loop, as nothing else can end that one.
        QTimer::singleShot(5000, w, [this, token] {
            if (token == dialogToken_ && fKeys->isShownModal()) {
                check(false, Hang);
                QCoreApplication::exit(1);
            }
        });
    });
    activate(w->mSettingsKeys, s.a);
    ++dialogToken_;
    where_ = "after the keys dialog";
    check(ran, "the keys dialog runs modally until it is left");
    if (accepted1) {
        m.key1 = accepted1;
        m.key2 = accepted2;
        m.lineRebuilt = true;
    }
}

void Session::dialogStep(const Step& sub, QWidget* target, bool& open)
{
    tk::Edit* field = sub.a == 2 ? fKeys->edKey2 : fKeys->edKey1;
    switch (sub.act) {
    case Act::SetKey:
        if (sub.b) { // pasted
            field->clear();
            field->insert(sub.text);
        } else {
            field->setText(sub.text);
        }
        break;
    case Act::TypeKey:
        if (!target) {
            field->setFocus();
            field->selectAll();
            target = field;
        }
        type(target, sub, false);
        break;
    case Act::DialogTicks:
        for (int i = 0; i < sub.a; ++i)
            if (w->tiDivider->isEnabled())
                w->tiDividerTimer();
        break;
    case Act::Ok:
        if (sub.a)
            QTest::mouseClick(fKeys->btOK, Qt::LeftButton);
        else
            fKeys->btOK->click();
        break;
    case Act::Cancel:
        if (sub.a)
            QTest::mouseClick(fKeys->btCancel, Qt::LeftButton);
        else
            fKeys->btCancel->click();
        open = false;
        break;
    case Act::Escape: {
        QWidget* focus = fKeys->focusWidget();
        QWidget* at[] = {focus ? focus : fKeys, fKeys->edKey1, fKeys->edKey2, fKeys->btOK};
        QTest::keyClick(at[sub.a], Qt::Key_Escape);
        open = false;
        break;
    }
    case Act::CloseDialog:
        if (sub.a)
            sendCloseBox(fKeys);
        else
            fKeys->close();
        open = false;
        break;
    default:
        break;
    }
}

void Session::checkDialog()
{
    check(fKeys->laPlayer1->caption() == w->edPlayer1->text() && fKeys->laPlayer2->caption() == w->edPlayer2->text(),
          "the keys dialog names the players");
}

bool Session::checkAll(const char* where)
{
    where_ = where;
    const quorbix::Game& g = w->game;
    const bool inDialog = fKeys->isShownModal();

    // Settings and their menu marks.
    check(g.iSetNMax == m.nMax && g.iSetDivMax == m.divMax && g.iSetTime == m.time,
          "the settings follow the menu clicks",
          std::to_string(g.iSetNMax) + "/" + std::to_string(g.iSetDivMax) + "/" + std::to_string(g.iSetTime));
    check(g.iSetNMax != 100 || g.iSetDivMax == 10 || g.iSetDivMax == 20,
          "with numbers up to 100 the divider is at most 20");
    check(g.aSetExclusions == m.exclusions, "the exclusion list follows the menu clicks");
    check(g.cKey1 == m.key1 && g.cKey2 == m.key2, "the answer keys are the accepted ones");
    check(validKey(char32_t(g.cKey1)) && validKey(char32_t(g.cKey2)) && g.cKey1 != g.cKey2,
          "the answer keys are A-Z or 0-9 and different");
    for (int i = 0; i < MenuCount; ++i) {
        const tk::MenuItem* item = w->*Menu[i].member;
        check(item->checked() == item->action()->isChecked() && item->isEnabled() == item->action()->isEnabled(),
              "a menu item shows the state it has", Menu[i].name);
        check(item->isEnabled() == itemEnabled(i), "a menu item is enabled exactly when it may be used",
              Menu[i].name);
    }
    const auto oneMark = [&](Item kind, int32_t setting, const char* group) {
        int marks = 0;
        bool right = false;
        for (const MenuEntry& e : Menu) {
            if (e.item != kind || !(w->*e.member)->checked())
                continue;
            ++marks;
            right = e.value == setting;
        }
        check(marks == 1 && right, "one check mark per group, on the setting", group);
    };
    oneMark(Item::Max, g.iSetDivMax, "Max. divider");
    oneMark(Item::Time, g.iSetTime, "Max. time");
    {
        const bool hundred = w->mSettingsNMax100->checked(), thousand = w->mSettingsNMax1000->checked();
        check(hundred != thousand && hundred == (g.iSetNMax == 100), "one check mark per group, on the setting",
              "Max. number");
    }
    for (const MenuEntry& e : Menu) {
        if (e.item != Item::Exclusion)
            continue;
        const bool checked = (w->*e.member)->checked();
        check(checked == (std::count(m.marks.begin(), m.marks.end(), e.value) > 0),
              "an exclusion mark follows the clicks", e.name);
        check(!checked || contains(m.exclusions, e.value), "a marked exclusion is excluded", e.name);
        check(usable(e.value, m.divMax) || !checked,
              "an exclusion above the divider has no mark", e.name);
    }
    check(w->mSettingsDPenalty->checked() == m.doublePenalty && w->mSettingsAnimate->checked() == m.animate,
          "the option marks follow the clicks");

    // The game started last.
    check(g.sGame == m.game && g.iNMax == m.gameNMax && g.iDivMax == m.gameDivMax && g.iTime == m.gameTime
              && g.aExclusions == m.gameExclusions,
          "a new game takes the settings as they were");
    const std::string caption = w->btStart->caption().toStdString();
    check(caption == m.play, "the start button shows the play state", caption + " instead of " + m.play);
    check(w->tiDivider->isEnabled() == (caption == "Stop") && w->tiDivider->isRunning() == w->tiDivider->isEnabled(),
          "the clock runs exactly while the game is played");

    const bool drawn = !w->edDivider->text().isEmpty();
    if (drawn) {
        check(w->edDivider->text() == QString::number(g.iDivider), "the divider shown is the one drawn");
        check(g.iDivider >= 2 && g.iDivider <= m.gameDivMax && !contains(m.gameExclusions, g.iDivider),
              "a drawn divider is usable", std::to_string(g.iDivider));
        check(g.iNumber >= g.iDivider && g.iNumber <= m.gameNMax, "a drawn number lies in its range",
              std::to_string(g.iNumber));
        int64_t value = g.iNumber;
        if (g.sGame == quorbix::GameAddition)
            value += g.iOpNumber;
        else if (g.sGame == quorbix::GameSubtraction)
            value -= g.iOpNumber;
        check(g.bSolution == (value % g.iDivider == 0), "the round's verdict is the arithmetic's");
        if (g.sGame != quorbix::GameSimple) {
            check(g.iOpNumber >= 1 && g.iOpNumber <= 10 && w->edNumber->text() == QString::number(g.iOpNumber),
                  "the operation number is drawn from 1 to 10 and shown");
        }
    }
    if (g.sGame == quorbix::GameSimple)
        check(w->edNumber->text().isEmpty(), "a simple game shows no operation number");
    check(w->shNumber->isVisible() == w->stNumber->isVisible(), "the disc and its number show together");
    if (w->shNumber->isVisible()) {
        const int left = w->shNumber->left(), top = w->shNumber->top();
        check(left >= 40 && left <= 160 && top >= 326 && top <= 406, "the disc stays inside its frame",
              std::to_string(left) + "," + std::to_string(top));
        check(w->stNumber->pos() == QPoint(left, top + quorbix::DiscTextOffset), "the number sits on the disc");
        check(w->stNumber->caption() == QString::number(g.iNumber), "the disc shows the drawn number");
    }

    // Counters.
    for (int p = 1; p <= 2; ++p) {
        check(g.aCorrect[p] == m.correct[p] && g.aFalse[p] == m.wrong[p] && g.aScore[p] == m.score[p],
              "the counters count the accepted answers", "player " + std::to_string(p));
        const int32_t values[] = {m.correct[p], m.wrong[p], m.score[p]};
        for (int row = 1; row <= 3; ++row) {
            const std::string shown = w->sgScoring->cell(p, row).toStdString();
            const std::string want = m.answered ? cellText(values[row - 1]) : std::string();
            check(shown == want, "the score table shows the counters",
                  "cell " + std::to_string(p) + "," + std::to_string(row) + " \"" + shown + "\" instead of \"" + want
                      + "\"");
        }
    }
    check(w->sgScoring->cell(0, 1) == "Correct" && w->sgScoring->cell(0, 2) == "False"
              && w->sgScoring->cell(0, 3) == "Score",
          "the score table keeps its row titles");

    // Names and the instruction line.
    const QString name1 = w->edPlayer1->text(), name2 = w->edPlayer2->text();
    if (name1 != m.name1 || name2 != m.name2)
        m.lineRebuilt = true;
    m.name1 = name1;
    m.name2 = name2;
    check(w->sgScoring->cell(1, 0) == name1 && w->sgScoring->cell(2, 0) == name2,
          "the score table is headed by the names");
    const bool isolates = needsIsolates(name1) || needsIsolates(name2);
    const auto part = [isolates](const QString& s) { return isolates ? QChar(0x2068) + s + QChar(0x2069) : s; };
    const QString line = m.lineRebuilt ? QStringLiteral("To select a number, press your answer key; ") + part(name1)
                                             + QStringLiteral(": \"") + part(QString(QChar::fromLatin1(m.key1)))
                                             + QStringLiteral("\", ") + part(name2) + QStringLiteral(": \"")
                                             + part(QString(QChar::fromLatin1(m.key2))) + QStringLiteral("\".")
                                       : InitialLine;
    const QString shownLine = w->edInstructions2->lines().join(QChar(u'\n'));
    check(shownLine == normalizedBreaks(line), "the instruction line names the players and their keys",
          printable(shownLine) + " instead of " + printable(line));
    for (const QString& name : {name1, name2})
        check(wholeCharacters(name), "a name holds whole characters only", printable(name.right(4)));

    // Windows and messages.
    check(w->isFormVisible() == m.mainVisible, "the main window is shown unless it was closed");
    check(fHelp->isFormVisible() == m.helpVisible, "the help window is shown exactly when it was toggled on");
    if (!inDialog) {
        check(!fKeys->isFormVisible() && QApplication::activeModalWidget() == nullptr,
              "no dialog stays open after it was left");
    }
    bool sameMessages = messages.size() == m.expected.size();
    for (std::size_t i = 0; sameMessages && i < messages.size(); ++i) {
        sameMessages = messages[i].caption == m.expected[i].caption && messages[i].text == m.expected[i].text
            && messages[i].icon == m.expected[i].icon;
    }
    check(sameMessages, "exactly the expected message boxes appear",
          std::to_string(messages.size()) + " shown, " + std::to_string(m.expected.size()) + " expected"
              + (messages.empty() ? "" : ", first: " + messages.front().text.toStdString()));
    messages.clear();
    m.expected.clear();
    return !failed();
}

// ---- Random steps --------------------------------------------------------------

Step Session::generate(std::mt19937& rng) const
{
    Step s;
    const int r = pick(rng, 1000);
    if (r < 300) {
        s.act = Act::Type;
        randomKeyInput(rng, s, m.key1, m.key2);
    } else if (r < 500) {
        s.act = Act::Ticks;
        s.a = pick(rng, 10) ? 1 + pick(rng, 12) : 30 + pick(rng, 90);
    } else if (r < 580) {
        s.act = Act::Start;
        s.a = pick(rng, 3) == 0;
    } else if (r < 790) {
        s.act = Act::Menu;
        do
            s.a = pick(rng, MenuCount);
        while (Menu[s.a].item == Item::Exit || Menu[s.a].item == Item::Keys);
        s.b = pick(rng, 3);
    } else if (r < 840) {
        s.act = Act::Keys;
        s.a = pick(rng, 3);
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
                    keyInput(rng, sub, pickFrom(rng, keyTexts()));
                } else {
                    randomKeyInput(rng, sub, m.key1, m.key2);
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
        s.text = pick(rng, 40) == 0 ? longName(rng) : pickFrom(rng, names());
    } else if (r < 930) {
        s.act = Act::Focus;
        s.a = pick(rng, 5);
    } else if (r < 960) {
        s.act = Act::Help;
        s.a = pick(rng, 4);
        if (s.a == 3)
            randomKeyInput(rng, s, m.key1, m.key2);
    } else if (r < 975) {
        s.act = Act::CloseMain;
        s.a = pick(rng, 5);
    } else {
        s.act = Act::Idle;
    }
    return s;
}

} // namespace robust
