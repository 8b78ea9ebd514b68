#pragma once

// A service that knows a control: the toolkit's direction turned round.
#include "toolkit/controls/control.h"
