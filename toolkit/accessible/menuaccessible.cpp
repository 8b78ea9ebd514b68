/*
 * Gives a screen reader its own view of a menu's leaf items, with the name taken from the MenuItem
 * and the state, geometry and press action from the QAction. The factory function makes a
 * ReadableItem only once a name template has been stored and while a reader runs; otherwise it
 * returns null. The template lives in one string shared by the whole program, which names read
 * again at every query.
 */
#include "toolkit/accessible/menuaccessible.h"

#include "toolkit/accessible/interfaces.h"
#include "toolkit/controls/menuitem.h"
#include "toolkit/desktop/accessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace tk {

namespace {

// Empty until a template is stored, which the factory function takes as a sign to make no
// interfaces.
QString& uncheckedName()
{
    static QString name;
    return name;
}

// A leaf item of a menu, as Qt's own menu item reports it, but for its name.
// The role stays a menu item: the menu finds its children by that role.
class ReadableItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ReadableItem(QAction* action, const MenuItem* item) : action_(action), item_(item) {}

    // Goes false once the action or its item is deleted, or when the action is in no menu.
    bool isValid() const override { return action_ && item_ && menu(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override
    {
        QMenu* m = menu();
        return m ? m->windowHandle() : nullptr;
    }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!action_ || !item_ || t != QAccessible::Name)
            return QString();
        const QString name = item_->caption().trimmed();
        // With the template "%1, not checked", the caption " Sound " reads "Sound, not checked"
        // while off and "Sound" while on, when state() reports the check instead.
        if (item_->mark() != MenuItem::Mark::None && !item_->checked())
            return uncheckedName().arg(name);
        return name;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        QMenu* m = menu();
        if (!m || !action_)
            return QRect();
        // actionGeometry() answers in the menu's own coordinates, while a reader expects the
        // screen's.
        const QRect r = m->actionGeometry(action_);
        return QRect(m->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        QMenu* m = menu();
        if (!action_ || !m)
            return s;
        s.focusable = true;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        s.disabled = !action_->isEnabled();
        s.focused = m->activeAction() == action_;
        s.invisible = !action_->isVisible() || !m->isVisible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && action_ && action_->isEnabled())
            action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* menu() const
    {
        if (!action_)
            return nullptr;
        // An action can be added to several widgets; the first menu among them counts as the
        // parent.
        for (QObject* o : action_->associatedObjects()) {
            if (auto* m = qobject_cast<QMenu*>(o))
                return m;
        }
        return nullptr;
    }

    // Guarded pointers, because a reader can hold this interface longer than the objects live.
    QPointer<QAction> action_;
    QPointer<const MenuItem> item_;
};

} // namespace

QAccessibleInterface* menuItemAccessible(const QString& className, QObject* object)
{
    // The class name is compared first, as the static_cast below relies on it.
    if (className != QLatin1String("QAction") || uncheckedName().isEmpty() || !assistiveTechnologyActive())
        return nullptr;
    auto* action = static_cast<QAction*>(object);
    auto* item = qobject_cast<MenuItem*>(action->parent());
    // An item with a submenu is refused because ReadableItem reports no children, which would hide
    // the submenu from the reader.
    if (!item || item->subMenu())
        return nullptr;
    return new ReadableItem(action, item);
}

void describeMenuItemsForReaders(const QString& uncheckedNameTemplate)
{
    // Interfaces already handed out use the new template at their next name query.
    uncheckedName() = uncheckedNameTemplate;
}

} // namespace tk
