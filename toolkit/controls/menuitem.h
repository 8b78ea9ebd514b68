#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace tk {

// One entry of a main menu. It becomes a submenu as soon as it gets items of
// its own, at any depth.
//
// The check mark belongs to the program: a click never toggles it, the click
// handler decides, and setting it from code runs no handler.
class MenuItem : public QObject {
    Q_OBJECT

public:
    ~MenuItem() override;

    MenuItem* addItem(const QString& name, const QString& caption);

    // Kept exactly as given: leading blanks stay and '&' is shown as is.
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

    // What a check mark on the item means. A screen reader hears whether
    // a toggle or a choice is checked also while it isn't; a command has none.
    enum class Mark { None, Toggle, Choice };
    void setMark(Mark mark);
    Mark mark() const { return mark_; }

    void setChecked(bool checked);
    bool checked() const { return checked_; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // As a click by the user: does nothing while the item is disabled.
    void click();

    QAction* action() const { return action_; }
    // The item's submenu, or null while it has no items.
    QMenu* subMenu() const;

    std::function<void()> onClick;

private:
    friend class MainMenu;

    MenuItem(QObject* owner, QWidget* menuParent, const QString& name, const QString& caption);

    QMenu* ensureSubMenu();
    void showCheckMark();
    void triggered();

    QWidget* menuParent_;
    QAction* action_;
    QPointer<QMenu> subMenu_;
    QString caption_;
    Mark mark_ = Mark::None;
    bool markAlwaysShown_ = false;
    bool checked_ = false;
    bool enabled_ = true;
};

} // namespace tk
