#include "support/createwindows.h"
#include "ui/language.h"
#include "ui/texts.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

// Run by CTest once per desktop locale, given in the environment together
// with the language the program must then speak.

// Catches start-up ignoring LANGUAGE, LC_ALL, LC_MESSAGES or LANG, or loading
// a catalogue under an English, C or POSIX locale.
TEST(Startup, SpeaksTheDesktopsLanguage)
{
    if (!qEnvironmentVariableIsSet("QUORBIX_EXPECTED_LANGUAGE"))
        GTEST_SKIP() << "run by CTest with a locale in the environment";
    const QString expected = qEnvironmentVariable("QUORBIX_EXPECTED_LANGUAGE");

    EXPECT_EQ(language::installTranslations(), expected);
    EXPECT_EQ(language::current(), expected);
    TfQuorbix2* w = createWindows();
    if (expected.isEmpty()) {
        // Nothing loaded, not even Qt's own catalogue.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        EXPECT_EQ(w->laDivider->caption(), QStringLiteral("Divider"));
        EXPECT_EQ(w->caption(), QStringLiteral("Quorbix2: Maths game for 2 players"));
    } else {
        EXPECT_NE(w->laDivider->caption(), QStringLiteral("Divider"));
        EXPECT_EQ(w->laDivider->caption(), texts::quorbix2::Divider.tr());
    }
    destroyWindows();
}
