#include "toolkit/desktop/menukeys.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWidget>

#include <utility>

namespace tk {

namespace {

// The Alt this layer sends itself, for F10: no copy of anything.
int ownAlt = 0;

class MenuKeys : public QObject {
public:
    explicit MenuKeys(QMenuBar* bar) : QObject(bar), bar_(bar)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != bar_->window() || QApplication::activePopupWidget()
            || QApplication::activeModalWidget())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyPress) {
            // Alt opens the menus only alone: Alt with another key is a
            // shortcut of its own.
            altAlone_ = key->key() == Qt::Key_Alt && !key->isAutoRepeat();
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
                // The bar filters the application's events from the Alt on,
                // and so is handed this F10 too: it is taken once.
                if (!opening_) {
                    opening_ = true;
                    open();
                    opening_ = false;
                }
                return true;
            }
            return false;
        }
        if (key->key() == Qt::Key_Alt && altAlone_ && !key->isAutoRepeat()) {
            altAlone_ = false;
            // Where the style walks the bar by Alt, the bar takes Alt itself;
            // twice would leave it again.
            if (!bar_->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, bar_)) {
                open();
                return true;
            }
        }
        return false;
    }

private:
    void open()
    {
        // Where the style walks the bar by Alt, F10 is the same Alt: the
        // bar takes the focus with its first menu marked, and gives it back
        // when left. Opening a menu in its place would leave the focus in
        // the window, which a screen reader then reads between the menus.
        if (bar_->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, bar_)) {
            // F10 in the bar leaves it, as Alt does.
            const bool inTheBar = bar_->hasFocus() && bar_->activeAction();
            QWidget* window = bar_->window();
            ++ownAlt;
            for (auto [type, modifiers] : {std::pair{QEvent::ShortcutOverride, Qt::AltModifier},
                                           std::pair{QEvent::KeyPress, Qt::AltModifier},
                                           std::pair{QEvent::KeyRelease, Qt::NoModifier}}) {
                QKeyEvent alt(type, Qt::Key_Alt, modifiers);
                QCoreApplication::sendEvent(window, &alt);
            }
            --ownAlt;
            if (inTheBar || bar_->activeAction())
                return;
        }
        // A style without a keyboard mode for the bar: the first menu opens.
        const QList<QAction*> actions = bar_->actions();
        for (QAction* action : actions) {
            if (action->isVisible() && action->isEnabled()) {
                bar_->setActiveAction(action);
                return;
            }
        }
    }

    QMenuBar* bar_;
    bool altAlone_ = false;
    bool opening_ = false;
};

} // namespace

void openMenusFromKeyboard(QMenuBar* bar)
{
    new MenuKeys(bar);
}

bool isHandedBackAlt(const QObject* receiver, const QEvent* event)
{
    // The window system's keys are spontaneous, the bridge's copies are not.
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || event->spontaneous()
        || ownAlt > 0 || !receiver->isWidgetType())
        return false;
    if (static_cast<const QKeyEvent*>(event)->key() != Qt::Key_Alt)
        return false;
    // Only where the bar walks by Alt itself has the original reached it;
    // elsewhere the copy is the key.
    const auto* bar = static_cast<const QWidget*>(receiver)->window()->findChild<QMenuBar*>();
    return bar && bar->isVisible() && bar->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, bar);
}

} // namespace tk
