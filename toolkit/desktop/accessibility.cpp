#include "toolkit/desktop/accessibility.h"
#include "toolkit/desktop/readerbus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace tk {

namespace {

// Hands every change of the reader's presence on to the parts that asked.
// The platform's word is checked against the desktop's accessibility bus
// where there is one: the platform reports a reader that started after the
// program only with the bus's help, and never one that ended.
class Observer : public QAccessible::ActivationObserver {
public:
    static Observer& instance()
    {
        static Observer* observer = [] {
            auto* o = new Observer;
            // First, so that the bus is asked before the platform's word
            // reaches the observer.
            detail::followReaderOnBus([o](detail::ReaderOnBus bus) {
                o->bus_ = bus;
                o->update();
            });
            QAccessible::installActivationObserver(o);
            return o;
        }();
        return *observer;
    }

    void add(QObject* context, std::function<void(bool)> fn)
    {
        listeners_.push_back({context, std::move(fn)});
    }

    bool active() const { return reported_; }

    void accessibilityActiveChanged(bool active) override
    {
        platform_ = active;
        update();
    }

private:
    // Qt's own isActive() asks the platform's bridge, which a platform
    // without one never sets, though it tells the observers all the same:
    // the platform's word is kept as it last reported it.
    bool present() const
    {
        return platform_ && bus_ != detail::ReaderOnBus::Gone;
    }

    void update()
    {
        const bool active = present();
        if (active == reported_)
            return;
        reported_ = active;
        // A listener may add another; walk a copy.
        std::vector<Listener> live;
        for (const Listener& l : listeners_) {
            if (l.context)
                live.push_back(l);
        }
        listeners_ = live;
        for (const Listener& l : live) {
            if (l.context)
                l.fn(active);
        }
    }

    struct Listener {
        QPointer<QObject> context;
        std::function<void(bool)> fn;
    };
    std::vector<Listener> listeners_;
    bool platform_ = QAccessible::isActive();
    detail::ReaderOnBus bus_ = detail::ReaderOnBus::Unknown;
    bool reported_ = platform_;
};

// Before Qt had announcements, a notification that appears is what screen
// readers speak without the focus moving: Orca reads one the moment it is
// shown. Inside a status bar Orca reads it without calling it a
// notification first, a word that would take a fifth of a short message.
// Neither has a size, so nobody sees them.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* statusBar) : QWidget(statusBar)
    {
        setObjectName(QStringLiteral("announcer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
    }

    void say(const QString& message)
    {
        // Shown again each time: a reader speaks what appears, not what
        // changes in something already showing.
        hide();
        setAccessibleName(message);
        show();
    }
};

class AnnouncerBar : public QWidget {
    Q_OBJECT

public:
    explicit AnnouncerBar(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("announcerBar"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        show();
    }
};

std::function<void(const QString&)>& announcementHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

constexpr char savedFocusPolicy[] = "tkSavedFocusPolicy";
constexpr char savedInteraction[] = "tkSavedInteraction";
constexpr char savedEnabled[] = "tkSavedEnabled";

} // namespace

QString quotesForReader(QString text)
{
    struct Pair {
        char16_t lowOpen, highOpen, highClose;
    };
    for (const Pair p : {Pair{u'\u201E', u'\u201C', u'\u201D'}, Pair{u'\u201A', u'\u2018', u'\u2019'}}) {
        bool open = false;
        for (QChar& c : text) {
            if (c == p.lowOpen) {
                c = QChar(p.highOpen);
                open = true;
            } else if (open && c == p.highOpen) {
                c = QChar(p.highClose);
                open = false;
            }
        }
    }
    return text;
}

bool assistiveTechnologyActive()
{
    return Observer::instance().active();
}

void whileAssistiveTechnology(QObject* context, std::function<void(bool active)> fn)
{
    Observer::instance().add(context, fn);
    fn(assistiveTechnologyActive());
}

void announce(QWidget* window, const QString& what)
{
    if (!window || what.isEmpty() || !assistiveTechnologyActive())
        return;
    const QString message = quotesForReader(what);
    if (announcementHook())
        announcementHook()(message);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    auto* bar = window->findChild<AnnouncerBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        bar = new AnnouncerBar(window);
    auto* announcer = bar->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(bar);
    announcer->say(message);
#if defined(Q_OS_WIN)
    // Qt's UI Automation bridge passes on no notification that appears; a
    // value changed to a text it raises as UI Automation's own notification
    // event, which Narrator and NVDA speak at once, interrupting the last.
    QAccessibleValueChangeEvent spoken(announcer, message);
    QAccessible::updateAccessibility(&spoken);
#endif
#endif
}

QAccessibleInterface* announcerAccessible(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (className == QLatin1String(AnnouncerBar::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    return nullptr;
}

namespace {

constexpr int ActivationPollMs = 10;
constexpr int ActivationWaitMs = 330;

void whenAWindowIsActive(QObject* context, std::function<void()> fn, int waitedMs)
{
    if (QApplication::activeWindow() || waitedMs >= ActivationWaitMs) {
        fn();
        return;
    }
    QTimer::singleShot(ActivationPollMs, context, [context, fn = std::move(fn), waitedMs]() mutable {
        whenAWindowIsActive(context, std::move(fn), waitedMs + ActivationPollMs);
    });
}

} // namespace

void afterEvent(QObject* context, std::function<void()> fn)
{
    // Between two windows only for as long as a modal one takes to hand the
    // activation back: a program that is not active at all (the player is
    // in another one) waits no longer than the bound.
    const bool betweenWindows = !QApplication::activeWindow();
    QMetaObject::invokeMethod(
        context,
        [context, fn = std::move(fn), betweenWindows]() mutable {
            if (betweenWindows)
                whenAWindowIsActive(context, std::move(fn), 0);
            else
                fn();
        },
        Qt::QueuedConnection);
}

void setAnnouncementHook(std::function<void(const QString& message)> hook)
{
    announcementHook() = std::move(hook);
}

void reachableByKeyboard(QWidget* control, bool on)
{
    if (!control)
        return;
    if (!control->property(savedFocusPolicy).isValid()) {
        control->setProperty(savedFocusPolicy, int(control->focusPolicy()));
        control->setProperty(savedEnabled, control->isEnabled());
        if (auto* text = qobject_cast<QPlainTextEdit*>(control))
            control->setProperty(savedInteraction, int(text->textInteractionFlags()));
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
        const auto made = Qt::TextInteractionFlags(control->property(savedInteraction).toInt());
        text->setTabChangesFocus(true);
        text->setTextInteractionFlags(on ? made | Qt::TextSelectableByKeyboard : made);
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        // A disabled table can't take the focus; the view stays read-only,
        // as its cells are neither editable nor selectable. The arrows go
        // from cell to cell, and Tab on to the next control.
        control->setEnabled(on || control->property(savedEnabled).toBool());
        view->setTabKeyNavigation(!on);
    }
    control->setFocusPolicy(on ? Qt::StrongFocus : Qt::FocusPolicy(control->property(savedFocusPolicy).toInt()));
}

} // namespace tk

#include "accessibility.moc"
