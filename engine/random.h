#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace quorbix {

// A pseudo-random generator; the program has one, held by the main window
// and seeded once, when the window's state is created. Tests pin the seed to
// replay a run.
class Random {
public:
    Random() = default;
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;
    virtual ~Random() = default;

    // Seeds from the millisecond tick counter, or from the pinned seed if a
    // test has pinned one.
    void randomize(uint64_t tickCount);

    // A seam for tests, inert unless one calls it: makes every later
    // randomize() use this seed (nullopt to unpin).
    static void pinSeed(std::optional<uint32_t> seed);

    void seed(uint32_t value) { engine_.seed(value); }

    // A uniform integer in 0..n-1; 0 when n is not positive. Virtual, so
    // that a test can script the draws a rule takes.
    virtual int32_t operator()(int32_t n);

private:
    std::mt19937 engine_;
    static std::optional<uint32_t> pinnedSeed_;
};

} // namespace quorbix
