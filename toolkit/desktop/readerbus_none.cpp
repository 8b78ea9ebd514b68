#include "toolkit/desktop/readerbus.h"

namespace tk::detail {

// The platform's own word on an assistive technology is all there is.
void followReaderOnBus(std::function<void(ReaderOnBus)>) {}

} // namespace tk::detail
