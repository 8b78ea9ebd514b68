#pragma once

#include <QString>

#include <functional>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace tk {

// True while an assistive technology (a screen reader) reads the program.
bool assistiveTechnologyActive();

// Calls fn with the present state at once, and again each time an assistive
// technology starts or stops reading, for as long as context lives. What only
// such a reader needs is switched on and off here, so that the desktop
// without one sees no change at all.
void whileAssistiveTechnology(QObject* context, std::function<void(bool active)> fn);

// text as a reader should get it: quotation marks that open low („ ‚), as
// German and Czech write them, become the ones that open high (“ ‘), and the
// high mark that closes them (“ ‘) the one that closes high (” ’). Speech
// names a mark by its shape, so that „…“ would be read "left quote" twice.
// Every mark is one character for one, so offsets stay as on screen.
QString quotesForReader(QString text);

// Has the reader speak message at once, without moving the focus. Does
// nothing while no assistive technology is active.
void announce(QWidget* window, const QString& message);

// Runs fn once the event being handled is over, for a message that should
// follow what the reader says about it: when a modal window has just closed
// and no window of the program is active yet, once one is (a reader speaks
// the window it comes back to, cutting short what it was saying), or after
// a third of a second at the latest.
void afterEvent(QObject* context, std::function<void()> fn);

// What a reader is told the messages' carrier is: a notification, which it
// speaks as it appears, inside a status bar, where Orca does not call it a
// notification first. In the shape of a Qt accessibility factory, for the
// one that the program installs; null for anything else.
QAccessibleInterface* announcerAccessible(const QString& className, QObject* object);

// A seam for tests, inert unless one sets it: sees every message that
// announce() hands to the reader, as it goes out (an empty function unsets it).
void setAnnouncementHook(std::function<void(const QString& message)> hook);

// Lets the keyboard reach a control that is otherwise only looked at: a Tab
// stop, and in a text a caret that reads line by line; in a table, cells
// that can be stepped through but not changed. Off puts back the control as
// it was made.
void reachableByKeyboard(QWidget* control, bool on);

} // namespace tk
