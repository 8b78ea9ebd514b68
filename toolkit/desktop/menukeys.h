#pragma once

class QMenuBar;

namespace tk {

// Leads the keyboard into bar when Alt is pressed and released on its own,
// or F10 is pressed, in the bar's window: the bar takes the focus with its
// first title marked and no menu open yet, the keyboard's way into the menus
// that Windows and GNOME users know, whatever the platform and its style.
// The same key again, or Escape, leaves the bar.
void openMenusFromKeyboard(QMenuBar* bar);

} // namespace tk
