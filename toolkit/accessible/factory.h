#pragma once

namespace tk {

// Gives the controls the interfaces a screen reader knows them by, as
// QApplication does for Qt's own widgets. The program calls it once, after
// making its application object and before any window exists: Qt keeps the
// first interface it hands out for each object.
void installAccessibleInterfaces();

} // namespace tk
