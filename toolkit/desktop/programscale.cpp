#include "toolkit/desktop/programscale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>

namespace tk {

namespace {

// QT_SCALE_FACTOR, read as Qt reads it: the user's own factor for the
// whole program, which a fitted scale never exceeds.
qreal usersFactor()
{
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1;
}

qreal& appliedFactor()
{
    static qreal factor = usersFactor();
    return factor;
}

} // namespace

qreal scaleProgramToFit(const std::vector<QSize>& windows, QScreen* screen)
{
    if (!screen || windows.empty())
        return 1;
    const QSize area = screen->availableGeometry().size();
    const qreal ratio = screen->devicePixelRatio();
    qreal fit = 1;
    for (const QSize& window : windows) {
        const QSizeF framed(window.width() + (UsualFrame.left() + UsualFrame.right()) / ratio,
                            window.height() + (UsualFrame.top() + UsualFrame.bottom()) / ratio);
        fit = std::min({fit, area.width() / framed.width(), area.height() / framed.height()});
    }
    // Counted from the scale of the moment, never above the user's own, and
    // never below the screen's own pixels: Qt draws widgets set smaller than
    // that at their full size, cut off at the window's edge.
    const qreal factor =
        std::min(usersFactor(), std::max(appliedFactor() * fit, std::min(appliedFactor(), appliedFactor() / ratio)));
    if (!qFuzzyCompare(factor, appliedFactor())) {
        appliedFactor() = factor;
        QHighDpiScaling::setGlobalFactor(factor);
    }
    return factor / usersFactor();
}

} // namespace tk
