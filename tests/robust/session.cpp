/*
 * Drives the program's real windows one step at a time and holds them against a model that is
 * moved on by the same step. run() picks the action, whose helper works the widgets and updates
 * the model m, and checkAll() then compares the settings, game, counters, names and windows. The
 * first broken promise is kept, and run() refuses further steps once there is one. A message box
 * has to be announced with expect() before the next check, because each check empties both the
 * shown and the expected list.
 */
#include "session.h"

#include "menu.h"

#include "engine/game.h"
#include "engine/random.h"
#include "support/createwindows.h"
#include "testing/fakeview.h"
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

// The promise that the watchdog in keysDialog() reports as broken, right before it ends every
// event loop.
const char* const Hang = "the keys dialog's event loop ends when it is left";

namespace {

// The messages as the program words them.
const char* const InvalidSettings = texts::quorbix2::InvalidSettings.source;
// Message bodies are kept as QString and captions as plain char strings, to match the parameters
// of expect(), which converts only the caption.
const QString DividerReset = texts::quorbix2::DividerReset.english();
const char* const AboutCaption = texts::quorbix2::AboutCaption.source;
const QString AboutText = texts::quorbix2::AboutText.english();
const char* const KeysInvalidSettings = texts::keys::InvalidSettings.source;
const QString NotLetterOrDigit = texts::keys::NotLetterOrDigit.english();
const QString NotDifferent = texts::keys::NotDifferent.english();
// Compared literally by checkNames() until a name changes or new keys are accepted; from then on
// the expected line is put together from the model's names and keys.
const QString InitialLine =
    QStringLiteral("To select a number, press your answer key; Player 1: \"Y\", Player 2: \"M\".");

// A name written right to left, or one that starts such a stretch, makes the
// instruction line set the names and keys apart as first-strong isolates;
// names in one direction leave it exactly as it reads in English.
bool needsIsolates(const QString& text)
{
    // Whole code points are classified, as right-to-left scripts also exist above U+FFFF, where
    // one UTF-16 unit alone does not tell the direction. A Hebrew letter gives true, "Ann" and the
    // empty name give false.
    for (const uint ch : text.toUcs4()) {
        const QChar::Direction d = QChar::direction(ch);
        if (d == QChar::DirR || d == QChar::DirAL || d == QChar::DirRLE || d == QChar::DirRLO || d == QChar::DirRLI)
            return true;
    }
    return false;
}

void sendCloseBox(QWidget* window)
{
    // What the platform delivers when the user clicks the close box.
    if (QWindow* handle = window->windowHandle()) {
        // The event goes to the QWindow, not to the widget, so it takes Qt's own way from the
        // native window to the widget. A widget without a window handle, as before its first show,
        // can only be closed directly.
        QCloseEvent close;
        QCoreApplication::sendEvent(handle, &close);
    } else {
        window->close();
    }
}

// Whether a key input activates a focused push button.
bool pressesButton(const Step& s)
{
    // Qt buttons click when Space or Select is released, so a raw press or an auto-repeat, which
    // sendKey() delivers without a release, does not count.
    const bool release = s.how == ViaKeyClick || s.how == ViaClick;
    if ((s.b == Qt::Key_Space || s.b == Qt::Key_Select) && release)
        return true;
    // Enter acts on the press already, so a raw press counts here. The keypad flag is masked out
    // because the keypad's Enter carries it; any other modifier rules the click out.
    const bool enter = s.b == Qt::Key_Return || s.b == Qt::Key_Enter;
    return enter && s.how != ViaAutoRepeat && (s.c & ~int(Qt::KeypadModifier)) == 0;
}

void sendKey(QWidget* target, const Step& s)
{
    const auto mods = Qt::KeyboardModifiers(s.c);
    switch (s.how) {
    case ViaKeyClick:
        // This route takes the key from the first character of the text and ignores s.b, while
        // pressesButton() looks at s.b. A step sent this way needs both to agree, or the model
        // predicts another key than the one sent.
        QTest::keyClick(target, s.text.isEmpty() ? '\0' : char(s.text[0].unicode()), mods);
        break;
    case ViaClick:
        // Press and release with the given text unchanged, so key code and text may differ and the
        // text may hold several characters.
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(s.b), s.text, mods);
        break;
    default: {
        // Raw press and auto-repeat: one press event with no release after it.
        QKeyEvent press(QEvent::KeyPress, s.b, mods, s.text, s.how == ViaAutoRepeat);
        QApplication::sendEvent(target, &press);
        break;
    }
    }
}

QString normalizedBreaks(QString s)
{
    // The pair has to go first: were the lone "\r" replaced before it, "Bob\r\nCy" would end up
    // with two line breaks instead of one.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar(u'\r'), QChar(u'\n'));
    s.replace(QChar(QChar::ParagraphSeparator), QChar(u'\n'));
    return s;
}

// No half of a surrogate pair without its partner.
bool wholeCharacters(const QString& text)
{
    // A high half followed by a low half is skipped as one character: for D83D DE00 the index
    // moves past both and the text passes. D83D at the end, or DE00 with no high half before it,
    // fails. An empty text passes.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

} // namespace

// ---- The session -------------------------------------------------------------

Session::Session(uint32_t gameSeed)
{
    // The handler keeps a pointer to this session, so the session must stay at its address while
    // the program is open. checkWindows() empties messages at each check, whereas messageLog keeps
    // the texts for the whole session.
    w = openProgram(gameSeed, [this](const tk::MessageRequest& r) {
        messages.push_back(r);
        messageLog.push_back(r.text);
    });
    // The test owns the clock: it ticks by calling the handler, and the real
    // timer, which may fire while a dialog's event loop runs, must not add
    // rounds that a replay of the steps would not see.
    w->tiDivider->onTimer = nullptr;
}

Session::~Session()
{
    closeProgram();
    w = nullptr;
}

// Counts every check but records only the first failure, since later ones are often mere
// consequences of it. The text reads like "the keys dialog is modal (inside the keys dialog)",
// with the detail after a colon if there is one. The result is handed back so that a caller can
// stop where going on makes no sense.
bool Session::check(bool ok, const char* promise, const std::string& detail)
{
    ++checks_;
    if (!ok && failure_.empty()) {
        failedPromise_ = promise;
        failure_ = std::string(promise) + " (" + where_ + ")" + (detail.empty() ? "" : ": " + detail);
    }
    return ok;
}

// Adds to the boxes the next checkWindows() compares by position, so several boxes of one step
// must be announced in the order they appear.
void Session::expect(const char* caption, const QString& text, tk::MessageIcon icon)
{
    m.expected.push_back({QString::fromUtf8(caption), text, icon});
}

// Returns true only while the session has never failed. After a failure the model and the program
// may have drifted apart, so further steps are not carried out at all.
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
        // A real mouse click or a direct click(); either counts as one press, so the model toggles
        // once.
        if (s.a)
            QTest::mouseClick(w->btStart, Qt::LeftButton);
        else
            w->btStart->click();
        m.toggle();
        break;
    case Act::Ticks:
    case Act::DialogTicks:
        // Calls the handler only while the clock is enabled, asking again before each tick. The
        // model is not changed: checkGame() tests the new round by its own arithmetic instead of
        // predicting the drawn numbers.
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
        // The model is not told of the new name here. checkNames() reads the fields after the step
        // and takes their texts over, so that cut or filtered input needs no prediction.
        tk::Edit* field = s.a == 1 ? w->edPlayer1 : w->edPlayer2;
        if (s.b == 0) {
            field->setText(s.text);
        } else if (s.b == 1) {
            field->end(false);
            field->insert(s.text);
        } else {
            // With everything selected, one Backspace removes the whole name. Its text "\b" can be
            // no answer key, so judging it leaves the counters alone.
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
            // s.a must lie between 0 and 4; entry 2 is empty because that value is the Tab key
            // handled above. The instruction box is clicked on its viewport, the child that
            // receives a scroll area's mouse events.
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
            // The target is settled before the key is sent, because the key may hide the window or
            // move the focus, and the question below is which widget received it.
            QWidget* focus = fHelp->focusWidget();
            QWidget* target = focus ? focus : fHelp;
            type(target, s, false);
            // Close pressed, or Escape, which closes the help whatever has
            // the focus.
            if ((target == fHelp->btClose && pressesButton(s))
                || (s.b == Qt::Key_Escape && (s.c & ~int(Qt::KeypadModifier)) == 0))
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
        // The numbers mean different things: 2 asks activate() for the mouse, but closeMain()
        // takes 2 as a plain close(). So the mouse becomes 4, which falls into closeMain()'s
        // default case and reaches activate() as 2 again. The keys dialog passes s.b on unchanged.
        as.a = e.item == Item::Exit && s.b == 2 ? 4 : s.b;
        if (e.item == Item::Exit)
            closeMain(as);
        else
            keysDialog(as);
        return;
    }
    // A disabled item is activated all the same, while the model stays as it was, so the check
    // after the step shows whether the program ignored it.
    const bool enabled = m.itemEnabled(s.a);
    activate(w->*e.member, s.b);
    if (!enabled)
        return;
    switch (e.item) {
    case Item::Simple: m.game = "simple"; m.newGame(); break;
    case Item::Addition: m.game = "addition"; m.newGame(); break;
    case Item::Subtraction: m.game = "subtraction"; m.newGame(); break;
    case Item::NMax100:
        m.nMax = 100;
        // A maximum divider of 10 or 20 stays and no box is expected. A larger one drops to 20
        // with a warning, and marks above 20 go; the values themselves remain in m.exclusions.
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
        // The mark decides what a click does. A marked item loses both mark and exclusion. An
        // unmarked one gets its mark, but its value may still be in the list if a lower maximum
        // divider took only the mark away; adding it again would make the list differ by a
        // duplicate.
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
    // A held key's repeats are no answers.
    if (judged && s.how != ViaAutoRepeat && target->window() == w && m.play == "Stop") {
        // Read before the key is sent, so that all characters of one text are judged by the round
        // then on show. With keys Y and M, "yM" gives each player a correct answer if the verdict
        // is true; if it is false, each gets a wrong one and loses one point, or two with the
        // double penalty.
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
        m.toggle();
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
    // Built from the item upwards and inserted at the front, so it runs from the menu bar's title
    // down to the item. The walk ends at the first parent that is no menu item.
    std::vector<tk::MenuItem*> path;
    for (tk::MenuItem* it = item; it; it = qobject_cast<tk::MenuItem*>(it->parent()))
        path.insert(path.begin(), it);
    QMenuBar* bar = w->mMenu->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(path.front()->action()).center());
    for (std::size_t i = 1; i < path.size(); ++i) {
        QMenu* menu = path[i - 1]->subMenu();
        // A missing or hidden menu has no place to click, so the walk stops with a failure and
        // goes on to close what is open.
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
    // Told to the model first, so that the check in between expects a hidden window. run() checks
    // once more after the window is back.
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
    // Raised here and again after the dialog, so a timer left over from this run finds another
    // number and returns before it touches the captured locals, which no longer exist by then.
    const int token = ++dialogToken_;
    bool ran = false;
    char accepted1 = 0, accepted2 = 0;
    // Opening the dialog blocks in its event loop, so the script is queued beforehand and runs
    // from inside that loop.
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
            // Set only for a key sent to whatever has the focus. It is looked up once, before the
            // step, so that the prediction below and dialogStep() speak of the same widget.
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
                // The outcome is worked out from the fields before OK is pressed, so the expected
                // box is known in time. "k" and "K" both name K and are refused as equal; two
                // empty fields are equal too, but get the letter-or-digit message because that
                // test comes first.
                const char32_t c1 = keyOf(fKeys->edKey1->text());
                const char32_t c2 = keyOf(fKeys->edKey2->text());
                if (!validKey(c1) || !validKey(c2)) {
                    expect(KeysInvalidSettings, NotLetterOrDigit, tk::MessageIcon::Error);
                } else if (c1 == c2) {
                    expect(KeysInvalidSettings, NotDifferent, tk::MessageIcon::Error);
                } else {
                    // Only set aside for now: checkAll() still runs inside the dialog and expects
                    // the old keys until the call that opened the dialog has returned.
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
        // Reached with the dialog open only if a check has failed; hiding it lets its loop end.
        if (fKeys->isFormVisible())
            fKeys->hideForm();
        // A dialog whose loop outlives its window would hang the test: fail
        // instead, and end every loop, as nothing else can end that one.
        QTimer::singleShot(5000, w, [this, token] {
            // After a normal return the token has moved on and this does nothing. It acts only if
            // this same dialog is still modal after five seconds.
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
    // Zero is no valid key, so it stands for "nothing accepted". The line counts as rebuilt even
    // if the accepted keys equal the old ones.
    if (accepted1) {
        m.key1 = accepted1;
        m.key2 = accepted2;
        m.lineRebuilt = true;
    }
}

// Carries out one step of the script. The caller has already settled open for OK and for typed
// keys; the steps that leave the dialog in any case clear it here. A step that names no second
// field works on the first.
void Session::dialogStep(const Step& sub, QWidget* target, bool& open)
{
    tk::Edit* field = sub.a == 2 ? fKeys->edKey2 : fKeys->edKey1;
    switch (sub.act) {
    case Act::SetKey:
        if (sub.b) { // pasted
            // insert() adds at the cursor, so the field is emptied first to make the pasted text
            // its whole content.
            field->clear();
            field->insert(sub.text);
        } else {
            field->setText(sub.text);
        }
        break;
    case Act::TypeKey:
        if (!target) {
            // Selecting everything makes the typed text replace the old key instead of joining it.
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
        // sub.a must be 0 to 3: the focused widget, either key field or the OK button. Escape has
        // to cancel from each of them.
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

// The settings and their menu marks follow the clicks.
void Session::checkSettings()
{
    const quorbix::Game& g = w->game;
    check(g.iSetNMax == m.nMax && g.iSetDivMax == m.divMax && g.iSetTime == m.time,
          "the settings follow the menu clicks",
          std::to_string(g.iSetNMax) + "/" + std::to_string(g.iSetDivMax) + "/" + std::to_string(g.iSetTime));
    // Unlike the comparisons with the model, this rule is tested on the program's values alone, so
    // it would also catch a mistake that both sides share.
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
        check(item->isEnabled() == m.itemEnabled(i), "a menu item is enabled exactly when it may be used",
              Menu[i].name);
    }
    const auto oneMark = [&](Item kind, int32_t setting, const char* group) {
        int marks = 0;
        bool right = false;
        for (const MenuEntry& e : Menu) {
            if (e.item != kind || !(w->*e.member)->checked())
                continue;
            // With a setting of 20, exactly one item of the group may be marked and its value must
            // be 20. With several marks, right reflects just the last one, but the count then
            // fails the check anyway.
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
        // Holds in one direction only: an excluded value may lack its mark after the maximum
        // divider was lowered.
        check(!checked || contains(m.exclusions, e.value), "a marked exclusion is excluded", e.name);
        check(usable(e.value, m.divMax) || !checked,
              "an exclusion above the divider has no mark", e.name);
    }
    check(w->mSettingsDPenalty->checked() == m.doublePenalty && w->mSettingsAnimate->checked() == m.animate,
          "the option marks follow the clicks");
}

// The game started last, the round on show and the disc.
void Session::checkGame()
{
    const quorbix::Game& g = w->game;
    check(g.sGame == m.game && g.iNMax == m.gameNMax && g.iDivMax == m.gameDivMax && g.iTime == m.gameTime
              && g.aExclusions == m.gameExclusions,
          "a new game takes the settings as they were");
    const std::string caption = w->btStart->caption().toStdString();
    check(caption == m.play, "the start button shows the play state", caption + " instead of " + m.play);
    check(w->tiDivider->isEnabled() == (caption == "Stop") && w->tiDivider->isRunning() == w->tiDivider->isEnabled(),
          "the clock runs exactly while the game is played");

    // An empty field means that no round is on show, and then the drawn values are not checked.
    const bool drawn = !w->edDivider->text().isEmpty();
    if (drawn) {
        check(w->edDivider->text() == QString::number(g.iDivider), "the divider shown is the one drawn");
        check(g.iDivider >= 2 && g.iDivider <= m.gameDivMax && !contains(m.gameExclusions, g.iDivider),
              "a drawn divider is usable", std::to_string(g.iDivider));
        check(g.iNumber >= g.iDivider && g.iNumber <= m.gameNMax, "a drawn number lies in its range",
              std::to_string(g.iNumber));
        // For number 17, operation number 4 and divider 7, addition gives 21 and a true verdict,
        // subtraction 13 and a false one. A subtraction may go below zero, which does no harm, as
        // only a remainder of zero matters.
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
        check(left >= DiscReach::MinLeft && left <= DiscReach::MaxLeft && top >= DiscReach::MinTop
                  && top <= DiscReach::MaxTop, "the disc stays inside its frame",
              std::to_string(left) + "," + std::to_string(top));
        check(w->stNumber->pos() == QPoint(left, top + quorbix::DiscTextOffset), "the number sits on the disc");
        check(w->stNumber->caption() == QString::number(g.iNumber), "the disc shows the drawn number");
    }
}

// The counters and the score table.
void Session::checkCounters()
{
    const quorbix::Game& g = w->game;
    for (int p = 1; p <= 2; ++p) {
        check(g.aCorrect[p] == m.correct[p] && g.aFalse[p] == m.wrong[p] && g.aScore[p] == m.score[p],
              "the counters count the accepted answers", "player " + std::to_string(p));
        // In the order of the table's rows 1 to 3: correct, false, score.
        const int32_t values[] = {m.correct[p], m.wrong[p], m.score[p]};
        for (int row = 1; row <= 3; ++row) {
            const std::string shown = w->sgScoring->cell(p, row).toStdString();
            // Before the first answer the cells are empty; once there is one, all six show
            // numbers, zeros included.
            const std::string want = m.answered ? cellText(values[row - 1]) : std::string();
            check(shown == want, "the score table shows the counters",
                  "cell " + std::to_string(p) + "," + std::to_string(row) + " \"" + shown + "\" instead of \"" + want
                      + "\"");
        }
    }
    check(w->sgScoring->cell(0, 1) == "Correct" && w->sgScoring->cell(0, 2) == "False"
              && w->sgScoring->cell(0, 3) == "Score",
          "the score table keeps its row titles");
}

// The names and the instruction line.
void Session::checkNames()
{
    const QString name1 = w->edPlayer1->text(), name2 = w->edPlayer2->text();
    // Has to compare before the new names are stored, or a change would go unnoticed. The flag is
    // never cleared here, so going back to the old names does not bring InitialLine back.
    if (name1 != m.name1 || name2 != m.name2)
        m.lineRebuilt = true;
    m.name1 = name1;
    m.name2 = name2;
    check(w->sgScoring->cell(1, 0) == name1 && w->sgScoring->cell(2, 0) == name2,
          "the score table is headed by the names");
    const bool isolates = needsIsolates(name1) || needsIsolates(name2);
    // One name that needs it is enough to wrap both names and both keys, each between U+2068 and
    // U+2069.
    const auto part = [isolates](const QString& s) { return isolates ? QChar(0x2068) + s + QChar(0x2069) : s; };
    const QString line = m.lineRebuilt ? QStringLiteral("To select a number, press your answer key; ") + part(name1)
                                             + QStringLiteral(": \"") + part(QString(QChar::fromLatin1(m.key1)))
                                             + QStringLiteral("\", ") + part(name2) + QStringLiteral(": \"")
                                             + part(QString(QChar::fromLatin1(m.key2))) + QStringLiteral("\".")
                                       : InitialLine;
    const QString shownLine = w->edInstructions2->lines().join(QChar(u'\n'));
    // A name may contain "\r\n" or a paragraph separator, while the shown lines are joined with
    // "\n", so the expected text is brought to the same form first.
    check(shownLine == normalizedBreaks(line), "the instruction line names the players and their keys",
          printable(shownLine) + " instead of " + printable(line));
    for (const QString& name : {name1, name2})
        check(wholeCharacters(name), "a name holds whole characters only", printable(name.right(4)));
}

// The windows shown and the message boxes that appeared.
void Session::checkWindows()
{
    const bool inDialog = fKeys->isShownModal();
    check(w->isFormVisible() == m.mainVisible, "the main window is shown unless it was closed");
    check(fHelp->isFormVisible() == m.helpVisible, "the help window is shown exactly when it was toggled on");
    if (!inDialog) {
        check(!fKeys->isFormVisible() && QApplication::activeModalWidget() == nullptr,
              "no dialog stays open after it was left");
    }
    // The sizes are compared first, which keeps the index valid for both lists. Caption, text and
    // icon must match in the same order.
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
}

// Runs every group even after a failure, as check() keeps the first one. checkWindows() empties
// the message lists, so each call judges only the boxes since the one before.
bool Session::checkAll(const char* where)
{
    where_ = where;
    checkSettings();
    checkGame();
    checkCounters();
    checkNames();
    checkWindows();
    return !failed();
}

Step Session::generate(std::mt19937& rng) const
{
    return randomStep(rng, m.key1, m.key2);
}

} // namespace robust
