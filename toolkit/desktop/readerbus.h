#pragma once

#include <functional>

namespace tk::detail {

// What the desktop's accessibility bus says about a screen reader.
enum class ReaderOnBus {
    Unknown,   // no bus to ask, or not joined yet: the platform's word counts
    Listening, // a reader (or another assistive technology) takes events
    Gone,      // joined, but nothing listens any more
};

// Follows a screen reader on the desktop's accessibility bus for the rest
// of the program: wakes the platform's bridge to the bus when a reader
// starts after the program did (the bridge looks only once, at start-up),
// and calls changed each time what the bus says changes. Does nothing
// where the platform has no such bus.
void followReaderOnBus(std::function<void(ReaderOnBus)> changed);

} // namespace tk::detail
