#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMenuBar;

namespace tk {

class MenuItem;

// The menu bar of a form; Form::mainMenu() makes it on first use.
class MainMenu : public QObject {
    Q_OBJECT

public:
    explicit MainMenu(QMenuBar* bar);

    MenuItem* addItem(const QString& name, const QString& caption);

    QMenuBar* menuBar() const { return bar_; }

    // Each change to the bar's items makes the form measure the whole bar
    // again. Between beginUpdate and the matching endUpdate the form is laid
    // out once, at the end, however many items change.
    void beginUpdate();
    void endUpdate();

    // The bar calls this after each change to its items.
    void barChanged();

    // What the form does after a change to the bar's items.
    std::function<void()> onBarChange;

private:
    QMenuBar* bar_;
    int updates_ = 0;
    bool changedDuringUpdate_ = false;
};

} // namespace tk
