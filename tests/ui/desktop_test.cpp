#include "readable.h"
#include "windows_fixture.h"

#include "toolkit/desktop/contrast.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStyle>
#include <QWindow>

#include <optional>

namespace {

// A dark desktop palette as dark themes make it: light text on near-black.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xee, 0xee, 0xee);
    const QColor grey(0x80, 0x80, 0x80);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        p.setColor(group, QPalette::HighlightedText, Qt::black);
        p.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
        p.setColor(group, QPalette::Midlight, QColor(0x45, 0x45, 0x45));
        p.setColor(group, QPalette::Mid, QColor(0x25, 0x25, 0x25));
        p.setColor(group, QPalette::Dark, QColor(0x20, 0x20, 0x20));
        p.setColor(group, QPalette::Shadow, Qt::black);
    }
    p.setColor(QPalette::Disabled, QPalette::Window, window);
    p.setColor(QPalette::Disabled, QPalette::Base, base);
    p.setColor(QPalette::Disabled, QPalette::Button, window);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
    return p;
}

enum class Scheme { Light, Dark };

struct PaletteCase {
    const char* name;
    std::optional<Scheme> before; // set before the windows are made
    std::optional<Scheme> after;  // set once they are shown
};

QPalette paletteOf(Scheme scheme)
{
    return scheme == Scheme::Dark ? darkPalette() : QApplication::style()->standardPalette();
}

} // namespace

class Readable : public Windows, public testing::WithParamInterface<PaletteCase> {
protected:
    void SetUp() override
    {
        saved = QApplication::palette();
        if (GetParam().before)
            QApplication::setPalette(paletteOf(*GetParam().before));
        Windows::SetUp();
        if (GetParam().after) {
            const QPalette palette = paletteOf(*GetParam().after);
            QApplication::setPalette(palette);
            // The windows hear of it through the event loop.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return w->client()->palette().color(QPalette::Window) == palette.color(QPalette::Window); }, 5000));
        }
    }

    void TearDown() override
    {
        Windows::TearDown();
        QApplication::setPalette(saved);
    }

    std::vector<ReadText> texts() { return everyText(w); }

    QPalette saved;
};

// Catches a text that the palette makes unreadable on its background: light
// text on the cream memos, the blue title on a dark window.
TEST_P(Readable, EveryTextStandsOutFromItsBackground)
{
    for (const ReadText& t : texts()) {
        const Painted p = painted(t.widget, t.area);
        EXPECT_GE(p.ratio(), 4.5) << t.what << ": " << hex(p.text) << " on " << hex(p.background);
    }
}

// Catches the number on a disc drawn in a colour that the disc swallows.
TEST_P(Readable, TheNumberStandsOutOnEveryDiscColour)
{
    for (const DiscNumber& n : numberOnEveryDisc(w)) {
        EXPECT_EQ(n.shown.background, QColor::fromRgb(n.disc).rgb()) << hex(n.shown.background);
        EXPECT_GE(n.shown.ratio(), 4.5) << hex(n.shown.text) << " on " << hex(n.shown.background);
    }
}

// Catches a message box whose text the palette makes unreadable.
TEST_P(Readable, MessageBoxTextStandsOut)
{
    tk::setMessageHook({}); // a real box
    std::optional<Painted> shown;
    whileModal([&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            shown = painted(label, label->rect());
        box->close();
    });
    w->mHelpAboutClick();
    ASSERT_TRUE(shown.has_value()) << "no message box text found";
    EXPECT_GE(shown->ratio(), 4.5) << hex(shown->text) << " on " << hex(shown->background);
}

INSTANTIATE_TEST_SUITE_P(Palettes, Readable,
                         testing::Values(PaletteCase{"Light", Scheme::Light, std::nullopt},
                                         PaletteCase{"Dark", Scheme::Dark, std::nullopt},
                                         PaletteCase{"DarkAfterShowing", std::nullopt, Scheme::Dark},
                                         PaletteCase{"LightAfterDark", Scheme::Dark, Scheme::Light}),
                         CaseName());

namespace {

struct DiscCase {
    const char* name;
    uint32_t disc;
    QRgb number; // in the light palette, whose text is black
};

} // namespace

class LightDisc : public Windows, public testing::WithParamInterface<DiscCase> {};

// Catches the light palette's black text kept on a disc too dark for it, or
// given up on one where it reads well. Black reaches 4.5:1 on every disc
// colour but blue (2.4:1) and green (4.1:1).
TEST_P(LightDisc, NumberIsBlackWhereBlackReads)
{
    ASSERT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(Qt::black));
    w->setDiscColor(GetParam().disc);
    EXPECT_EQ(w->stNumber->palette().color(QPalette::Active, QPalette::WindowText).rgb(), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Discs, LightDisc,
                         testing::Values(DiscCase{"Red", 0xFF0000, 0xFF000000}, DiscCase{"Blue", 0x0000FF, 0xFFFFFFFF},
                                         DiscCase{"Green", 0x008000, 0xFFFFFFFF}, DiscCase{"Lime", 0x00FF00, 0xFF000000},
                                         DiscCase{"Yellow", 0xFFFF00, 0xFF000000},
                                         DiscCase{"Fuchsia", 0xFF00FF, 0xFF000000},
                                         DiscCase{"Aqua", 0x00FFFF, 0xFF000000},
                                         DiscCase{"Orange", 0xFF8000, 0xFF000000},
                                         DiscCase{"LightVioletBlue", 0x8080FF, 0xFF000000},
                                         DiscCase{"Cream", 0xFFFBF0, 0xFF000000}),
                         CaseName());

using LightLook = Windows;

// Catches the default light desktop losing the window's own colours: the
// blue title and the palette's black on the cream memos stay as they were.
TEST_F(LightLook, TitleAndMemosKeepTheirColours)
{
    EXPECT_EQ(w->stTitle->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    for (QPlainTextEdit* memo : {static_cast<QPlainTextEdit*>(w->edInstructions), static_cast<QPlainTextEdit*>(w->edInstructions2)}) {
        EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(0xFF, 0xFB, 0xF0));
        EXPECT_EQ(memo->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
    }
}

// ---- Keys ------------------------------------------------------------------

using HeldKey = Windows;

// Catches a held answer key answering again with every auto-repeat, each
// one restarting the clock so that the number never changes.
TEST_F(HeldKey, AnswersOnceAndTheClockGoesOn)
{
    int ticked = 0;
    const auto tick = w->tiDivider->onTimer;
    w->tiDivider->onTimer = [&] {
        ++ticked;
        tick();
    };
    w->btStartClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->stNumber->isHidden(); }, 5000));
    ticked = 0;

    QWidget* focus = w->focusWidget() ? w->focusWidget() : w;
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
    QApplication::sendEvent(focus, &first);
    // The repeats of a key held for 1.5 s, 40 ms apart, as desktops send them.
    QElapsedTimer held;
    held.start();
    QTimer repeat;
    repeat.setInterval(40);
    int repeats = 0;
    QObject::connect(&repeat, &QTimer::timeout, [&] {
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"), /*autorep=*/true);
        QApplication::sendEvent(focus, &again);
        ++repeats;
        if (held.elapsed() >= 1500)
            repeat.stop();
    });
    repeat.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !repeat.isActive(); }, 10000));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
    QApplication::sendEvent(focus, &release);

    EXPECT_GE(repeats, 10);
    EXPECT_EQ(w->game.aCorrect[1] + w->game.aFalse[1], 1);
    // While the key was held the clock ran on; the judged press restarted it
    // once, so the tick after it drew a new number.
    EXPECT_GE(ticked, 3);
}

// ---- Dialogs belong to the main window ---------------------------------------

using Owned = Windows;

// Catches the keys dialog shown without the main window as its owner, which
// lets a compositor put the main window over it and give it the keys.
TEST_F(Owned, KeysDialogBelongsToTheMainWindow)
{
    const QWindow* parent = nullptr;
    whileModal([&] {
        parent = fKeys->windowHandle() ? fKeys->windowHandle()->transientParent() : nullptr;
        fKeys->btCancel->click();
    });
    w->mSettingsKeys->click();
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_EQ(parent, w->windowHandle());
}

// Catches the keys dialog's activation handler running again when the focus
// comes back from the window it blocks, so that Cancel takes the edited
// field for the key the dialog opened with.
TEST_F(Owned, CancelRestoresTheKeysAfterTheBlockedWindowHadTheFocus)
{
    bool mainHadFocus = false;
    bool dialogHadFocusAgain = false;
    whileModal([&] {
        fKeys->edKey1->setText(QStringLiteral("q"));
        // What a Wayland compositor does on a click on the blocked window.
        w->windowHandle()->requestActivate();
        mainHadFocus = QTest::qWaitFor([&] { return QApplication::activeWindow() == w; }, 2000);
        fKeys->windowHandle()->requestActivate();
        dialogHadFocusAgain = QTest::qWaitFor([&] { return QApplication::activeWindow() == fKeys; }, 2000);
        fKeys->btCancel->click();
    });
    w->mSettingsKeys->click();
    EXPECT_TRUE(mainHadFocus);
    EXPECT_TRUE(dialogHadFocusAgain);
    EXPECT_EQ(fKeys->edKey1->text(), QStringLiteral("Y"));
    EXPECT_EQ(w->game.cKey1, 'Y');
}

// Catches a message box shown without its window as the owner, which a
// compositor may then put behind the window it answers for.
TEST_F(Owned, MessageBoxesBelongToTheWindowTheyAnswerFor)
{
    tk::setMessageHook({}); // real boxes
    struct Seen {
        std::string box;
        const QWindow* owner;
        const QWindow* expected;
    };
    std::vector<Seen> seen;
    const auto answer = [&](const std::string& box, QWidget* over) {
        whileModal([&seen, box, over] {
            QWidget* modal = QApplication::activeModalWidget();
            const QWindow* handle = modal ? modal->windowHandle() : nullptr;
            seen.push_back({box, handle ? handle->transientParent() : nullptr, over->windowHandle()});
            if (modal)
                modal->close();
        });
    };
    answer("About", w);
    w->mHelpAboutClick();
    whileModal([&] {
        fKeys->edKey1->setText(QStringLiteral("?"));
        answer("refused keys", fKeys);
        fKeys->btOKClick();
        fKeys->btCancelClick();
    });
    w->mSettingsKeysClick();

    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen) {
        EXPECT_NE(s.expected, nullptr) << s.box;
        EXPECT_EQ(s.owner, s.expected) << s.box;
    }
}

namespace {

// A high-contrast scheme as qt6ct's black and yellow ones make it: yellow
// text on black everywhere, the shades of the frames near black too.
QPalette highContrastPalette()
{
    QPalette p;
    const QColor black(0, 0, 0);
    const QColor yellow(0xff, 0xff, 0x00);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button})
            p.setColor(group, role, black);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
            p.setColor(group, role, yellow);
        p.setColor(group, QPalette::Highlight, yellow);
        p.setColor(group, QPalette::HighlightedText, black);
        p.setColor(group, QPalette::Light, QColor(0x30, 0x30, 0x30));
        p.setColor(group, QPalette::Midlight, QColor(0x20, 0x20, 0x20));
        p.setColor(group, QPalette::Mid, QColor(0x18, 0x18, 0x18));
        p.setColor(group, QPalette::Dark, QColor(0x10, 0x10, 0x10));
        p.setColor(group, QPalette::Shadow, black);
    }
    return p;
}

struct LinePalette {
    const char* name;
    std::function<QPalette()> palette;
};

void PrintTo(const LinePalette& l, std::ostream* out)
{
    *out << l.name;
}

// One pixel of a widget as drawn, at a point in its own logical pixels.
QColor drawnAt(const QImage& image, QPoint at)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(at.x() * ratio), int(at.y() * ratio));
}

} // namespace

class Lines : public Windows, public testing::WithParamInterface<LinePalette> {
protected:
    void TearDown() override
    {
        Windows::TearDown();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
};

// Catches lines and borders of the design that vanish into what they lie
// on: the score table's grid and the fields' edges under a black and yellow
// scheme, and the faint ones of the usual styles. Measured from the drawn
// pixels: the line against the colours on either side of it.
TEST_P(Lines, StandOutFromWhatTheyLieOn)
{
    QApplication::setPalette(GetParam().palette());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    struct Probe {
        std::string what;
        QColor line, side1, side2;
    };
    std::vector<Probe> probes;

    tk::StringGrid* grid = w->sgScoring;
    const QImage cells = grid->viewport()->grab().toImage();
    const int x = grid->columnViewportPosition(0) + grid->columnWidth(0) - 1;
    const int rowMiddle = grid->rowViewportPosition(1) + grid->rowHeight(1) / 2;
    probes.push_back({"grid line between the headings and player 1's column", drawnAt(cells, {x, rowMiddle}),
                      drawnAt(cells, {x - 2, rowMiddle}), drawnAt(cells, {x + 2, rowMiddle})});
    const int y = grid->rowViewportPosition(0) + grid->rowHeight(0) - 1;
    const int columnMiddle = grid->columnViewportPosition(2) + grid->columnWidth(2) / 2;
    probes.push_back({"grid line below the names", drawnAt(cells, {columnMiddle, y}),
                      drawnAt(cells, {columnMiddle, y - 2}), drawnAt(cells, {columnMiddle, y + 2})});

    for (tk::Edit* field : {w->edPlayer1, w->edDivider}) {
        const QRect around = field->geometry().adjusted(-2, -2, 2, 2);
        const QImage image = w->client()->grab(around).toImage();
        const int middle = around.width() / 2;
        probes.push_back({field->objectName().toStdString() + "'s top edge", drawnAt(image, {middle, 2}),
                          drawnAt(image, {middle, 0}), drawnAt(image, {middle, 5})});
    }

    const QRect box = w->Shape1->geometry();
    const QImage image = w->client()->grab(box).toImage();
    probes.push_back({"the disc box's outline", drawnAt(image, {box.width() / 2, 0}), drawnAt(image, {box.width() / 2, 3}),
                      drawnAt(image, {box.width() / 2, 3})});

    for (const Probe& p : probes) {
        EXPECT_GE(tk::contrastRatio(p.line, p.side1), tk::MinimumLineContrast)
            << p.what << ": " << p.line.name().toStdString() << " on " << p.side1.name().toStdString();
        EXPECT_GE(tk::contrastRatio(p.line, p.side2), tk::MinimumLineContrast)
            << p.what << ": " << p.line.name().toStdString() << " on " << p.side2.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Lines, testing::Values(
    LinePalette{"Light", [] { return QApplication::style()->standardPalette(); }},
    LinePalette{"Dark", darkPalette},
    LinePalette{"BlackAndYellow", highContrastPalette}),
    [](const testing::TestParamInfo<LinePalette>& p) { return std::string(p.param.name); });
