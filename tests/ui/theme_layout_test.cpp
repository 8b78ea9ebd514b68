// The windows under a desktop's platform theme, qt6ct with its default
// settings, on a real X server: the theme replaces the application's font
// once the program runs, after the windows were laid out.

#include "windows_fixture.h"

#include "support/textink.h"
#include "ui/texts.h"

#include <QFontInfo>
#include <QMenuBar>

class Theme : public Windows {
protected:
    void SetUp() override
    {
        designedFamily = QFontInfo(QApplication::font()).family();
        Windows::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // The theme applies its settings in a call it queues while the
        // application starts; it has run once these are handled.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QString designedFamily;
};

// Catches a menu bar that keeps the height it was laid out with when the
// theme's font makes its items taller, and so shows only its extension
// button instead of Game, Settings and Help.
TEST_F(Theme, MenuBarShowsItsThreeMenus)
{
    ASSERT_NE(qgetenv("QT_QPA_PLATFORMTHEME"), QByteArray()) << "run with a platform theme";
    // Without this the theme did not run, and the test would prove nothing.
    ASSERT_NE(QFontInfo(w->mMenu->menuBar()->font()).family().toStdString(), designedFamily.toStdString())
        << "the theme did not set its font";
    QMenuBar* bar = w->mMenu->menuBar();
    const QStringList expected{texts::quorbix2::MenuGame.tr(), texts::quorbix2::MenuSettings.tr(),
                               texts::quorbix2::MenuHelp.tr()};
    QStringList shown;
    for (QAction* action : bar->actions()) {
        const QRect item = bar->actionGeometry(action);
        if (!item.isEmpty() && bar->rect().contains(item))
            shown << action->text();
    }
    EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
    auto* extension = bar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(!extension || !extension->isVisible()) << "the menus are behind the extension button";
    EXPECT_EQ(w->client()->geometry(), QRect(0, bar->height(), 609, 487));
}

// Catches a label that the theme's wider face cuts.
TEST_F(Theme, LabelsShowWhole)
{
    for (tk::Label* label : {w->laDivider, w->laNumber, w->Label1, w->Label2})
        EXPECT_TRUE(labelInk(label, label->caption()).whole)
            << label->objectName().toStdString() << " " << label->width() << " px wide";
    for (tk::MenuItem* game : {w->mGameAddition, w->mGameSubtraction}) {
        game->click();
        EXPECT_TRUE(labelInk(w->laNumber, w->laNumber->caption()).whole) << w->laNumber->caption().toStdString();
    }
}
