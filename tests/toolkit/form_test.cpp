#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/mainmenu.h"
#include "toolkit/controls/menuitem.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "support/casename.h"
#include "support/closecounter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ClientCase {
    const char* name;
    bool withMenu;
};

} // namespace

class FormClient : public testing::TestWithParam<ClientCase> {};

// Catches a client area that loses its size to the menu bar, or a window
// that does not grow by the bar's height.
TEST_P(FormClient, KeepsItsSizeBelowTheMenuBar)
{
    tk::Form form(QStringLiteral("form"));
    form.setClientSize(300, 200);
    if (GetParam().withMenu)
        form.mainMenu()->addItem(QStringLiteral("mGame"), QStringLiteral("Game"));
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const int barHeight = GetParam().withMenu ? form.findChild<QMenuBar*>()->height() : 0;
    if (GetParam().withMenu) {
        EXPECT_GT(barHeight, 0);
    }
    EXPECT_EQ(form.client()->geometry(), QRect(0, barHeight, 300, 200));
    EXPECT_EQ(form.size(), QSize(300, 200 + barHeight));
    EXPECT_EQ(form.clientSize(), QSize(300, 200));
}

INSTANTIATE_TEST_SUITE_P(Toolkit, FormClient,
                         testing::Values(ClientCase{"NoMenu", false}, ClientCase{"WithMenu", true}),
                         CaseName());

// Catches controls that move or a client that stretches when the user
// resizes a sizeable window.
TEST(Form, ResizingMovesNoControl)
{
    tk::Form form(QStringLiteral("form"));
    form.setBorder(tk::Form::BorderStyle::Sizeable, true, true, true, true);
    form.setClientSize(300, 200);
    form.mainMenu()->addItem(QStringLiteral("mGame"), QStringLiteral("Game"));
    auto* button = new tk::Button(form.client(), QStringLiteral("button"));
    button->setBounds(200, 150, 90, 30);
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPoint before = button->mapTo(&form, QPoint(0, 0));
    const QRect clientBefore = form.client()->geometry();

    for (const QSize size : {QSize(500, 400), QSize(150, 100)}) {
        form.resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.size(), size);
        EXPECT_EQ(button->mapTo(&form, QPoint(0, 0)), before);
        EXPECT_EQ(form.client()->geometry(), clientBefore);
        EXPECT_EQ(form.findChild<QMenuBar*>()->width(), size.width());
    }
}

// Catches a border change (which recreates the window) losing the position
// set before it, as forms set them in that order.
TEST(Form, PositionSurvivesBorderChange)
{
    tk::Form form(QStringLiteral("form"));
    form.setClientSize(200, 100);
    form.setPosition(249, 143);
    form.setBorder(tk::Form::BorderStyle::Dialog, false, false, false, false);
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_EQ(form.pos(), QPoint(249, 143));
    EXPECT_EQ(form.size(), QSize(200, 100));
}

namespace {

struct BorderCase {
    const char* name;
    tk::Form::BorderStyle style;
    bool closeBox;
    bool fixedSize;
    bool isDialog;
};

} // namespace

class FormBorder : public testing::TestWithParam<BorderCase> {};

// Catches border styles that let fixed windows be resized or show a close
// button the form asked not to have.
TEST_P(FormBorder, MapsToWindowFlags)
{
    const BorderCase& c = GetParam();
    tk::Form form(QStringLiteral("form"));
    form.setClientSize(200, 100);
    form.setBorder(c.style, true, true, true, c.closeBox);

    EXPECT_EQ(form.minimumSize() == form.maximumSize(), c.fixedSize);
    if (c.fixedSize) {
        EXPECT_EQ(form.maximumSize(), QSize(200, 100));
    }
    EXPECT_EQ(form.windowFlags().testFlag(Qt::WindowCloseButtonHint), c.closeBox);
    EXPECT_EQ(form.windowType() == Qt::Dialog, c.isDialog);
    // A dialog frame has no minimise or maximise button, whatever was asked.
    EXPECT_EQ(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), !c.isDialog);
    EXPECT_EQ(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint), !c.isDialog);
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, FormBorder,
    testing::Values(BorderCase{"Sizeable", tk::Form::BorderStyle::Sizeable, true, false, false},
                    BorderCase{"Single", tk::Form::BorderStyle::Single, true, true, false},
                    BorderCase{"DialogWithClose", tk::Form::BorderStyle::Dialog, true, true, true},
                    BorderCase{"DialogWithoutClose", tk::Form::BorderStyle::Dialog, false, true, true}),
    CaseName());

namespace {

struct ModalEndCase {
    const char* name;
    std::function<void(tk::Form&)> end;
    int expectedCloseRequests;
};

} // namespace

class ModalEnd : public testing::TestWithParam<ModalEndCase> {};

// Catches a modal showing that does not end when the form goes away, that
// does not block the other windows, or that asks the form to close when it
// was only hidden.
TEST_P(ModalEnd, EndsWhenTheFormGoesAway)
{
    const ModalEndCase& c = GetParam();
    tk::Form dialog(QStringLiteral("dialog"));
    CloseCounter closes(&dialog);
    bool wasModal = false;
    QTimer::singleShot(0, &dialog, [&] {
        wasModal = QApplication::activeModalWidget() == &dialog && dialog.isShownModal();
        c.end(dialog);
    });

    dialog.showModal();

    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(dialog.isFormVisible());
    EXPECT_FALSE(dialog.isShownModal());
    EXPECT_EQ(dialog.windowModality(), Qt::NonModal);
    EXPECT_EQ(closes.count, c.expectedCloseRequests);
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, ModalEnd,
    testing::Values(ModalEndCase{"CloseForm", [](tk::Form& f) { f.closeForm(); }, 1},
                    ModalEndCase{"HideForm", [](tk::Form& f) { f.hideForm(); }, 0},
                    ModalEndCase{"CloseBox", [](tk::Form& f) { f.close(); }, 1}),
    CaseName());

namespace {

struct EscapeCase {
    const char* name;
    bool closeOnEscape;
    Qt::Key key;
    bool expectClosed;
};

} // namespace

class FormEscape : public testing::TestWithParam<EscapeCase> {};

// Catches Escape not closing a dialog that asked for it, closing one that
// did not, or other keys closing it.
TEST_P(FormEscape, ClosesOnlyDialogsThatAskForIt)
{
    const EscapeCase& c = GetParam();
    tk::Form dialog(QStringLiteral("dialog"));
    dialog.setCloseOnEscape(c.closeOnEscape);
    auto* edit = new tk::Edit(dialog.client(), QStringLiteral("edit"));
    edit->setBounds(10, 10, 100, 24);
    CloseCounter closes(&dialog);
    dialog.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    QTest::keyClick(edit, c.key);

    EXPECT_EQ(dialog.isFormVisible(), !c.expectClosed);
    EXPECT_EQ(closes.count, c.expectClosed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, FormEscape,
                         testing::Values(EscapeCase{"EscapeCloses", true, Qt::Key_Escape, true},
                                         EscapeCase{"EscapeIgnored", false, Qt::Key_Escape, false},
                                         EscapeCase{"OtherKey", true, Qt::Key_Return, false}),
                         CaseName());
