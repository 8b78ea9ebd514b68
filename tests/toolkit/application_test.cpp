#include "toolkit/controls/application.h"
#include "toolkit/controls/form.h"
#include "toolkit/desktop/tickcount.h"
#include "support/closecounter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class CreatedForm;
CreatedForm* createdGlobal = nullptr;

class CreatedForm : public tk::Form {
public:
    CreatedForm()
    {
        onCreate = [this] {
            ++creations;
            globalWasSet = createdGlobal == this;
        };
    }
    int creations = 0;
    bool globalWasSet = false;
};

class SecondForm : public tk::Form {};
SecondForm* secondGlobal = nullptr;

// Ends a run that the code under test failed to end, so a fault shows as a
// failure instead of a hang.
class RunGuard {
public:
    RunGuard()
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        timer_.start(2000);
    }

private:
    QTimer timer_;
};

} // namespace

// Catches the creation handler running before the program's global points
// at the new form, or running twice.
TEST(Application, CreateFormAssignsTheGlobalBeforeOnCreate)
{
    tk::Application* app = tk::Application::instance();
    ASSERT_NE(app, nullptr);
    ASSERT_EQ(app->mainForm(), nullptr);

    app->createForm(createdGlobal);
    app->createForm(secondGlobal);
    EXPECT_EQ(createdGlobal->creations, 1);
    EXPECT_TRUE(createdGlobal->globalWasSet);
    EXPECT_EQ(app->mainForm(), createdGlobal);

    delete createdGlobal;
    createdGlobal = nullptr;
    EXPECT_EQ(app->mainForm(), nullptr);
    delete secondGlobal;
    secondGlobal = nullptr;
}

// Catches the program going on after its main form was closed, quitting when
// a secondary form is closed, or leaving other forms on screen.
TEST(Application, RunEndsWhenTheMainFormClosesOnly)
{
    tk::Application* app = tk::Application::instance();
    ASSERT_EQ(app->mainForm(), nullptr);
    app->createForm(createdGlobal);
    app->createForm(secondGlobal);
    CreatedForm* mainForm = createdGlobal;
    SecondForm* other = secondGlobal;

    CloseCounter otherCloses(other);
    bool ranOnAfterSecondaryClosed = false;
    bool otherVisibleBeforeEnd = false;
    QTimer::singleShot(0, mainForm, [&] {
        // The secondary form is the last visible window now.
        mainForm->hideForm();
        other->showForm();
        other->closeForm();
        // Late enough for a quit that closing the last window might have
        // posted to have ended the run already.
        QTimer::singleShot(30, mainForm, [&] {
            ranOnAfterSecondaryClosed = true;
            mainForm->showForm();
            other->showForm();
            otherVisibleBeforeEnd = other->isFormVisible();
            mainForm->closeForm();
        });
    });
    RunGuard guard;
    const int code = app->run();

    EXPECT_EQ(code, 0);
    EXPECT_FALSE(app->isRunning());
    EXPECT_TRUE(ranOnAfterSecondaryClosed);
    EXPECT_TRUE(otherVisibleBeforeEnd);
    EXPECT_FALSE(other->isFormVisible());
    EXPECT_FALSE(mainForm->isFormVisible());
    EXPECT_EQ(otherCloses.count, 1) << "only its own close, none for the end of the program";

    delete secondGlobal;
    delete createdGlobal;
    secondGlobal = nullptr;
    createdGlobal = nullptr;
}

// Catches a main form that only closes itself when the program is not
// running: tests close main forms without ending anything.
TEST(Application, ClosingTheMainFormOutsideRunHidesNothingElse)
{
    tk::Application* app = tk::Application::instance();
    ASSERT_EQ(app->mainForm(), nullptr);
    app->createForm(createdGlobal);
    tk::Form other(QStringLiteral("other"));
    createdGlobal->showForm();
    other.showForm();

    createdGlobal->closeForm();
    EXPECT_FALSE(createdGlobal->isFormVisible());
    EXPECT_TRUE(other.isFormVisible());

    delete createdGlobal;
    createdGlobal = nullptr;
}

// Catches the themed icon being looked up before the main form's first frame,
// which that frame would wait for, or never reaching the windows.
TEST(Application, WindowIconArrivesAfterTheFirstFrame)
{
    tk::Application* app = tk::Application::instance();
    ASSERT_EQ(app->mainForm(), nullptr);
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    const QString theme = themes.path() + QStringLiteral("/quorbixtest");
    ASSERT_TRUE(QDir().mkpath(theme + QStringLiteral("/16x16/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=quorbixtest\nDirectories=16x16/apps\n\n"
                "[16x16/apps]\nSize=16\nType=Fixed\n");
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(theme + QStringLiteral("/16x16/apps/test.quorbix.Icon.png")));

    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    const QString oldName = QApplication::applicationName();
    const QString oldDesktop = QGuiApplication::desktopFileName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("quorbixtest"));
    QApplication::setWindowIcon(QIcon());

    app->createForm(createdGlobal);
    app->setIdentity(QStringLiteral("quorbixtest"), QStringLiteral("test.quorbix.Icon"));
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "the icon was looked up before any frame";
    createdGlobal->showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(createdGlobal));
    QElapsedTimer waited;
    waited.start();
    while (QApplication::windowIcon().isNull() && waited.elapsed() < 2000)
        QTest::qWait(5);
    ASSERT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(QApplication::windowIcon().pixmap(16, 16).toImage().pixel(8, 8), qRgb(255, 0, 0));
    EXPECT_EQ(createdGlobal->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());

    delete createdGlobal;
    createdGlobal = nullptr;
    QApplication::setWindowIcon(QIcon());
    QIcon::setThemeSearchPaths(oldPaths);
    QIcon::setThemeName(oldTheme);
    QApplication::setApplicationName(oldName);
    QGuiApplication::setDesktopFileName(oldDesktop);
}

// Catches a tick counter in other units than milliseconds or on a clock that
// stands still.
TEST(TickCount, CountsMilliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    const quint64 start = tk::tickCount();
    const qint64 startedBy = elapsed.elapsed();
    quint64 now = start;
    qint64 before = 0;
    qint64 after = 0;
    while (now - start < 50 && after < 400) {
        before = elapsed.elapsed();
        now = tk::tickCount();
        after = elapsed.elapsed();
    }

    // Bracketing each reading keeps a preempted test from failing; a unit
    // error would be off by a factor, far outside the one-tick rounding.
    const auto ticks = static_cast<qint64>(now - start);
    EXPECT_GE(ticks, 50);
    EXPECT_GE(ticks, before - startedBy - 1);
    EXPECT_LE(ticks, after + 1);
}
