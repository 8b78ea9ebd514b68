#include "toolkit/controls/form.h"
#include "toolkit/desktop/mirror.h"

#include <QLabel>
#include <QStyle>
#include <QTest>

#include "support/casename.h"

#include <gtest/gtest.h>

namespace {

struct WidthCase {
    const char* name;
    bool rightToLeft;
    bool resizedWhileShown;
};

QRect mirrored(const QRect& r, int width)
{
    return QRect(width - r.x() - r.width(), r.y(), r.width(), r.height());
}

} // namespace

class ClientWidth : public testing::TestWithParam<WidthCase> {};

// Catches controls left mirrored for the client's old width when it gets a
// new one, or moved a second time when placed for the new width already:
// both leave a control off its mirror image.
TEST_P(ClientWidth, ControlsStayAtTheMirrorOfTheirPlace)
{
    const WidthCase& c = GetParam();
    tk::Form form(QStringLiteral("form"));
    form.setLayoutDirection(c.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    form.setClientSize(300, 200);
    QWidget* client = form.client();

    auto* early = new QWidget(client);
    const QRect earlyPlace(10, 10, 50, 20);
    tk::setControlBounds(early, earlyPlace);
    if (c.resizedWhileShown) {
        form.showForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    form.setClientSize(400, 200);
    // Placed for the new width by its own reckoning, as a control that finds
    // its room among its siblings does.
    auto* late = new QWidget(client);
    const QRect latePlace(20, 40, 30, 20);
    late->setGeometry(QStyle::visualRect(form.layoutDirection(), client->rect(), latePlace));
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const int width = 400;
    EXPECT_EQ(early->geometry(), c.rightToLeft ? mirrored(earlyPlace, width) : earlyPlace);
    EXPECT_EQ(late->geometry(), c.rightToLeft ? mirrored(latePlace, width) : latePlace);
    EXPECT_EQ(tk::controlBounds(early), earlyPlace);
    EXPECT_EQ(tk::controlBounds(late), latePlace);
}

INSTANTIATE_TEST_SUITE_P(Table, ClientWidth, testing::Values(
    WidthCase{"RightToLeftHidden", true, false}, WidthCase{"RightToLeftShown", true, true},
    WidthCase{"LeftToRightHidden", false, false}, WidthCase{"LeftToRightShown", false, true}),
    CaseName());

namespace {

struct AlignmentCase {
    const char* name;
    Qt::Alignment given;
    Qt::Alignment shownRightToLeft; // as Qt draws it in a mirrored window
};

} // namespace

class MirroredAlignment : public testing::TestWithParam<AlignmentCase> {};

// Catches text left on the side where left-to-right text starts in a
// mirrored window, and an alignment that cannot be read back in reading
// order by a control that reckons its room left to right.
TEST_P(MirroredAlignment, ShownMirroredReadBackAsGiven)
{
    const AlignmentCase& c = GetParam();
    // Where Qt puts the text, left-to-right text in a box.
    const auto drawnAt = [](Qt::Alignment a) {
        return QStyle::visualAlignment(Qt::LeftToRight, a) & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    };
    tk::Form form(QStringLiteral("form"));
    form.setClientSize(300, 200);
    auto* label = new QLabel(QStringLiteral("Player 1"), form.client());
    label->setAlignment(c.given);
    tk::setControlBounds(label, QRect(10, 10, 120, 20));
    form.setLayoutDirection(Qt::RightToLeft);
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(drawnAt(label->alignment()), c.shownRightToLeft);
    EXPECT_EQ(tk::readingAlignment(label, label->alignment()), c.given);
    // Back to left to right: as given again.
    form.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(drawnAt(label->alignment()), drawnAt(c.given));
}

INSTANTIATE_TEST_SUITE_P(Table, MirroredAlignment, testing::Values(
    AlignmentCase{"Left", Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight},
    AlignmentCase{"Right", Qt::AlignRight | Qt::AlignVCenter, Qt::AlignLeft},
    AlignmentCase{"Centred", Qt::AlignHCenter | Qt::AlignTop, Qt::AlignHCenter}),
    CaseName());
