#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace quorbix {

// Excluded dividers, each at most once, in the order they were added.
using TExclusions = std::vector<int32_t>;

// A per-player counter, indexed by player 1 or 2.
class TPlayerCounts {
public:
    int32_t& operator[](int player)
    {
        assert(player == 1 || player == 2);
        return values_[static_cast<std::size_t>(player == 2)];
    }
    int32_t operator[](int player) const
    {
        assert(player == 1 || player == 2);
        return values_[static_cast<std::size_t>(player == 2)];
    }
    bool operator==(const TPlayerCounts&) const = default;

private:
    std::array<int32_t, 2> values_{};
};

// Colours of the number disc, as 0xRRGGBB.
inline constexpr std::array<uint32_t, 10> DiscColors = {
    0xFF0000, // red
    0x0000FF, // blue
    0x008000, // green
    0x00FF00, // lime
    0xFFFF00, // yellow
    0xFF00FF, // fuchsia
    0x00FFFF, // aqua
    0xFF8000, // orange
    0x8080FF, // light violet blue
    0xFFFBF0, // cream
};

} // namespace quorbix
