#pragma once

#include "toolkit/controls/form.h"

#include <QApplication>
#include <QPointer>

#include <vector>

class QKeyEvent;

namespace tk {

// The program object: owns the forms made with createForm, knows the main
// form, and sees every event first, which is what key preview and form
// activation need. It learns what the forms do from their events alone:
// a form knows nothing of the application.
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

    // Before any form is shown: where the screen the main form opens on
    // has no room for a form of the designed size, the whole program is
    // drawn smaller, just enough; otherwise nothing changes.
    void fitFormsOnScreen();

    // Shows the main form and runs until it is closed; returns the exit code.
    int run();
    bool isRunning() const { return running_; }

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    void customEvent(QEvent* event) override;

private:
    void useCompactFonts();
    void adoptForm(Form* form);

    void previewKey(QWidget* receiver, QKeyEvent* event);
    // Closing the main form of a running program ends the program.
    void mainFormClosed();
    // A modal form activates itself as it is shown; the activation the
    // platform delivers for it then does not count a second time, unless
    // the form is hidden or deleted first. It belongs to the main form.
    void modalShown(Form* form);
    // Makes the main form the owner of window on the desktop.
    void belongToMainForm(Form* window);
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
    // Kept as a widget: it is compared while other windows are deleted.
    QPointer<QWidget> expectedActivation_;

    // The key event being delivered right now: a widget that forwards it to
    // one of its children must not make the form see it twice.
    const QKeyEvent* keyInDelivery_ = nullptr;
};

} // namespace tk
