/*
 * Checks tk::messageBox along its two paths, each run once per icon case. With a hook set, the
 * call must hand the hook one request and show no box. Without one, it must show a modal box,
 * which a timer queued beforehand inspects and closes. The hook is shared by the whole process, so
 * a scope object clears it before the next test runs.
 */
#include "toolkit/controls/form.h"
#include "toolkit/controls/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "support/casename.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Leaves no hook behind for other tests, whatever happens in this one.
class HookScope {
public:
    explicit HookScope(tk::MessageHook hook) { tk::setMessageHook(std::move(hook)); }
    // Clears the hook instead of restoring an earlier one, so scopes must not be nested.
    ~HookScope() { tk::setMessageHook({}); }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;
};

struct IconCase {
    const char* name;
    tk::MessageIcon icon;
    QMessageBox::Icon boxIcon;
};

const auto iconCases = testing::Values(IconCase{"Warning", tk::MessageIcon::Warning, QMessageBox::Warning},
                                       IconCase{"Error", tk::MessageIcon::Error, QMessageBox::Critical},
                                       IconCase{"Information", tk::MessageIcon::Information,
                                                QMessageBox::Information});

bool anyMessageBoxShown()
{
    // The list also holds hidden windows, hence the visibility check.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(window) && window->isVisible())
            return true;
    return false;
}

} // namespace

class MessageHook : public testing::TestWithParam<IconCase> {};

// Catches a hook that gets the wrong message, or a real box that still pops
// up while a hook answers.
TEST_P(MessageHook, ReceivesCaptionTextAndIcon)
{
    tk::Form form(QStringLiteral("form"));
    std::vector<tk::MessageRequest> seen;
    // Starts as true so that only a hook that ran and saw no box can turn it false.
    bool boxWhileHooked = true;
    // Declared after the locals it captures by reference, so the hook is removed before they are
    // destroyed.
    HookScope scope([&](const tk::MessageRequest& r) {
        seen.push_back(r);
        boxWhileHooked = anyMessageBoxShown();
    });

    tk::messageBox(&form, QStringLiteral("Invalid settings"), QStringLiteral("Keys must differ!\r\nTry again."),
                   GetParam().icon);

    // Stops the test here if nothing was recorded, since seen[0] would then be out of range.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Invalid settings");
    EXPECT_EQ(seen[0].text, "Keys must differ!\r\nTry again.");
    EXPECT_EQ(seen[0].icon, GetParam().icon);
    EXPECT_FALSE(boxWhileHooked);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, MessageHook, iconCases, CaseName());

class RealMessageBox : public testing::TestWithParam<IconCase> {};

// Catches a real box that is not modal, has other buttons than OK, or shows
// the wrong caption, text or icon.
TEST_P(RealMessageBox, IsAModalBoxWithOneOkButton)
{
    tk::Form form(QStringLiteral("form"));
    form.showForm();
    QString caption, text;
    // This and the next two start at values that no case expects, so a box that is never found
    // fails the checks.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = -1;
    bool modal = false;
    // Queued before the call because messageBox returns only after the box closes; the timer fires
    // inside the box's own event loop.
    QTimer::singleShot(0, &form, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        // Also false if the object name differs, not only if the box is not modal.
        modal = box->objectName() == QStringLiteral("messageBox") && box->isModal();
        // Comes last, as the click closes the box and lets messageBox return.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });

    tk::messageBox(&form, QStringLiteral("About"), QStringLiteral("<b>not markup</b>"), GetParam().icon);

    EXPECT_EQ(caption, "About");
    EXPECT_EQ(text, "<b>not markup</b>");
    EXPECT_EQ(icon, GetParam().boxIcon);
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(anyMessageBoxShown());
}

INSTANTIATE_TEST_SUITE_P(Toolkit, RealMessageBox, iconCases,
                         CaseName());
