// Run once for each screen size, given as QUORBIX_SCREEN (such as 1366x768)
// with a platform whose screen has that size.
#include "windows_fixture.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <optional>
#include <string>

namespace {

// Where the windows are put on a screen large enough for all of them: the
// frames' top left corners as the windows are defined.
struct Placement {
    const char* window;
    QPoint position;
};

const Placement Placements[] = {
    {"fQuorbix2", {275, 60}},
    {"fHelp", {435, 260}},
    {"fKeys", {249, 143}},
};

QSize wantedScreen()
{
    const QStringList size = qEnvironmentVariable("QUORBIX_SCREEN").split(QLatin1Char('x'));
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

bool fitsEveryWindow(const QSize& screen)
{
    return screen.width() >= 1920 && screen.height() >= 1080;
}

std::string text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

} // namespace

class OnScreen : public Windows {
protected:
    void SetUp() override
    {
        Windows::SetUp();
        area = QGuiApplication::primaryScreen()->availableGeometry();
    }

    // The frames of the three windows and of a message box over the main
    // window and over the keys dialog, each as it is shown.
    struct Shown {
        std::string window;
        QRect frame;
        QRect parentFrame; // for a message box: the window it is centred on
    };

    // A window manager frames a window only after it is mapped, and the
    // window may be moved again once its frame is known: the frame as it
    // ends up, or as it is when it has not come inside the area in time.
    QRect settled(QWidget* window) const
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window, 5000)) << window->objectName().toStdString();
        // Neither wait is a check: what the frame ends up as is checked.
        (void)QTest::qWaitFor([&] { return window->frameGeometry() != window->geometry(); }, 2000);
        (void)QTest::qWaitFor([&] { return area.contains(window->frameGeometry()); }, 2000);
        return window->frameGeometry();
    }

    std::vector<Shown> showAll()
    {
        std::vector<Shown> shown;
        shown.push_back({"fQuorbix2", settled(w), {}});
        fHelp->showForm();
        shown.push_back({"fHelp", settled(fHelp), {}});
        fHelp->hideForm();

        // Real boxes, not the fixture's record of them.
        tk::setMessageHook({});
        const auto answerBox = [&](const std::string& name, QWidget* over) {
            whileModal([this, &shown, name, over] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) {
                    ADD_FAILURE() << name << ": no message box";
                    return;
                }
                shown.push_back({name, settled(box), over->frameGeometry()});
                box->accept();
            });
        };
        answerBox("About box", w);
        w->mHelpAboutClick();
        whileModal([&] {
            shown.push_back({"fKeys", settled(fKeys), {}});
            fKeys->edKey1->setText(QStringLiteral("?"));
            answerBox("keys refusal", fKeys);
            fKeys->btOKClick();
            fKeys->btCancelClick();
        });
        w->mSettingsKeysClick();
        return shown;
    }

    QRect area;
};

// Catches the test running on a screen other than the one it was asked for,
// which would let every other check pass without meaning anything.
TEST_F(OnScreen, TheScreenHasTheWantedSize)
{
    ASSERT_TRUE(wantedScreen().isValid()) << "QUORBIX_SCREEN names no size";
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), wantedScreen());
}

// Catches a window or message box that runs past the screen's edge, as the
// help window did on 1366x768 and smaller screens.
TEST_F(OnScreen, EveryWindowLiesInsideTheAvailableArea)
{
    for (const Shown& s : showAll())
        EXPECT_TRUE(area.contains(s.frame)) << s.window << " at " << text(s.frame) << " on " << text(area);
}

// Catches a message box not centred on the window it answers for.
TEST_F(OnScreen, MessageBoxesAreCentredOnTheirWindow)
{
    for (const Shown& s : showAll()) {
        if (s.parentFrame.isNull())
            continue;
        const QPoint wanted = s.parentFrame.center();
        // Centred as far as the screen lets it.
        const int dx = std::clamp(wanted.x(), area.left() + s.frame.width() / 2, area.right() - s.frame.width() / 2);
        const int dy = std::clamp(wanted.y(), area.top() + s.frame.height() / 2, area.bottom() - s.frame.height() / 2);
        EXPECT_NEAR(s.frame.center().x(), dx, 2) << s.window << " at " << text(s.frame) << " over " << text(s.parentFrame);
        EXPECT_NEAR(s.frame.center().y(), dy, 2) << s.window << " at " << text(s.frame) << " over " << text(s.parentFrame);
    }
}

// Catches a window moved though it fits, or one that does not fit moved
// further than it has to.
TEST_F(OnScreen, WindowsThatFitStayWhereTheyArePut)
{
    const bool large = fitsEveryWindow(wantedScreen());
    for (const Shown& s : showAll()) {
        for (const Placement& p : Placements) {
            if (s.window != p.window)
                continue;
            const QRect put(p.position, s.frame.size());
            if (large || area.contains(put)) {
                EXPECT_EQ(s.frame.topLeft(), p.position) << s.window;
                continue;
            }
            // Moved just enough: against the edge it ran past, and not at
            // all along an edge it kept to.
            if (put.right() > area.right())
                EXPECT_EQ(s.frame.right(), area.right()) << s.window;
            else
                EXPECT_EQ(s.frame.left(), p.position.x()) << s.window;
            if (put.bottom() > area.bottom())
                EXPECT_EQ(s.frame.bottom(), area.bottom()) << s.window;
            else
                EXPECT_EQ(s.frame.top(), p.position.y()) << s.window;
        }
    }
}
