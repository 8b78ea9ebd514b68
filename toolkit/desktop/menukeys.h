#pragma once

class QMenuBar;

namespace tk {

// Opens the first menu of bar when Alt is pressed and released on its own,
// or F10 is pressed, in the bar's window: the keyboard's way into the menus
// that Windows and GNOME users know, whatever the platform and its style.
void openMenusFromKeyboard(QMenuBar* bar);

} // namespace tk
