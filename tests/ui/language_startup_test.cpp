#include "support/createwindows.h"
#include "ui/language.h"
#include "ui/texts.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QTextLayout>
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

namespace {

// The faces the Han, kana and Hangul characters of text are drawn from.
QStringList cjkFaces(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    QStringList faces;
    for (int i = 0; i < text.size(); ++i) {
        const QChar::Script script = text[i].script();
        if (script != QChar::Script_Han && script != QChar::Script_Hiragana && script != QChar::Script_Katakana
            && script != QChar::Script_Hangul)
            continue;
        for (const QGlyphRun& run : layout.glyphRuns(i, 1)) {
            if (!faces.contains(run.rawFont().familyName()))
                faces << run.rawFont().familyName();
        }
    }
    return faces;
}

} // namespace

// Catches Chinese drawn in Japanese forms (or the other way round) because the
// faces follow the process locale (LANG) instead of the catalogue's language:
// the captions, the score table and the help all draw the language's forms.
TEST(Startup, DrawsTheLanguagesOwnGlyphForms)
{
    if (qEnvironmentVariableIsEmpty("QUORBIX_EXPECTED_FORMS"))
        GTEST_SKIP() << "run by CTest with a Chinese, Japanese or Korean LANGUAGE";
    const QString forms = qEnvironmentVariable("QUORBIX_EXPECTED_FORMS");
    ASSERT_EQ(language::installTranslations(), qEnvironmentVariable("QUORBIX_EXPECTED_LANGUAGE"));
    TfQuorbix2* w = createWindows();
    const struct {
        const char* where;
        QString text;
        QFont font;
    } shown[] = {
        {"title", w->stTitle->caption(), w->stTitle->font()},
        {"player label", w->Label1->caption(), w->Label1->font()},
        {"score table", w->sgScoring->cell(0, 1) + w->sgScoring->cell(1, 0), w->sgScoring->font()},
        {"help", fHelp->Memo1->lines().join(QString()), fHelp->Memo1->font()},
    };
    for (const auto& s : shown) {
        const QStringList faces = cjkFaces(s.text, s.font);
        EXPECT_FALSE(faces.isEmpty()) << s.where;
        for (const QString& face : faces)
            EXPECT_TRUE(face.endsWith(QLatin1Char(' ') + forms)) << s.where << ": " << face.toStdString();
    }
    destroyWindows();
}
