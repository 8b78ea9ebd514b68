#pragma once

#include <QtGlobal>

namespace tk {

// Milliseconds on a monotonic clock with an arbitrary origin; only differences
// mean anything. Wall-clock changes never make it jump.
quint64 tickCount();

} // namespace tk
