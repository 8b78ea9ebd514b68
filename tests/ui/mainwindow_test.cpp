#include "windows_fixture.h"

#include "engine/rules.h"
#include "robust/model.h"
#include "support/textink.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>

#include <cstdlib>

using namespace quorbix;

using MainWindow = Windows;

// Catches a window that starts in the wrong state or shows other windows.
TEST_F(MainWindow, StartUpState)
{
    EXPECT_EQ(w->caption(), "Quorbix2: Maths game for 2 players");
    EXPECT_EQ(w->stTitle->caption(), "Maths game:  Quorbix (simple)");
    EXPECT_EQ(w->game.sGame, "simple");
    EXPECT_FALSE(w->laNumber->isEnabled());
    EXPECT_FALSE(w->edNumber->isEnabled());
    EXPECT_EQ(w->laNumber->caption(), "Operation number");
    EXPECT_EQ(w->btStart->caption(), "Start");
    EXPECT_FALSE(w->tiDivider->isEnabled());
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(cell(c, r), "") << c << "," << r;
    EXPECT_EQ(cell(0, 1), "Correct");
    EXPECT_EQ(cell(0, 2), "False");
    EXPECT_EQ(cell(0, 3), "Score");
    EXPECT_EQ(cell(1, 0), "Player1");
    EXPECT_EQ(cell(2, 0), "Player2");
    EXPECT_FALSE(w->shNumber->isVisible());
    EXPECT_FALSE(w->stNumber->isVisible());
    EXPECT_EQ(w->edInstructions->lines(), QStringList{"Among the numbers displayed, find those, that have a given divider!"});
    EXPECT_EQ(w->edInstructions2->lines(),
              QStringList{"To select a number, press your answer key; Player 1: \"Y\", Player 2: \"M\"."});
    EXPECT_EQ(w->edPlayer1->text(), "Player1");
    EXPECT_EQ(w->edPlayer2->text(), "Player2");
    EXPECT_TRUE(w->isFormVisible());
    EXPECT_FALSE(fHelp->isFormVisible());
    EXPECT_FALSE(fKeys->isFormVisible());
    EXPECT_EQ(w->game.iNMax, 100);
    EXPECT_EQ(w->game.iDivMax, 10);
    EXPECT_EQ(w->game.iTime, 1000);
    EXPECT_EQ(QApplication::focusWidget(), w->btStart);
}

struct Place {
    const char* name;
    int left, top, width, height;
    // For a text: how far to the right its box may grow when the text does
    // not show whole in it (the next control); 0 for a control that keeps it.
    int reach = 0;
};

QString shownText(const QWidget* control)
{
    if (auto* label = qobject_cast<const tk::Label*>(control))
        return label->caption();
    if (auto* text = qobject_cast<const tk::StaticText*>(control))
        return text->caption();
    return {};
}

// Catches windows made beside the program's start-up instead of by it: the
// main window must be the application's main form, named to the desktop.
TEST_F(MainWindow, CreatedByTheProgramsStartUp)
{
    EXPECT_EQ(tk::Application::instance()->mainForm(), w);
    EXPECT_TRUE(QFile::exists(QStringLiteral(QUORBIX_DATA_DIR "/%1.desktop").arg(QGuiApplication::desktopFileName())))
        << "no desktop entry named " << QGuiApplication::desktopFileName().toStdString();
    EXPECT_EQ(QCoreApplication::applicationName(), "quorbix2");
}

// Catches controls misplaced or resized, also after the window is resized,
// and a text's box that moves although its text fits, or grows where it may not.
class ControlPlaces : public Windows, public testing::WithParamInterface<Place> {};

TEST_P(ControlPlaces, AtTheirExactPlace)
{
    const Place& p = GetParam();
    auto* control = w->findChild<QWidget*>(QString::fromLatin1(p.name));
    ASSERT_NE(control, nullptr) << p.name;
    const QRect named(p.left, p.top, p.width, p.height);
    const QRect box = control->geometry();
    if (p.reach == 0) {
        EXPECT_EQ(box, named) << p.name;
    } else {
        // The text as it would show in the named box.
        QLabel probe(shownText(control));
        probe.setFont(control->font());
        probe.setAlignment(static_cast<QLabel*>(control)->alignment());
        probe.resize(named.size());
        if (labelInk(&probe, probe.text()).whole) {
            EXPECT_EQ(box, named) << p.name << " moved although its text fits";
        } else {
            EXPECT_TRUE(box.contains(named)) << p.name;
            EXPECT_EQ(box.top(), named.top()) << p.name;
            EXPECT_EQ(box.height(), named.height()) << p.name;
            EXPECT_LE(box.right() + 1, p.reach) << p.name;
        }
    }
    EXPECT_EQ(control->parentWidget(), w->client());
    w->resize(w->width() + 120, w->height() + 80);
    EXPECT_EQ(control->geometry(), box) << p.name << " after resize";
}

INSTANTIATE_TEST_SUITE_P(Table, ControlPlaces, testing::Values(
    Place{"stTitle", 16, 16, 578, 32, 609}, Place{"edInstructions", 16, 64, 578, 60},
    Place{"edInstructions2", 16, 136, 578, 40}, Place{"laDivider", 16, 208, 59, 23, 184},
    Place{"edDivider", 184, 208, 50, 31}, Place{"laNumber", 16, 256, 142, 23, 184},
    Place{"edNumber", 184, 252, 50, 31}, Place{"Label1", 422, 212, 60, 23, 494},
    Place{"edPlayer1", 494, 208, 100, 31}, Place{"Label2", 422, 256, 60, 23, 494},
    Place{"edPlayer2", 494, 252, 100, 31}, Place{"Shape1", 16, 304, 218, 175},
    Place{"shNumber", 100, 366, 50, 50}, Place{"stNumber", 100, 381, 50, 21, 609},
    Place{"sgScoring", 304, 304, 290, 124}, Place{"btStart", 500, 448, 94, 31}),
    CaseName());

// Catches a wrong stacking order (the number must be drawn over the disc,
// the disc over its frame) or more tab stops than the start button.
TEST_F(MainWindow, StackingAndTabOrder)
{
    const QObjectList& children = w->client()->children();
    const auto at = [&](QObject* o) { return children.indexOf(o); };
    EXPECT_LT(at(w->Shape1), at(w->shNumber));
    EXPECT_LT(at(w->shNumber), at(w->stNumber));
    for (QWidget* c : w->client()->findChildren<QWidget*>()) {
        if (c != w->btStart) {
            EXPECT_FALSE(c->focusPolicy() & Qt::TabFocus) << c->objectName().toStdString();
        }
    }
    EXPECT_TRUE(w->btStart->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(w->client()->size(), QSize(609, 487));
}

struct MenuEntry {
    const char* name;
    const char* caption;
    bool checked;
    bool enabled;
};

// Catches menu captions that lost their leading blanks, or wrong initial marks.
class MenuTree : public Windows, public testing::WithParamInterface<MenuEntry> {};

TEST_P(MenuTree, CaptionAndInitialState)
{
    const MenuEntry& e = GetParam();
    auto* item = w->findChild<QAction*>(QString::fromLatin1(e.name));
    ASSERT_NE(item, nullptr) << e.name;
    EXPECT_EQ(item->text().toStdString(), e.caption);
    EXPECT_EQ(item->isChecked(), e.checked);
    EXPECT_EQ(item->isEnabled(), e.enabled);
}

INSTANTIATE_TEST_SUITE_P(Table, MenuTree, testing::Values(
    MenuEntry{"mGame", "Game", false, true}, MenuEntry{"mGameSimple", "Simple game", false, true},
    MenuEntry{"mGameAddition", "Addition game", false, true},
    MenuEntry{"mGameSubtraction", "Subtraction game", false, true}, MenuEntry{"mGameExit", "Exit", false, true},
    MenuEntry{"mSettings", "Settings", false, true}, MenuEntry{"mSettingsNMax", "Max. number", false, true},
    MenuEntry{"mSettingsNMax100", "  100", true, true}, MenuEntry{"mSettingsNMax1000", "1000", false, true},
    MenuEntry{"mSettingsMax", "Max. divider", false, true}, MenuEntry{"mSettingsMax10", "  10", true, true},
    MenuEntry{"mSettingsMax20", "  20", false, true}, MenuEntry{"mSettingsMax50", "  50", false, false},
    MenuEntry{"mSettingsMax100", "100", false, false}, MenuEntry{"mSettingsExclusions", "Exclusions", false, true},
    MenuEntry{"mSettingsExclusions2", "    2", false, true}, MenuEntry{"mSettingsExclusions5", "    5", false, true},
    MenuEntry{"mSettingsExclusions10", "  10", false, true},
    MenuEntry{"mSettingsExclusions20", "  20", false, false},
    MenuEntry{"mSettingsExclusions25", "  25", false, false},
    MenuEntry{"mSettingsExclusions50", "  50", false, false},
    MenuEntry{"mSettingsExclusions100", "100", false, false}, MenuEntry{"mSettingsTime", "Max. time", false, true},
    MenuEntry{"mSettingsTime1000", "   1 sec", true, true}, MenuEntry{"mSettingsTime2000", "   2 sec", false, true},
    MenuEntry{"mSettingsTime5000", "   5 sec", false, true},
    MenuEntry{"mSettingsDPenalty", "Double penalty", false, true},
    MenuEntry{"mSettingsAnimate", "Animate numbers", true, true},
    MenuEntry{"mSettingsKeys", "Player keys ...", false, true}, MenuEntry{"mHelp", "Help", false, true},
    MenuEntry{"mHelpHelp", "Help", false, true}, MenuEntry{"mHelpAbout", "About", false, true}),
    CaseName());

// Catches a game whose cells, disc or clock do not follow ticks and typed keys.
TEST_F(MainWindow, GamePlayedByTicksAndKeys)
{
    w->mSettingsAnimate->click(); // keep the disc still to check its place
    w->btStart->click();
    EXPECT_EQ(w->btStart->caption(), "Stop");
    EXPECT_TRUE(w->tiDivider->isEnabled());
    ticks(1);
    EXPECT_TRUE(w->shNumber->isVisible());
    EXPECT_TRUE(w->stNumber->isVisible());
    EXPECT_EQ(w->stNumber->caption(), QString::number(w->game.iNumber));
    EXPECT_EQ(w->edDivider->text(), QString::number(w->game.iDivider));
    EXPECT_EQ(w->edNumber->text(), "") << "no operation number in a simple game";
    EXPECT_EQ(w->shNumber->geometry(), QRect(100, 366, 50, 50));
    EXPECT_EQ(w->stNumber->geometry(), QRect(100, 381, 50, 21));

    int correct[3] = {}, wrong[3] = {};
    for (int round = 0; round < 12; ++round) {
        const bool verdict = w->game.bSolution;
        const int p = round % 3 == 0 ? 2 : 1;
        type(p == 1 ? 'y' : 'M');
        (verdict ? correct : wrong)[p]++;
        ticks(1 + round % 4);
    }
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(cell(p, 1), robust::cellText(correct[p]));
        EXPECT_EQ(cell(p, 2), robust::cellText(wrong[p]));
        EXPECT_EQ(cell(p, 3), robust::cellText(correct[p] - wrong[p]));
    }
    EXPECT_EQ(correct[1] + wrong[1], 8);
    EXPECT_EQ(correct[2] + wrong[2], 4);
}

// Catches a disc drawn in a colour outside the palette.
TEST_F(MainWindow, DiscColoursFromThePalette)
{
    w->btStart->click();
    for (int i = 0; i < 200; ++i) {
        ticks(1);
        const uint32_t rgb = w->shNumber->brushColor().rgb() & 0xFFFFFF;
        ASSERT_NE(std::find(robust::discColours.begin(), robust::discColours.end(), rgb), robust::discColours.end())
            << std::hex << rgb;
        ASSERT_GE(w->shNumber->x(), 40);
        ASSERT_LE(w->shNumber->x(), 160);
        ASSERT_EQ(w->stNumber->pos(), w->shNumber->pos() + QPoint(0, 15));
    }
}

// Catches answer keys taken while Idle or Halted.
TEST_F(MainWindow, KeysIgnoredWhenIdleOrHalted)
{
    type('Y');
    type('m');
    w->btStart->click();
    ticks(2);
    w->btStart->click();
    EXPECT_EQ(w->btStart->caption(), "Restart");
    EXPECT_FALSE(w->tiDivider->isEnabled());
    type('Y');
    type('M');
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(cell(c, r), "");
}

// Catches the preview consuming the character, or missing it in a name field.
TEST_F(MainWindow, KeyInNameFieldIsJudgedAndEntered)
{
    w->btStart->click();
    ticks(1);
    const bool verdict = w->game.bSolution;
    w->edPlayer1->setFocus();
    QLineEdit* field = w->edPlayer1;
    field->setCursorPosition(int(field->text().size()));
    QTest::keyClick(field, 'y');
    EXPECT_EQ(w->edPlayer1->text(), "Player1y");
    EXPECT_EQ(cell(1, verdict ? 1 : 2), "      1");
    EXPECT_EQ(cell(1, 0), "Player1y");
}

class GameTypeCommand : public Windows, public testing::WithParamInterface<GameTypeRow> {};

// Catches a game-type command that leaves the clock running or counters set,
// shows another type's texts, or leaves the operation number in the wrong
// state; from a running game of every other type as of its own.
TEST_P(GameTypeCommand, DuringARunningGame)
{
    const GameTypeRow& to = GetParam();
    for (const GameTypeRow& from : GameTypes) {
        SCOPED_TRACE(std::string("from ") + from.name);
        (w->*from.item)->click();
        w->btStart->click();
        ticks(3);
        type('y');
        ticks(1);
        const QString shown = w->stNumber->caption();
        const QPoint at = w->shNumber->pos();

        (w->*to.item)->click();
        EXPECT_EQ(w->game.sGame, to.game);
        EXPECT_EQ(w->btStart->caption(), "Start");
        EXPECT_FALSE(w->tiDivider->isEnabled());
        EXPECT_EQ(w->stTitle->caption(), to.title);
        EXPECT_EQ(w->laNumber->caption(), to.numberCaption);
        EXPECT_EQ(w->laNumber->isEnabled(), to.numberActive);
        EXPECT_EQ(w->laNumber->font().bold(), to.numberActive);
        EXPECT_EQ(w->edNumber->isEnabled(), to.numberActive);
        EXPECT_EQ(w->edInstructions->lines(), QStringList{to.instruction});
        EXPECT_EQ(w->edDivider->text(), "");
        EXPECT_EQ(w->edNumber->text(), "");
        for (int c = 1; c <= 2; ++c)
            for (int r = 1; r <= 3; ++r)
                EXPECT_EQ(cell(c, r), "");
        EXPECT_TRUE(w->shNumber->isVisible()) << "the disc keeps its last state";
        EXPECT_EQ(w->stNumber->caption(), shown);
        EXPECT_EQ(w->shNumber->pos(), at);

        w->btStart->click();
        ticks(1);
        if (to.numberActive) {
            EXPECT_EQ(w->edNumber->text(), QString::number(w->game.iOpNumber));
            EXPECT_GE(w->game.iOpNumber, 1);
            EXPECT_LE(w->game.iOpNumber, 10);
        } else {
            EXPECT_EQ(w->edNumber->text(), "");
        }
        w->btStart->click(); // stopped again for the next type
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GameTypeCommand, testing::ValuesIn(GameTypes), CaseName());

// Catches Restart resetting the counters or not drawing at once.
TEST_F(MainWindow, RestartKeepsCounters)
{
    w->btStart->click();
    ticks(1);
    type('M');
    const std::string counted = cell(2, 3);
    ticks(11); // ten ticks of display, then the pause hides the disc
    ASSERT_FALSE(w->shNumber->isVisible());
    w->btStart->click();
    EXPECT_EQ(w->btStart->caption(), "Restart");
    w->btStart->click();
    EXPECT_EQ(w->btStart->caption(), "Stop");
    EXPECT_EQ(cell(2, 3), counted);
    ticks(1);
    EXPECT_TRUE(w->shNumber->isVisible()) << "the first tick after Restart draws";
    EXPECT_EQ(cell(2, 3), counted);
}

namespace {

struct MenuTitleKey {
    const char* name;
    const char* style;
    std::function<void(QWidget*)> press;
};

void PrintTo(const MenuTitleKey& k, std::ostream* out)
{
    *out << k.name;
}

void altAlone(QWidget* to)
{
    QTest::keyPress(to, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(to, Qt::Key_Alt);
}

void f10(QWidget* to)
{
    QTest::keyClick(to, Qt::Key_F10);
}

// The share of pixels in rect that differ between two grabs.
double changedShare(const QImage& before, const QImage& after, const QRect& rect)
{
    int changed = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    return double(changed) / (rect.width() * rect.height());
}

// The share of pixels in rect drawn in colour, or a shade the eye hardly
// tells from it.
double shareIn(const QImage& image, const QRect& rect, QColor colour)
{
    int in = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            in += std::abs(qRed(p) - colour.red()) + std::abs(qGreen(p) - colour.green())
                    + std::abs(qBlue(p) - colour.blue())
                < 40;
        }
    return double(in) / (rect.width() * rect.height());
}

} // namespace

// Catches a menu bar that the keyboard enters without showing it: under
// Fusion, Alt alone and F10 gave the bar the focus and drew no title
// highlighted. Judged from the drawn pixels of the first title, in every
// style, while the bar has the keyboard and no menu is open yet, and again
// once Escape has left the bar.
class MenuTitle : public Windows, public testing::WithParamInterface<MenuTitleKey> {
protected:
    void SetUp() override
    {
        original = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(QLatin1String(GetParam().style)));
        Windows::SetUp();
    }

    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        Windows::TearDown();
        QApplication::setStyle(QStyleFactory::create(original));
    }

    QString original;
};

TEST_P(MenuTitle, KeysShowTheFirstTitleHighlighted)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QMenuBar* bar = w->mMenu->menuBar();
    const QRect title = bar->actionGeometry(w->mGame->action());
    ASSERT_FALSE(title.isEmpty());
    const QImage before = bar->grab().toImage();
    QApplication::setActiveWindow(w);
    w->btStart->setFocus();
    GetParam().press(w->btStart);
    QApplication::processEvents();
    EXPECT_EQ(bar->activeAction(), w->mGame->action());
    EXPECT_TRUE(bar->hasFocus());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu opened before Down or Enter";
    const QImage after = bar->grab().toImage();
    ASSERT_EQ(before.size(), after.size());
    const double dpr = after.devicePixelRatio();
    const QRect drawn(QPoint(int(title.left() * dpr), int(title.top() * dpr)),
                      QPoint(int((title.right() + 1) * dpr) - 1, int((title.bottom() + 1) * dpr) - 1));
    // A highlight fills the title's box or most of it, in the palette's
    // highlight; its text alone, or an edge around it, is far less.
    const QColor highlight = bar->palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_LT(shareIn(before, drawn, highlight), 0.05);
    EXPECT_GT(shareIn(after, drawn, highlight), 0.5) << "the first title is not highlighted";
    // And nothing else in the bar is highlighted.
    const QRect rest(drawn.right() + 2, drawn.top(), after.width() - drawn.right() - 2, drawn.height());
    EXPECT_LT(changedShare(before, after, rest), 0.02);
    QTest::keyClick(bar, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->btStart);
    EXPECT_LT(changedShare(before, bar->grab().toImage(), drawn), 0.02) << "the title stays highlighted once left";
}

INSTANTIATE_TEST_SUITE_P(Table, MenuTitle, testing::Values(
    MenuTitleKey{"FusionAltAlone", "Fusion", altAlone},
    MenuTitleKey{"FusionF10", "Fusion", f10},
    MenuTitleKey{"WindowsAltAlone", "Windows", altAlone},
    MenuTitleKey{"WindowsF10", "Windows", f10}),
    [](const testing::TestParamInfo<MenuTitleKey>& p) { return std::string(p.param.name); });
