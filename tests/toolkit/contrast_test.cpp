#include "toolkit/desktop/contrast.h"

#include <QColor>

#include "support/casename.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The test's own relative luminance and contrast, after their definition.
double luminance(const QColor& c)
{
    const auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TextCase {
    const char* name;
    QColor background;
    QColor preferred;
    QColor expected;
};

struct HueCase {
    const char* name;
    QColor hue;
    QColor background;
    bool kept; // readable as it is
};

} // namespace

// Catches the ratio computed on the wrong scale (gamma-encoded values, a
// missing 0.05), against figures worked out by hand.
TEST(Contrast, RatioOfKnownPairs)
{
    EXPECT_NEAR(tk::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(tk::contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(tk::contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0, 1e-9);
    EXPECT_NEAR(tk::contrastRatio(Qt::black, QColor(0, 0, 0xFF)), 2.44, 0.01);
    EXPECT_NEAR(tk::contrastRatio(Qt::black, QColor(0, 0x80, 0)), 4.09, 0.01);
}

class TextOn : public testing::TestWithParam<TextCase> {};

// Catches the palette's text colour replaced where it reads well, or kept
// where it does not, or the weaker of black and white chosen.
TEST_P(TextOn, PaletteColourWhereReadableElseBlackOrWhite)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(tk::readableTextOn(c.background, c.preferred), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, TextOn,
    testing::Values(TextCase{"BlackOnCream", QColor(0xFF, 0xFB, 0xF0), Qt::black, Qt::black},
                    TextCase{"WhiteOnCream", QColor(0xFF, 0xFB, 0xF0), Qt::white, Qt::black},
                    TextCase{"LightGreyOnCream", QColor(0xFF, 0xFB, 0xF0), QColor(0xEE, 0xEE, 0xEE), Qt::black},
                    TextCase{"BlackOnBlue", QColor(0, 0, 0xFF), Qt::black, Qt::white},
                    TextCase{"BlackOnGreen", QColor(0, 0x80, 0), Qt::black, Qt::white},
                    TextCase{"BlackOnRed", QColor(0xFF, 0, 0), Qt::black, Qt::black},
                    TextCase{"WhiteOnRed", QColor(0xFF, 0, 0), Qt::white, Qt::black},
                    TextCase{"WhiteOnYellow", QColor(0xFF, 0xFF, 0), Qt::white, Qt::black},
                    TextCase{"NavyOnYellow", QColor(0xFF, 0xFF, 0), QColor(0, 0, 0x80), QColor(0, 0, 0x80)}),
    CaseName());

class HueOn : public testing::TestWithParam<HueCase> {};

// Catches a coloured text left unreadable, turned grey or another hue, or
// changed more than it needs to be.
TEST_P(HueOn, KeepsItsHueAndJustReaches)
{
    const HueCase& c = GetParam();
    const QColor shown = tk::readableHueOn(c.hue, c.background);
    if (c.kept) {
        EXPECT_EQ(shown, c.hue);
        return;
    }
    EXPECT_GE(contrast(shown, c.background), 4.5) << shown.name().toStdString();
    EXPECT_LT(contrast(shown, c.background), 4.7) << shown.name().toStdString();
    EXPECT_NEAR(shown.hslHue(), c.hue.hslHue(), 2) << shown.name().toStdString();
    EXPECT_GT(shown.hslSaturation(), 0) << shown.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, HueOn,
    testing::Values(HueCase{"BlueOnLightGrey", QColor(0, 0, 0xFF), QColor(0xEF, 0xEF, 0xEF), true},
                    HueCase{"BlueOnDarkGrey", QColor(0, 0, 0xFF), QColor(0x35, 0x35, 0x35), false},
                    HueCase{"BlueOnNearBlack", QColor(0, 0, 0xFF), QColor(0x22, 0x20, 0x20), false},
                    HueCase{"YellowOnWhite", QColor(0xFF, 0xFF, 0), Qt::white, false},
                    HueCase{"RedOnBlack", QColor(0xFF, 0, 0), Qt::black, true}),
    CaseName());
