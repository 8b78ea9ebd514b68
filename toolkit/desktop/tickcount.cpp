/*
 * Cuts the steady clock's time since its epoch to whole milliseconds.
 */
#include "toolkit/desktop/tickcount.h"

#include <chrono>

namespace tk {

quint64 tickCount()
{
    using namespace std::chrono;
    return static_cast<quint64>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace tk
