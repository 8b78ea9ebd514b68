/*
 * Seeds and draws integers; the pinned seed is shared by all generators.
 */
#include "engine/random.h"

namespace quorbix {

std::optional<uint32_t> Random::pinnedSeed_;

void Random::randomize(uint64_t tickCount)
{
    seed(pinnedSeed_ ? *pinnedSeed_ : static_cast<uint32_t>(tickCount ^ (tickCount >> 32)));
}

void Random::pinSeed(std::optional<uint32_t> seed)
{
    pinnedSeed_ = seed;
}

int32_t Random::operator()(int32_t n)
{
    // An upper bound below 0 would be undefined for the distribution.
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
}

} // namespace quorbix
