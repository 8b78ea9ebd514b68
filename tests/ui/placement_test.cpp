// The windows on a real X server under openbox: where the user or the window
// manager puts a window, it stays, and dialogs open on the main window's
// monitor. A plain Qt window, fitted by nobody, is the control: what it does
// is what the window manager does.
#include "windows_fixture.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWindow>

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

QMargins marginsOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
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
    // openbox takes the place asked for as its frame's corner.
    ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), windowId(window),
                                                QString::number(where.x()), QString::number(where.y())}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().topLeft() == where; }, 5000))
        << "the window did not go to " << text(where) << ", it is at " << text(window->frameGeometry());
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
         ASSERT_TRUE(QTest::qWaitFor([&] { return w->isMaximized() && w->frameGeometry().topLeft().y() < 10; }, 5000))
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
    (void)QTest::qWaitFor([&] { return window->frameGeometry().topLeft() == put; }, 3000);
    // One more round trip to the server, for a move made on the way back.
    run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    QApplication::processEvents();
    return window->frameGeometry().topLeft();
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
        const QPoint offset = w->frameGeometry().topLeft() - left->geometry().topLeft();
        userMove(w, right->geometry().topLeft() + offset);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->screen() == right; }, 5000))
            << "the main window is not on RIGHT: " << text(w->frameGeometry());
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
        opened.push_back({"fHelp", fHelp->frameGeometry(), {435, 260}});
        fHelp->hideForm();
        whileModal([&] {
            settle(fKeys);
            opened.push_back({"fKeys", fKeys->frameGeometry(), {249, 143}});
            fKeys->btCancelClick();
        });
        w->mSettingsKeysClick();
        return opened;
    };
    for (const Opened& o : openBoth())
        EXPECT_EQ(text(o.frame.topLeft()), text(o.placed)) << o.name << " with the main window on LEFT";
    mainToRight();
    const std::vector<Opened> opened = openBoth();
    for (const Opened& o : opened) {
        EXPECT_TRUE(right->geometry().contains(o.frame)) << o.name << " at " << text(o.frame);
        // The offsets of its place from that monitor's origin, in the
        // monitor's own logical pixels.
        EXPECT_EQ(text(o.frame.topLeft() - right->geometry().topLeft()), text(o.placed)) << o.name;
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
