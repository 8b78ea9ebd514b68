/*
 * Plays random user actions against a Session, one test per seed, until a step breaks a promise or
 * the step count is reached. The steps are recorded as they are generated, so a failure can be
 * replayed in a new session without the generator. If the replay breaks the same promise, shrink
 * looks for a shorter list that still does, and the report prints that list with the settings to
 * repeat the run. Totals gather in one shared Figures object, printed after the last test.
 */
#include "session.h"

#include <QByteArray>
#include <QList>
#include <QElapsedTimer>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

// A long run, on demand:
//   QUORBIX_RANDOM_SEEDS=100-199 QUORBIX_RANDOM_STEPS=10000 robust_tests --gtest_filter='Seeds/*'
// Seeds are a list of numbers and ranges ("1-8", "3,7,40-49"); steps are per seed.

using namespace robust;

namespace {

std::vector<uint32_t> seedsFromEnvironment()
{
    const QByteArray list = qgetenv("QUORBIX_RANDOM_SEEDS");
    std::vector<uint32_t> seeds;
    for (const QByteArray& item : (list.isEmpty() ? QByteArray("1-8") : list).split(',')) {
        const QList<QByteArray> range = item.trimmed().split('-');
        bool ok1 = false, ok2 = false;
        const uint first = range.value(0).toUInt(&ok1);
        const uint last = range.size() == 2 ? range[1].toUInt(&ok2) : first;
        // Skips an item that is not a number or an ascending range, such as "x", "9-4" or "1-2-3",
        // and keeps the rest of the list.
        if (!ok1 || (range.size() == 2 && !ok2) || range.size() > 2 || last < first)
            continue;
        for (uint s = first; s <= last; ++s)
            seeds.push_back(s);
    }
    return seeds;
}

int stepsFromEnvironment()
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("QUORBIX_RANDOM_STEPS", &ok);
    // Unset, unreadable, zero and negative values all fall back to 3000.
    return ok && steps > 0 ? steps : 3000;
}

uint32_t gameSeed(uint32_t seed)
{
    // Unsigned arithmetic wraps modulo 2^32, and the odd multiplier keeps different seeds
    // different: seed 1 gives 2654437780. Generation and every replay must use this same value, or
    // the recorded steps would meet another game.
    return seed * 2654435761u + 2019u;
}

struct Outcome {
    bool failed = false;
    // After a replay without failure this is the number of steps, one past the last index.
    std::size_t at = 0; // index of the step that broke a promise
    std::string promise;
    std::string failure;
    uint64_t checks = 0;
};

Outcome replay(uint32_t seed, const std::vector<Step>& steps)
{
    Session session(gameSeed(seed));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!session.run(steps[i]))
            return {true, i, session.failedPromise(), session.failure(), session.checks()};
    }
    return {false, steps.size(), {}, {}, session.checks()};
}

// Delta debugging over the steps: drops ever smaller chunks as long as the
// same promise still breaks, within a budget of replays.
std::vector<Step> shrink(uint32_t seed, std::vector<Step> steps, const std::string& promise, int& replays)
{
    constexpr int Budget = 400;
    QElapsedTimer clock;
    clock.start();
    const auto stillFails = [&](std::vector<Step>& candidate) {
        ++replays;
        const Outcome o = replay(seed, candidate);
        // A different broken promise counts as no failure, so the search cannot drift to another
        // problem.
        if (!o.failed || o.promise != promise)
            return false;
        // Steps after the failing one played no part, so they go too; the caller's list is changed
        // in place.
        candidate.resize(o.at + 1);
        return true;
    };
    std::size_t pieces = 2;
    while (steps.size() >= 2 && replays < Budget && clock.elapsed() < 120000) {
        // Rounded up, so the chunks cover the whole list: 10 steps in 4 pieces give chunks of 3,
        // the last one holding a single step.
        const std::size_t chunk = (steps.size() + pieces - 1) / pieces;
        bool reduced = false;
        for (std::size_t start = 0; start < steps.size() && replays < Budget; start += chunk) {
            std::vector<Step> rest(steps.begin(), steps.begin() + std::ptrdiff_t(start));
            rest.insert(rest.end(), steps.begin() + std::ptrdiff_t(std::min(start + chunk, steps.size())),
                        steps.end());
            if (stillFails(rest)) {
                steps = std::move(rest);
                // One piece fewer keeps the chunk size about the same: 8 steps in 4 pieces become
                // 6 in 3, still 2 each.
                pieces = std::max<std::size_t>(pieces - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            // No single step can be dropped any more, so finer pieces would try nothing new.
            if (chunk == 1)
                break;
            pieces = std::min(pieces * 2, steps.size());
        }
    }
    return steps;
}

struct Figures {
    uint64_t seeds = 0, steps = 0, checks = 0, failures = 0;
};

Figures& figures()
{
    // Created on first use, so it does not depend on the order in which globals are initialised.
    static Figures f;
    return f;
}

// Prints the totals of all random runs once the tests are over.
class FiguresReport : public testing::Environment {
public:
    void TearDown() override
    {
        const Figures& f = figures();
        if (f.seeds) {
            std::printf("random play: %llu seeds, %llu steps, %llu invariant checks, %llu failing seeds\n",
                        static_cast<unsigned long long>(f.seeds), static_cast<unsigned long long>(f.steps),
                        static_cast<unsigned long long>(f.checks), static_cast<unsigned long long>(f.failures));
        }
    }
};

// Registered during static initialisation, before the tests run; gtest takes ownership and deletes
// the object.
[[maybe_unused]] testing::Environment* const figuresReport = testing::AddGlobalTestEnvironment(new FiguresReport);

} // namespace

class RandomPlay : public testing::TestWithParam<uint32_t> {};

// Catches any sequence of user actions that breaks a promise of the windows or the game.
TEST_P(RandomPlay, KeepsEveryPromise)
{
    const uint32_t seed = GetParam();
    const int count = stepsFromEnvironment();
    std::vector<Step> steps;
    steps.reserve(std::size_t(count));
    Outcome outcome;
    {
        // This block ends the generating session before a replay opens its own. The generator is
        // seeded apart from the game, so both follow from the one seed.
        std::mt19937 rng(seed);
        Session session(gameSeed(seed));
        for (int i = 0; i < count && !session.failed(); ++i) {
            steps.push_back(session.generate(rng));
            session.run(steps.back());
        }
        // The loop stops at the first failure, so the last recorded step is the one that broke the
        // promise.
        outcome = {session.failed(), steps.size() - 1, session.failedPromise(), session.failure(), session.checks()};
    }
    Figures& f = figures();
    ++f.seeds;
    f.steps += steps.size();
    f.checks += outcome.checks;
    std::printf("seed %u: %zu steps, %llu invariant checks\n", seed, steps.size(),
                static_cast<unsigned long long>(outcome.checks));
    if (!outcome.failed)
        return;

    ++f.failures;
    int replays = 0;
    std::vector<Step> shortest = steps;
    // After a hang every event loop was ended, so replays would mean nothing.
    const bool hung = outcome.promise == Hang;
    const Outcome again = hung ? outcome : replay(seed, steps);
    // Shrinking relies on replays that fail the same way; without that, the full list is reported.
    const bool reproducible = !hung && again.failed && again.promise == outcome.promise;
    if (reproducible)
        shortest = shrink(seed, steps, outcome.promise, replays);
    // Played once more to get the failure message that belongs to the shortened list, which may
    // differ from the first one.
    const Outcome last = hung ? outcome : replay(seed, shortest);
    std::ostringstream report;
    report << "seed " << seed << " broke a promise at step " << outcome.at + 1 << ": " << outcome.failure << '\n';
    if (!reproducible)
        report << "(a replay of the recorded steps did not fail the same way; all steps follow)\n";
    report << "shortest reproduction found (" << shortest.size() << " steps, " << replays << " replays)"
           << (last.failed ? ", failing with: " + last.failure : std::string(", which no longer fails"))
           << '\n';
    for (std::size_t i = 0; i < shortest.size(); ++i)
        report << "  " << i + 1 << ". " << describe(shortest[i]) << '\n';
    // Repeats the generated run, not the shortened list: a failure at index 41 needs 42 steps.
    report << "replay: QUORBIX_RANDOM_SEEDS=" << seed << " QUORBIX_RANDOM_STEPS=" << outcome.at + 1;
    ADD_FAILURE() << report.str();
}

// Each seed becomes a test of its own, named like seed7, which a filter can select. gtest demands
// unique names, so a seed may appear only once in the list.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::ValuesIn(seedsFromEnvironment()),
                         [](const testing::TestParamInfo<uint32_t>& p) { return "seed" + std::to_string(p.param); });
