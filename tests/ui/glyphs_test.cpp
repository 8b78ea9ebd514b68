// Every character the windows show has a glyph in the faces it is drawn in,
// Qt's fallbacks included: no text shows a box for a missing glyph.
#include "windows_fixture.h"

#include "ui/language.h"

#include <QAbstractButton>
#include <QRawFont>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct GlyphCase {
    std::string name;
    QString lang;  // the catalogue; empty for English
    QString name1; // player names typed into the fields, empty for the defaults
    QString name2;
};

std::vector<GlyphCase> cases()
{
    std::vector<GlyphCase> rows = {{"en", {}, {}, {}}};
    for (const QString& lang : language::available())
        rows.push_back({lang.toStdString(), lang, {}, {}});
    // Names go everywhere a name is shown, in the faces of those controls,
    // the fixed-pitch score table's among them.
    const std::pair<const char*, const char*> names[] = {
        {"NamesArabicHebrew", "سارة|דנה"},   {"NamesCyrillicGreek", "Наталья|Ελένη"},
        {"NamesChineseJapanese", "王芳|さくら"}, {"NamesKoreanDevanagari", "민준|आरव"},
        {"NamesTurkishLatin", "Çağla|Ødegård"},
    };
    for (const auto& [row, pair] : names) {
        const QStringList two = QString::fromUtf8(pair).split(QLatin1Char('|'));
        rows.push_back({row, {}, two[0], two[1]});
    }
    return rows;
}

struct Shown {
    std::string where;
    QString text;
    QFont font;
};

// The texts of a line drawn with the missing-glyph box: Qt lays it out with
// every fallback face it would draw with, and what none of them has stays
// glyph 0.
bool hasMissingGlyph(const QString& line, const QFont& font)
{
    QTextLayout layout(line, font);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    if (textLine.isValid())
        textLine.setLineWidth(1e6);
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                return true;
        }
    }
    return false;
}

} // namespace

class Glyphs : public Windows, public testing::WithParamInterface<GlyphCase> {
protected:
    void SetUp() override
    {
        if (!GetParam().lang.isEmpty()) {
            ASSERT_TRUE(language::use(GetParam().lang));
        }
        Windows::SetUp();
        if (!GetParam().name1.isEmpty()) {
            w->edPlayer1->setText(GetParam().name1);
            w->edPlayer2->setText(GetParam().name2);
        }
    }

    void TearDown() override
    {
        Windows::TearDown();
        language::use(QString());
    }

    void add(std::string where, const QString& text, const QFont& font)
    {
        for (const QString& line : QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n')))
            shown.push_back({where, line, font});
    }

    // What the three windows, their menus and the message boxes show.
    void collect()
    {
        for (tk::Form* form : std::initializer_list<tk::Form*>{w, fHelp, fKeys}) {
            const std::string window = form->objectName().toStdString();
            for (QWidget* widget : form->findChildren<QWidget*>()) {
                const std::string where = window + "." + widget->objectName().toStdString();
                if (auto* label = qobject_cast<QLabel*>(widget))
                    add(where, label->text(), label->font());
                else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                    add(where, button->text(), button->font());
                else if (auto* edit = qobject_cast<QLineEdit*>(widget))
                    add(where, edit->text(), edit->font());
                else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
                    add(where, memo->toPlainText(), memo->font());
                else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
                    for (int row = 0; row < table->rowCount(); ++row)
                        for (int column = 0; column < table->columnCount(); ++column)
                            if (const QTableWidgetItem* item = table->item(row, column))
                                add(where + " cell", item->text(), table->font());
                } else if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget)) {
                    for (const QAction* action : widget->actions())
                        add(where + " item", action->text(), widget->font());
                }
            }
        }
        // The messages, in the face message boxes use.
        w->mHelpAboutClick();
        w->mSettingsNMax1000Click();
        w->mSettingsMax50->click();
        w->mSettingsNMax100->click();
        fKeys->edKey1->setText(QStringLiteral("?"));
        fKeys->btOKClick();
        fKeys->edKey1->setText(QStringLiteral("M"));
        fKeys->btOKClick();
        for (const tk::MessageRequest& m : messages) {
            add("message caption", m.caption, QApplication::font("QMessageBox"));
            add("message", m.text, QApplication::font("QMessageBox"));
        }
    }

    std::vector<Shown> shown;
};

// Catches a text drawn in faces that lack some of its characters, which
// shows them as boxes: a language or a name whose script no installed face
// covers, or a face chosen without Qt's fallbacks.
TEST_P(Glyphs, EveryShownCharacterHasOne)
{
    collect();
    ASSERT_GE(messages.size(), 3u) << "the message boxes were not all shown";
    bool sawName = GetParam().name1.isEmpty();
    for (const Shown& s : shown) {
        sawName = sawName || s.text.contains(GetParam().name1);
        EXPECT_FALSE(hasMissingGlyph(s.text, s.font))
            << s.where << " in " << s.font.families().join(QLatin1Char(',')).toStdString() << ": "
            << s.text.toStdString();
    }
    EXPECT_TRUE(sawName) << "the names were not shown";
}

// The faces a line's characters are drawn from, fallbacks included, for
// the characters that one of the font's own families has: one that none of
// them has comes from wherever the system finds it.
QStringList facesOf(const QString& line, const QFont& font)
{
    QTextLayout layout(line, font);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    if (textLine.isValid())
        textLine.setLineWidth(1e6);
    layout.endLayout();
    QStringList faces;
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (ch.isSpace() || ch.isLowSurrogate() || ch.category() == QChar::Other_Format)
            continue;
        const char32_t code = ch.isHighSurrogate() && i + 1 < line.size() ? QChar::surrogateToUcs4(ch, line[i + 1]) : ch.unicode();
        const QStringList own = font.families();
        const bool ownHasIt = std::any_of(own.begin(), own.end(), [&](const QString& family) {
            const QRawFont face = QRawFont::fromFont(QFont(family));
            return face.familyName() == family && face.supportsCharacter(code);
        });
        if (!ownHasIt)
            continue;
        for (const QGlyphRun& run : layout.glyphRuns(i, 1)) {
            if (!faces.contains(run.rawFont().familyName()))
                faces << run.rawFont().familyName();
        }
    }
    return faces;
}

// One face, or a script's own face beside the face of the same design it
// leaves Latin letters or digits to (Noto Sans Hebrew and Noto Sans).
bool oneDesign(QStringList faces)
{
    std::sort(faces.begin(), faces.end(), [](const QString& a, const QString& b) { return a.size() < b.size(); });
    return std::all_of(faces.begin(), faces.end(), [&](const QString& face) {
        return face == faces.first() || face.startsWith(faces.first() + QLatin1Char(' '));
    });
}

// Catches a line of the score table or the help that takes its Latin
// letters and digits from one face and its script from another, so that
// they look a size apart or, in a fixed-pitch face without the script, its
// letters stand one to a cell.
TEST_P(Glyphs, ScoreTableAndHelpDrawEachLineInOneFace)
{
    // Names in another script than the language's take that script's face.
    const int firstRow = GetParam().name1.isEmpty() ? 0 : 1;
    std::vector<Shown> lines;
    const QTableWidget* table = w->sgScoring;
    for (int row = firstRow; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            if (item && !item->text().trimmed().isEmpty()) {
                const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : table->font();
                lines.push_back({"cell " + std::to_string(column) + "," + std::to_string(row), item->text(), font});
            }
        }
    }
    for (const QString& line : fHelp->Memo1->lines()) {
        if (!line.trimmed().isEmpty())
            lines.push_back({"help", line, fHelp->Memo1->font()});
    }
    ASSERT_GT(lines.size(), 40u);
    for (const Shown& s : lines) {
        const QStringList faces = facesOf(s.text, s.font);
        EXPECT_TRUE(oneDesign(faces)) << s.where << " in " << faces.join(QLatin1String(", ")).toStdString() << ": "
                                      << s.text.left(40).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Glyphs, testing::ValuesIn(cases()), CaseName());
