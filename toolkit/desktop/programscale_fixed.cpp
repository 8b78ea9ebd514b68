#include "toolkit/desktop/programscale.h"

namespace tk {

// Without Qt's private scaling interface the program keeps the desktop's
// scale: a window that does not fit is moved to show its top left corner.
qreal scaleProgramToFit(const std::vector<QSize>&, QScreen*)
{
    return 1;
}

} // namespace tk
