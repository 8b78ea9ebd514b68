#pragma once

#include <QString>

namespace tk {

// While a screen reader runs, the items of the menus are read under their
// captions without the blanks that align them on screen, and an item with a
// check mark that isn't checked says so: Qt 6.4 has no role for a check
// menu item, so a reader says "checked" for a checked one and nothing at all
// for the other. Neither does its bridge to the reader pass on that an item
// can be checked, and an item reported as a check box or a radio button
// is not read at all inside a menu (tried with Orca 43): the role stays a
// menu item, and the name says "not checked".
// uncheckedName turns an item's caption (%1) into the name of the item
// unchecked; the latest call's is used.
void describeMenuItemsForReaders(const QString& uncheckedName);

} // namespace tk
