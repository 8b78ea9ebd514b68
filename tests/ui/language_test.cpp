#include "windows_fixture.h"

#include "support/textink.h"

#include "engine/game.h"

#include "toolkit/desktop/textfit.h"

#include "ui/helptext.h"
#include "ui/language.h"
#include "ui/speech.h"
#include "ui/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QXmlStreamReader>

#include <QGuiApplication>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace T = texts::quorbix2;
namespace K = texts::keys;
namespace H = texts::help;

// ---- Choosing the catalogue ----------------------------------------------------

struct ChoiceCase {
    const char* name;
    QStringList uiLanguages;
    QString expected;
};

class Choice : public testing::TestWithParam<ChoiceCase> {};

// Catches a locale that gets no catalogue although the program speaks its
// language, or one that gets a catalogue where English is wanted.
TEST_P(Choice, PicksTheFirstLanguageTheProgramSpeaks)
{
    EXPECT_EQ(language::choose(GetParam().uiLanguages), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, Choice, testing::Values(
    ChoiceCase{"de_DE", QLocale(QStringLiteral("de_DE")).uiLanguages(), QStringLiteral("de")},
    ChoiceCase{"de", QLocale(QStringLiteral("de")).uiLanguages(), QStringLiteral("de")},
    ChoiceCase{"fr_CA", QLocale(QStringLiteral("fr_CA")).uiLanguages(), QStringLiteral("fr")},
    ChoiceCase{"pt_BR", QLocale(QStringLiteral("pt_BR")).uiLanguages(), QStringLiteral("pt_BR")},
    ChoiceCase{"pt_PT", QLocale(QStringLiteral("pt_PT")).uiLanguages(), QStringLiteral("pt_PT")},
    ChoiceCase{"pt", QLocale(QStringLiteral("pt")).uiLanguages(), QStringLiteral("pt_BR")},
    ChoiceCase{"pt_AO", QLocale(QStringLiteral("pt_AO")).uiLanguages(), QStringLiteral("pt_BR")},
    ChoiceCase{"PortugalAsLanguageVariable", {QStringLiteral("pt_PT.UTF-8")}, QStringLiteral("pt_PT")},
    ChoiceCase{"PortugalWithScript", {QStringLiteral("pt-Latn-PT")}, QStringLiteral("pt_PT")},
    ChoiceCase{"PortugalLowerCase", {QStringLiteral("pt-pt")}, QStringLiteral("pt_PT")},
    ChoiceCase{"RegionWithoutCatalogueThenPortugal", {QStringLiteral("pt-MZ"), QStringLiteral("pt-PT")},
               QStringLiteral("pt_BR")},
    ChoiceCase{"nl_BE", QLocale(QStringLiteral("nl_BE")).uiLanguages(), QStringLiteral("nl")},
    ChoiceCase{"es_MX", QLocale(QStringLiteral("es_MX")).uiLanguages(), QStringLiteral("es")},
    ChoiceCase{"it_CH", QLocale(QStringLiteral("it_CH")).uiLanguages(), QStringLiteral("it")},
    ChoiceCase{"pl_PL", QLocale(QStringLiteral("pl_PL")).uiLanguages(), QStringLiteral("pl")},
    ChoiceCase{"cs_CZ", QLocale(QStringLiteral("cs_CZ")).uiLanguages(), QStringLiteral("cs")},
    ChoiceCase{"zh_CN", QLocale(QStringLiteral("zh_CN")).uiLanguages(), QStringLiteral("zh_CN")},
    ChoiceCase{"ChinaWithScript", {QStringLiteral("zh-Hans-CN")}, QStringLiteral("zh_CN")},
    ChoiceCase{"ChinaAsLanguageVariable", {QStringLiteral("zh_CN.UTF-8")}, QStringLiteral("zh_CN")},
    // Singapore writes Simplified Chinese and has no catalogue of its own.
    ChoiceCase{"zh_SG", QLocale(QStringLiteral("zh_SG")).uiLanguages(), QStringLiteral("zh_CN")},
    ChoiceCase{"sv_SE", QLocale(QStringLiteral("sv_SE")).uiLanguages(), QString()},
    ChoiceCase{"C", QLocale::c().uiLanguages(), QString()},
    ChoiceCase{"CName", {QStringLiteral("C")}, QString()},
    ChoiceCase{"POSIX", {QStringLiteral("POSIX")}, QString()},
    ChoiceCase{"en_GB", QLocale(QStringLiteral("en_GB")).uiLanguages(), QString()},
    ChoiceCase{"Nothing", {}, QString()},
    // LANGUAGE=sv_SE:de: the first language spoken wins.
    ChoiceCase{"UnknownThenGerman", {QStringLiteral("sv-SE"), QStringLiteral("sv"), QStringLiteral("de")},
               QStringLiteral("de")},
    // English before German: the player asked for English first.
    ChoiceCase{"EnglishThenGerman", {QStringLiteral("en-US"), QStringLiteral("de-DE")}, QString()},
    ChoiceCase{"UnderscoreAndCodeset", {QStringLiteral("pl_PL.UTF-8")}, QStringLiteral("pl")},
    ChoiceCase{"UpperCase", {QStringLiteral("CS-CZ")}, QStringLiteral("cs")}),
    CaseName());

// ---- The catalogues themselves ---------------------------------------------------

struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type;
    bool numerus = false;
};

std::vector<Message> readCatalogue(const QString& path)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            m = Message{context, {}, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.push_back(m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString cataloguePath(const QString& lang)
{
    return QStringLiteral(QUORBIX_TS_DIR "/quorbix2_%1.ts").arg(lang);
}

class Catalogue : public testing::TestWithParam<QString> {};

// Catches a catalogue with a message left unfinished, emptied, kept after its
// source vanished from the program, or never brought up to date with it.
TEST_P(Catalogue, IsComplete)
{
    const std::vector<Message> messages = readCatalogue(cataloguePath(GetParam()));
    ASSERT_FALSE(messages.empty()) << cataloguePath(GetParam()).toStdString();
    for (const Message& m : messages) {
        const std::string where = (m.context + QLatin1Char(' ') + m.source.left(50)).toStdString();
        EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
        EXPECT_FALSE(m.translation.isEmpty()) << where;
        EXPECT_FALSE(m.numerus) << where;
    }
    // Every text of the program has its message, once.
    QSet<QString> inCatalogue;
    for (const Message& m : messages)
        inCatalogue.insert(m.context + QLatin1Char('\x1f') + m.source + QLatin1Char('\x1f') + m.comment);
    EXPECT_EQ(qsizetype(inCatalogue.size()), qsizetype(messages.size())) << "a message is there twice";
    const QStringList help = helpTextSources();
    int wanted = 0;
    for (int i = 0; i < help.size(); ++i) {
        if (help[i].isEmpty())
            continue;
        ++wanted;
        const QString key = QStringLiteral("TfHelp\x1f%1\x1fhelp line %2").arg(help[i]).arg(i + 1, 2, 10, QLatin1Char('0'));
        EXPECT_TRUE(inCatalogue.contains(key)) << "help line " << i + 1;
    }
    EXPECT_GT(qsizetype(messages.size()), qsizetype(wanted)) << "the window texts are missing";
}

// Catches a catalogue that the build does not compile into the program.
TEST_P(Catalogue, IsBuiltIn)
{
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/quorbix2_%1.qm").arg(GetParam())));
    EXPECT_TRUE(language::use(GetParam()));
    EXPECT_EQ(language::current(), GetParam());
    EXPECT_NE(T::Divider.tr(), T::Divider.english());
    EXPECT_TRUE(language::use(QString()));
    EXPECT_EQ(T::Divider.tr(), T::Divider.english());
}

// Catches Qt's own catalogue not being loaded with ours, so that the buttons Qt
// draws itself (such as the message boxes' OK) stay English.
TEST_P(Catalogue, BringsQtsOwnTexts)
{
    const QDir qtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtTranslations.entryList({QStringLiteral("qtbase_%1*.qm").arg(GetParam())}).isEmpty())
        GTEST_SKIP() << "Qt's catalogue for " << GetParam().toStdString() << " is not installed";
    ASSERT_TRUE(language::use(GetParam()));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    language::use(QString());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, testing::ValuesIn(language::available().begin(), language::available().end()),
                         [](const testing::TestParamInfo<QString>& row) { return row.param.toStdString(); });

// Catches a language the program claims to speak without a catalogue, or a
// name that is no language.
TEST(LanguageUse, RefusesWhatItCannotSpeak)
{
    EXPECT_FALSE(language::use(QStringLiteral("zh")));
    EXPECT_FALSE(language::use(QStringLiteral("../quorbix2_de")));
    EXPECT_EQ(language::current(), QString());
    EXPECT_EQ(T::Divider.tr(), QStringLiteral("Divider"));
}

// ---- What the windows show ----------------------------------------------------------

namespace {

// Qt's offscreen platform on Windows (the tests under Wine) draws with
// FreeType at full hinting, whose rounded advances neither a Linux desktop
// nor Windows' own font engine gives: widths measured there say nothing.
bool widthsAsOnADesktop()
{
#ifdef Q_OS_WIN
    return QGuiApplication::platformName() != QLatin1String("offscreen");
#else
    return true;
#endif
}

constexpr char WidthsSkipped[] =
    "widths are not checked on the offscreen platform of Windows, which hints FreeType fully";

// Words a language shares with English, allowed to stay as they are.
const QString Ok = QStringLiteral("OK");
const QString Start = QStringLiteral("Start");
const QString Stop = QStringLiteral("Stop");
const std::map<QString, QSet<QString>> SharedWords = {
    {QStringLiteral("de"), {Start, Stop, Ok}},
    {QStringLiteral("fr"), {Ok}},
    {QStringLiteral("it"), {Ok}},
    {QStringLiteral("pt_BR"), {Ok}},
    {QStringLiteral("pt_PT"), {Ok}},
    {QStringLiteral("nl"), {Start, Stop, Ok, QStringLiteral("Help")}},
    {QStringLiteral("pl"), {Start, Stop, Ok}},
    {QStringLiteral("cs"), {Start, Stop, Ok}},
    {QStringLiteral("ja"), {Ok}},
};

// How a text must fit the control that shows it.
enum class Fit {
    None,    // window captions, menus, messages, names for screen readers
    Text,    // a label or static text: all its ink inside its box
    Button,  // within the button's text area
    Edit,    // within the edit field's text area
    Memo,    // wrapped lines all inside the memo, no scrolling
    Cell,    // a score table cell, within its column
    BarItem, // a menu of the bar, shown in the bar itself
};

// A text as the player saw it, with what its fit is judged by, measured
// while its control showed it: the game type and the play state change
// what several controls show.
struct Shown {
    std::string where;
    QString source;
    QString text;
    Fit fit = Fit::None;
    // A player's name in a field that scrolls or a cell that cuts it, as
    // names have no length limit; only its label must show it whole.
    bool name = false;
    bool fits = true;
    std::string measured;
};

bool isUnderline(const QString& line)
{
    static const QRegularExpression underline(QStringLiteral("^(=+|-+)$"));
    return underline.match(line).hasMatch();
}

int textArea(const tk::Button* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

int textArea(const tk::Edit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    constexpr int lineEditSideMargin = 2; // QLineEdit's own, on each side
    return contents.width() - margins.left() - margins.right() - 2 * lineEditSideMargin;
}

// The height the memo's laid-out text takes, from its top.
int textHeight(const tk::Memo* memo)
{
    QTextDocument* doc = memo->document();
    qreal height = doc->documentMargin();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        height += doc->documentLayout()->blockBoundingRect(b).height();
    return int(height + 0.999);
}

int wrappedLines(const tk::Memo* memo)
{
    int lines = 0;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        lines += b.layout() ? b.layout()->lineCount() : 0;
    return lines;
}

std::string describe(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
        + std::to_string(r.height());
}

std::string within(int needed, int room)
{
    return "needs " + std::to_string(needed) + " px of " + std::to_string(room);
}

// Measures how text shows in widget now.
void measure(Shown& s, QWidget* widget)
{
    switch (s.fit) {
    case Fit::None:
        break;
    case Fit::Text: {
        auto* label = static_cast<QLabel*>(widget);
        const LabelInk ink = labelInk(label, s.text);
        s.fits = ink.whole;
        s.measured = "ink at " + describe(ink.box) + " in a box of " + describe(label->geometry()) + " at "
            + std::to_string(label->font().pixelSize()) + " px";
        break;
    }
    case Fit::Button: {
        const int needed = QFontMetrics(widget->font()).horizontalAdvance(s.text);
        const int room = textArea(static_cast<tk::Button*>(widget));
        s.fits = needed <= room;
        s.measured = within(needed, room);
        break;
    }
    case Fit::Edit: {
        const int needed = QFontMetrics(widget->font()).horizontalAdvance(s.text);
        const int room = textArea(static_cast<tk::Edit*>(widget));
        s.fits = needed <= room;
        s.measured = within(needed, room);
        break;
    }
    case Fit::Memo: {
        auto* memo = static_cast<tk::Memo*>(widget);
        const int height = textHeight(memo);
        s.fits = height <= memo->viewport()->height() && memo->verticalScrollBar()->maximum() == 0;
        s.measured = std::to_string(wrappedLines(memo)) + " lines, " + std::to_string(height) + " px high of "
            + std::to_string(memo->viewport()->height()) + " at " + std::to_string(memo->font().pixelSize()) + " px";
        break;
    }
    case Fit::Cell:
        // Filled in by the collector, which knows the column.
        break;
    case Fit::BarItem: {
        auto* bar = static_cast<QMenuBar*>(widget);
        QAction* action = nullptr;
        for (QAction* a : bar->actions()) {
            if (a->text() == s.text)
                action = a;
        }
        const QRect item = action ? bar->actionGeometry(action) : QRect();
        auto* extension = bar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
        const bool hidden = extension && extension->isVisible();
        s.fits = !item.isEmpty() && bar->rect().contains(item) && !hidden;
        s.measured = "item " + describe(item) + " in a bar of " + describe(bar->rect())
            + (hidden ? ", behind the extension button" : "");
        break;
    }
    }
}

// Long names, twelve letters each, as players type them.
const QString LongName1 = QStringLiteral("Konstantinos");
const QString LongName2 = QStringLiteral("Christabelle");

enum class Names { Default, Long };

// What may change under the windows once they are shown.
enum class Change {
    None,
    // The desktop's face, at a larger size, set for the whole application
    // (as a platform theme does once the program runs).
    ApplicationFont,
};

} // namespace

// The three windows in one language, with what they showed collected.
class LanguageWindows : public Windows {
protected:
    void SetUpIn(const QString& language, Names names = Names::Default, Change change = Change::None)
    {
        lang_ = language;
        names_ = names;
        change_ = change;
        ASSERT_TRUE(language::use(lang_));
        Windows::SetUp();
        if (change_ == Change::ApplicationFont) {
            QFont desktop(QStringLiteral("Sans Serif"));
            desktop.setPixelSize(16);
            QApplication::setFont(desktop);
            // Posted layout requests run now; nothing waits for time to pass.
            QCoreApplication::sendPostedEvents();
        }
    }

    void TearDown() override
    {
        Windows::TearDown();
        if (change_ != Change::None)
            QApplication::setFont(appFont_);
        language::use(QString());
    }

    QString lang() const { return lang_; }

    // The keys line as the players must read it: the sentence with the names
    // and the keys Y and M. A sentence written right to left meets the Latin
    // keys, so there every name and key stands between U+2068 and U+2069 and
    // keeps its place; a sentence written left to right beside names in its
    // own script or in Latin letters carries no such mark.
    QString promisedKeysLine(const QString& name1, const QString& name2) const
    {
        const bool rightToLeft = !lang_.isEmpty() && QLocale(lang_).textDirection() == Qt::RightToLeft;
        const auto part = [rightToLeft](const QString& p) {
            return rightToLeft ? QChar(0x2068) + p + QChar(0x2069) : p;
        };
        return T::InstructionKeys.tr().arg(part(name1), part(QStringLiteral("Y")), part(name2),
                                           part(QStringLiteral("M")));
    }

    Shown& add(std::string where, const QString& source, const QString& text, Fit fit = Fit::None,
               QWidget* widget = nullptr)
    {
        shown.push_back({std::move(where), source, text, fit, false, true, {}});
        measure(shown.back(), widget);
        return shown.back();
    }

    Shown& add(std::string where, const texts::Text& source, const QString& text, Fit fit = Fit::None,
               QWidget* widget = nullptr)
    {
        return add(std::move(where), source.english(), text, fit, widget);
    }

    // The texts of the three windows, of every game type, of every state of
    // the start button and of every message, each measured as it showed.
    void collect()
    {
        add("main caption", T::Caption, w->caption());
        add("Label1", T::Player1Label, w->Label1->caption(), Fit::Text, w->Label1);
        add("Label2", T::Player2Label, w->Label2->caption(), Fit::Text, w->Label2);
        add("laDivider", T::Divider, w->laDivider->caption(), Fit::Text, w->laDivider);
        add("edInstructions name", T::AccInstructions, w->edInstructions->accessibleName());
        add("edInstructions2 name", T::AccAnswerKeys, w->edInstructions2->accessibleName());
        add("shNumber name", T::AccNumber, w->shNumber->accessibleName());
        add("shNumber description", T::AccNumberDescription, w->shNumber->accessibleDescription());
        add("sgScoring name", T::AccScoreTable, w->sgScoring->accessibleName());

        // The line the window starts with names the players as the labels do.
        // The English of the composed lines is the template filled alike.
        const QString initialKeys = w->edInstructions2->lines().value(0);
        add("edInstructions2 at start",
            T::InstructionKeys.english().arg(w->Label1->caption(), QStringLiteral("Y"), w->Label2->caption(),
                                             QStringLiteral("M")),
            initialKeys, Fit::Memo, w->edInstructions2);
        EXPECT_EQ(initialKeys, promisedKeysLine(w->Label1->caption(), w->Label2->caption()));
        if (names_ == Names::Long) {
            w->edPlayer1->setText(LongName1);
            w->edPlayer2->setText(LongName2);
        } else {
            w->rebuildInstructionLine();
        }
        const bool defaults = names_ == Names::Default;
        add("edPlayer1", defaults ? T::Player1Name.english() : LongName1, w->edPlayer1->text(), Fit::Edit,
            w->edPlayer1).name = true;
        add("edPlayer2", defaults ? T::Player2Name.english() : LongName2, w->edPlayer2->text(), Fit::Edit,
            w->edPlayer2).name = true;
        add("edInstructions2",
            T::InstructionKeys.english().arg(defaults ? T::Player1Name.english() : LongName1, QStringLiteral("Y"),
                                             defaults ? T::Player2Name.english() : LongName2, QStringLiteral("M")),
            w->edInstructions2->lines().value(0), Fit::Memo, w->edInstructions2);
        EXPECT_EQ(w->edInstructions2->lines().value(0), promisedKeysLine(w->edPlayer1->text(), w->edPlayer2->text()));

        const struct {
            int col;
            int row;
            QString source;
            bool name;
        } cells[] = {{0, 1, T::Correct.english(), false}, {0, 2, T::False.english(), false},
                     {0, 3, T::Score.english(), false}, {1, 0, w->edPlayer1->text(), true},
                     {2, 0, w->edPlayer2->text(), true}};
        for (const auto& c : cells) {
            Shown& s = add("sgScoring cell " + std::to_string(c.col) + "," + std::to_string(c.row),
                           defaults && c.name ? (c.col == 1 ? T::Player1Name : T::Player2Name).english() : c.source,
                           w->sgScoring->cell(c.col, c.row), Fit::Cell, w->sgScoring);
            s.name = c.name;
            const int margin = w->sgScoring->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w->sgScoring) + 1;
            // In the font the cell is drawn in: a heading wider than its
            // cell is set smaller.
            const QTableWidgetItem* cellItem = w->sgScoring->item(c.row, c.col);
            const QFont font = cellItem && cellItem->data(Qt::FontRole).isValid() ? cellItem->font() : w->sgScoring->font();
            const int needed = QFontMetrics(font).horizontalAdvance(s.text);
            const int room = w->sgScoring->columnWidth(c.col) - 2 * margin;
            s.fits = needed <= room;
            s.measured = within(needed, room);
        }

        const struct {
            tk::MenuItem* item;
            const texts::Text* title;
            const texts::Text* number;
            const texts::Text* instruction;
        } games[] = {
            {w->mGameAddition, &T::TitleAddition, &T::AdditionNumber, &T::InstructionAddition},
            {w->mGameSubtraction, &T::TitleSubtraction, &T::SubtractionNumber, &T::InstructionSubtraction},
            {w->mGameSimple, &T::TitleSimple, &T::OperationNumber, &T::InstructionSimple},
        };
        for (const auto& g : games) {
            g.item->click();
            add("stTitle", *g.title, w->stTitle->caption(), Fit::Text, w->stTitle);
            add("laNumber", *g.number, w->laNumber->caption(), Fit::Text, w->laNumber);
            add("edInstructions", *g.instruction, w->edInstructions->lines().value(0), Fit::Memo, w->edInstructions);
        }

        // Start, Stop, Restart, Stop: the play state follows the shown caption.
        const texts::Text* captions[] = {&T::Start, &T::Stop, &T::Restart, &T::Stop};
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                w->btStart->click();
            add("btStart", *captions[i], w->btStart->caption(), Fit::Button, w->btStart);
            EXPECT_EQ(w->tiDivider->isEnabled(), captions[i] == &T::Stop) << "after " << i << " clicks";
        }
        ticks(3);
        EXPECT_EQ(w->btStart->caption(), T::Stop.tr());
        type('y');
        EXPECT_NE(cell(1, 1) + cell(1, 2), "") << "no answer judged while the clock runs";
        add("stNumber", w->stNumber->caption(), w->stNumber->caption(), Fit::Text, w->stNumber);

        QMenuBar* bar = w->mMenu->menuBar();
        for (const auto& [item, text] : {std::pair{w->mGame, &T::MenuGame}, std::pair{w->mSettings, &T::MenuSettings},
                                         std::pair{w->mHelp, &T::MenuHelp}})
            add("menu bar " + item->objectName().toStdString(), *text, item->caption(), Fit::BarItem, bar);
        const std::pair<tk::MenuItem*, const texts::Text*> menu[] = {
            {w->mGameSimple, &T::MenuSimple}, {w->mGameAddition, &T::MenuAddition},
            {w->mGameSubtraction, &T::MenuSubtraction}, {w->mGameExit, &T::MenuExit},
            {w->mSettingsNMax, &T::MenuNMax}, {w->mSettingsMax, &T::MenuDivMax},
            {w->mSettingsExclusions, &T::MenuExclusions}, {w->mSettingsTime, &T::MenuTime},
            {w->mSettingsTime1000, &T::MenuTime1}, {w->mSettingsTime2000, &T::MenuTime2},
            {w->mSettingsTime5000, &T::MenuTime5}, {w->mSettingsDPenalty, &T::MenuDoublePenalty},
            {w->mSettingsAnimate, &T::MenuAnimate}, {w->mSettingsKeys, &T::MenuKeys},
            {w->mHelpHelp, &T::MenuHelpHelp}, {w->mHelpAbout, &T::MenuAbout},
        };
        for (const auto& [item, text] : menu)
            add("menu " + item->objectName().toStdString(), *text, item->caption());

        // The messages, in the order they are raised.
        w->mSettingsNMax1000->click();
        w->mSettingsMax50->click();
        w->mSettingsNMax100->click();
        w->mHelpAbout->click();
        fKeys->edKey1->setText(QStringLiteral("?"));
        fKeys->btOKClick();
        fKeys->edKey1->setText(QStringLiteral("M"));
        fKeys->btOKClick();
        fKeys->edKey1->setText(QStringLiteral("Y"));
        const texts::Text* messageTexts[][2] = {
            {&T::InvalidSettings, &T::DividerReset}, {&T::AboutCaption, &T::AboutText},
            {&K::InvalidSettings, &K::NotLetterOrDigit}, {&K::InvalidSettings, &K::NotDifferent}};
        EXPECT_EQ(messages.size(), std::size(messageTexts));
        for (std::size_t i = 0; i < std::min(messages.size(), std::size(messageTexts)); ++i) {
            add("message caption " + std::to_string(i), *messageTexts[i][0], messages[i].caption);
            add("message text " + std::to_string(i), *messageTexts[i][1], messages[i].text);
        }

        // The keys dialog as the player opens it, with the names of the moment.
        bool opened = false;
        whileModal([&] {
            opened = fKeys->isVisible();
            add("keys caption", K::Caption, fKeys->caption());
            add("keys explanation", K::Explanation, fKeys->StaticText1->caption(), Fit::Text, fKeys->StaticText1);
            add("laPlayer1", defaults ? T::Player1Name.english() : LongName1, fKeys->laPlayer1->caption(), Fit::Text,
                fKeys->laPlayer1);
            add("laPlayer2", defaults ? T::Player2Name.english() : LongName2, fKeys->laPlayer2->caption(), Fit::Text,
                fKeys->laPlayer2);
            add("btOK", K::Ok, fKeys->btOK->caption(), Fit::Button, fKeys->btOK);
            add("btCancel", K::Cancel, fKeys->btCancel->caption(), Fit::Button, fKeys->btCancel);
            fKeys->btCancelClick();
        });
        w->mSettingsKeysClick();
        EXPECT_TRUE(opened) << "the keys dialog did not open";

        fHelp->showForm();
        add("help caption", H::Caption, fHelp->caption());
        add("btClose", H::Close, fHelp->btClose->caption(), Fit::Button, fHelp->btClose);
        add("Memo1 name", H::AccHelpText, fHelp->Memo1->accessibleName());
        const QStringList sources = helpTextSources();
        const QStringList lines = fHelp->Memo1->lines();
        ASSERT_EQ(lines.size(), sources.size());
        for (int i = 0; i < lines.size(); ++i) {
            if (!sources[i].isEmpty())
                add("help line " + std::to_string(i + 1), sources[i], lines[i]);
        }
        fHelp->hideForm();
    }

    // The shown texts of the player's language, as a translation gives them:
    // the default names are texts of the program, typed names are not.
    std::vector<Shown> shown;

private:
    QString lang_;
    Names names_ = Names::Default;
    Change change_ = Change::None;
    const QFont appFont_ = QApplication::font();
};

class Translated : public LanguageWindows, public testing::WithParamInterface<QString> {
protected:
    void SetUp() override { SetUpIn(GetParam()); }
};

// Catches a text the player sees that stays English in a translated program,
// or one that differs from its English source in the English program.
TEST_P(Translated, EveryTextIsInTheLanguage)
{
    collect();
    ASSERT_FALSE(HasFailure());
    const auto words = SharedWords.find(lang());
    const QSet<QString> shared = words == SharedWords.end() ? QSet<QString>() : words->second;
    for (const Shown& s : shown) {
        // The number on the disc is no text of the program.
        if (s.where == "stNumber")
            continue;
        if (lang().isEmpty()) {
            EXPECT_EQ(s.text, s.source) << s.where;
        } else if (!isUnderline(s.source) && !shared.contains(s.source)) {
            EXPECT_NE(s.text, s.source) << s.where << " is still English";
        }
        EXPECT_FALSE(s.text.isEmpty()) << s.where;
    }
}

namespace {

struct FitCase {
    QString lang;
    Names names;
    Change change;
};

std::string fitCaseName(const testing::TestParamInfo<FitCase>& row)
{
    const FitCase& c = row.param;
    return (c.lang.isEmpty() ? std::string("en") : c.lang.toStdString())
        + (c.names == Names::Default ? "_DefaultNames" : "_LongNames")
        + (c.change == Change::ApplicationFont ? "_AfterApplicationFont" : "");
}

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << fitCaseName(testing::TestParamInfo<FitCase>(c, 0));
}

} // namespace

class Fitting : public LanguageWindows, public testing::WithParamInterface<FitCase> {
protected:
    void SetUp() override { SetUpIn(GetParam().lang, GetParam().names, GetParam().change); }
};

// Catches a text too wide or too tall for its control at the program's fonts,
// in the language shown, also where the face or the names change: cut
// letters, a wrapped line below a memo's edge, menus behind the bar's
// extension button.
TEST_P(Fitting, EveryTextShowsWhole)
{
    if (!widthsAsOnADesktop())
        GTEST_SKIP() << WidthsSkipped;
    collect();
    for (const Shown& s : shown) {
        if (s.fit == Fit::None || (s.name && GetParam().names == Names::Long))
            continue;
        EXPECT_TRUE(s.fits) << s.where << " \"" << s.text.toStdString() << "\": " << s.measured;
    }
}

// Catches a keys dialog whose two name labels look the same (each cut before
// the digit that tells them apart) or cut a name.
TEST_P(Fitting, KeysDialogTellsThePlayersApart)
{
    collect();
    const auto label = [&](const char* where) {
        const auto it = std::find_if(shown.begin(), shown.end(), [&](const Shown& s) { return s.where == where; });
        return it == shown.end() ? Shown{} : *it;
    };
    const Shown one = label("laPlayer1");
    const Shown two = label("laPlayer2");
    EXPECT_EQ(one.text, w->edPlayer1->text());
    EXPECT_EQ(two.text, w->edPlayer2->text());
    EXPECT_NE(one.text, two.text);
    EXPECT_TRUE(one.fits) << one.measured;
    EXPECT_TRUE(two.fits) << two.measured;
}

// English and every language the build has a catalogue for.
QStringList englishAndAvailable()
{
    return QStringList{QString()} + language::available();
}

std::vector<FitCase> fitCases()
{
    std::vector<FitCase> cases;
    for (const QString& lang : englishAndAvailable()) {
        for (Names names : {Names::Default, Names::Long})
            cases.push_back({lang, names, Change::None});
        cases.push_back({lang, Names::Default, Change::ApplicationFont});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, Fitting, testing::ValuesIn(fitCases()), fitCaseName);

// Catches the message boxes' button left in English where Qt has no
// catalogue of its own for the language (Hindi, Greek): it must read as the
// keys dialog's OK does.
TEST_P(Translated, MessageBoxButtonIsInTheLanguage)
{
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok);
    const QString button = box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&'));
    EXPECT_EQ(button.toStdString(), texts::keys::Ok.tr().toStdString());
}

// Catches the name fields' context menu left in English where Qt has no
// catalogue of its own for the language (Hindi, Greek, European Portuguese).
TEST_P(Translated, NameFieldMenuIsInTheLanguage)
{
    QLineEdit field;
    field.setText(QStringLiteral("Ann"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            captions << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    const QStringList english{QStringLiteral("&Undo"), QStringLiteral("&Redo"), QStringLiteral("Cu&t"),
                              QStringLiteral("&Copy"), QStringLiteral("&Paste"), QStringLiteral("Delete"),
                              QStringLiteral("Select All")};
    ASSERT_EQ(captions.size(), english.size()) << captions.join(QLatin1Char('|')).toStdString();
    for (qsizetype i = 0; i < english.size(); ++i) {
        if (GetParam().isEmpty())
            EXPECT_EQ(captions[i].toStdString(), english[i].toStdString());
        else
            EXPECT_NE(captions[i].toStdString(), english[i].toStdString());
    }
}

// Catches a message box whose OK button is narrower than its caption, which
// then runs over the button's border.
TEST_P(Translated, MessageBoxButtonHoldsItsCaption)
{
    QMessageBox box(QMessageBox::Warning, T::InvalidSettings.tr(), T::DividerReset.tr(), QMessageBox::Ok);
    box.show();
    QCoreApplication::sendPostedEvents();
    auto* button = qobject_cast<QPushButton*>(box.button(QMessageBox::Ok));
    ASSERT_NE(button, nullptr);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    const int needed = tk::textWidth(button->font(), button->text().remove(QLatin1Char('&')));
    EXPECT_LE(needed, room) << button->text().toStdString() << " in a button " << button->width() << " px wide";
}

// Catches the title's underline drawn through the ink of a script that
// reaches down to it (Arabic descenders, the Devanagari nukta): it must run
// below the lowest ink. A Latin title keeps the font's own underline.
TEST_P(Translated, TitleUnderlineRunsBelowTheInk)
{
    tk::StaticText* title = w->stTitle;
    for (const GameTypeRow& type : GameTypes) {
        (w->*type.item)->click();
        const QString text = title->caption();
        const bool latin = std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.script() == QChar::Script_Latin || c.script() == QChar::Script_Common
                || c.script() == QChar::Script_Inherited;
        });
        if (latin) {
            EXPECT_TRUE(title->font().underline()) << text.toStdString();
            continue;
        }
        QFont plain = title->font();
        plain.setUnderline(false);
        const Qt::Alignment alignment = QStyle::visualAlignment(title->layoutDirection(), title->alignment());
        const Ink letters = drawnInk(plain, text, alignment, title->contentsRect(), title->size(), false);
        ASSERT_FALSE(letters.box.isEmpty());
        const QImage drawn = title->grab().toImage();
        const QRgb background = drawn.pixel(0, 0);
        // The lowest row inked nearly across: the underline (Devanagari
        // letters hang from a line of their own higher up).
        int underline = -1;
        for (int y = drawn.height() - 1; y >= 0 && underline < 0; --y) {
            int inked = 0;
            for (int x = letters.box.left(); x <= letters.box.right(); ++x)
                inked += drawn.pixel(x, y) != background;
            if (inked * 10 >= letters.box.width() * 8)
                underline = y;
        }
        ASSERT_GE(underline, 0) << "no underline under " << text.toStdString();
        EXPECT_GT(underline, letters.box.bottom()) << text.toStdString();
        EXPECT_LT(underline, title->height()) << text.toStdString();
    }
}

// Catches a help underline running past its heading or stopping short of it
// in the face the help is shown in, whichever faces are installed (without
// Inconsolata, Russian underlines ran up to four signs past).
TEST_P(Translated, HelpUnderlinesAsWideAsTheirHeadings)
{
    fHelp->showForm();
    const QStringList lines = fHelp->Memo1->lines();
    const QStringList sources = helpTextSources();
    ASSERT_EQ(lines.size(), sources.size());
    const QFontMetrics fm(fHelp->Memo1->font());
    int underlines = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!isUnderline(sources[i]))
            continue;
        ++underlines;
        const QChar mark = sources[i][0];
        EXPECT_EQ(lines[i], QString(lines[i].size(), mark)) << "help line " << i + 1;
        EXPECT_NEAR(fm.horizontalAdvance(lines[i]), fm.horizontalAdvance(lines[i - 1]), (fm.horizontalAdvance(mark) + 1) / 2)
            << "help line " << i + 1 << " underlines \"" << lines[i - 1].toStdString() << "\" in "
            << QFontInfo(fHelp->Memo1->font()).family().toStdString();
    }
    EXPECT_EQ(underlines, 17);
}

// Catches a translation that breaks what the English text promises: the four
// placeholders of the instruction line, the About box's empty line, the help
// text's headings with their underlines.
TEST_P(Translated, KeepsTheStructureOfTheTexts)
{
    const QString keys = T::InstructionKeys.tr();
    for (const char* placeholder : {"%1", "%2", "%3", "%4"})
        EXPECT_EQ(keys.count(QLatin1String(placeholder)), 1) << placeholder << " in " << keys.toStdString();
    // A name that looks like a placeholder is shown as typed.
    const QString line = keys.arg(QStringLiteral("%2"), QStringLiteral("Y"), QStringLiteral("%1"), QStringLiteral("M"));
    EXPECT_TRUE(line.contains(QStringLiteral("%2")) && line.contains(QStringLiteral("%1"))) << line.toStdString();

    EXPECT_EQ(T::AboutText.tr().count(QStringLiteral("\r\n\r\n")), 1);
    EXPECT_EQ(K::Explanation.tr().count(QLatin1Char('\n')), K::Explanation.english().count(QLatin1Char('\n')));
    EXPECT_EQ(T::AboutText.tr().count(QLatin1Char('\n')), 2);

    const QStringList help = helpText();
    const QStringList sources = helpTextSources();
    ASSERT_EQ(help.size(), 72);
    for (int i = 0; i < help.size(); ++i) {
        EXPECT_EQ(help[i].isEmpty(), sources[i].isEmpty()) << "help line " << i + 1;
        EXPECT_FALSE(help[i].contains(QLatin1Char('\n'))) << "help line " << i + 1;
        if (isUnderline(sources[i])) {
            // As wide as its heading on the screen, to half a mark: in the
            // fixed-pitch face one mark under each Latin letter, but under wide
            // (CJK) or joined (Devanagari) letters the count says nothing.
            const QChar mark = sources[i][0];
            const QFontMetrics fm(fHelp->Memo1->font());
            EXPECT_EQ(help[i], QString(help[i].size(), mark)) << "help line " << i + 1;
            if (widthsAsOnADesktop()) {
                EXPECT_NEAR(fm.horizontalAdvance(help[i]), fm.horizontalAdvance(help[i - 1]),
                            (fm.horizontalAdvance(mark) + 1) / 2)
                    << "help line " << i + 1 << " underlines \"" << help[i - 1].toStdString() << "\"";
            }
        }
    }
    if (!widthsAsOnADesktop())
        GTEST_SKIP() << WidthsSkipped;

    // The three captions of the start button tell the play states apart.
    EXPECT_NE(T::Start.tr(), T::Stop.tr());
    EXPECT_NE(T::Stop.tr(), T::Restart.tr());
    EXPECT_NE(T::Start.tr(), T::Restart.tr());
}

INSTANTIATE_TEST_SUITE_P(Languages, Translated, testing::ValuesIn(englishAndAvailable()),
                         [](const testing::TestParamInfo<QString>& row) {
                             return row.param.isEmpty() ? std::string("en") : row.param.toStdString();
                         });

// ---- Names in other scripts -------------------------------------------------

struct NameCase {
    std::string name;
    QString lang;
    QString typed; // a name in the language's script
};

// The rows of ink of what a field shows, inside its frame.
std::pair<int, int> inkRows(QWidget* field)
{
    const QImage image = field->grab().toImage();
    const QRect inside = QRect(QPoint(0, 0), image.size()).adjusted(3, 3, -3, -3);
    const QRgb background = image.pixel(inside.topLeft());
    int top = image.height();
    int bottom = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixel(x, y) != background) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {top, bottom};
}

class NameInField : public LanguageWindows, public testing::WithParamInterface<NameCase> {
protected:
    void SetUp() override { SetUpIn(GetParam().lang); }
};

// Catches a name in a Chinese, Japanese or Korean face set higher in its
// field than a Latin one, because the line is laid out for the taller face:
// the middles of their ink lie within a pixel of each other.
TEST_P(NameInField, SitsAtTheHeightOfALatinName)
{
    tk::Edit* field = w->edPlayer1;
    field->setText(QStringLiteral("Ann"));
    const auto [latinTop, latinBottom] = inkRows(field);
    field->setText(GetParam().typed);
    const auto [top, bottom] = inkRows(field);
    ASSERT_LT(latinTop, latinBottom);
    ASSERT_LT(top, bottom);
    EXPECT_NEAR(top + bottom, latinTop + latinBottom, 2)
        << "Latin ink " << latinTop << ".." << latinBottom << ", " << GetParam().typed.toStdString() << " " << top << ".."
        << bottom;
}

// The rows of ink the window shows of a label, in its parent's coordinates.
std::pair<int, int> labelRows(QWidget* label)
{
    QWidget* parent = label->parentWidget();
    const QImage image = parent->grab(label->geometry()).toImage();
    const QRgb background = image.pixel(0, 0);
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {top + label->y(), bottom + label->y()};
}

// How far the middle of a label's ink lies above that of the same text in
// the field beside it.
int labelAboveField(tk::Label* label, tk::Edit* field, const QString& text)
{
    label->setCaption(text);
    field->setText(text);
    const auto [labelTop, labelBottom] = labelRows(label);
    const auto [fieldTop, fieldBottom] = inkRows(field);
    EXPECT_LT(labelTop, labelBottom) << text.toStdString();
    EXPECT_LT(fieldTop, fieldBottom) << text.toStdString();
    return (fieldTop + fieldBottom + 2 * field->y() - labelTop - labelBottom) / 2;
}

// Catches a label in a Chinese, Japanese or Korean face set lower or higher
// beside its field than a Latin label, because its line is laid out for the
// taller face: its own caption and the same text typed in its field lie as
// far apart as "Player 1" does in both, within a pixel.
TEST_P(NameInField, ItsLabelSitsAsALatinLabelDoes)
{
    const QString caption = w->Label1->caption();
    const int latin = labelAboveField(w->Label1, w->edPlayer1, QStringLiteral("Player 1"));
    const int script = labelAboveField(w->Label1, w->edPlayer1, caption);
    EXPECT_NEAR(script, latin, 1) << caption.toStdString();
    const int typed = labelAboveField(w->Label1, w->edPlayer1, GetParam().typed);
    EXPECT_NEAR(typed, latin, 1) << GetParam().typed.toStdString();
}

class PlayerLabels : public LanguageWindows, public testing::WithParamInterface<QString> {
protected:
    void SetUp() override { SetUpIn(GetParam()); }
};

// Catches a player label in any language set lower or higher beside its
// field than a Latin one, as a caption in a fallback face taller than the
// interface face would be, or set smaller than the name in its field where
// the free room before it holds the caption.
TEST_P(PlayerLabels, SitAsLatinLabelsDo)
{
    for (const auto& [label, field] : {std::pair{w->Label1, w->edPlayer1}, std::pair{w->Label2, w->edPlayer2}}) {
        const QString caption = label->caption();
        EXPECT_EQ(label->font().pixelSize(), field->font().pixelSize()) << caption.toStdString();
        const int latin = labelAboveField(label, field, QStringLiteral("Player 1"));
        EXPECT_NEAR(labelAboveField(label, field, caption), latin, 1) << caption.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PlayerLabels, testing::ValuesIn(englishAndAvailable()),
                         [](const testing::TestParamInfo<QString>& row) {
                             return row.param.isEmpty() ? std::string("en") : row.param.toStdString();
                         });

INSTANTIATE_TEST_SUITE_P(Scripts, NameInField,
                         testing::Values(NameCase{"ja", QStringLiteral("ja"), QString::fromUtf8("さくら")},
                                         NameCase{"zh_CN", QStringLiteral("zh_CN"), QString::fromUtf8("王芳")},
                                         NameCase{"ko", QStringLiteral("ko"), QString::fromUtf8("민준")}),
                         CaseName());

// ---- What a screen reader says ----------------------------------------------------

namespace {

// The messages of a short game as the program words them for a reader: the
// first number with the start, verdicts with and without a score after the
// next numbers, in each game type, and F5 with and without a number. The
// names are typed in small letters, as children often do.
QStringList spokenGame()
{
    QStringList heard;
    std::vector<std::function<void()>> later;
    Speech speech{{[] { return true; }, [&](const QString& m) { heard.append(m); },
                   [&](std::function<void()> fn) { later.push_back(std::move(fn)); }}};
    const auto eventEnds = [&] {
        const auto now = std::exchange(later, {});
        for (const auto& fn : now)
            fn();
    };
    const QString ann = QStringLiteral("ann"), ben = QStringLiteral("ben");
    speech.started(false);
    speech.roundShown({quorbix::GameSimple, 87, 8, 0});
    eventEnds();
    speech.answerJudged(1, ann, false, -1);
    speech.roundShown({quorbix::GameSimple, 45, 9, 0});
    eventEnds();
    speech.answerJudged(2, ben, false, -1);
    speech.answerJudged(1, ann, true, 0);
    speech.roundShown({quorbix::GameSimple, 12, 3, 0});
    eventEnds();
    speech.answerJudged(2, ben, false, -2);
    speech.answerJudged(1, ann, true, 1);
    speech.roundShown({quorbix::GameSimple, 56, 7, 0});
    eventEnds();
    speech.repeat(nullptr);
    eventEnds();
    for (const std::string_view game : {quorbix::GameAddition, quorbix::GameSubtraction}) {
        speech.newGame(QString());
        speech.started(false);
        speech.roundShown({game, 48, 6, 7});
        eventEnds();
        speech.answerJudged(1, ann, true, 1);
        speech.roundShown({game, 30, 5, 4});
        eventEnds();
        const Speech::Round shown{game, 30, 5, 4};
        speech.repeat(&shown);
        eventEnds();
    }
    return heard;
}

struct SpokenMarks {
    const char* lang;
    const char* marks;
};

// Marks that speech-dispatcher says aloud at Orca's default punctuation
// level, besides the colon it says in most languages.
const SpokenMarks saidAloud[] = {
    {"ja", "\u3001\u3002"}, // "テン" (as a decimal point) and "マル"
    {"zh_CN", "\u3002"},    // "句号"
};

// Languages whose voices or writing take a number before a full stop for an
// ordinal ("9. lena" said as "neunte lena").
const QSet<QString> ordinalDot = {"cs", "de", "nl", "pl", "tr"};

} // namespace

class Spoken : public testing::TestWithParam<QString> {
protected:
    void SetUp() override { ASSERT_TRUE(language::use(GetParam())); }
    void TearDown() override { language::use(QString()); }
};

// Catches a spoken message that a synthesiser misreads: a mark it says as a
// word, two numbers run together by a mark without a space, a number read as
// an ordinal, or a negative score whose minus becomes a "dash" or
// "subtract".
TEST_P(Spoken, NumbersAndVerdictsReadRight)
{
    QString marks = QStringLiteral(":\uff1a");
    for (const SpokenMarks& m : saidAloud) {
        if (GetParam() == QLatin1String(m.lang))
            marks += QString::fromUtf8(m.marks);
    }
    const QRegularExpression runTogether(QStringLiteral(R"(\d[^\s\d]\d)"));
    const QRegularExpression ordinal(QStringLiteral(R"(\d\.)"));
    const QRegularExpression minusInWord(QStringLiteral(R"(\S-\d)"));
    const QStringList heard = spokenGame();
    ASSERT_EQ(heard.size(), 11) << heard.join(QLatin1Char('|')).toStdString();
    for (const QString& message : heard) {
        const std::string said = message.toStdString();
        for (const QChar mark : marks)
            EXPECT_FALSE(message.contains(mark)) << said << " says " << QString(mark).toStdString();
        EXPECT_FALSE(runTogether.match(message).hasMatch()) << said;
        if (ordinalDot.contains(GetParam())) {
            EXPECT_FALSE(ordinal.match(message).hasMatch()) << said;
        }
        EXPECT_FALSE(minusInWord.match(message).hasMatch()) << said;
    }
    // The verdicts are there, with the negative score.
    EXPECT_TRUE(heard.join(QLatin1Char(' ')).contains(QStringLiteral("-1"))) << heard.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(heard.filter(QStringLiteral("ann")).size() >= 4) << heard.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, Spoken, testing::ValuesIn(englishAndAvailable()),
                         [](const testing::TestParamInfo<QString>& row) {
                             return row.param.isEmpty() ? std::string("en") : row.param.toStdString();
                         });

// ---- The English texts -------------------------------------------------------------

struct Pin {
    const texts::Text* text;
    const char* english;
};

// Catches a changed English source: the English program must show these
// texts byte for byte.
TEST(EnglishTexts, AreTheGameTexts)
{
    const Pin pins[] = {
        {&T::Caption, "Quorbix2: Maths game for 2 players"},
        {&T::TitleSimple, "Maths game:  Quorbix (simple)"},
        {&T::TitleAddition, "Maths game:  Quorbix (addition)"},
        {&T::TitleSubtraction, "Maths game:  Quorbix (subtraction)"},
        {&T::InstructionSimple, "Among the numbers displayed, find those, that have a given divider!"},
        {&T::InstructionAddition,
         "Among the numbers displayed, find those, that, plus a given number, have a given divider!"},
        {&T::InstructionSubtraction,
         "Among the numbers displayed, find those, that, minus a given number, have a given divider!"},
        {&T::InstructionKeys, "To select a number, press your answer key; %1: \"%2\", %3: \"%4\"."},
        {&T::Divider, "Divider"},
        {&T::OperationNumber, "Operation number"},
        {&T::AdditionNumber, "Addition number"},
        {&T::SubtractionNumber, "Subtraction number"},
        {&T::Player1Label, "Player 1"},
        {&T::Player2Label, "Player 2"},
        {&T::Player1Name, "Player1"},
        {&T::Player2Name, "Player2"},
        {&T::Correct, "Correct"},
        {&T::False, "False"},
        {&T::Score, "Score"},
        {&T::Start, "Start"},
        {&T::Stop, "Stop"},
        {&T::Restart, "Restart"},
        {&T::MenuGame, "Game"},
        {&T::MenuSimple, "Simple game"},
        {&T::MenuAddition, "Addition game"},
        {&T::MenuSubtraction, "Subtraction game"},
        {&T::MenuExit, "Exit"},
        {&T::MenuSettings, "Settings"},
        {&T::MenuNMax, "Max. number"},
        {&T::MenuDivMax, "Max. divider"},
        {&T::MenuExclusions, "Exclusions"},
        {&T::MenuTime, "Max. time"},
        {&T::MenuTime1, "   1 sec"},
        {&T::MenuTime2, "   2 sec"},
        {&T::MenuTime5, "   5 sec"},
        {&T::MenuDoublePenalty, "Double penalty"},
        {&T::MenuAnimate, "Animate numbers"},
        {&T::MenuKeys, "Player keys ..."},
        {&T::MenuHelp, "Help"},
        {&T::MenuHelpHelp, "Help"},
        {&T::MenuAbout, "About"},
        {&T::InvalidSettings, "Invalid settings"},
        {&T::DividerReset,
         "Actual value of max. divider can't be used with max. number = 100! Max. divider will be reset to 20."},
        {&T::AboutCaption, "About \"Quorbix2\""},
        {&T::AboutText, "Mathematics game for 2 players: Find numbers with a given divider.\r\n\r\n"
                        "Version 1.0, February 2019, written by the Quorbix2 developers."},
        {&K::Caption, "Quorbix2 player keys"},
        {&K::Explanation, "Choose the keyboard keys, that the players\n"
                          "will have to push to indicate a number being\n"
                          "a correct solution. Keys must be A-Z or 0-9."},
        {&K::Ok, "OK"},
        {&K::Cancel, "Cancel"},
        {&K::InvalidSettings, "Invalid settings"},
        {&K::NotLetterOrDigit, "Player keys must be letters or numbers!"},
        {&K::NotDifferent, "Player keys must be different from each other!"},
        {&H::Caption, "Maths game: Quorbix"},
        {&H::Close, "Close"},
    };
    for (const Pin& p : pins)
        EXPECT_EQ(p.text->english().toStdString(), std::string(p.english));
    EXPECT_EQ(helpTextSources().size(), 72);
}

