// The instruction line when names and the sentence are written in different
// directions.
#include "catalogue_direction.h"
#include "windows_fixture.h"

#include "ui/language.h"
#include "ui/texts.h"

#include <QFile>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Checks that a sentence mixing writing directions still shows each key beside its own name, and
// that invisible marks appear only when directions do mix. Each row from cases() picks a language,
// two names and two keys; the fixture sets the language before the windows exist and puts English
// back afterwards. Both tests store the keys, edit the names, then read the first line of
// edInstructions2: one compares where the glyphs are drawn, the other the characters themselves.
struct BidiCase {
    std::string name;
    QString lang;          // empty: English; "test": the right-to-left test catalogue
    QString name1, name2;
    char key1, key2;
};

const QString Ahmad = QString::fromUtf8("أحمد");
const QString Sara = QString::fromUtf8("سارة");
const QString Dana = QString::fromUtf8("דנה");
const QString TestCatalogue = QStringLiteral("test");

std::vector<BidiCase> cases()
{
    // Digit keys have rows of their own because digits have only weak direction in the Unicode
    // bidi algorithm and follow the text around them, while Latin letters are strongly
    // left-to-right.
    std::vector<BidiCase> rows = {
        {"LatinNamesInEnglish", {}, QStringLiteral("Ann"), QStringLiteral("Ben"), 'Y', 'M'},
        {"ArabicNamesInEnglish", {}, Ahmad, Sara, 'Y', 'M'},
        {"ArabicNamesDigitKeysInEnglish", {}, Ahmad, Sara, '1', '2'},
        {"HebrewAndLatinNameInEnglish", {}, Dana, QStringLiteral("Ann"), '4', 'M'},
        {"LatinNamesInRightToLeft", TestCatalogue, QStringLiteral("Ann"), QStringLiteral("Ben"), 'Y', 'M'},
        {"LatinNamesDigitKeysInRightToLeft", TestCatalogue, QStringLiteral("Ann"), QStringLiteral("Ben"), '1', '2'},
        {"ArabicNamesInRightToLeft", TestCatalogue, Ahmad, Sara, 'Y', 'M'},
    };
    for (const QString& lang : language::available()) {
        if (catalogueSaysRightToLeft(lang))
            rows.push_back({"LatinNamesIn_" + lang.toStdString(), lang, QStringLiteral("Ann"), QStringLiteral("Ben"), 'Y', '2'});
    }
    return rows;
}

} // namespace

class IsolatedParts : public Windows, public testing::WithParamInterface<BidiCase> {
protected:
    void SetUp() override
    {
        const BidiCase& c = GetParam();
        if (c.lang == TestCatalogue) {
            ASSERT_TRUE(catalogue.load(QStringLiteral(QUORBIX_RTL_CATALOGUE)));
            QCoreApplication::installTranslator(&catalogue);
        } else if (!c.lang.isEmpty()) {
            ASSERT_TRUE(language::use(c.lang));
        }
        // Must follow the language setup, so that the windows are built with the translated texts
        // and layout direction.
        Windows::SetUp();
    }

    void TearDown() override
    {
        Windows::TearDown();
        // Rows that never installed the translator pass through here too; Qt then just returns
        // false.
        QCoreApplication::removeTranslator(&catalogue);
        language::use(QString());
    }

    QTranslator catalogue;
};

// Catches a name or key in the other direction than the sentence that
// carries its neighbours along, so that a key shows beside the wrong name or
// the names change places.
TEST_P(IsolatedParts, KeepTheirOrderInTheLine)
{
    const BidiCase& c = GetParam();
    w->game.cKey1 = c.key1;
    w->game.cKey2 = c.key2;
    w->edPlayer1->setText(c.name1);
    w->edPlayer2->setText(c.name2);
    const bool rightToLeft = QApplication::layoutDirection() == Qt::RightToLeft;
    // Every row with a language is a right-to-left one, so a wrong direction here means the
    // catalogue did not take effect.
    EXPECT_EQ(rightToLeft, !c.lang.isEmpty());

    const QString line = w->edInstructions2->lines().value(0);
    // The parts in the order the sentence names them.
    const QString sentence = texts::quorbix2::InstructionKeys.tr();
    std::vector<std::pair<int, QString>> order;
    const QString parts[] = {c.name1, QString(QChar::fromLatin1(c.key1)), c.name2, QString(QChar::fromLatin1(c.key2))};
    // The pattern "%%1" with arg(1) gives "%1", the placeholder to look for. Sorting by position
    // follows a translation that reorders the placeholders.
    for (int i = 0; i < 4; ++i)
        order.emplace_back(int(sentence.indexOf(QStringLiteral("%%1").arg(i + 1))), parts[i]);
    std::sort(order.begin(), order.end());

    w->edInstructions2->grab(); // lays the line out
    QTextLayout* layout = w->edInstructions2->document()->firstBlock().layout();
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->lineCount(), 1) << "the parts must share one line to be compared";

    // Where each part is drawn: the glyphs of its characters, found in the
    // line one after the other.
    qsizetype from = 0;
    std::vector<QRectF> drawn;
    for (const auto& [at, part] : order) {
        // Searching on from the previous part keeps a short key from matching earlier text. With
        // Ann/Y and Ben/M in English, Ann is at 43, Y at 49, Ben at 53 and M at 59.
        const qsizetype start = line.indexOf(part, from);
        ASSERT_GE(start, 0) << part.toStdString();
        QRectF box;
        // One part can come back as several glyph runs, for instance from different fonts, so
        // their boxes are united.
        for (const QGlyphRun& run : layout->glyphRuns(int(start), int(part.size())))
            box |= run.boundingRect();
        ASSERT_FALSE(box.isEmpty()) << part.toStdString();
        drawn.push_back(box);
        from = start + part.size();
    }
    for (size_t i = 1; i < drawn.size(); ++i) {
        const QRectF& before = drawn[i - 1];
        const QRectF& after = drawn[i];
        // In a right-to-left line the part named first is drawn furthest right, so the comparison
        // is mirrored.
        if (rightToLeft)
            EXPECT_LE(after.right(), before.left()) << order[i].second.toStdString() << " after "
                                                    << order[i - 1].second.toStdString();
        else
            EXPECT_LE(before.right(), after.left()) << order[i].second.toStdString() << " after "
                                                    << order[i - 1].second.toStdString();
    }
}

// Catches invisible marks added to a line that needs none, which would change
// the English program's text.
TEST_P(IsolatedParts, OnlyWhereDirectionsMix)
{
    const BidiCase& c = GetParam();
    w->game.cKey1 = c.key1;
    w->game.cKey2 = c.key2;
    w->edPlayer1->setText(c.name1);
    w->edPlayer2->setText(c.name2);
    const QString line = w->edInstructions2->lines().value(0);
    // False only for the LatinNamesInEnglish row.
    const bool mixed = !c.lang.isEmpty() || c.name1 != QLatin1String("Ann") || c.name2 != QLatin1String("Ben");
    // U+2068 is FIRST STRONG ISOLATE, which opens a run that takes its direction from its own
    // content.
    EXPECT_EQ(line.contains(QChar(0x2068)), mixed) << line.toStdString();
    if (!mixed) {
        // The exact comparison also rules out any other invisible character.
        EXPECT_EQ(line, QStringLiteral("To select a number, press your answer key; Ann: \"%1\", Ben: \"%2\".")
                            .arg(QChar::fromLatin1(c.key1))
                            .arg(QChar::fromLatin1(c.key2)));
    }
}

// GoogleTest calls cases() while registering the tests, before any SetUp, so the rows cannot
// depend on a window or an installed translator.
INSTANTIATE_TEST_SUITE_P(Lines, IsolatedParts, testing::ValuesIn(cases()), CaseName());
