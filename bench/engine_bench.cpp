#include "engine/game.h"
#include "engine/gameview.h"
#include "engine/random.h"
#include "engine/rules.h"
#include "testing/fakeview.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A game as the main window holds it once Start was pressed; the seed is
// fixed so every run draws the same sequence. The view keeps copies of the
// texts, as any real view has to, so the figures include the string traffic
// a window pays and nothing of Qt.
struct Fixture : GameFixture {
    Fixture(std::string_view type, int32_t nMax, int32_t divMax, quorbix::TExclusions exclusions)
        : GameFixture(0)
    {
        random.seed(20240501);
        game.sGame = type;
        game.iSetNMax = nMax;
        game.iSetDivMax = divMax;
        game.aSetExclusions = std::move(exclusions);
        game.newGame();
        game.startClick();
    }
};

const quorbix::TExclusions AllExclusions(quorbix::ExcludableDividers.begin(),
                                         quorbix::ExcludableDividers.end());

void drawRounds(benchmark::State& state, Fixture& f)
{
    int64_t fullScans = 0;
    for (auto _ : state) {
        f.game.DrawRound();
        // A round that wants a non-solution where every number is one tries
        // all its attempts; counting them says how often the worst path ran.
        fullScans += f.game.IsSolution(f.game.iNumber) != f.game.bSolution ? 1 : 0;
        benchmark::DoNotOptimize(f.game.iNumber);
    }
    state.counters["unmatched"] =
        benchmark::Counter(static_cast<double>(fullScans), benchmark::Counter::kAvgIterations);
}

void BM_DrawRoundTypical(benchmark::State& state)
{
    Fixture f(quorbix::GameSimple, 100, 10, {});
    drawRounds(state, f);
}
BENCHMARK(BM_DrawRoundTypical);

void BM_DrawRoundWorst(benchmark::State& state)
{
    Fixture f(quorbix::GameSubtraction, 1000, 100, AllExclusions);
    drawRounds(state, f);
}
BENCHMARK(BM_DrawRoundWorst);

// Only the number 2 can be drawn and it is always a solution, so each round
// that asks for a non-solution (two in three) runs every attempt in vain.
void BM_DrawRoundNoMatch(benchmark::State& state)
{
    Fixture f(quorbix::GameSimple, 2, 2, {});
    int64_t fullScans = 0;
    for (auto _ : state) {
        f.game.DrawRound();
        fullScans += f.game.bSolution ? 0 : 1;
        benchmark::DoNotOptimize(f.game.iNumber);
    }
    state.counters["full_scans"] =
        benchmark::Counter(static_cast<double>(fullScans), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawRoundNoMatch);

void BM_NewGameTypical(benchmark::State& state)
{
    Fixture f(quorbix::GameSimple, 100, 10, {});
    for (auto _ : state) {
        f.game.newGame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NewGameTypical);

// The settings' exclusion list is copied on every new game.
void BM_NewGameAllExclusions(benchmark::State& state)
{
    Fixture f(quorbix::GameSubtraction, 1000, 100, AllExclusions);
    for (auto _ : state) {
        f.game.newGame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NewGameAllExclusions);

// Steady play: the clock passes through rounds, animation steps and pauses in
// the proportions a real game has.
void BM_TickSteady(benchmark::State& state)
{
    Fixture f(quorbix::GameSimple, 100, 10, {});
    f.view.animation = state.range(0) != 0;
    for (auto _ : state) {
        f.game.tick();
        benchmark::DoNotOptimize(f.game.iShowLeft);
    }
}
BENCHMARK(BM_TickSteady)->ArgName("animate")->Arg(1)->Arg(0);

// The most common step: the disc is on screen and moves once.
void BM_TickShowStep(benchmark::State& state)
{
    Fixture f(quorbix::GameSimple, 100, 10, {});
    f.game.tick();
    for (auto _ : state) {
        f.game.iShowLeft = f.game.iTime - quorbix::TickMs;
        f.game.tick();
        benchmark::DoNotOptimize(f.game.iShowLeft);
    }
}
BENCHMARK(BM_TickShowStep);

} // namespace

BENCHMARK_MAIN();
