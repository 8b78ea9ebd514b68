#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class QEventLoop;
class QMenuBar;

namespace tk {

class MainMenu;

// A top-level window: an optional menu bar on top and below it a client area
// of fixed size in which every control sits at an absolute position.
class Form : public QWidget {
    Q_OBJECT

public:
    enum class BorderStyle { Sizeable, Single, Dialog };

    explicit Form(const QString& name = QString());
    ~Form() override;

    // Parent of all controls of the form.
    QWidget* client() const { return client_; }

    void setCaption(const QString& caption);
    QString caption() const;

    // The window grows by the menu bar's height; controls never move when the
    // window is resized, as they are anchored to the client's top left.
    void setClientSize(int width, int height);
    QSize clientSize() const { return clientSize_; }

    // Screen position of the window frame.
    void setPosition(int left, int top);

    void setBorder(BorderStyle style, bool systemMenu, bool minimizeBox, bool maximizeBox, bool closeBox);

    // Background of the client area; controls inherit it.
    void setColor(const QColor& color);

    void setKeyPreview(bool on) { keyPreview_ = on; }
    bool keyPreview() const { return keyPreview_; }

    // For dialogs: Escape closes them, as a platform dialog does.
    void setCloseOnEscape(bool on) { closeOnEscape_ = on; }

    MainMenu* mainMenu();

    void showForm();
    void hideForm();
    bool isFormVisible() const;

    // Blocks the rest of the program until the form is closed or hidden.
    void showModal();
    bool isShownModal() const { return modalLoop_ != nullptr; }

    // Closes the form: ends a modal showing, and the program if this is the
    // main form of a running application.
    void closeForm();

    void runCreate();
    // The application calls this when the form becomes the active window
    // coming from another form, as a modal showing does itself.
    void fireActivate();

    std::function<void()> onCreate;
    std::function<void()> onActivate;
    // With key preview: every typed character, before the focused control
    // gets it; the control still receives it afterwards. A held key counts
    // once: its auto-repeats go to the control alone.
    std::function<void(char32_t)> onKeyPress;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the main form the owner of this window on the desktop.
    void belongToMainForm();
    void layoutFrame();
    // The menu bar's height and the texts' boxes follow the fonts, style and
    // screen of the moment; the client area and the named places stay.
    void relayout();
    int menuBarHeight() const;

    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    MainMenu* mainMenu_ = nullptr;
    QSize clientSize_;
    BorderStyle border_ = BorderStyle::Sizeable;
    bool keyPreview_ = false;
    bool closeOnEscape_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

} // namespace tk
