// The score table and the help text on a machine that has neither the named
// console face nor any of its substitutes: a font configuration of the
// test's own, written before Qt reads one, offers one proportional and one
// fixed-pitch face, both under names that no substitution list knows. Run
// once with fontconfig's bare matching, which falls back to any face, and
// once with the generic-family aliases a desktop's configuration has.

#include "support/createwindows.h"

#include "engine/rules.h"
#include "toolkit/controls/application.h"
#include "toolkit/desktop/fonts.h"
#include "ui/fontsize.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

const QString SansFamily = QStringLiteral("Quorbix Test Sans");
const QString MonoFamily = QStringLiteral("Quorbix Test Mono");

// Renames the face at path to family as fontconfig scans it.
QString renamed(const char* path, const QString& family)
{
    const QString face = QString::fromUtf8(path);
    const QString original = QFileInfo(face).completeBaseName() == QLatin1String("DejaVuSansMono")
        ? QStringLiteral("DejaVu Sans Mono")
        : QStringLiteral("DejaVu Sans");
    return QStringLiteral("  <match target=\"scan\">\n"
                          "    <test name=\"family\"><string>%1</string></test>\n"
                          "    <edit name=\"family\" mode=\"assign_replace\"><string>%2</string></edit>\n"
                          "  </match>\n")
        .arg(original, family);
}

// What a desktop's configuration adds: the generic families point at its
// faces, and a request naming no generic family gets sans-serif appended.
const char* const DesktopAliases = R"(  <alias><family>monospace</family><prefer><family>Quorbix Test Mono</family></prefer></alias>
  <alias><family>sans-serif</family><prefer><family>Quorbix Test Sans</family></prefer></alias>
  <match target="pattern">
    <test qual="all" name="family" compare="not_eq"><string>sans-serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>monospace</string></test>
    <edit name="family" mode="append_last"><string>sans-serif</string></edit>
  </match>
)";

bool writeFontConfig(const QTemporaryDir& dir, bool aliases)
{
    const QString fonts = dir.filePath(QStringLiteral("fonts"));
    if (!QDir().mkpath(fonts) || !QDir().mkpath(dir.filePath(QStringLiteral("cache"))))
        return false;
    for (const char* face : {QUORBIX_TEST_SANS_FACE, QUORBIX_TEST_MONO_FACE}) {
        if (!QFile::link(QString::fromUtf8(face), fonts + QLatin1Char('/') + QFileInfo(face).fileName()))
            return false;
    }
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    if (!conf.open(QIODevice::WriteOnly))
        return false;
    const QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                        "<fontconfig>\n  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n")
                             .arg(fonts, dir.filePath(QStringLiteral("cache")))
        + renamed(QUORBIX_TEST_MONO_FACE, MonoFamily) + renamed(QUORBIX_TEST_SANS_FACE, SansFamily)
        + (aliases ? QString::fromUtf8(DesktopAliases) : QString()) + QStringLiteral("</fontconfig>\n");
    return conf.write(text.toUtf8()) > 0;
}

class FixedPitch : public testing::Test {
protected:
    void SetUp() override { w = createWindows(); }
    void TearDown() override { destroyWindows(); }

    TfQuorbix2* w = nullptr;
};

// Catches a test that would pass because the machine's own fonts were still
// offered, or because the named face alone already found a fixed-pitch one.
TEST_F(FixedPitch, OnlyTheTwoTestFacesAreOffered)
{
    const QStringList generic{QStringLiteral("Monospace"), QStringLiteral("Sans Serif"), QStringLiteral("Serif")};
    QStringList own;
    for (const QString& family : QFontDatabase::families()) {
        if (!generic.contains(family))
            own << family;
    }
    EXPECT_EQ(own.join(QStringLiteral(", ")).toStdString(), (MonoFamily + QStringLiteral(", ") + SansFamily).toStdString());
    QFont named;
    named.setFamilies({QLatin1String(tk::ConsoleFace)});
    EXPECT_FALSE(QFontInfo(named).fixedPitch()) << "found " << QFontInfo(named).family().toStdString();
}

// Catches a score table that falls back to a proportional face, in which the
// padded counts no longer line up in their columns.
TEST_F(FixedPitch, ScoreTableLinesUp)
{
    const QFont font = w->sgScoring->font();
    const QFontInfo info(font);
    EXPECT_TRUE(info.fixedPitch()) << info.family().toStdString();
    EXPECT_EQ(info.family().toStdString(), MonoFamily.toStdString());
    EXPECT_EQ(info.pixelSize(), FontPx);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QString::fromStdString(quorbix::FormatScore(1)));
    for (int32_t count : {-7, 10, -88, 1000})
        EXPECT_EQ(metrics.horizontalAdvance(QString::fromStdString(quorbix::FormatScore(count))), width) << count;
}

// Catches a help text that falls back to a proportional face, in which the
// underlines no longer match the headings above them.
TEST_F(FixedPitch, HelpTextUnderlinesMatchTheirHeadings)
{
    const QFont font = fHelp->Memo1->font();
    const QFontInfo info(font);
    EXPECT_TRUE(info.fixedPitch()) << info.family().toStdString();
    EXPECT_EQ(info.family().toStdString(), MonoFamily.toStdString());
    EXPECT_EQ(info.pixelSize(), 15);
    const QStringList lines = fHelp->Memo1->lines();
    ASSERT_EQ(lines.size(), 72);
    const QFontMetrics metrics(font);
    for (int heading : {4, 7, 11}) // "Menu item "Game"", "Simple game", "Addition game"
        EXPECT_EQ(metrics.horizontalAdvance(lines[heading + 1]), metrics.horizontalAdvance(lines[heading]))
            << lines[heading].toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const std::string config = argc > 1 ? argv[1] : "";
    if (config != "bare" && config != "aliases") {
        std::fprintf(stderr, "usage: %s bare|aliases [gtest options]\n", argv[0]);
        return 2;
    }
    // Read once, when Qt first asks fontconfig for fonts.
    QTemporaryDir dir;
    if (!dir.isValid() || !writeFontConfig(dir, config == "aliases")) {
        std::fprintf(stderr, "cannot write a font configuration\n");
        return 1;
    }
    qputenv("FONTCONFIG_FILE", QFile::encodeName(dir.filePath(QStringLiteral("fonts.conf"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tk::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
