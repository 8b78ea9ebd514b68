#pragma once

class QEvent;
class QMenuBar;
class QObject;

namespace tk {

// Leads the keyboard into bar when Alt is pressed and released on its own,
// or F10 is pressed, in the bar's window: the bar takes the focus with its
// first title marked and no menu open yet, the keyboard's way into the menus
// that Windows and GNOME users know, whatever the platform and its style.
// The same key again, or Escape, leaves the bar.
void openMenusFromKeyboard(QMenuBar* bar);

// Whether event, on its way to receiver, is a copy of an Alt key that a
// menu bar walked by Alt has already had. While a screen reader listens to
// the keys, Qt's bridge to the Linux accessibility bus holds each key back
// until the reader has seen it, then posts a copy. The bar acts on the
// original, though: on its shortcut check, which is not held back, and on
// the release, which it sees first. A copy coming after the release would
// count as Alt pressed again and leave the bar at once. The application
// drops such copies before Qt looks at them.
bool isHandedBackAlt(const QObject* receiver, const QEvent* event);

} // namespace tk
