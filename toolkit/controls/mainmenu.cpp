/*
 * Puts top-level items on a form's menu bar, left to right in the order they are added.
 */
#include "toolkit/controls/mainmenu.h"

#include "toolkit/controls/menuitem.h"
#include "toolkit/desktop/menukeys.h"

#include <QAction>
#include <QMenuBar>

namespace tk {

MainMenu::MainMenu(QMenuBar* bar)
    : QObject(bar)
    , bar_(bar)
{
    setObjectName(QStringLiteral("mainMenu"));
    openMenusFromKeyboard(bar);
}

MenuItem* MainMenu::addItem(const QString& name, const QString& caption)
{
    auto* item = new MenuItem(this, bar_, name, caption);
    // The bar's action event makes the form lay out its frame again, so the first item moves the
    // client down.
    bar_->addAction(item->action());
    return item;
}

} // namespace tk
