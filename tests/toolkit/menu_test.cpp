#include "toolkit/controls/form.h"
#include "toolkit/controls/mainmenu.h"
#include "toolkit/controls/menuitem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "support/casename.h"

#include <gtest/gtest.h>

namespace {

// A form with Settings > Max. number > "  100", the deepest shape the game has.
class Menu : public testing::Test {
protected:
    void SetUp() override
    {
        settings = form.mainMenu()->addItem(QStringLiteral("mSettings"), QStringLiteral("Settings"));
        maxNumber = settings->addItem(QStringLiteral("mSettingsNMax"), QStringLiteral("Max. number"));
        hundred = maxNumber->addItem(QStringLiteral("mSettingsNMax100"), QStringLiteral("  100"));
        hundred->onClick = [this] { ++clicks; };
    }

    tk::Form form{QStringLiteral("form")};
    tk::MenuItem* settings = nullptr;
    tk::MenuItem* maxNumber = nullptr;
    tk::MenuItem* hundred = nullptr;
    int clicks = 0;
};

struct EnabledCase {
    const char* name;
    bool enabled;
    int expectedClicks;
};

class MenuClickFromCode : public Menu, public testing::WithParamInterface<EnabledCase> {};

} // namespace

// Catches a disabled item whose handler still runs when the program clicks it.
TEST_P(MenuClickFromCode, RunsOnlyWhileEnabled)
{
    hundred->setEnabled(GetParam().enabled);
    hundred->click();
    hundred->action()->trigger();
    EXPECT_EQ(clicks, 2 * GetParam().expectedClicks);
    EXPECT_EQ(hundred->action()->isEnabled(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, MenuClickFromCode,
                         testing::Values(EnabledCase{"Enabled", true, 1}, EnabledCase{"Disabled", false, 0}),
                         CaseName());

// Catches setting the check mark from code running the click handler.
TEST_F(Menu, SetCheckedRunsNoHandler)
{
    for (bool checked : {true, true, false, true, false}) {
        hundred->setChecked(checked);
        EXPECT_EQ(hundred->checked(), checked);
        // Checked items report their state; unchecked ones show no empty box.
        EXPECT_EQ(hundred->action()->isCheckable(), checked);
        EXPECT_EQ(hundred->action()->isChecked(), checked);
    }
    EXPECT_EQ(clicks, 0);
}

namespace {

struct TriggerCase {
    const char* name;
    bool initiallyChecked;
    bool handlerToggles;
    bool expectChecked;
};

class MenuUserClick : public Menu, public testing::WithParamInterface<TriggerCase> {};

} // namespace

// Catches Qt's own toggling of checkable actions leaking through: only the
// handler may change the mark.
TEST_P(MenuUserClick, OnlyTheHandlerChangesTheMark)
{
    const TriggerCase& c = GetParam();
    hundred->setChecked(c.initiallyChecked);
    bool checkedSeenByHandler = !c.initiallyChecked;
    hundred->onClick = [&] {
        ++clicks;
        checkedSeenByHandler = hundred->checked();
        if (c.handlerToggles)
            hundred->setChecked(!hundred->checked());
    };

    hundred->action()->trigger();

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(checkedSeenByHandler, c.initiallyChecked);
    EXPECT_EQ(hundred->checked(), c.expectChecked);
    EXPECT_EQ(hundred->action()->isChecked(), c.expectChecked);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, MenuUserClick,
                         testing::Values(TriggerCase{"CheckedStays", true, false, true},
                                         TriggerCase{"UncheckedStays", false, false, false},
                                         TriggerCase{"HandlerUnchecks", true, true, false},
                                         TriggerCase{"HandlerChecks", false, true, true}),
                         CaseName());

// Catches a real mouse click in the open menu toggling the mark by itself.
TEST_F(Menu, MouseClickInTheMenuLeavesTheMarkToTheHandler)
{
    hundred->setChecked(true);
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QMenu* menu = maxNumber->subMenu();
    ASSERT_NE(menu, nullptr);
    menu->popup(form.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));

    const QPoint at = menu->actionGeometry(hundred->action()).center();
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);

    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(hundred->checked());
    EXPECT_TRUE(hundred->action()->isChecked());
}

// Catches items with children that do not become submenus, or submenus
// that tests and assistive technology cannot find by name.
TEST_F(Menu, ItemsWithChildrenBecomeNamedSubmenus)
{
    auto* bar = form.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions().first(), settings->action());

    auto* settingsMenu = form.findChild<QMenu*>(QStringLiteral("mSettings"));
    auto* maxNumberMenu = form.findChild<QMenu*>(QStringLiteral("mSettingsNMax"));
    ASSERT_NE(settingsMenu, nullptr);
    ASSERT_NE(maxNumberMenu, nullptr);
    EXPECT_EQ(settings->action()->menu(), settingsMenu);
    EXPECT_TRUE(settingsMenu->actions().contains(maxNumber->action()));
    EXPECT_TRUE(maxNumberMenu->actions().contains(hundred->action()));
    EXPECT_EQ(form.findChild<QAction*>(QStringLiteral("mSettingsNMax100")), hundred->action());
    EXPECT_EQ(hundred->subMenu(), nullptr);
}

namespace {

struct CaptionCase {
    const char* name;
    QString caption;
    QString actionText;
};

class MenuCaption : public Menu, public testing::WithParamInterface<CaptionCase> {};

} // namespace

// Catches captions trimmed of their aligning blanks or with '&' taken for
// an accelerator mark.
TEST_P(MenuCaption, IsKeptExactly)
{
    const CaptionCase& c = GetParam();
    hundred->setCaption(c.caption);
    maxNumber->setCaption(c.caption);
    EXPECT_EQ(hundred->caption(), c.caption);
    EXPECT_EQ(hundred->action()->text(), c.actionText);
    EXPECT_EQ(maxNumber->subMenu()->title(), c.actionText);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, MenuCaption,
                         testing::Values(CaptionCase{"LeadingBlanks", "  100", "  100"},
                                         CaptionCase{"Ampersand", "Tom & Jerry", "Tom && Jerry"},
                                         CaptionCase{"Ellipsis", "Player keys ...", "Player keys ..."}),
                         CaseName());
