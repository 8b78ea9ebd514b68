#pragma once

class QWidget;

namespace tk {

// Keeps a top-level window inside its screen's available area each time it
// is shown, and once more when the window manager's frame around it becomes
// known. A window that fits stays exactly where it was put.
void keepOnScreen(QWidget* window);

} // namespace tk
