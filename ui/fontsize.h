#pragma once

// The pixel height of the texts in the windows' controls, which their fixed
// layouts are made for.
inline constexpr int FontPx = 17;
