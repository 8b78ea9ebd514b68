// Run on X11 with qt6ct as the platform theme (tests/desktop/x11-session
// --qt6ct); QUORBIX_QT6CT_SCHEME names the colour scheme file it was given,
// if any.
#include "readable.h"
#include "windows_fixture.h"

#include <QFile>
#include <QPalette>
#include <QSettings>

namespace {

// The window colour a qt6ct scheme file sets: its colours are listed in the
// order of QPalette's colour roles.
std::optional<QColor> schemeWindowColour()
{
    const QString path = qEnvironmentVariable("QUORBIX_QT6CT_SCHEME");
    if (path.isEmpty())
        return std::nullopt;
    const QSettings scheme(path, QSettings::IniFormat);
    const QStringList active = scheme.value(QStringLiteral("ColorScheme/active_colors")).toStringList();
    if (active.size() <= QPalette::Window)
        return QColor();
    return QColor(active[QPalette::Window].trimmed());
}

} // namespace

using Themed = Windows;

// Catches the checks below passing only because the theme never loaded.
TEST_F(Themed, TheThemeIsInEffect)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains("libqt6ct.so")) << "qt6ct's platform theme is not loaded";
    if (const std::optional<QColor> window = schemeWindowColour()) {
        ASSERT_TRUE(window->isValid()) << "no window colour in the scheme";
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), *window);
        EXPECT_EQ(w->palette().color(QPalette::Window), *window);
    }
}

// Catches a text the theme's palette makes unreadable on its background.
TEST_F(Themed, EveryTextStandsOutFromItsBackground)
{
    for (const ReadText& t : everyText(w)) {
        const Painted p = painted(t.widget, t.area);
        EXPECT_GE(p.ratio(), 4.5) << t.what << ": " << hex(p.text) << " on " << hex(p.background);
    }
}

// Catches the number drawn in the theme's text colour on a disc that
// swallows it.
TEST_F(Themed, TheNumberStandsOutOnEveryDiscColour)
{
    for (const DiscNumber& n : numberOnEveryDisc(w)) {
        EXPECT_EQ(n.shown.background, QColor::fromRgb(n.disc).rgb()) << hex(n.shown.background);
        EXPECT_GE(n.shown.ratio(), 4.5) << hex(n.shown.text) << " on " << hex(n.shown.background);
    }
}
