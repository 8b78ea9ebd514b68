#include "toolkit/controls/application.h"

#include <QFont>
#include <QIcon>

#include "toolkit/controls/form.h"
#include "toolkit/desktop/fonts.h"
#include "toolkit/desktop/latinkeys.h"
#include "toolkit/desktop/menukeys.h"
#include "toolkit/desktop/programscale.h"

#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

namespace tk {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Only closing the main form ends the program; a dialog that happens to
    // be the last visible window must not.
    setQuitOnLastWindowClosed(false);
    useCompactFonts();
}

namespace {

// Posted at low priority, so it waits behind whatever the first frame queued.
const QEvent::Type ApplyIconEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

void Application::setIdentity(const QString& name, const QString& desktopId)
{
    setApplicationName(name);
    setDesktopFileName(desktopId);
    // Finding a themed icon means reading the whole theme index, some
    // milliseconds the first frame would wait for. The window shows at once
    // and gets its icon right after; the desktop entry names it anyway.
    iconName_ = desktopId;
    iconRequested_ = false;
}

void Application::customEvent(QEvent* event)
{
    if (event->type() != ApplyIconEvent) {
        QApplication::customEvent(event);
        return;
    }
    const QIcon icon = QIcon::fromTheme(iconName_);
    if (!icon.isNull())
        setWindowIcon(icon);
}

void Application::useCompactFonts()
{
    // The usual wide default faces would clip the captions of windows laid
    // out for the compact ones.
    resolveFontStandIns();
    QFont ui = QApplication::font();
    ui.setFamilies(fontFamilies({QLatin1String(InterfaceFace)}));
    QApplication::setFont(ui);
}

Application::~Application()
{
    for (auto it = ownedForms_.rbegin(); it != ownedForms_.rend(); ++it)
        delete it->data();
}

void Application::fitFormsOnScreen()
{
    std::vector<QSize> sizes;
    for (const QPointer<Form>& form : ownedForms_) {
        if (form)
            sizes.push_back(form->size());
    }
    const QPoint at = mainForm_ ? mainForm_->pos() : QPoint();
    QScreen* screen = QGuiApplication::screenAt(at);
    scaleProgramToFit(sizes, screen ? screen : QGuiApplication::primaryScreen());
    // What the scale could not make fit makes room itself.
    const QSize room = roomOnScreen(at);
    for (const QPointer<Form>& form : ownedForms_) {
        if (form && form->onLittleRoom && (form->width() > room.width() || form->height() > room.height()))
            form->onLittleRoom(room);
    }
}

Application* Application::instance()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::adoptForm(Form* form)
{
    // Forms deleted before the program ends leave no trace behind.
    std::erase_if(ownedForms_, [](const QPointer<Form>& owned) { return owned.isNull(); });
    ownedForms_.emplace_back(form);
    if (!mainForm_)
        mainForm_ = form;
    else
        form->followScreenOf(mainForm_);
}

int Application::run()
{
    if (!mainForm_)
        return 0;
    mainForm_->showForm();
    running_ = true;
    const int code = exec();
    running_ = false;
    return code;
}

void Application::mainFormClosed()
{
    if (!running_)
        return;
    for (QWidget* window : topLevelWidgets()) {
        if (window != mainForm_ && qobject_cast<Form*>(window) && window->isVisible())
            window->hide();
    }
    // Not quit(): that would send every other window a close request, and
    // their close handlers are not meant to run when the program ends.
    exit(0);
}

void Application::modalShown(Form* form)
{
    // Before the window appears: some platforms activate it while it is
    // being shown.
    expectedActivation_ = form;
    belongToMainForm(form);
}

void Application::belongToMainForm(Form* window)
{
    // Without an owner a window manager or compositor may put the dialog
    // behind the window it blocks, and Wayland gives the blocked window the
    // focus on a click; with one the dialog stays above it everywhere.
    QWidget* owner = mainForm_;
    if (!owner) // forms made without createForm: the one that opens this
        owner = activeWindow();
    if (!owner || owner == window)
        return;
    owner->winId();
    window->winId();
    if (window->windowHandle() && owner->windowHandle())
        window->windowHandle()->setTransientParent(owner->windowHandle());
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyRelease:
        if (isHandedBackAlt(receiver, event))
            return true;
        break;
    case QEvent::KeyPress:
        if (isHandedBackAlt(receiver, event))
            return true;
        if (receiver->isWidgetType() && event != keyInDelivery_) {
            QPointer<QWidget> target = static_cast<QWidget*>(receiver);
            auto* key = static_cast<QKeyEvent*>(event);
            previewKey(target, key);
            if (!target)
                return true;
            const QKeyEvent* outer = keyInDelivery_;
            keyInDelivery_ = key;
            const bool result = QApplication::notify(receiver, event);
            keyInDelivery_ = outer;
            return result;
        }
        break;
    case QEvent::WindowActivate:
        // Qt passes this event on to every child; only the window's own copy
        // says that the window changed.
        if (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow()) {
            QPointer<QWidget> window = static_cast<QWidget*>(receiver);
            const bool result = QApplication::notify(receiver, event);
            if (window)
                windowActivated(window);
            return result;
        }
        break;
    case QEvent::Show:
        // Qt sends the show event before the window appears on the desktop.
        if (auto* form = qobject_cast<Form*>(receiver); form && form->windowModality() != Qt::NonModal)
            modalShown(form);
        break;
    case QEvent::Hide:
        // A spontaneous hide is the window being minimised: still open.
        if (receiver->isWidgetType() && static_cast<QWidget*>(receiver) == expectedActivation_
            && !event->spontaneous())
            expectedActivation_ = nullptr;
        break;
    case QEvent::Close:
        // The form's own close; a form being deleted closes its window as
        // well, which by then is no form any more.
        if (auto* form = qobject_cast<Form*>(receiver); form && form == mainForm_) {
            const bool result = QApplication::notify(receiver, event);
            if (event->isAccepted())
                mainFormClosed();
            return result;
        }
        break;
    case QEvent::Paint:
        if (!iconName_.isEmpty() && !iconRequested_ && mainForm_ && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->window() == mainForm_) {
            iconRequested_ = true;
            postEvent(this, new QEvent(ApplyIconEvent), Qt::LowEventPriority);
        }
        break;
    default:
        break;
    }
    return QApplication::notify(receiver, event);
}

void Application::previewKey(QWidget* receiver, QKeyEvent* event)
{
    auto* form = qobject_cast<Form*>(receiver->window());
    if (!form || !form->keyPreview() || !form->onKeyPress || event->text().isEmpty())
        return;
    // A held key repeats its character for the control, which may well want
    // it (a name with a doubled letter); to the form it is still one press.
    if (event->isAutoRepeat())
        return;
    const QList<uint> codePoints = event->text().toUcs4();
    QPointer<Form> guard = form;
    for (uint codePoint : codePoints) {
        if (!guard || !guard->onKeyPress)
            return;
        // A key of the game is the key pressed, whatever the layout writes on it.
        const auto ch = static_cast<char32_t>(codePoint);
        guard->onKeyPress(codePoints.size() == 1 ? latinKey(*event, ch) : ch);
    }
}

namespace {

// Whether a modal window keeps this one from being used. Some platforms
// still give such a window the focus when it is clicked (Wayland
// compositors do), but the user has not left the modal window for it.
bool blockedByModal(QWidget* window)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == window)
        return false;
    // A window that belongs to the modal one, such as its message box, is
    // not blocked by it.
    for (QWidget* owner = window->parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner->window() == modal)
            return false;
    }
    const QWindow* modalHandle = modal->windowHandle();
    for (const QWindow* handle = window->windowHandle(); handle; handle = handle->transientParent()) {
        if (handle == modalHandle)
            return false;
    }
    return true;
}

} // namespace

void Application::windowActivated(QWidget* window)
{
    if (blockedByModal(window))
        return;
    const bool expected = expectedActivation_ == window;
    expectedActivation_ = nullptr;
    const bool fromOtherForm = lastActiveWasForm_ && lastActiveWindow_ != window;

    auto* form = qobject_cast<Form*>(window);
    lastActiveWindow_ = window;
    lastActiveWasForm_ = form != nullptr;

    if (form && fromOtherForm && !expected)
        form->fireActivate();
}

} // namespace tk
