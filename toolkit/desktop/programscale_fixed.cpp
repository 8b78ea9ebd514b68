#include "toolkit/desktop/programscale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tk {

// Without Qt's private scaling interface the program keeps the desktop's
// scale: a window that does not fit is moved to show its top left corner.
qreal scaleProgramToFit(const std::vector<QSize>&, QScreen*)
{
    return 1;
}

QSize roomOnScreen(const QPoint& position)
{
    QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const qreal ratio = screen->devicePixelRatio();
    const QSize area = screen->availableGeometry().size();
    return {int(area.width() - (UsualFrame.left() + UsualFrame.right()) / ratio),
            int(area.height() - (UsualFrame.top() + UsualFrame.bottom()) / ratio)};
}

} // namespace tk
