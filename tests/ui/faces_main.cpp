// The window texts under the interface face of another desktop: a font
// configuration of the test's own, written before Qt reads one, offers that
// face as the only one for the interface (with a fixed-pitch face for the
// score table and faces for scripts it has no glyphs for), as the desktop's
// "sans-serif". The language tests' fit checks then run under it.
//
//   faces_tests FAMILY FACE-FILE... [-- gtest options]

#include "toolkit/controls/application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

QString& expectedFamily()
{
    static QString family;
    return family;
}

bool writeFontConfig(const QTemporaryDir& dir, const QString& family, const std::vector<QString>& faces)
{
    const QString fonts = dir.filePath(QStringLiteral("fonts"));
    if (!QDir().mkpath(fonts) || !QDir().mkpath(dir.filePath(QStringLiteral("cache"))))
        return false;
    for (const QString& face : faces) {
        if (!QFile::link(face, fonts + QLatin1Char('/') + QFileInfo(face).fileName()))
            return false;
    }
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    if (!conf.open(QIODevice::WriteOnly))
        return false;
    const QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                        "<fontconfig>\n  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n"
                                        // Rendered as Debian's defaults render: slight hinting
                                        // keeps the advances fractional, as on the desktop.
                                        "  <match target=\"pattern\">\n"
                                        "    <edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>\n"
                                        "    <edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>\n"
                                        "    <edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>\n"
                                        "  </match>\n"
                                        "  <match target=\"pattern\">\n"
                                        "    <test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>sans-serif</string></test>\n"
                                        "    <test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>monospace</string></test>\n"
                                        "    <edit name=\"family\" mode=\"append_last\"><string>sans-serif</string></edit>\n"
                                        "  </match>\n"
                                        "  <alias><family>sans-serif</family><prefer><family>%3</family></prefer></alias>\n"
                                        "</fontconfig>\n")
                             .arg(fonts, dir.filePath(QStringLiteral("cache")), family);
    return conf.write(text.toUtf8()) > 0;
}

} // namespace

// Catches a run that would pass because the machine's usual interface faces
// were still offered: the program's own choice and the desktop's generic
// face both end at the face under test.
TEST(Face, IsTheOnlyInterfaceFace)
{
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), expectedFamily().toStdString());
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Sans Serif"))).family().toStdString(), expectedFamily().toStdString());
    for (const char* designed : {"Liberation Sans", "Arimo", "Arial", "Nimbus Sans"})
        EXPECT_FALSE(QFontDatabase::families().contains(QString::fromLatin1(designed))) << designed;
}

int main(int argc, char** argv)
{
    std::vector<char*> gtestArgs{argv[0]};
    std::vector<QString> faces;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (i == 1)
            expectedFamily() = QString::fromUtf8(argv[i]);
        else
            faces.push_back(QString::fromUtf8(argv[i]));
    }
    for (++i; i < argc; ++i)
        gtestArgs.push_back(argv[i]);
    if (expectedFamily().isEmpty() || faces.empty()) {
        std::fprintf(stderr, "usage: %s FAMILY FACE-FILE... [-- gtest options]\n", argv[0]);
        return 2;
    }
    for (const QString& face : faces) {
        if (!QFileInfo(face).isAbsolute() || !QFile::exists(face)) {
            std::fprintf(stderr, "the face %s is not installed (scripts/setup --tests installs it)\n", qPrintable(face));
            return 1;
        }
    }
    int gtestArgc = int(gtestArgs.size());
    testing::InitGoogleTest(&gtestArgc, gtestArgs.data());
    if (GTEST_FLAG_GET(filter) == "*")
        GTEST_FLAG_SET(filter, "Face.*:Languages/Fitting.*");
    // Read once, when Qt first asks fontconfig for fonts.
    QTemporaryDir dir;
    if (!dir.isValid() || !writeFontConfig(dir, expectedFamily(), faces)) {
        std::fprintf(stderr, "cannot write a font configuration\n");
        return 1;
    }
    qputenv("FONTCONFIG_FILE", QFile::encodeName(dir.filePath(QStringLiteral("fonts.conf"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tk::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
