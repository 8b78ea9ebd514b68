#include "toolkit/controls/menuitem.h"

#include "toolkit/desktop/accessibility.h"

#include <QAction>
#include <QMenu>

namespace tk {

namespace {

// Menus treat '&' as the mark of a keyboard accelerator; captions here are
// plain text.
QString menuText(const QString& caption)
{
    QString text = caption;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}

} // namespace

MenuItem::MenuItem(QObject* owner, QWidget* menuParent, const QString& name, const QString& caption)
    : QObject(owner)
    , menuParent_(menuParent)
    , action_(new QAction(this))
{
    setObjectName(name);
    action_->setObjectName(name);
    setCaption(caption);
    connect(action_, &QAction::triggered, this, &MenuItem::triggered);
}

MenuItem::~MenuItem()
{
    // The action goes before the submenu it opens, and both before the
    // items in that submenu, which QObject deletes afterwards.
    delete action_;
    delete subMenu_.data();
}

MenuItem* MenuItem::addItem(const QString& name, const QString& caption)
{
    auto* item = new MenuItem(this, menuParent_, name, caption);
    ensureSubMenu()->addAction(item->action());
    return item;
}

QMenu* MenuItem::subMenu() const
{
    return subMenu_.data();
}

QMenu* MenuItem::ensureSubMenu()
{
    if (!subMenu_) {
        subMenu_ = new QMenu(menuParent_);
        subMenu_->setObjectName(objectName());
        subMenu_->setTitle(menuText(caption_));
        action_->setMenu(subMenu_.data());
    }
    return subMenu_;
}

void MenuItem::setCaption(const QString& caption)
{
    caption_ = caption;
    action_->setText(menuText(caption));
    if (subMenu_)
        subMenu_->setTitle(menuText(caption));
}

void MenuItem::setChecked(bool checked)
{
    checked_ = checked;
    showCheckMark();
}

void MenuItem::setMark(Mark mark)
{
    mark_ = mark;
    whileAssistiveTechnology(this, [this](bool active) {
        markAlwaysShown_ = active && mark_ != Mark::None;
        showCheckMark();
    });
}

void MenuItem::showCheckMark()
{
    // Checkable only while checked: an unchecked item shows no empty box,
    // yet a checked one reports its state to assistive technology. A
    // reader's user also needs to hear the unchecked state.
    if (markAlwaysShown_) {
        action_->setCheckable(true);
        action_->setChecked(checked_);
    } else if (checked_) {
        action_->setCheckable(true);
        action_->setChecked(true);
    } else {
        action_->setChecked(false);
        action_->setCheckable(false);
    }
}

void MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
    action_->setEnabled(enabled);
}

void MenuItem::click()
{
    if (enabled_)
        action_->trigger();
}

void MenuItem::triggered()
{
    // Qt has just toggled a checkable action on its own; undo that before
    // the handler looks at the item.
    showCheckMark();
    if (onClick)
        onClick();
}

} // namespace tk
