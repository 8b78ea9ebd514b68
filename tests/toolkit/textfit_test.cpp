#include "toolkit/controls/edit.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/mainmenu.h"
#include "toolkit/controls/memo.h"
#include "toolkit/controls/menuitem.h"
#include "toolkit/controls/statictext.h"
#include "toolkit/desktop/textfit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "support/casename.h"
#include "support/textink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

struct GrowCase {
    const char* name;
    QRect box;
    int needed;
    tk::GrowSide side;
    QList<QRect> others;
    QRect expected;
};

const QRect Area(0, 0, 300, 200);

} // namespace

class GrownBox : public testing::TestWithParam<GrowCase> {};

// Catches a box that moves although its text fits, grows on the side its
// text is aligned to, over a control beside it, or past the window's edge.
TEST_P(GrownBox, TakesOnlyFreeRoomOnItsSide)
{
    const GrowCase& c = GetParam();
    EXPECT_EQ(tk::grownBox(c.box, c.needed, c.side, c.others, Area), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, GrownBox, testing::Values(
    GrowCase{"FitsAndStays", {10, 10, 50, 20}, 50, tk::GrowSide::Trailing, {{62, 10, 20, 20}}, {10, 10, 50, 20}},
    GrowCase{"GrowsAsFarAsNeeded", {10, 10, 50, 20}, 70, tk::GrowSide::Trailing, {}, {10, 10, 70, 20}},
    GrowCase{"StopsAtTheNextControl", {10, 10, 50, 20}, 90, tk::GrowSide::Trailing, {{80, 5, 20, 30}},
             {10, 10, 70, 20}},
    GrowCase{"NearestOfTwo", {10, 10, 50, 20}, 200, tk::GrowSide::Trailing, {{150, 10, 20, 20}, {90, 25, 5, 5}},
             {10, 10, 80, 20}},
    GrowCase{"ControlInOtherRowsIsNoBound", {10, 10, 50, 20}, 90, tk::GrowSide::Trailing, {{70, 30, 20, 20}},
             {10, 10, 90, 20}},
    GrowCase{"ControlBehindTheBoxIsNoBound", {10, 10, 50, 20}, 90, tk::GrowSide::Trailing, {{20, 0, 80, 60}},
             {10, 10, 90, 20}},
    GrowCase{"ControlOnTheOtherSideIsNoBound", {100, 10, 50, 20}, 90, tk::GrowSide::Trailing, {{0, 10, 90, 20}},
             {100, 10, 90, 20}},
    GrowCase{"StopsAtTheWindowsEdge", {250, 10, 40, 20}, 80, tk::GrowSide::Trailing, {}, {250, 10, 50, 20}},
    GrowCase{"AlignedTrailingGrowsLeading", {100, 10, 50, 20}, 80, tk::GrowSide::Leading, {{0, 10, 60, 20}},
             {70, 10, 80, 20}},
    GrowCase{"LeadingStopsAtTheNextControl", {100, 10, 50, 20}, 80, tk::GrowSide::Leading, {{0, 10, 90, 20}},
             {90, 10, 60, 20}},
    GrowCase{"CentredGrowsBothWays", {100, 10, 50, 20}, 70, tk::GrowSide::Both, {}, {90, 10, 70, 20}},
    GrowCase{"CentredTakesFromTheFreeSide", {100, 10, 50, 20}, 70, tk::GrowSide::Both, {{0, 10, 96, 20}},
             {96, 10, 70, 20}},
    GrowCase{"CentredBlockedOnBothSides", {100, 10, 50, 20}, 90, tk::GrowSide::Both, {{0, 10, 95, 20}, {160, 0, 5, 50}},
             {95, 10, 65, 20}}),
    CaseName());

namespace {

enum class Kind { Label, StaticText };

// Where the placed box must end: at the named box, beyond it but short of
// the field, or at the field's edge.
enum class Reach { Named, Beyond, Field };

struct PlaceCase {
    const char* name;
    Kind kind;
    Qt::Alignment alignment;
    QString caption;
    QRect named;
    // The field beside the text.
    QRect field;
    bool hiddenUntilShown;
    Reach reach;
    bool showsWhole;
    bool smaller;
    // Whether its box must rise above the named one for ink over the line.
    bool rises = false;
};

constexpr int Px = 17;
const QString Short = QStringLiteral("Name");
const QString Longer = QStringLiteral("A somewhat longer name");
const QString TooLong = QStringLiteral("A name far too long for any room at all, whatever its size");
// Devanagari vowel signs rise above the line of the fallback face that
// draws them, higher than the interface face's own accents reach.
const QString Rising = QStringLiteral("5 सेकंड");
const QString RisingTwoLines = QStringLiteral("वे कुंजियाँ चुनो, जिन्हें\nदबाकर खिलाड़ी बताएँगे");

} // namespace

class TextPlace : public testing::TestWithParam<PlaceCase> {};

// Catches a label or static text that moves although its text fits, cuts a
// text it has room for (also ink rising above its top), covers the field
// beside it, or is measured in a font it is not shown in.
TEST_P(TextPlace, GrowsIntoFreeRoomOnly)
{
    const PlaceCase& c = GetParam();
    tk::Form form(QStringLiteral("form"));
    form.setClientSize(400, 100);
    auto* field = new tk::Edit(form.client(), QStringLiteral("field"));
    field->setBounds(c.field.x(), c.field.y(), c.field.width(), c.field.height());
    QLabel* text = nullptr;
    if (c.kind == Kind::Label) {
        auto* label = new tk::Label(form.client(), QStringLiteral("text"));
        label->setAlignment(c.alignment);
        label->setBounds(c.named.x(), c.named.y(), c.named.width(), c.named.height());
        label->setFontHeight(Px);
        label->setCaption(c.caption);
        text = label;
    } else {
        auto* st = new tk::StaticText(form.client(), QStringLiteral("text"));
        st->setAlignment(c.alignment);
        st->setBounds(c.named.x(), c.named.y(), c.named.width(), c.named.height());
        st->setFont(Px, false, false);
        st->setCaption(c.caption);
        text = st;
    }
    if (c.hiddenUntilShown)
        text->hide();
    form.showForm();
    if (c.hiddenUntilShown) {
        EXPECT_EQ(text->geometry(), c.named) << "a hidden text keeps its named box";
        text->show();
    }

    const QRect box = text->geometry();
    const bool fieldTrails = c.field.x() >= c.named.right();
    // The edge toward the field, and the one the text is aligned to.
    const int farEdge = fieldTrails ? box.right() + 1 : box.left();
    const int fieldEdge = fieldTrails ? c.field.left() : c.field.right() + 1;
    EXPECT_EQ(fieldTrails ? box.left() : box.right(), fieldTrails ? c.named.left() : c.named.right());
    // Room above is taken for ink only; the text itself starts where named.
    if (c.rises) {
        EXPECT_LT(box.top(), c.named.top());
    } else {
        EXPECT_EQ(box.top(), c.named.top());
    }
    EXPECT_EQ(box.top() + text->contentsRect().top(), c.named.top());
    EXPECT_EQ(box.bottom(), c.named.bottom());
    switch (c.reach) {
    case Reach::Named:
        EXPECT_EQ(box.left(), c.named.left());
        EXPECT_EQ(box.right(), c.named.right());
        break;
    case Reach::Beyond:
        EXPECT_GT(box.width(), c.named.width());
        EXPECT_NE(farEdge, fieldEdge);
        break;
    case Reach::Field:
        EXPECT_EQ(farEdge, fieldEdge);
        break;
    }
    EXPECT_FALSE(box.intersects(field->geometry())) << "over the field";
    EXPECT_EQ(labelInk(text, c.caption).whole, c.showsWhole);
    if (c.smaller) {
        EXPECT_LT(text->font().pixelSize(), Px);
    } else {
        EXPECT_EQ(text->font().pixelSize(), Px);
    }
}

INSTANTIATE_TEST_SUITE_P(Toolkit, TextPlace, testing::Values(
    PlaceCase{"FitsAndStays", Kind::Label, Qt::AlignLeft | Qt::AlignTop, Short, {10, 10, 60, 23}, {200, 6, 50, 31},
              false, Reach::Named, true, false},
    PlaceCase{"GrowsTowardTheField", Kind::Label, Qt::AlignLeft | Qt::AlignTop, Longer, {10, 10, 60, 23},
              {300, 6, 50, 31}, false, Reach::Beyond, true, false},
    PlaceCase{"SetSmallerWhereTheFieldStopsIt", Kind::Label, Qt::AlignLeft | Qt::AlignTop, Longer, {10, 10, 60, 23},
              {150, 6, 50, 31}, false, Reach::Beyond, true, true},
    PlaceCase{"NeverOverTheField", Kind::Label, Qt::AlignLeft | Qt::AlignTop, TooLong, {10, 10, 60, 23},
              {150, 6, 50, 31}, false, Reach::Field, false, true},
    PlaceCase{"RightAlignedGrowsLeft", Kind::Label, Qt::AlignRight | Qt::AlignTop, Longer, {300, 10, 60, 23},
              {10, 6, 50, 31}, false, Reach::Beyond, true, false},
    PlaceCase{"MeasuredWhenShown", Kind::Label, Qt::AlignLeft | Qt::AlignTop, Longer, {10, 10, 60, 23},
              {300, 6, 50, 31}, true, Reach::Beyond, true, false},
    PlaceCase{"StaticTextGrowsToo", Kind::StaticText, Qt::AlignLeft | Qt::AlignTop, Longer, {10, 10, 60, 23},
              {300, 6, 50, 31}, false, Reach::Beyond, true, false},
    PlaceCase{"InkRisesAboveTheLine", Kind::Label, Qt::AlignLeft | Qt::AlignTop, Rising, {10, 10, 80, 23},
              {200, 6, 50, 31}, false, Reach::Named, true, false, true},
    PlaceCase{"FirstOfTwoLinesRisesAboveTheLine", Kind::StaticText, Qt::AlignLeft | Qt::AlignTop, RisingTwoLines,
              {10, 10, 260, 60}, {300, 6, 50, 31}, false, Reach::Named, true, false, true}),
    CaseName());

// Catches a box grown further than its text needs, where it would take room
// that other growth or a later control may want.
TEST(TextPlace, GrowsJustEnoughToShowTheTextWhole)
{
    tk::Form form(QStringLiteral("form"));
    form.setClientSize(400, 100);
    auto* label = new tk::Label(form.client(), QStringLiteral("text"));
    label->setBounds(10, 10, 60, 23);
    label->setFontHeight(Px);
    label->setCaption(Longer);
    form.showForm();
    const QRect box = label->geometry();
    const LabelInk ink = labelInk(label, Longer);
    EXPECT_TRUE(ink.whole);
    // A glyph's advance ends a pixel or two after its ink.
    EXPECT_LE(box.width(), ink.box.right() + 1 + 2);
}

// Catches a number that jumps back to where it first stood whenever its
// caption changes after it was moved with its disc.
TEST(TextPlace, FollowsAMoveFromOutside)
{
    tk::Form form(QStringLiteral("form"));
    form.setClientSize(400, 200);
    auto* number = new tk::StaticText(form.client(), QStringLiteral("number"));
    number->setAlignment(Qt::AlignCenter);
    number->setBounds(100, 100, 50, 21);
    number->setFont(Px, true, false);
    number->setCaption(QStringLiteral("12"));
    form.showForm();
    number->move(140, 60);
    number->setCaption(QStringLiteral("1000"));
    EXPECT_EQ(number->geometry(), QRect(140, 60, 50, 21));
}

namespace {

struct MemoFitCase {
    const char* name;
    tk::Memo::ScrollBars bars;
    QString line;
    // The size the line must be shown in: the memo's own, smaller, or the
    // smallest the memo goes to.
    enum { Own, Smaller, Smallest } size;
};

const QString OneLine = QStringLiteral("A line that fits");
// Wraps into a second line at 17 px in a 300 px memo, but not at 14 px.
const QString JustTooLong = QStringLiteral("A line a little too long for the memo it is shown in");
const QString FarTooLong = JustTooLong + JustTooLong + JustTooLong + JustTooLong;

int lineCount(const tk::Memo* memo)
{
    int lines = 0;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        lines += b.layout() ? b.layout()->lineCount() : 0;
    return lines;
}

} // namespace

class MemoFit : public testing::TestWithParam<MemoFitCase> {};

// Catches a memo without scroll bars that hides the end of its line below
// its edge, one that is set smaller although its line fits, and a memo that
// scrolls being set smaller at all.
TEST_P(MemoFit, SetsALineThatWouldFallBelowItsEdgeSmaller)
{
    const MemoFitCase& c = GetParam();
    tk::Form form(QStringLiteral("form"));
    form.setClientSize(400, 100);
    auto* memo = new tk::Memo(form.client(), QStringLiteral("memo"));
    memo->setBounds(10, 10, 300, 40);
    memo->setFontHeight(Px);
    memo->setScrollBars(c.bars);
    memo->addLine(c.line);
    form.showForm();

    switch (c.size) {
    case MemoFitCase::Own:
        EXPECT_EQ(memo->font().pixelSize(), Px);
        break;
    case MemoFitCase::Smaller:
        EXPECT_LT(memo->font().pixelSize(), Px);
        EXPECT_GT(memo->font().pixelSize(), Px * 3 / 4);
        EXPECT_EQ(lineCount(memo), 1);
        break;
    case MemoFitCase::Smallest:
        EXPECT_EQ(memo->font().pixelSize(), Px * 3 / 4);
        break;
    }
    EXPECT_EQ(memo->geometry(), QRect(10, 10, 300, 40));

    // Back to its own size once the line fits again.
    memo->clear();
    memo->addLine(OneLine);
    EXPECT_EQ(memo->font().pixelSize(), Px);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, MemoFit, testing::Values(
    MemoFitCase{"Fits", tk::Memo::ScrollBars::None, OneLine, MemoFitCase::Own},
    MemoFitCase{"WouldWrapBelowTheEdge", tk::Memo::ScrollBars::None, JustTooLong, MemoFitCase::Smaller},
    MemoFitCase{"NoSizeIsSmallEnough", tk::Memo::ScrollBars::None, FarTooLong, MemoFitCase::Smallest},
    MemoFitCase{"ScrollsInstead", tk::Memo::ScrollBars::AutoVertical, JustTooLong, MemoFitCase::Own}),
    CaseName());

// Catches a memo without scroll bars whose line ends on its last row of
// pixels: the view scrolls it by a line, and the player sees none of it.
TEST(MemoFit, SetsALineReachingItsLastRowSmaller)
{
    tk::Form form(QStringLiteral("form"));
    form.setClientSize(400, 100);
    auto* memo = new tk::Memo(form.client(), QStringLiteral("memo"));
    memo->setBounds(10, 10, 300, 40);
    memo->setFontHeight(Px);
    memo->setScrollBars(tk::Memo::ScrollBars::AutoVertical);
    memo->addLine(OneLine);
    form.showForm();
    // As high as the line at the memo's own size, to the pixel.
    QTextDocument* doc = memo->document();
    const qreal lineHeight = doc->documentLayout()->blockBoundingRect(doc->begin()).height();
    const int frame = memo->height() - memo->viewport()->height();
    memo->setBounds(10, 10, 300, int(std::ceil(doc->documentMargin() + lineHeight)) + frame);
    memo->setScrollBars(tk::Memo::ScrollBars::None);
    memo->fitText();

    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << "at " << memo->font().pixelSize() << " px";
    EXPECT_EQ(lineCount(memo), 1);
}

namespace {

struct ChangeCase {
    const char* name;
    // Changes what the layout depends on; returns what undoes it.
    std::function<std::function<void()>(tk::Form&)> change;
};

std::function<void()> biggerApplicationFont(tk::Form&)
{
    const QFont before = QApplication::font();
    QFont bigger = before;
    bigger.setPixelSize(28);
    QApplication::setFont(bigger);
    return [before] { QApplication::setFont(before); };
}

std::function<void()> biggerFormFont(tk::Form& form)
{
    QFont bigger = form.font();
    bigger.setPixelSize(28);
    form.setFont(bigger);
    return [] {};
}

// The platform's style with a taller menu bar, as another desktop's style.
class TallBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_MenuBarVMargin ? value + 8 : value;
    }
};

std::function<void()> otherStyle(tk::Form&)
{
    const QString before = QApplication::style()->name();
    QApplication::setStyle(new TallBarStyle(QStyleFactory::create(before)));
    return [before] { QApplication::setStyle(QStyleFactory::create(before)); };
}

} // namespace

class FormRelayout : public testing::TestWithParam<ChangeCase> {};

// Catches a menu bar left at the height of the font or style it was first
// laid out with, which hides every menu behind its extension button, and a
// label that keeps the box it needed in the old font.
TEST_P(FormRelayout, FollowsFontAndStyle)
{
    tk::Form form(QStringLiteral("form"));
    form.setClientSize(400, 100);
    tk::MainMenu* menu = form.mainMenu();
    for (const char* caption : {"Game", "Settings", "Help"})
        menu->addItem(QString::fromLatin1(caption), QString::fromLatin1(caption));
    auto* label = new tk::Label(form.client(), QStringLiteral("label"));
    label->setBounds(10, 10, 60, 23);
    label->setCaption(QStringLiteral("Caption"));
    auto* field = new tk::Edit(form.client(), QStringLiteral("field"));
    field->setBounds(300, 6, 50, 31);
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const std::function<void()> undo = GetParam().change(form);
    // Layout requests posted by the change are handled now; nothing waits
    // for time to pass.
    QCoreApplication::sendPostedEvents();
    QMenuBar* bar = menu->menuBar();
    for (QAction* action : bar->actions()) {
        const QRect item = bar->actionGeometry(action);
        EXPECT_FALSE(item.isEmpty()) << action->text().toStdString();
        EXPECT_TRUE(bar->rect().contains(item)) << action->text().toStdString() << " outside the bar";
    }
    auto* extension = bar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(!extension || !extension->isVisible()) << "the menus are behind the extension button";
    EXPECT_EQ(form.client()->geometry(), QRect(0, bar->height(), 400, 100));
    EXPECT_TRUE(labelInk(label, label->caption()).whole) << label->width() << " px wide";
    undo();
}

INSTANTIATE_TEST_SUITE_P(Toolkit, FormRelayout, testing::Values(
    ChangeCase{"ApplicationFont", biggerApplicationFont},
    ChangeCase{"FormFont", biggerFormFont},
    ChangeCase{"Style", otherStyle}),
    CaseName());
