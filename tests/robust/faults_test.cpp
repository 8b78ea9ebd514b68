#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include "support/casename.h"

#include <string>

// Each ending runs in a process of its own (see fault_driver.cpp): only there
// do the exit code, the teardown of the windows and the leak checker's final
// look mean what they mean for the real program.

namespace {

struct Ending {
    const char* name;
    const char* scenario;
};

QString run(const char* scenario, int& code, bool& finished, bool& crashed)
{
    QProcess driver;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    driver.setProcessEnvironment(env);
    driver.setProcessChannelMode(QProcess::MergedChannels);
    driver.start(QStringLiteral(QUORBIX_FAULT_DRIVER), {QString::fromLatin1(scenario)});
    finished = driver.waitForStarted(30000) && driver.waitForFinished(120000);
    if (!finished) {
        driver.kill();
        driver.waitForFinished(10000);
    }
    crashed = driver.exitStatus() == QProcess::CrashExit;
    code = driver.exitCode();
    return QString::fromLocal8Bit(driver.readAll());
}

} // namespace

class Endings : public testing::TestWithParam<Ending> {};

// Catches an ending that crashes, hangs, leaks, leaves a window open or exits with a code other than 0.
TEST_P(Endings, EndCleanlyWithExitCodeZero)
{
    int code = -1;
    bool finished = false, crashed = false;
    const QString output = run(GetParam().scenario, code, finished, crashed);
    const std::string log = output.toStdString();
    EXPECT_TRUE(finished) << "froze\n" << log;
    EXPECT_FALSE(crashed) << log;
    EXPECT_EQ(code, 0) << log;
    for (const char* report : {"Sanitizer", "runtime error", "LeakSanitizer"})
        EXPECT_FALSE(output.contains(QLatin1String(report))) << log;
}

INSTANTIATE_TEST_SUITE_P(Table, Endings, testing::Values(
    Ending{"ExitWhilePlaying", "exit-while-playing"},
    Ending{"CloseWhilePlaying", "close-while-playing"},
    Ending{"CloseBoxWhilePlaying", "close-box-while-playing"},
    Ending{"ExitWithHelpOpen", "exit-with-help-open"},
    Ending{"CloseBoxWithHelpOpen", "close-box-with-help-open"},
    Ending{"HelpClosedByItsBoxThenExit", "help-closed-by-its-box-then-exit"},
    Ending{"AboutClosedByItsBoxThenExit", "about-closed-by-its-box-then-exit"},
    Ending{"AboutLeftByEscapeThenCloseBox", "about-left-by-escape-then-close-box"},
    Ending{"MainClosedWhileAboutOpen", "main-closed-while-about-open"},
    Ending{"WarningClosedByItsBoxThenExit", "warning-closed-by-its-box-then-exit"},
    Ending{"KeysLeftByEscapeThenExit", "keys-left-by-escape-then-exit"},
    Ending{"KeysClosedByItsBoxThenCloseBox", "keys-closed-by-its-box-then-close-box"},
    Ending{"MainClosedWhileKeysOpen", "main-closed-while-keys-open"},
    Ending{"MainClosedWhileKeysRefusalOpen", "main-closed-while-keys-refusal-open"}),
    CaseName());

// Catches a driver that would pass whatever it is asked to play, so a passing ending was really played.
TEST(EndingDriver, RefusesAnUnknownEnding)
{
    int code = -1;
    bool finished = false, crashed = false;
    run("no-such-ending", code, finished, crashed);
    EXPECT_TRUE(finished);
    EXPECT_EQ(code, 2);
}
