#pragma once

#include "toolkit/desktop/service.h"
