#pragma once

#include <QObject>
#include <QString>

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

private:
    QMenuBar* bar_;
};

} // namespace tk
