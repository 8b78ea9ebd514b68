#include "toolkit/desktop/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

class StandIns : public testing::TestWithParam<const char*> {};

} // namespace

// Catches a designed face given another face than Qt's substitution picks for
// it, or stand-ins cut short or reordered, which would change where glyphs
// missing from the first face come from.
TEST_P(StandIns, SameFaceAndFallbackOrderAsTheSubstitution)
{
    const QString family = QString::fromLatin1(GetParam());
    // Qt keeps substitutes in lower case; family names match regardless.
    const auto lower = [](QStringList names) {
        for (QString& name : names)
            name = name.toLower();
        return names;
    };
    const QStringList substitutes = lower(QFont::substitutes(family));
    ASSERT_FALSE(substitutes.isEmpty()) << "the application registers the stand-ins";
    const QStringList families = tk::fontFamilies({family});
    if (families == QStringList{family})
        GTEST_SKIP() << "none of the stand-ins is installed";

    const QStringList installed = QFontDatabase::families();
    const qsizetype first = substitutes.indexOf(families.first().toLower());
    ASSERT_GE(first, 0) << families.first().toStdString();
    EXPECT_TRUE(installed.contains(families.first(), Qt::CaseInsensitive));
    for (qsizetype i = 0; i < first; ++i)
        EXPECT_FALSE(installed.contains(substitutes[i], Qt::CaseInsensitive)) << "skipped " << substitutes[i].toStdString();
    EXPECT_EQ(lower(families), substitutes.mid(first));

    for (bool bold : {false, true}) {
        QFont byName(family);
        byName.setPixelSize(17);
        byName.setBold(bold);
        QFont resolved(families);
        resolved.setPixelSize(17);
        resolved.setBold(bold);
        EXPECT_EQ(QFontInfo(resolved).family(), QFontInfo(byName).family());
        EXPECT_EQ(QFontInfo(resolved).styleName(), QFontInfo(byName).styleName());
    }
}

INSTANTIATE_TEST_SUITE_P(Designed, StandIns, testing::Values(tk::InterfaceFace, tk::ConsoleFace),
                         [](const testing::TestParamInfo<const char*>& p) {
                             return std::string(p.param[0] == 'S' ? "Interface" : "Console");
                         });

// Catches a family without stand-ins rewritten, or families lost or merged.
TEST(StandIns, OtherFamiliesPassUnchanged)
{
    EXPECT_EQ(tk::fontFamilies({QStringLiteral("Quorbix No Such Face")}),
              QStringList{QStringLiteral("Quorbix No Such Face")});
    const QStringList mixed = tk::fontFamilies({QStringLiteral("Quorbix No Such Face"), QLatin1String(tk::ConsoleFace)});
    ASSERT_GE(mixed.size(), 2);
    EXPECT_EQ(mixed.first(), QStringLiteral("Quorbix No Such Face"));
    EXPECT_EQ(mixed.mid(1), tk::fontFamilies({QLatin1String(tk::ConsoleFace)}));
}
