#include "toolkit/desktop/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace tk {

namespace {

// Hands every change of the reader's presence on to the parts that asked.
class Observer : public QAccessible::ActivationObserver {
public:
    static Observer& instance()
    {
        static Observer* observer = [] {
            auto* o = new Observer;
            QAccessible::installActivationObserver(o);
            return o;
        }();
        return *observer;
    }

    void add(QObject* context, std::function<void(bool)> fn)
    {
        listeners_.push_back({context, std::move(fn)});
    }

    // As the platform last reported it. Qt's own isActive() asks the
    // platform's bridge, which a platform without one never sets, though it
    // tells the observers all the same.
    bool active() const { return active_; }

    void accessibilityActiveChanged(bool active) override
    {
        active_ = active;
        // A listener may add another; walk a copy.
        std::vector<Listener> now;
        for (const Listener& l : listeners_) {
            if (l.context)
                now.push_back(l);
        }
        listeners_ = now;
        for (const Listener& l : now) {
            if (l.context)
                l.fn(active);
        }
    }

private:
    struct Listener {
        QPointer<QObject> context;
        std::function<void(bool)> fn;
    };
    std::vector<Listener> listeners_;
    bool active_ = QAccessible::isActive();
};

// Before Qt had announcements, a notification that appears is what screen
// readers speak without the focus moving: Orca reads one the moment it is
// shown. It has no size, so nobody sees it.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window) : QWidget(window)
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

std::function<void(const QString&)>& announcementHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

constexpr char savedFocusPolicy[] = "tkSavedFocusPolicy";
constexpr char savedInteraction[] = "tkSavedInteraction";
constexpr char savedEnabled[] = "tkSavedEnabled";

} // namespace

bool assistiveTechnologyActive()
{
    return Observer::instance().active();
}

void whileAssistiveTechnology(QObject* context, std::function<void(bool active)> fn)
{
    Observer::instance().add(context, fn);
    fn(assistiveTechnologyActive());
}

void announce(QWidget* window, const QString& message)
{
    if (!window || message.isEmpty() || !assistiveTechnologyActive())
        return;
    if (announcementHook())
        announcementHook()(message);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(window);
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
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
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
