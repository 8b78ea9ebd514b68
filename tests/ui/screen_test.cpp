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

// The desktop's own scale, as the test sets it for the one screen.
qreal desktopScale()
{
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").toDouble(&ok);
    return ok && scale > 0 ? scale : 1.0;
}

// A screen, in its own pixels, on which every window fits as designed.
bool fitsEveryWindow(const QSize& screen)
{
    return screen.width() / desktopScale() >= 1920 && screen.height() / desktopScale() >= 1080;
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
        // While openbox frames a window, its frame is 1x1 for a moment, and
        // a window seen then has a frame smaller than itself, somewhere else.
        (void)QTest::qWaitFor(
            [&] {
                const QRect frame = window->frameGeometry();
                return frame != window->geometry() && frame.contains(window->geometry()) && window->width() > 1
                       && window->height() > 1;
            },
            2000);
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
    // In the screen's own pixels: on a small screen the program is drawn
    // smaller, its logical pixels larger.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSizeF pixels = QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
    EXPECT_NEAR(pixels.width(), wantedScreen().width(), 1);
    EXPECT_NEAR(pixels.height(), wantedScreen().height(), 1);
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

// Catches a control that lies off the screen though its window's corner is
// on it: the help's scroll bar and Close, the main window's Stop and disc
// box below a panel.
TEST_F(OnScreen, EveryControlLiesInsideTheAvailableArea)
{
    const auto check = [&](tk::Form* form) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form, 5000));
        (void)QTest::qWaitFor([&] { return area.contains(form->frameGeometry()); }, 2000);
        const QList<QWidget*> controls = form->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            if (!control->isVisible())
                continue;
            const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
            EXPECT_TRUE(area.contains(onScreen)) << form->objectName().toStdString() << "."
                                                 << control->objectName().toStdString() << " at " << text(onScreen)
                                                 << " on " << text(area);
        }
    };
    check(w);
    fHelp->showForm();
    check(fHelp);
    fHelp->hideForm();
    whileModal([&] {
        check(fKeys);
        fKeys->btCancelClick();
    });
    w->mSettingsKeysClick();
}

// Catches a program drawn smaller on a screen where every window fits as
// designed: nothing may change there by a pixel.
TEST_F(OnScreen, DesignedScaleWhereEveryWindowFits)
{
    if (!fitsEveryWindow(wantedScreen()))
        GTEST_SKIP() << "the windows need not fit as designed on " << text(QRect(QPoint(), wantedScreen()));
    EXPECT_EQ(w->devicePixelRatio(), desktopScale());
    EXPECT_EQ(w->client()->size(), QSize(609, 487));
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
                EXPECT_EQ(s.frame.topLeft(), p.position) << s.window << " at " << text(s.frame) << " on " << text(area);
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
