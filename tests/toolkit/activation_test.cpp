#include "toolkit/controls/form.h"
#include "toolkit/controls/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "support/casename.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

enum class Previous { OtherForm, MessageBox, PlainWindow, SameForm };

struct ActivationCase {
    const char* name;
    Previous previous;
    int expectedActivations;
};

std::unique_ptr<QWidget> makePrevious(Previous kind)
{
    switch (kind) {
    case Previous::OtherForm:
        return std::make_unique<tk::Form>(QStringLiteral("otherForm"));
    case Previous::MessageBox:
        return std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("box"), QStringLiteral("text"));
    case Previous::PlainWindow:
        return std::make_unique<QWidget>();
    case Previous::SameForm:
        return nullptr;
    }
    return nullptr;
}

} // namespace

class ActivationSource : public testing::TestWithParam<ActivationCase> {};

// Catches onActivate firing for focus that comes back from a message box or
// a foreign window, or missing when it comes from another form.
TEST_P(ActivationSource, FiresOnlyWhenComingFromAnotherForm)
{
    const ActivationCase& c = GetParam();
    tk::Form form(QStringLiteral("form"));
    form.showForm();
    std::unique_ptr<QWidget> previous = makePrevious(c.previous);
    if (previous)
        previous->show();

    QApplication::setActiveWindow(&form);
    int activations = 0;
    form.onActivate = [&] { ++activations; };
    QApplication::setActiveWindow(previous ? previous.get() : nullptr);
    QApplication::setActiveWindow(&form);

    EXPECT_EQ(QApplication::activeWindow(), &form);
    EXPECT_EQ(activations, c.expectedActivations);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, ActivationSource,
                         testing::Values(ActivationCase{"OtherForm", Previous::OtherForm, 1},
                                         ActivationCase{"MessageBox", Previous::MessageBox, 0},
                                         ActivationCase{"PlainWindow", Previous::PlainWindow, 0},
                                         ActivationCase{"SameFormAgain", Previous::SameForm, 0}),
                         CaseName());

// Catches onActivate running twice for one modal showing (once by the form,
// once more for the platform's activation) or not at all.
TEST(FormActivation, ShowModalActivatesOncePerShowing)
{
    tk::Form owner(QStringLiteral("owner"));
    owner.showForm();
    QApplication::setActiveWindow(&owner);

    tk::Form dialog(QStringLiteral("dialog"));
    int activations = 0;
    int platformActivations = 0;
    dialog.onActivate = [&] {
        ++activations;
        // Close only after the platform's own activation has come through.
        QTimer::singleShot(0, &dialog, [&] {
            if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, 200))
                ++platformActivations;
            dialog.closeForm();
        });
    };

    dialog.showModal();
    EXPECT_EQ(activations, 1);
    QApplication::setActiveWindow(&owner);
    dialog.showModal();
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(platformActivations, 2);
}

// Catches the return from a real message box, shown over the form and
// closed, being taken for a change between forms.
TEST(FormActivation, NotWhenAMessageBoxOverItCloses)
{
    tk::Form form(QStringLiteral("form"));
    form.showForm();
    QApplication::setActiveWindow(&form);
    int activations = 0;
    form.onActivate = [&] { ++activations; };

    bool boxWasActive = false;
    QTimer::singleShot(0, &form, [&] {
        boxWasActive = QTest::qWaitFor(
            [] {
                QWidget* box = QApplication::activeWindow();
                return box && box->objectName() == QStringLiteral("messageBox");
            },
            200);
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    tk::messageBox(&form, QStringLiteral("caption"), QStringLiteral("text"), tk::MessageIcon::Information);
    // The offscreen platform hands the focus back to no one; a desktop gives
    // it to the window below, as done here.
    QApplication::setActiveWindow(&form);

    EXPECT_TRUE(boxWasActive);
    EXPECT_EQ(QApplication::activeWindow(), &form);
    EXPECT_EQ(activations, 0);
}
