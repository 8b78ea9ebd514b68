#pragma once

#include "toolkit/controls/form.h"

#include <QApplication>
#include <QPointer>

#include <vector>

class QKeyEvent;

namespace tk {

// The program object: owns the forms made with createForm, knows the main
// form, and sees every event first, which is what key preview and form
// activation need.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    ~Application() override;

    static Application* instance();

    // The global is assigned before the creation handler runs, because
    // handlers of a form commonly reach the form through that global.
    template<class T>
    void createForm(T*& global)
    {
        global = new T();
        adoptForm(global);
        global->runCreate();
    }

    // The first form made with createForm; a later one takes its place only
    // once it is gone.
    Form* mainForm() const { return mainForm_; }

    // Names the program to the desktop: the desktop entry it belongs to and
    // the themed icon of that entry for every window, which the windows get
    // once the main form has painted its first frame.
    void setIdentity(const QString& name, const QString& desktopId);

    // Shows the main form and runs until it is closed; returns the exit code.
    int run();
    bool isRunning() const { return running_; }

    bool notify(QObject* receiver, QEvent* event) override;

    // What a form tells the application about itself.
    // Closing the main form of a running program ends the program.
    void formClosed(Form* form);
    // A modal showing announces the activation the platform is about to
    // deliver for it, so that it does not count a second time; a form that
    // is hidden or deleted first takes its announcement back.
    void expectActivation(Form* form) { expectedActivation_ = form; }
    void cancelExpectedActivation(Form* form);

protected:
    void customEvent(QEvent* event) override;

private:
    void useCompactFonts();
    void adoptForm(Form* form);

    void previewKey(QWidget* receiver, QKeyEvent* event);
    // A window blocked by a modal one counts for nothing: the focus it got
    // is not the user coming back to the program from elsewhere.
    void windowActivated(QWidget* window);

    std::vector<QPointer<Form>> ownedForms_;
    QPointer<Form> mainForm_;
    bool running_ = false;
    QString iconName_;
    bool iconRequested_ = false;

    // Identity and kind of the window that was activated last; kept as
    // plain values so they stay meaningful after that window is deleted
    // (a message box is usually gone by the time its owner is reactivated).
    const void* lastActiveWindow_ = nullptr;
    bool lastActiveWasForm_ = false;
    QPointer<Form> expectedActivation_;

    // The key event being delivered right now: a widget that forwards it to
    // one of its children must not make the form see it twice.
    const QKeyEvent* keyInDelivery_ = nullptr;
};

} // namespace tk
