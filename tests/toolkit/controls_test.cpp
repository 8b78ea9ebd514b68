#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/memo.h"
#include "toolkit/controls/shape.h"
#include "toolkit/controls/statictext.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "support/casename.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

struct ButtonClickCase {
    const char* name;
    bool enabled;
    bool hidden;
    bool formEnabled;
    int expectedClicks;
};

} // namespace

class ButtonClick : public testing::TestWithParam<ButtonClickCase> {};

// Catches programmatic clicks that reach the handler of a button a user
// could not click: disabled, hidden, or on a disabled form.
TEST_P(ButtonClick, RunsOnlyWhenAUserCouldClick)
{
    const ButtonClickCase& c = GetParam();
    tk::Form form(QStringLiteral("form"));
    auto* button = new tk::Button(form.client(), QStringLiteral("button"));
    int clicks = 0;
    button->onClick = [&] { ++clicks; };
    button->setEnabled(c.enabled);
    button->setVisible(!c.hidden);
    form.setEnabled(c.formEnabled);

    button->click();
    EXPECT_EQ(clicks, c.expectedClicks);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, ButtonClick,
                         testing::Values(ButtonClickCase{"EnabledOnHiddenForm", true, false, true, 1},
                                         ButtonClickCase{"Disabled", false, false, true, 0},
                                         ButtonClickCase{"Hidden", true, true, true, 0},
                                         ButtonClickCase{"FormDisabled", true, false, false, 0}),
                         CaseName());

namespace {

struct ButtonKeyCase {
    const char* name;
    Qt::Key key;
    int expectedClicks;
};

} // namespace

class ButtonKey : public testing::TestWithParam<ButtonKeyCase> {};

// Catches a focused button that Enter or Space does not press, or that other
// keys press.
TEST_P(ButtonKey, FocusedButtonIsPressedByEnterAndSpace)
{
    tk::Form form(QStringLiteral("form"));
    auto* button = new tk::Button(form.client(), QStringLiteral("button"));
    int clicks = 0;
    button->onClick = [&] { ++clicks; };
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    button->setFocus();

    QTest::keyClick(button, GetParam().key);
    EXPECT_EQ(clicks, GetParam().expectedClicks);
    EXPECT_FALSE(button->autoDefault());
}

INSTANTIATE_TEST_SUITE_P(Toolkit, ButtonKey,
                         testing::Values(ButtonKeyCase{"Return", Qt::Key_Return, 1},
                                         ButtonKeyCase{"Enter", Qt::Key_Enter, 1},
                                         ButtonKeyCase{"Space", Qt::Key_Space, 1},
                                         ButtonKeyCase{"Letter", Qt::Key_A, 0}),
                         CaseName());

// Catches an Enter in an edit field pressing some button of the form.
TEST(Button, EnterInAnEditPressesNoButton)
{
    tk::Form form(QStringLiteral("form"));
    auto* edit = new tk::Edit(form.client(), QStringLiteral("edit"));
    auto* button = new tk::Button(form.client(), QStringLiteral("button"));
    button->setBounds(10, 50, 90, 30);
    int clicks = 0;
    button->onClick = [&] { ++clicks; };
    form.showForm();
    edit->setFocus();

    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
}

// Catches onChange missing typed or programmatic changes, or running for
// text set before the handler was assigned or for no change at all.
TEST(Edit, OnChangeFollowsEveryChange)
{
    tk::Form form(QStringLiteral("form"));
    auto* edit = new tk::Edit(form.client(), QStringLiteral("edit"));
    edit->setText(QStringLiteral("initial"));
    std::vector<QString> changes;
    edit->onChange = [&] { changes.push_back(edit->text()); };

    edit->setText(QStringLiteral("ab"));
    edit->setText(QStringLiteral("ab"));
    QTest::keyClick(edit, 'c');
    QTest::keyClick(edit, Qt::Key_Backspace);

    EXPECT_EQ(changes, (std::vector<QString>{"ab", "abc", "ab"}));
}

namespace {

struct MaxLengthCase {
    const char* name;
    int maxLength;
    QString expectedText;
};

} // namespace

class EditMaxLength : public testing::TestWithParam<MaxLengthCase> {};

// Catches a maximum length of 0 taken literally (no text at all) instead of
// as "no limit".
TEST_P(EditMaxLength, LimitsTypedText)
{
    tk::Form form(QStringLiteral("form"));
    auto* edit = new tk::Edit(form.client(), QStringLiteral("edit"));
    edit->setMaxLength(GetParam().maxLength);
    QTest::keyClicks(edit, QStringLiteral("xyz"));
    EXPECT_EQ(edit->text(), GetParam().expectedText);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, EditMaxLength,
                         testing::Values(MaxLengthCase{"One", 1, "x"}, MaxLengthCase{"Two", 2, "xy"},
                                         MaxLengthCase{"Unlimited", 0, "xyz"}),
                         CaseName());

namespace {

struct MemoLinesCase {
    const char* name;
    std::vector<QString> added;
    bool clearFirst;
    QStringList expected;
};

} // namespace

class MemoLines : public testing::TestWithParam<MemoLinesCase> {};

// Catches added lines that merge, an empty memo reporting one empty line,
// or an empty first line that gets lost.
TEST_P(MemoLines, AddLineAppendsOneLineEach)
{
    const MemoLinesCase& c = GetParam();
    tk::Form form(QStringLiteral("form"));
    auto* memo = new tk::Memo(form.client(), QStringLiteral("memo"));
    if (c.clearFirst) {
        memo->addLine(QStringLiteral("old"));
        memo->clear();
    }
    for (const QString& line : c.added)
        memo->addLine(line);
    EXPECT_EQ(memo->lines(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, MemoLines,
    testing::Values(MemoLinesCase{"Empty", {}, false, {}}, MemoLinesCase{"One", {"a"}, false, {"a"}},
                    MemoLinesCase{"Two", {"a", "b c"}, false, {"a", "b c"}},
                    MemoLinesCase{"EmptyFirst", {"", "x"}, false, {"", "x"}},
                    MemoLinesCase{"OnlyEmpty", {""}, false, {""}},
                    MemoLinesCase{"AfterClear", {"new"}, true, {"new"}},
                    MemoLinesCase{"Cleared", {}, true, {}}),
    CaseName());

class MemoSetLines : public testing::TestWithParam<MemoLinesCase> {};

// Catches set lines that lose or gain a line (the empty ones above all), a
// caret that is not at the start afterwards, or setting the text leaving an
// undo step or a modified document behind, for a memo with or without
// earlier text.
TEST_P(MemoSetLines, ReplaceTheTextAndLeaveTheCaretAtTheStart)
{
    const MemoLinesCase& c = GetParam();
    tk::Form form(QStringLiteral("form"));
    auto* memo = new tk::Memo(form.client(), QStringLiteral("memo"));
    if (c.clearFirst)
        memo->addLine(QStringLiteral("old text"));
    memo->setLines(QStringList(c.added.begin(), c.added.end()));
    EXPECT_EQ(memo->lines(), c.expected);
    EXPECT_EQ(memo->toPlainText(), c.expected.join(QLatin1Char('\n')));
    EXPECT_EQ(memo->textCursor().position(), 0);
    EXPECT_EQ(memo->textCursor().anchor(), 0);
    EXPECT_FALSE(memo->document()->isUndoAvailable());
    EXPECT_FALSE(memo->document()->isModified());
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, MemoSetLines,
    testing::Values(MemoLinesCase{"Empty", {}, false, {}}, MemoLinesCase{"One", {"a"}, false, {"a"}},
                    MemoLinesCase{"Two", {"a", "b c"}, false, {"a", "b c"}},
                    MemoLinesCase{"EmptyFirst", {"", "x"}, false, {"", "x"}},
                    MemoLinesCase{"EmptyFirstTwo", {"", "", "x", ""}, false, {"", "", "x", ""}},
                    MemoLinesCase{"OnlyEmpty", {""}, false, {""}},
                    MemoLinesCase{"OverText", {"new", "lines"}, true, {"new", "lines"}},
                    MemoLinesCase{"EmptyOverText", {}, true, {}}),
    CaseName());

// Catches a memo that does not wrap long lines at its width, or whose view
// jumps when lines are added (a long text must open at its top).
TEST(Memo, WrapsAndKeepsTheViewWhileLinesAreAdded)
{
    tk::Form form(QStringLiteral("form"));
    auto* memo = new tk::Memo(form.client(), QStringLiteral("memo"));
    memo->setBounds(0, 0, 120, 60);
    memo->setFontHeight(12);
    memo->addLine(QStringLiteral("a line far too long to fit into a hundred and twenty pixels"));
    for (int i = 0; i < 20; ++i)
        memo->addLine(QString::number(i));
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_GT(memo->document()->firstBlock().layout()->lineCount(), 1);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    ASSERT_GT(memo->verticalScrollBar()->maximum(), 2);
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
    EXPECT_EQ(memo->textCursor().position(), 0);

    memo->verticalScrollBar()->setValue(2);
    memo->addLine(QStringLiteral("more"));
    EXPECT_EQ(memo->verticalScrollBar()->value(), 2);
    EXPECT_EQ(memo->lines().size(), 22);
}

namespace {

struct ScrollBarsCase {
    const char* name;
    tk::Memo::ScrollBars bars;
    int lines;
    bool barShown;
};

} // namespace

class MemoScrollBars : public testing::TestWithParam<ScrollBarsCase> {};

// Catches a memo that shows a scroll bar it was told not to have, or that
// shows one for a text that fits or none for a text that does not.
TEST_P(MemoScrollBars, ShownOnlyWhereAskedForAndNeeded)
{
    const ScrollBarsCase& c = GetParam();
    tk::Form form(QStringLiteral("form"));
    auto* memo = new tk::Memo(form.client(), QStringLiteral("memo"));
    memo->setBounds(0, 0, 200, 80);
    memo->setFontHeight(12);
    memo->setScrollBars(c.bars);
    for (int i = 0; i < c.lines; ++i)
        memo->addLine(QString::number(i));
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();

    EXPECT_EQ(memo->verticalScrollBar()->isVisible(), c.barShown);
    EXPECT_EQ(memo->verticalScrollBar()->maximum() > 0, c.lines > 3) << "the text overflows the memo";
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, MemoScrollBars,
    testing::Values(ScrollBarsCase{"NoneFitting", tk::Memo::ScrollBars::None, 2, false},
                    ScrollBarsCase{"NoneOverflowing", tk::Memo::ScrollBars::None, 30, false},
                    ScrollBarsCase{"AutoFitting", tk::Memo::ScrollBars::AutoVertical, 2, false},
                    ScrollBarsCase{"AutoOverflowing", tk::Memo::ScrollBars::AutoVertical, 30, true}),
    CaseName());

// Catches a background colour that does not reach the painted text area, or
// a border wider than one pixel.
TEST(Memo, PaintsItsColourInsideAThinBorder)
{
    tk::Form form(QStringLiteral("form"));
    auto* memo = new tk::Memo(form.client(), QStringLiteral("memo"));
    memo->setBounds(0, 0, 100, 50);
    memo->setColor(QColor(0xFF, 0xFB, 0xF0));
    memo->setReadOnly(true);
    memo->setTabStop(false);
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const QImage image = memo->grab().toImage();
    EXPECT_EQ(memo->frameWidth(), 1);
    EXPECT_EQ(QColor(image.pixel(50, 40)), QColor(0xFF, 0xFB, 0xF0));
    EXPECT_EQ(QColor(image.pixel(1, 40)), QColor(0xFF, 0xFB, 0xF0));
    EXPECT_NE(QColor(image.pixel(0, 40)), QColor(0xFF, 0xFB, 0xF0));
    EXPECT_EQ(memo->focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(memo->textInteractionFlags() & Qt::TextSelectableByMouse);
}

// Catches labels that interpret markup or sit anywhere but at the top left.
TEST(Label, ShowsPlainTextAtTheTopLeft)
{
    tk::Form form(QStringLiteral("form"));
    auto* label = new tk::Label(form.client(), QStringLiteral("label"));
    label->setCaption(QStringLiteral("<b>Divider</b>"));
    label->setFontHeight(17, false);
    label->setBold(true);

    EXPECT_EQ(label->caption(), "<b>Divider</b>");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(label->font().pixelSize(), 17);
    EXPECT_TRUE(label->font().bold());
    label->setBold(false);
    EXPECT_FALSE(label->font().bold());
    EXPECT_EQ(label->font().pixelSize(), 17);
}

namespace {

struct AmpersandCase {
    const char* name;
    bool buddyFirst; // the buddy set before the caption, or after it
};

// The label's text as drawn on white, without its background.
QImage drawnText(QLabel& label)
{
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class LabelAmpersands : public testing::TestWithParam<AmpersandCase> {};

// Catches a label with a buddy that reads "&" as a mnemonic marker (hiding
// it, underlining the next character, making Alt+that key a shortcut), or
// a buddy that is no longer named after the label.
TEST_P(LabelAmpersands, ShownAndReadAsCharacters)
{
    const QString caption = QStringLiteral("&Ann && Ben &");
    tk::Form form(QStringLiteral("form"));
    auto* label = new tk::Label(form.client(), QStringLiteral("label"));
    label->setBounds(0, 0, 200, 23);
    auto* edit = new tk::Edit(form.client(), QStringLiteral("edit"));
    if (GetParam().buddyFirst)
        label->setBuddy(edit);
    label->setCaption(caption);
    if (!GetParam().buddyFirst)
        label->setBuddy(edit);

    EXPECT_EQ(label->caption(), caption);
    QLabel plain(caption);
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(label->alignment());
    plain.setFont(label->font());
    plain.resize(label->size());
    EXPECT_TRUE(drawnText(*label) == drawnText(plain));
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit);
    EXPECT_EQ(field->text(QAccessible::Name), caption);
    EXPECT_EQ(field->text(QAccessible::Accelerator), "");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), caption);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, LabelAmpersands,
                         testing::Values(AmpersandCase{"BuddyFirst", true}, AmpersandCase{"CaptionFirst", false}),
                         CaseName());

// Catches static text that paints a background over what lies below it, or
// ignores its colour and font.
TEST(StaticText, DrawsOnlyItsText)
{
    tk::Form form(QStringLiteral("form"));
    form.setColor(QColor(0, 128, 0));
    auto* text = new tk::StaticText(form.client(), QStringLiteral("text"));
    text->setBounds(0, 0, 200, 40);
    text->setCaption(QStringLiteral("Title"));
    text->setFont(18, true, true);
    // A colour of its own that is readable on the green, so it is kept as given.
    text->setColor(QColor(255, 255, 0));
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const QImage image = form.client()->grab(QRect(0, 0, 200, 40)).toImage();
    EXPECT_EQ(QColor(image.pixel(195, 35)), QColor(0, 128, 0));
    bool sawTextColour = false;
    for (int y = 0; y < image.height() && !sawTextColour; ++y)
        for (int x = 0; x < 80 && !sawTextColour; ++x)
            sawTextColour = QColor(image.pixel(x, y)) == QColor(255, 255, 0);
    EXPECT_TRUE(sawTextColour);
    EXPECT_EQ(text->font().pixelSize(), 18);
    EXPECT_TRUE(text->font().bold());
    EXPECT_TRUE(text->font().underline());

    text->setVisible(false);
    EXPECT_TRUE(text->isHidden());
    form.hideForm();
    text->setVisible(true);
    EXPECT_FALSE(text->isHidden());
}

namespace {

struct ShapeCase {
    const char* name;
    tk::Shape::Kind kind;
    QColor expectedCorner;
    int edgeTolerance; // antialiasing blends a circle's outline a little
};

bool near(const QColor& actual, const QColor& expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace

class ShapePaint : public testing::TestWithParam<ShapeCase> {};

// Catches shapes painted outside their bounds, circles that do not fill them,
// or rectangles without their outline.
TEST_P(ShapePaint, FillsItsBoundsWithOutline)
{
    const ShapeCase& c = GetParam();
    tk::Form form(QStringLiteral("form"));
    form.setColor(QColor(0, 128, 0));
    auto* shape = new tk::Shape(form.client(), QStringLiteral("shape"));
    shape->setBounds(10, 10, 50, 50);
    shape->setKind(c.kind);
    shape->setBrushColor(QColor(255, 0, 0));
    shape->setPen(QColor(0, 0, 0), 1);
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const QImage image = form.client()->grab(QRect(10, 10, 50, 50)).toImage();
    EXPECT_EQ(QColor(image.pixel(25, 25)), QColor(255, 0, 0));
    for (const QPoint edge : {QPoint(25, 0), QPoint(25, 49), QPoint(0, 25), QPoint(49, 25)})
        EXPECT_TRUE(near(image.pixel(edge), QColor(0, 0, 0), c.edgeTolerance)) << "outline at " << edge.x() << "," << edge.y();
    EXPECT_EQ(QColor(image.pixel(0, 0)), c.expectedCorner);
    EXPECT_EQ(QColor(image.pixel(49, 49)), c.expectedCorner);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, ShapePaint,
                         testing::Values(ShapeCase{"Rectangle", tk::Shape::Kind::Rectangle, QColor(0, 0, 0), 0},
                                         ShapeCase{"Circle", tk::Shape::Kind::Circle, QColor(0, 128, 0), 24}),
                         CaseName());

// Catches a shape that takes clicks meant for the control below it, or that
// does not move as told.
TEST(Shape, IsTransparentForTheMouseAndMoves)
{
    tk::Form form(QStringLiteral("form"));
    auto* button = new tk::Button(form.client(), QStringLiteral("button"));
    button->setBounds(0, 0, 100, 100);
    auto* shape = new tk::Shape(form.client(), QStringLiteral("shape"));
    shape->setBounds(20, 20, 50, 50);

    EXPECT_EQ(form.client()->childAt(QPoint(40, 40)), button);
    shape->moveTo(33, 44);
    EXPECT_EQ(shape->left(), 33);
    EXPECT_EQ(shape->top(), 44);
    EXPECT_EQ(shape->size(), QSize(50, 50));
}
