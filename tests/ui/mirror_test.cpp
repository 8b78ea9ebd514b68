// Windows under a right-to-left layout direction: Qt's -reverse, a catalogue
// that says so, and each language the program speaks.
#include "catalogue_direction.h"
#include "support/casename.h"
#include "support/createwindows.h"
#include "toolkit/controls/messagebox.h"
#include "ui/language.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Source { Reverse, Catalogue, Language };

struct DirectionCase {
    std::string name;
    Source source;
    QString lang;     // for Source::Language
    bool afterBuilding; // direction changed once the windows exist
};

std::vector<DirectionCase> cases()
{
    std::vector<DirectionCase> rows = {
        {"ReverseBeforeBuilding", Source::Reverse, {}, false},
        {"ReverseAfterBuilding", Source::Reverse, {}, true},
        {"CatalogueBeforeBuilding", Source::Catalogue, {}, false},
        {"CatalogueAfterBuilding", Source::Catalogue, {}, true},
    };
    for (const QString& lang : language::available())
        rows.push_back({"Language_" + lang.toStdString(), Source::Language, lang, false});
    return rows;
}

// The columns of a picture that hold anything but its most common colour:
// where a control's text is drawn.
std::optional<std::pair<int, int>> inkColumns(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts) {
        if (n > most) {
            most = n;
            background = rgb;
        }
    }
    std::optional<std::pair<int, int>> span;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background) {
                span = span ? std::pair{span->first, x} : std::pair{x, x};
                break;
            }
        }
    }
    return span;
}

// Left and right end of the text of a field, from where its caret stands at
// the two ends.
std::pair<int, int> fieldTextSpan(QLineEdit* edit)
{
    const int caret = edit->cursorPosition();
    edit->grab(); // scrolls the text into place
    edit->setCursorPosition(0);
    const int a = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->setCursorPosition(int(edit->text().size()));
    const int b = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->setCursorPosition(caret);
    return {std::min(a, b), std::max(a, b)};
}

struct Snapshot {
    std::map<std::string, QRect> places;
    std::map<std::string, std::pair<int, int>> textSpans;
    std::map<std::string, int> widths;
};

std::vector<tk::Form*> forms()
{
    return {fQuorbix2, fHelp, fKeys};
}

std::string key(const tk::Form* form, const QWidget* control)
{
    return form->objectName().toStdString() + "." + control->objectName().toStdString();
}

std::vector<QWidget*> controls(const tk::Form* form)
{
    std::vector<QWidget*> result;
    for (QObject* child : form->client()->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            result.push_back(widget);
    }
    return result;
}

Snapshot take()
{
    Snapshot s;
    for (tk::Form* form : forms()) {
        for (QWidget* control : controls(form)) {
            const std::string k = key(form, control);
            s.places[k] = control->geometry();
            s.widths[k] = control->width();
            if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
                if (auto span = inkColumns(label->grab().toImage()))
                    s.textSpans[k] = *span;
            } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                s.textSpans[k] = fieldTextSpan(edit);
            }
        }
    }
    return s;
}

class Mirrored : public testing::TestWithParam<DirectionCase> {
protected:
    void SetUp() override
    {
        tk::setMessageHook([](const tk::MessageRequest&) {});
        if (GetParam().source == Source::Language) {
            ASSERT_TRUE(language::use(GetParam().lang));
        }
        expectMirrored = GetParam().source != Source::Language || catalogueSaysRightToLeft(GetParam().lang);

        // The same windows laid out left to right, whatever the catalogue says.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        build();
        leftToRight = take();
        destroyWindows();
        QApplication::setLayoutDirection(Qt::LayoutDirectionAuto);

        if (GetParam().afterBuilding)
            build();
        switch (GetParam().source) {
        case Source::Reverse:
            QApplication::setLayoutDirection(Qt::RightToLeft);
            break;
        case Source::Catalogue:
            ASSERT_TRUE(rightToLeft.load(QStringLiteral(QUORBIX_RTL_CATALOGUE)));
            QCoreApplication::installTranslator(&rightToLeft);
            break;
        case Source::Language:
            break;
        }
        if (!GetParam().afterBuilding)
            build();
    }

    void TearDown() override
    {
        destroyWindows();
        QCoreApplication::removeTranslator(&rightToLeft);
        QApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
        language::use(QString());
        tk::setMessageHook({});
    }

    void build()
    {
        createWindows();
        for (tk::Form* form : forms())
            form->showForm();
    }

    QRect expected(const std::string& k, const tk::Form* form) const
    {
        QRect r = leftToRight.places.at(k);
        if (expectMirrored)
            r.moveLeft(form->client()->width() - r.x() - r.width());
        return r;
    }

    bool expectMirrored = true;
    Snapshot leftToRight;
    QTranslator rightToLeft;
};

// Catches a control left at its left-to-right place, or moved elsewhere than
// to its mirror image, in any of the three windows.
TEST_P(Mirrored, EveryControlAtTheMirrorOfItsPlace)
{
    EXPECT_EQ(QApplication::layoutDirection(), expectMirrored ? Qt::RightToLeft : Qt::LeftToRight);
    for (tk::Form* form : forms()) {
        const std::vector<QWidget*> shown = controls(form);
        EXPECT_FALSE(shown.empty()) << form->objectName().toStdString();
        for (QWidget* control : shown) {
            const std::string k = key(form, control);
            ASSERT_TRUE(leftToRight.places.count(k)) << k;
            EXPECT_EQ(control->geometry(), expected(k, form)) << k;
        }
        // The window's own size does not move them.
        form->resize(form->width() + 60, form->height() + 40);
        for (QWidget* control : shown)
            EXPECT_EQ(control->geometry(), expected(key(form, control), form)) << key(form, control) << " resized";
    }
}

// Catches a menu bar that still starts at the left of a mirrored window.
TEST_P(Mirrored, MenuBarStartsOnTheReadingSide)
{
    auto* bar = fQuorbix2->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> menus = bar->actions();
    ASSERT_GE(menus.size(), 2);
    const QRect first = bar->actionGeometry(menus.first());
    const QRect last = bar->actionGeometry(menus.last());
    if (expectMirrored) {
        EXPECT_GT(first.x(), last.x());
        EXPECT_GT(first.right(), bar->width() / 2);
    } else {
        EXPECT_LT(first.x(), last.x());
    }
}

// Catches a score table whose columns keep their left-to-right order, so
// that player 1 would stand on the left of a mirrored window.
TEST_P(Mirrored, PlayerOneColumnOnTheReadingSide)
{
    tk::StringGrid* grid = fQuorbix2->sgScoring;
    const auto columnX = [grid](int column) { return grid->visualRect(grid->model()->index(0, column)).x(); };
    if (expectMirrored) {
        EXPECT_GT(columnX(0), columnX(1));
        EXPECT_GT(columnX(1), columnX(2));
    } else {
        EXPECT_LT(columnX(0), columnX(1));
        EXPECT_LT(columnX(1), columnX(2));
    }
    // The columns still fill the table exactly, from edge to edge.
    const int inside = grid->viewport()->width();
    EXPECT_EQ(grid->horizontalHeader()->length(), inside);
    for (int column = 0; column < 3; ++column) {
        const QRect cell = grid->visualRect(grid->model()->index(0, column));
        EXPECT_GE(cell.left(), 0) << column;
        EXPECT_LE(cell.right(), inside - 1) << column;
    }
}

// Catches a disc that moves by left-to-right positions in a mirrored box, so
// that it leaves the box or goes its own way beside its number.
TEST_P(Mirrored, DiscStaysInsideItsMirroredBox)
{
    TfQuorbix2* w = fQuorbix2;
    w->btStartClick();
    const QRect box = w->Shape1->geometry();
    const int width = w->client()->width();
    bool moved = false;
    for (int i = 0; i < 300; ++i) {
        w->tiDividerTimer();
        const QRect disc = w->shNumber->geometry();
        ASSERT_TRUE(box.contains(disc)) << i;
        ASSERT_EQ(w->stNumber->geometry().topLeft(), disc.topLeft() + QPoint(0, quorbix::DiscTextOffset)) << i;
        // The game's own idea of the disc's place is the left-to-right one.
        const int left = expectMirrored ? width - disc.x() - disc.width() : disc.x();
        ASSERT_EQ(w->shNumber->left(), left) << i;
        moved = moved || left != quorbix::DiscStartLeft;
    }
    EXPECT_TRUE(moved);
}

class MirroredText : public Mirrored {};

// Catches captions and field texts that stay where left-to-right text would
// stand, and help paragraphs that are not set from the right edge.

TEST_P(MirroredText, StartsOnTheReadingSide)
{
    ASSERT_TRUE(expectMirrored);
    // English keeps its glyph order, so its text must land on the mirror
    // image of its left-to-right place; a right-to-left language has no
    // left-to-right place to compare with, only its paragraphs.
    if (GetParam().source != Source::Language) {
        const Snapshot now = take();
        for (const auto& [k, span] : leftToRight.textSpans) {
            ASSERT_TRUE(now.textSpans.count(k)) << k;
            const int width = leftToRight.widths.at(k);
            const auto [left, right] = now.textSpans.at(k);
            // Glyphs are not mirrored, and a field keeps its caret at the
            // same side of a position: a few pixels either way.
            EXPECT_NEAR(left, width - 1 - span.second, 4) << k;
            EXPECT_NEAR(right, width - 1 - span.first, 4) << k;
        }
    }
    for (tk::Form* form : forms()) {
        for (auto* memo : form->client()->findChildren<QPlainTextEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
            memo->grab(); // lays out what shows
            int lines = 0;
            for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
                QTextLayout* layout = block.layout();
                if (block.text().trimmed().isEmpty() || !layout)
                    continue;
                for (int i = 0; i < layout->lineCount(); ++i, ++lines) {
                    const QTextLine line = layout->lineAt(i);
                    EXPECT_NEAR(line.naturalTextRect().right(), line.x() + line.width(), 1.0)
                        << key(form, memo) << " line \"" << block.text().left(30).toStdString() << "\"";
                }
            }
            EXPECT_GT(lines, 0) << key(form, memo);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, Mirrored, testing::ValuesIn(cases()), CaseName());

std::vector<DirectionCase> rightToLeftCases()
{
    std::vector<DirectionCase> rows;
    for (const DirectionCase& row : cases()) {
        if (row.source != Source::Language || catalogueSaysRightToLeft(row.lang))
            rows.push_back(row);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Directions, MirroredText, testing::ValuesIn(rightToLeftCases()), CaseName());

} // namespace
