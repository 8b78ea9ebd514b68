/*
 * Adds items to a menu bar and folds the changes made inside nested update blocks into one
 * onBarChange call.
 */
#include "toolkit/mainmenu.h"

#include "toolkit/menuitem.h"

#include <QAction>
#include <QMenuBar>

namespace tk {

MainMenu::MainMenu(QMenuBar* bar)
    : QObject(bar)
    , bar_(bar)
{
    setObjectName(QStringLiteral("mainMenu"));
}

MenuItem* MainMenu::addItem(const QString& name, const QString& caption)
{
    auto* item = new MenuItem(this, bar_, name, caption);
    bar_->addAction(item->action());
    return item;
}

void MainMenu::beginUpdate()
{
    ++updates_;
}

void MainMenu::endUpdate()
{
    // An unmatched call does nothing; with two blocks open, the first call only lowers the count
    // to 1.
    if (updates_ == 0 || --updates_ > 0)
        return;
    if (changedDuringUpdate_) {
        // The count is 0 by now, so barChanged goes on to the callback.
        changedDuringUpdate_ = false;
        barChanged();
    }
}

void MainMenu::barChanged()
{
    if (updates_ > 0) {
        changedDuringUpdate_ = true;
        return;
    }
    if (onBarChange)
        onBarChange();
}

} // namespace tk
