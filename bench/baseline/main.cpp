// The floor every Qt Widgets program pays: a main window with a menu bar, a
// button and a label that a 100 ms timer keeps changing. Nothing here may
// grow beyond that, or the comparison with the game stops being fair.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quorbix2 baseline"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Game"));
    QAction* quit = menu->addAction(QStringLiteral("E&xit"));
    QObject::connect(quit, &QAction::triggered, &window, &QMainWindow::close);

    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* button = new QPushButton(QStringLiteral("Start"), central);
    auto* label = new QLabel(QStringLiteral("0"), central);
    label->setObjectName(QStringLiteral("counter"));
    layout->addWidget(button);
    layout->addWidget(label);
    // The game's client area: the backing store and the fill of the first
    // frame grow with the window, and that cost is Qt's, not the game's.
    central->setFixedSize(609, 487);
    window.setCentralWidget(central);

    // A child of the window, so that whoever inspects the window finds it.
    auto* timer = new QTimer(&window);
    timer->setObjectName(QStringLiteral("clock"));
    timer->setInterval(100);
    // A coarse timer may fire 5 % off; a program that keeps time to 100 ms,
    // as the game does, has to ask for a precise one, so the floor does too.
    timer->setTimerType(Qt::PreciseTimer);
    int count = 0;
    QObject::connect(timer, &QTimer::timeout, label, [label, &count] { label->setNum(++count); });
    QObject::connect(button, &QPushButton::clicked, label, [label, &count] { label->setNum(count = 0); });
    timer->start();

    window.show();
    return app.exec();
}
