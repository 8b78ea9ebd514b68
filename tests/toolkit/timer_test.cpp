#include "toolkit/controls/timer.h"

#include <QTest>
#include <QTimer>

#include "support/casename.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int longInterval = 1000; // never fires while a test looks at it
constexpr int elapse = 60;         // real time let pass inside the interval
// Between "just started" (about longInterval) and "partly run" (at most
// longInterval - elapse), with room for a slow machine.
constexpr int freshThreshold = longInterval - elapse / 2;

struct RestartCase {
    const char* name;
    std::function<void(tk::Timer&)> change;
    bool expectFreshInterval;
};

} // namespace

class TimerRestart : public testing::TestWithParam<RestartCase> {};

// Catches a timer whose interval restarts when set to the state it already
// has, or that goes on with a partly used interval after a real change.
TEST_P(TimerRestart, OnlyRealChangesStartAFreshInterval)
{
    tk::Timer timer(nullptr, QStringLiteral("timer"));
    timer.setInterval(longInterval);
    timer.setEnabled(true);
    ASSERT_TRUE(timer.isRunning());
    QTest::qWait(elapse);
    ASSERT_LT(timer.remainingTime(), freshThreshold);

    GetParam().change(timer);

    EXPECT_TRUE(timer.isEnabled());
    ASSERT_TRUE(timer.isRunning());
    if (GetParam().expectFreshInterval) {
        EXPECT_GE(timer.remainingTime(), freshThreshold);
    } else {
        EXPECT_LT(timer.remainingTime(), freshThreshold);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, TimerRestart,
    testing::Values(RestartCase{"EnableAgain", [](tk::Timer& timer) { timer.setEnabled(true); }, false},
                    RestartCase{"SameInterval", [](tk::Timer& timer) { timer.setInterval(longInterval); }, false},
                    RestartCase{"DisableThenEnable",
                                [](tk::Timer& timer) {
                                    timer.setEnabled(false);
                                    timer.setEnabled(true);
                                },
                                true},
                    RestartCase{"NewInterval", [](tk::Timer& timer) { timer.setInterval(longInterval + 1); }, true}),
    CaseName());

// Catches a disabled timer or one with no interval that still runs, and a
// timer that starts in another state than the components it stands in for.
TEST(Timer, StatesThatDoNotRun)
{
    tk::Timer timer(nullptr, QStringLiteral("timer"));
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_EQ(timer.interval(), 1000);
    EXPECT_TRUE(timer.isRunning());

    timer.setEnabled(false);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.remainingTime(), -1);

    timer.setInterval(0);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_FALSE(timer.isRunning());
    timer.setInterval(50);
    EXPECT_TRUE(timer.isRunning());
}

// Catches a timer that fires once only, fires without being enabled, or
// uses a coarse system timer that may be several percent late.
TEST(Timer, FiresRepeatedlyWhileEnabled)
{
    tk::Timer timer(nullptr, QStringLiteral("timer"));
    timer.setEnabled(false);
    timer.setInterval(20);
    int fired = 0;
    timer.onTimer = [&] { ++fired; };
    QCoreApplication::processEvents();
    EXPECT_EQ(fired, 0);

    timer.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired >= 3; }, 400));

    auto* system = timer.findChild<QTimer*>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(timer.objectName(), "timer");
}
