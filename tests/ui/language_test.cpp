#include "windows_fixture.h"

#include "ui/helptext.h"
#include "ui/language.h"
#include "ui/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Readable failures.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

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
    ChoiceCase{"pt_BR", QLocale(QStringLiteral("pt_BR")).uiLanguages(), QStringLiteral("pt")},
    ChoiceCase{"nl_BE", QLocale(QStringLiteral("nl_BE")).uiLanguages(), QStringLiteral("nl")},
    ChoiceCase{"es_MX", QLocale(QStringLiteral("es_MX")).uiLanguages(), QStringLiteral("es")},
    ChoiceCase{"it_CH", QLocale(QStringLiteral("it_CH")).uiLanguages(), QStringLiteral("it")},
    ChoiceCase{"pl_PL", QLocale(QStringLiteral("pl_PL")).uiLanguages(), QStringLiteral("pl")},
    ChoiceCase{"cs_CZ", QLocale(QStringLiteral("cs_CZ")).uiLanguages(), QStringLiteral("cs")},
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
    [](const testing::TestParamInfo<ChoiceCase>& row) { return std::string(row.param.name); });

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

// Words a language shares with English, allowed to stay as they are.
const QString Sec1 = QStringLiteral("   1 sec");
const QString Sec2 = QStringLiteral("   2 sec");
const QString Sec5 = QStringLiteral("   5 sec");
const QString Ok = QStringLiteral("OK");
const QString Start = QStringLiteral("Start");
const QString Stop = QStringLiteral("Stop");
const std::map<QString, QSet<QString>> SharedWords = {
    {QStringLiteral("de"), {Start, Stop, Ok}},
    {QStringLiteral("fr"), {Ok}},
    {QStringLiteral("it"), {Ok, Sec1, Sec2, Sec5}},
    {QStringLiteral("pt"), {Ok}},
    {QStringLiteral("nl"), {Start, Stop, Ok, QStringLiteral("Help"), Sec1, Sec2, Sec5}},
    {QStringLiteral("pl"), {Start, Stop, Ok}},
    {QStringLiteral("cs"), {Start, Stop, Ok}},
    {QStringLiteral("ja"), {Ok}},
};

// How a text must fit the control that shows it.
enum class Fit {
    None,     // window captions, menus, messages, names for screen readers
    Left,     // one line from the left edge: no ink beyond the right edge
    Centred,  // one line, centred: as wide as the control at most
    Button,   // within the button's text area
    Edit,     // within the edit field's text area
    Memo,     // wrapped lines all inside the memo, no scrolling
    Lines,    // fixed lines: each as wide as the control, all below each other
    Cell,     // a score table cell, within its column
};

struct Shown {
    std::string where;
    QString source;
    QString text;
    Fit fit = Fit::None;
    QWidget* widget = nullptr;
    int cellWidth = 0;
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

} // namespace

class Translated : public Windows, public testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(language::use(GetParam()));
        Windows::SetUp();
    }

    void TearDown() override
    {
        Windows::TearDown();
        language::use(QString());
    }

    QString lang() const { return GetParam(); }

    void add(std::string where, const texts::Text& source, const QString& text, Fit fit = Fit::None,
             QWidget* widget = nullptr)
    {
        shown.push_back({std::move(where), source.english(), text, fit, widget, 0});
    }

    // The texts of the three windows, of every game type, of every state of
    // the start button and of every message.
    void collect()
    {
        add("main caption", T::Caption, w->caption());
        add("Label1", T::Player1Label, w->Label1->caption(), Fit::Left, w->Label1);
        add("Label2", T::Player2Label, w->Label2->caption(), Fit::Left, w->Label2);
        add("laDivider", T::Divider, w->laDivider->caption(), Fit::Left, w->laDivider);
        add("edPlayer1", T::Player1Name, w->edPlayer1->text(), Fit::Edit, w->edPlayer1);
        add("edPlayer2", T::Player2Name, w->edPlayer2->text(), Fit::Edit, w->edPlayer2);
        const std::pair<int, int> cells[] = {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0}};
        const texts::Text* cellTexts[] = {&T::Correct, &T::False, &T::Score, &T::Player1Name, &T::Player2Name};
        for (int i = 0; i < 5; ++i) {
            const auto [col, row] = cells[i];
            add("sgScoring cell " + std::to_string(col) + "," + std::to_string(row), *cellTexts[i],
                w->sgScoring->cell(col, row), Fit::Cell, w->sgScoring);
            shown.back().cellWidth = w->sgScoring->columnWidth(col);
        }
        add("edInstructions name", T::AccInstructions, w->edInstructions->accessibleName());
        add("edInstructions2 name", T::AccAnswerKeys, w->edInstructions2->accessibleName());
        add("shNumber name", T::AccNumber, w->shNumber->accessibleName());
        add("shNumber description", T::AccNumberDescription, w->shNumber->accessibleDescription());
        add("sgScoring name", T::AccScoreTable, w->sgScoring->accessibleName());

        // The line the window starts with names the players as the labels do.
        // The English of the composed lines is the template filled alike.
        const QString initialKeys = w->edInstructions2->lines().value(0);
        shown.push_back({"edInstructions2 at start",
                         T::InstructionKeys.english().arg(w->Label1->caption(), QStringLiteral("Y"),
                                                          w->Label2->caption(), QStringLiteral("M")),
                         initialKeys, Fit::Memo, w->edInstructions2, 0});
        EXPECT_EQ(initialKeys, T::InstructionKeys.tr().arg(w->Label1->caption(), QStringLiteral("Y"),
                                                           w->Label2->caption(), QStringLiteral("M")));
        checkFit(shown.back());
        w->rebuildInstructionLine();
        shown.push_back({"edInstructions2",
                         T::InstructionKeys.english().arg(w->edPlayer1->text(), QStringLiteral("Y"),
                                                          w->edPlayer2->text(), QStringLiteral("M")),
                         w->edInstructions2->lines().value(0), Fit::Memo, w->edInstructions2, 0});
        EXPECT_EQ(w->edInstructions2->lines().value(0),
                  T::InstructionKeys.tr().arg(w->edPlayer1->text(), QStringLiteral("Y"), w->edPlayer2->text(),
                                              QStringLiteral("M")));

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
            // Each state is measured now, while the controls show it.
            add("stTitle", *g.title, w->stTitle->caption(), Fit::Centred, w->stTitle);
            checkFit(shown.back());
            add("laNumber", *g.number, w->laNumber->caption(), Fit::Left, w->laNumber);
            checkFit(shown.back());
            add("edInstructions", *g.instruction, w->edInstructions->lines().value(0), Fit::Memo, w->edInstructions);
            checkFit(shown.back());
        }

        // Start, Stop, Restart, Stop: the play state follows the shown caption.
        const texts::Text* captions[] = {&T::Start, &T::Stop, &T::Restart, &T::Stop};
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                w->btStart->click();
            add("btStart", *captions[i], w->btStart->caption(), Fit::Button, w->btStart);
            checkFit(shown.back());
            EXPECT_EQ(w->tiDivider->isEnabled(), captions[i] == &T::Stop) << "after " << i << " clicks";
        }
        ticks(3);
        EXPECT_EQ(w->btStart->caption(), T::Stop.tr());
        type('y');
        EXPECT_NE(cell(1, 1) + cell(1, 2), "") << "no answer judged while the clock runs";

        const std::pair<tk::MenuItem*, const texts::Text*> menu[] = {
            {w->mGame, &T::MenuGame}, {w->mGameSimple, &T::MenuSimple}, {w->mGameAddition, &T::MenuAddition},
            {w->mGameSubtraction, &T::MenuSubtraction}, {w->mGameExit, &T::MenuExit},
            {w->mSettings, &T::MenuSettings}, {w->mSettingsNMax, &T::MenuNMax}, {w->mSettingsMax, &T::MenuDivMax},
            {w->mSettingsExclusions, &T::MenuExclusions}, {w->mSettingsTime, &T::MenuTime},
            {w->mSettingsTime1000, &T::MenuTime1}, {w->mSettingsTime2000, &T::MenuTime2},
            {w->mSettingsTime5000, &T::MenuTime5}, {w->mSettingsDPenalty, &T::MenuDoublePenalty},
            {w->mSettingsAnimate, &T::MenuAnimate}, {w->mSettingsKeys, &T::MenuKeys}, {w->mHelp, &T::MenuHelp},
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
        const texts::Text* messageTexts[][2] = {
            {&T::InvalidSettings, &T::DividerReset}, {&T::AboutCaption, &T::AboutText},
            {&K::InvalidSettings, &K::NotLetterOrDigit}, {&K::InvalidSettings, &K::NotDifferent}};
        EXPECT_EQ(messages.size(), std::size(messageTexts));
        for (std::size_t i = 0; i < std::min(messages.size(), std::size(messageTexts)); ++i) {
            add("message caption " + std::to_string(i), *messageTexts[i][0], messages[i].caption);
            add("message text " + std::to_string(i), *messageTexts[i][1], messages[i].text);
        }

        add("keys caption", K::Caption, fKeys->caption());
        add("keys explanation", K::Explanation, fKeys->StaticText1->caption(), Fit::Lines, fKeys->StaticText1);
        add("btOK", K::Ok, fKeys->btOK->caption(), Fit::Button, fKeys->btOK);
        add("btCancel", K::Cancel, fKeys->btCancel->caption(), Fit::Button, fKeys->btCancel);

        add("help caption", H::Caption, fHelp->caption());
        add("btClose", H::Close, fHelp->btClose->caption(), Fit::Button, fHelp->btClose);
        add("Memo1 name", H::AccHelpText, fHelp->Memo1->accessibleName());
        const QStringList sources = helpTextSources();
        const QStringList lines = fHelp->Memo1->lines();
        ASSERT_EQ(lines.size(), sources.size());
        for (int i = 0; i < lines.size(); ++i) {
            if (!sources[i].isEmpty())
                shown.push_back({"help line " + std::to_string(i + 1), sources[i], lines[i], Fit::None, nullptr, 0});
        }
    }

    void checkFit(const Shown& s)
    {
        if (s.fit == Fit::None)
            return;
        const QFontMetrics fm(s.widget->font());
        const std::string what = s.where + " \"" + s.text.toStdString() + "\"";
        switch (s.fit) {
        case Fit::None:
            break;
        case Fit::Left: {
            // The ink's box is estimated a pixel or two wide of what is drawn:
            // "Player 1" reaches it and shows whole.
            const int room = s.widget->contentsRect().width() + 1;
            // The English program keeps the captions it has, also the bold
            // "Subtraction number" that its label cuts; a translation must fit.
            if (lang().isEmpty() && fm.tightBoundingRect(s.source).right() > room)
                break;
            EXPECT_LE(fm.tightBoundingRect(s.text).right(), room) << what;
            break;
        }
        case Fit::Centred:
            EXPECT_LE(fm.horizontalAdvance(s.text), s.widget->contentsRect().width()) << what;
            break;
        case Fit::Button:
            EXPECT_LE(fm.horizontalAdvance(s.text), textArea(static_cast<tk::Button*>(s.widget))) << what;
            break;
        case Fit::Edit:
            EXPECT_LE(fm.horizontalAdvance(s.text), textArea(static_cast<tk::Edit*>(s.widget))) << what;
            break;
        case Fit::Memo: {
            auto* memo = static_cast<tk::Memo*>(s.widget);
            EXPECT_LE(textHeight(memo), memo->viewport()->height())
                << what << " takes " << wrappedLines(memo) << " lines";
            EXPECT_EQ(memo->verticalScrollMaximum(), 0) << what;
            break;
        }
        case Fit::Lines: {
            const QStringList lines = s.text.split(QLatin1Char('\n'));
            EXPECT_EQ(lines.size(), s.source.count(QLatin1Char('\n')) + 1) << what;
            for (const QString& line : lines)
                EXPECT_LE(fm.horizontalAdvance(line), s.widget->contentsRect().width()) << s.where << " \""
                                                                                         << line.toStdString() << "\"";
            EXPECT_LE(fm.lineSpacing() * lines.size(), s.widget->contentsRect().height()) << what;
            break;
        }
        case Fit::Cell: {
            const int margin = s.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, s.widget) + 1;
            QFont cellFont = s.widget->font();
            EXPECT_LE(QFontMetrics(cellFont).horizontalAdvance(s.text), s.cellWidth - 2 * margin) << what;
            break;
        }
        }
    }

    std::vector<Shown> shown;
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
        if (lang().isEmpty()) {
            EXPECT_EQ(s.text, s.source) << s.where;
        } else if (!isUnderline(s.source) && !shared.contains(s.source)) {
            EXPECT_NE(s.text, s.source) << s.where << " is still English";
        }
        EXPECT_FALSE(s.text.isEmpty()) << s.where;
    }
}

// Catches a translated text too long for its control at the program's fonts.
TEST_P(Translated, EveryTextFitsItsControl)
{
    collect();
    for (const Shown& s : shown) {
        // The ones that change with the game type or play state were measured
        // as they were shown.
        if (s.where != "stTitle" && s.where != "laNumber" && s.where != "edInstructions" && s.where != "btStart"
            && s.where != "edInstructions2 at start")
            checkFit(s);
    }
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
            EXPECT_NEAR(fm.horizontalAdvance(help[i]), fm.horizontalAdvance(help[i - 1]),
                        (fm.horizontalAdvance(mark) + 1) / 2)
                << "help line " << i + 1 << " underlines \"" << help[i - 1].toStdString() << "\"";
        }
    }

    // The three captions of the start button tell the play states apart.
    EXPECT_NE(T::Start.tr(), T::Stop.tr());
    EXPECT_NE(T::Stop.tr(), T::Restart.tr());
    EXPECT_NE(T::Start.tr(), T::Restart.tr());
}

// English and every language the build has a catalogue for.
QStringList englishAndAvailable()
{
    return QStringList{QString()} + language::available();
}

INSTANTIATE_TEST_SUITE_P(Languages, Translated, testing::ValuesIn(englishAndAvailable()),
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
