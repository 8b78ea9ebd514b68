// The windows on a real X server under openbox: where the user or the window
// manager puts a window, it stays, and dialogs open on the main window's
// monitor. A plain Qt window, fitted by nobody, is the control: what it does
// is what the window manager does.
#include "windows_fixture.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <string>

namespace {

std::string text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

std::string text(const QPoint& p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()).toStdString();
}

// The frame as the window system knows it: a widget may hold on to the
// frame it saw before the window manager's frame had come.
QMargins marginsOf(const QWidget* window)
{
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

QRect frameOf(const QWidget* window)
{
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
}

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString windowId(QWidget* window)
{
    return QString::number(window->winId());
}

// The window framed, shown and its frame known.
void settle(QWidget* window)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 5000)) << window->objectName().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !marginsOf(window).isNull(); }, 5000))
        << window->objectName().toStdString() << ": openbox put no frame round it";
}

// Moves the frame's corner to where, as a pager or the user's drag does: by
// a request to the window manager, not by the program.
void userMove(QWidget* window, const QPoint& where)
{
    // openbox takes the place asked for as its frame's corner, in the
    // screen's pixels: Qt's logical ones start at each monitor's origin and
    // count its scale.
    QScreen* screen = QGuiApplication::screenAt(where);
    ASSERT_NE(screen, nullptr) << text(where) << " is on no monitor";
    const QPoint origin = screen->geometry().topLeft();
    const QPoint native = origin + (where - origin) * screen->devicePixelRatio();
    ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), windowId(window),
                                                QString::number(native.x()), QString::number(native.y())}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frameOf(window).topLeft() == where; }, 5000))
        << "the window did not go to " << text(where) << ", it is at " << text(frameOf(window));
}

// The frame taken away and given back by the window manager, as its
// Un/Decorate does: the program's widgets are not told.
void setDecorated(QWidget* window, bool decorated)
{
    QWindow* native = window->windowHandle();
    native->setFlags(native->flags().setFlag(Qt::FramelessWindowHint, !decorated));
}

struct FrameChange {
    const char* name;
    // Changes the frame and waits until the change has come.
    std::function<void(QWidget*)> change;
    std::function<void(QWidget*)> back;
};

void PrintTo(const FrameChange& c, std::ostream* out)
{
    *out << c.name;
}

const FrameChange FrameChanges[] = {
    {"MaximiseAndRestore",
     [](QWidget* w) {
         w->windowHandle()->showMaximized();
         ASSERT_TRUE(QTest::qWaitFor([&] { return w->isMaximized() && frameOf(w).topLeft().y() < 10; }, 5000))
             << "openbox did not maximise it";
     },
     [](QWidget* w) {
         w->windowHandle()->showNormal();
         ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isMaximized(); }, 5000));
     }},
    {"UndecorateAndRedecorate",
     [](QWidget* w) {
         setDecorated(w, false);
         ASSERT_TRUE(QTest::qWaitFor([&] { return marginsOf(w).top() == 0; }, 5000)) << "the frame stayed";
     },
     [](QWidget* w) {
         setDecorated(w, true);
         ASSERT_TRUE(QTest::qWaitFor([&] { return marginsOf(w).top() > 0; }, 5000)) << "no frame came back";
     }},
    {"FullScreenAndBack",
     [](QWidget* w) {
         w->windowHandle()->showFullScreen();
         ASSERT_TRUE(QTest::qWaitFor([&] { return w->isFullScreen() && w->geometry().topLeft() == QPoint(); }, 5000))
             << "openbox did not make it full screen";
     },
     [](QWidget* w) {
         w->windowHandle()->showNormal();
         ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isFullScreen(); }, 5000));
     }},
};

// Where the window ends, once its frame is as it was before the change.
QPoint ended(QWidget* window, const QMargins& frame, const QPoint& put)
{
    (void)QTest::qWaitFor([&] { return marginsOf(window) == frame; }, 5000);
    // What the window manager does last may come after the frame: given
    // time to come, a window that stays where it was put is there.
    (void)QTest::qWaitFor([&] { return frameOf(window).topLeft() == put; }, 3000);
    // One more round trip to the server, for a move made on the way back.
    run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    QApplication::processEvents();
    return frameOf(window).topLeft();
}

} // namespace

class StaysPut : public Windows, public testing::WithParamInterface<FrameChange> {};

// Catches a window that jumps back to where it first opened when its frame
// changes after the user moved it (5 of 5 runs under openbox). The plain
// window shows that the window manager itself keeps the place.
TEST_P(StaysPut, ThroughFrameChanges)
{
    QWidget plain(nullptr, w->windowFlags());
    plain.setObjectName(QStringLiteral("plain"));
    plain.resize(w->size());
    plain.move(275, 60);
    plain.show();
    for (QWidget* window : {static_cast<QWidget*>(&plain), static_cast<QWidget*>(w)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        settle(window);
        const QPoint put(301, 122);
        userMove(window, put);
        const QMargins frame = marginsOf(window);
        const QSize client = window->size();
        GetParam().change(window);
        GetParam().back(window);
        EXPECT_EQ(text(ended(window, frame, put)), text(put));
        EXPECT_EQ(window->size(), client);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StaysPut, testing::ValuesIn(FrameChanges),
                         [](const testing::TestParamInfo<FrameChange>& p) { return std::string(p.param.name); });

// The windows with two monitors side by side, LEFT and RIGHT, each at its
// own scale (QT_SCREEN_SCALE_FACTORS).
class TwoMonitors : public Windows {
protected:
    void SetUp() override
    {
        Windows::SetUp();
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (QScreen* s : screens) {
            if (s->name() == QLatin1String("LEFT"))
                left = s;
            else if (s->name() == QLatin1String("RIGHT"))
                right = s;
        }
        ASSERT_TRUE(left && right) << "the session has no monitors LEFT and RIGHT";
        settle(w);
    }

    // The main window dragged onto the right monitor, its frame's corner
    // at the offset it has on the left one.
    void mainToRight()
    {
        const QPoint offset = frameOf(w).topLeft() - left->geometry().topLeft();
        userMove(w, right->geometry().topLeft() + offset);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->screen() == right; }, 5000))
            << "the main window is not on RIGHT: " << text(frameOf(w));
    }

    QScreen* left = nullptr;
    QScreen* right = nullptr;
};

// Catches dialogs that open on the first monitor while the main window is
// on the second (a modal keys dialog on the laptop freezes a game on the
// projector), and dialogs that move with one monitor.
TEST_F(TwoMonitors, DialogsOpenOnTheMainWindowsMonitor)
{
    struct Opened {
        std::string name;
        QRect frame;
        QPoint placed;
    };
    const auto openBoth = [&] {
        std::vector<Opened> opened;
        fHelp->showForm();
        settle(fHelp);
        opened.push_back({"fHelp", frameOf(fHelp), {435, 260}});
        fHelp->hideForm();
        whileModal([&] {
            settle(fKeys);
            opened.push_back({"fKeys", frameOf(fKeys), {249, 143}});
            fKeys->btCancelClick();
        });
        w->mSettingsKeysClick();
        return opened;
    };
    // Placed from the monitor's origin, and as far inside it as it must.
    const auto expected = [](const Opened& o, const QScreen* screen) {
        const QRect area = screen->availableGeometry();
        const QPoint want = screen->geometry().topLeft() + o.placed;
        return QPoint(std::clamp(want.x(), area.left(), area.right() + 1 - o.frame.width()),
                      std::clamp(want.y(), area.top(), area.bottom() + 1 - o.frame.height()));
    };
    for (const Opened& o : openBoth())
        EXPECT_EQ(text(o.frame.topLeft()), text(expected(o, left))) << o.name << " with the main window on LEFT";
    mainToRight();
    // Between monitors of two scales Qt 6.4 converts a window's place from
    // one monitor's pixels to the other's as it goes, now and then with the
    // wrong one: there the window is only checked to open on the monitor.
    const bool sameScale = left->devicePixelRatio() == right->devicePixelRatio();
    for (const Opened& o : openBoth()) {
        EXPECT_TRUE(right->geometry().contains(o.frame)) << o.name << " at " << text(o.frame);
        if (sameScale) {
            EXPECT_EQ(text(o.frame.topLeft()), text(expected(o, right))) << o.name << " with the main window on RIGHT";
        }
    }
}

// Catches the main window shrunk by the scale of the monitor it is dragged
// onto (305x253 at twice the scale, Start and the scores gone).
TEST_F(TwoMonitors, MainWindowKeepsItsClientSizeOnAnotherScale)
{
    const QSize client = w->size();
    const QSize clientArea = w->client()->size();
    mainToRight();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->devicePixelRatio() == right->devicePixelRatio(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->size() == client; }, 5000))
        << "the window is " << w->width() << "x" << w->height() << " at scale " << w->devicePixelRatio();
    EXPECT_EQ(w->client()->size(), clientArea);
    EXPECT_EQ(w->mapTo(w, w->btStart->geometry().bottomRight()).y() < w->height(), true);
}
