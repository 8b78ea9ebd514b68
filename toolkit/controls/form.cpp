#include "toolkit/controls/form.h"

#include "toolkit/controls/mainmenu.h"
#include "toolkit/desktop/mirror.h"
#include "toolkit/desktop/screenfit.h"

#include <QActionEvent>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tk {

namespace {

constexpr QSize defaultClientSize{320, 240};

// Tells its form when the set of top-level items changes, after the bar has
// taken the change into account, so the client can move below the bar; and
// shows where the keyboard is while it walks the bar.
class FormMenuBar : public QMenuBar {
public:
    FormMenuBar(QWidget* parent, std::function<void()> changed)
        : QMenuBar(parent)
        , changed_(std::move(changed))
    {
    }

protected:
    void actionEvent(QActionEvent* event) override
    {
        QMenuBar::actionEvent(event);
        changed_();
    }

    // A bar left at the height of an earlier font or style has no room for
    // its items and hides them all behind its extension button.
    void changeEvent(QEvent* event) override
    {
        QMenuBar::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            changed_();
    }

    // The title the keyboard marked in the bar, no menu open yet, is drawn
    // in the palette's highlight: some styles (Fusion) draw a marked title
    // just as the others, some (Windows) with an edge hardly seen, and the
    // user would not see where the keyboard went.
    void paintEvent(QPaintEvent* event) override
    {
        QMenuBar::paintEvent(event);
        QAction* marked = activeAction();
        if (!hasFocus() || !marked || (marked->menu() && marked->menu()->isVisible()))
            return;
        const QRect title = actionGeometry(marked);
        if (title.isEmpty())
            return;
        QStyleOptionMenuItem option;
        initStyleOption(&option, marked);
        int alignment = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            alignment |= Qt::TextHideMnemonic;
        QPainter painter(this);
        painter.setClipRect(title);
        painter.fillRect(title, option.palette.brush(QPalette::Active, QPalette::Highlight));
        style()->drawItemText(&painter, title, alignment, option.palette, marked->isEnabled(), option.text,
                              QPalette::HighlightedText);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QMenuBar::focusInEvent(event);
        update();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QMenuBar::focusOutEvent(event);
        update();
    }

private:
    std::function<void()> changed_;
};

} // namespace

Form::Form(const QString& name)
    : QWidget(nullptr, Qt::Window)
    , client_(new QWidget(this))
    , clientSize_(defaultClientSize)
{
    setObjectName(name);
    client_->setObjectName(QStringLiteral("client"));
    layoutFrame();
    keepOnScreen(this);
}

Form::~Form()
{
    // The menu items own actions and submenus that live in the menu bar;
    // they go first, while the bar is still there.
    delete mainMenu_;
    mainMenu_ = nullptr;
    if (modalLoop_)
        modalLoop_->quit();
}

void Form::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

QString Form::caption() const
{
    return windowTitle();
}

void Form::setClientSize(int width, int height)
{
    clientSize_ = QSize(width, height);
    layoutFrame();
}

void Form::setPosition(int left, int top)
{
    placed_ = QPoint(left, top);
    move(placed_);
}

void Form::setBorder(BorderStyle style, bool systemMenu, bool minimizeBox, bool maximizeBox, bool closeBox)
{
    border_ = style;
    const bool dialog = style == BorderStyle::Dialog;
    Qt::WindowFlags flags = dialog ? Qt::Dialog : Qt::Window;
    // Without CustomizeWindowHint the window manager would add whatever
    // buttons it likes; the form's own choice must win.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (systemMenu)
        flags |= Qt::WindowSystemMenuHint;
    // A dialog frame never has minimise or maximise buttons.
    if (minimizeBox && !dialog)
        flags |= Qt::WindowMinimizeButtonHint;
    if (maximizeBox && !dialog)
        flags |= Qt::WindowMaximizeButtonHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;

    const bool wasVisible = isVisible();
    setWindowFlags(flags); // hides a visible window
    layoutFrame();
    if (wasVisible)
        show();
}

MainMenu* Form::mainMenu()
{
    if (!mainMenu_) {
        menuBar_ = new FormMenuBar(this, [this] { layoutFrame(); });
        menuBar_->setObjectName(QStringLiteral("menuBar"));
        // The bar belongs to the window's fixed geometry, even where a
        // platform would move it to the top of the screen.
        menuBar_->setNativeMenuBar(false);
        mainMenu_ = new MainMenu(menuBar_);
        layoutFrame();
    }
    return mainMenu_;
}

int Form::menuBarHeight() const
{
    if (!menuBar_ || menuBar_->actions().isEmpty())
        return 0;
    return menuBar_->sizeHint().height();
}

void Form::layoutFrame()
{
    const int menuHeight = menuBarHeight();
    if (menuBar_) {
        menuBar_->setVisible(menuHeight > 0);
        menuBar_->setGeometry(0, 0, std::max(width(), clientSize_.width()), menuHeight);
    }
    client_->setGeometry(0, menuHeight, clientSize_.width(), clientSize_.height());
    keepMirrored(client_);

    const QSize frameSize(clientSize_.width(), clientSize_.height() + menuHeight);
    layoutScale_ = devicePixelRatioF();
    if (border_ == BorderStyle::Sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(frameSize);
    } else {
        setFixedSize(frameSize);
    }
}

void Form::relayout()
{
    // The frame is laid out again only for a bar of another height, so that
    // a window the user resized keeps its size otherwise.
    if (menuBarHeight() != client_->y())
        layoutFrame();
}

bool Form::event(QEvent* event)
{
    const bool result = QWidget::event(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::ScreenChangeInternal:
        // A window manager keeps a window's size in the screen's pixels:
        // on a monitor of another scale it would come up shrunk or grown,
        // its controls cut off or lost in room. It keeps its own size.
        // The window manager's new size may come later than the screen.
        if (devicePixelRatioF() != layoutScale_) {
            formerScale_ = layoutScale_;
            layoutFrame();
        }
        relayout();
        break;
    case QEvent::LayoutRequest:
        relayout();
        break;
    default:
        break;
    }
    return result;
}

void Form::resizeEvent(QResizeEvent* event)
{
    if (formerScale_ > 0 && event->spontaneous()) {
        const QSizeF kept = QSizeF(event->oldSize()) * formerScale_ / layoutScale_;
        formerScale_ = 0;
        if (std::abs(kept.width() - event->size().width()) <= 1 && std::abs(kept.height() - event->size().height()) <= 1)
            QMetaObject::invokeMethod(this, [this] { layoutFrame(); }, Qt::QueuedConnection);
    }
    // Only the bar follows the window; the client stays where it is.
    if (menuBar_)
        menuBar_->resize(width(), menuBar_->height());
    QWidget::resizeEvent(event);
}

void Form::showForm()
{
    // A window that appears comes up on top anyway; only one that is
    // already there needs bringing to the front.
    const bool wasVisible = isVisible();
    if (!wasVisible) {
        followToScreenOf(this, screenOwner_, placed_);
    }
    show();
    if (wasVisible)
        raise();
    activateWindow();
}

void Form::hideForm()
{
    hide();
}

bool Form::isFormVisible() const
{
    return isVisible();
}

void Form::showModal()
{
    if (modalLoop_)
        return;
    if (isVisible())
        hide(); // modality can only change while the window is hidden
    setWindowModality(Qt::ApplicationModal);
    showForm();

    QPointer<Form> self = this;
    fireActivate();
    if (!self)
        return;
    if (isVisible()) {
        QEventLoop loop;
        modalLoop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        if (!self)
            return;
        modalLoop_ = nullptr;
    }
    setWindowModality(Qt::NonModal);
}

void Form::closeForm()
{
    close();
}

void Form::runCreate()
{
    if (onCreate)
        onCreate();
}

void Form::fireActivate()
{
    if (onActivate)
        onActivate();
}

void Form::closeEvent(QCloseEvent* event)
{
    event->accept();
}

void Form::hideEvent(QHideEvent* event)
{
    // A spontaneous hide is the window being minimised: the form is still
    // open, so a modal showing goes on.
    if (!event->spontaneous() && modalLoop_)
        modalLoop_->quit();
    QWidget::hideEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Reached only when no control took the key, as with a platform dialog.
    if (closeOnEscape_ && event->key() == Qt::Key_Escape
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        closeForm();
        return;
    }
    if (onKeyDown && onKeyDown(event->key(), event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tk
