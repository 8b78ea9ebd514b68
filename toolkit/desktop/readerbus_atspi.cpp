#include "toolkit/desktop/readerbus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <private/dbusconnection_p.h>
#include <private/qguiapplication_p.h>
#include <private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>

#include <utility>

namespace tk::detail {

namespace {

const QString busService = QStringLiteral("org.a11y.Bus");
const QString busPath = QStringLiteral("/org/a11y/bus");
const QString statusInterface = QStringLiteral("org.a11y.Status");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString registryService = QStringLiteral("org.a11y.atspi.Registry");
const QString registryPath = QStringLiteral("/org/a11y/atspi/registry");
const QString registryInterface = QStringLiteral("org.a11y.atspi.Registry");

// Qt's bridge keeps its link to the accessibility bus to itself and joins
// the bus only if a reader was enabled the one time it looked: a reader
// that starts later is never joined. The link is reached here, for that
// case alone, by the one member that holds it.
struct BridgeLink {
    using type = DBusConnection* QSpiAccessibleBridge::*;
    friend type bridgeLink(BridgeLink);
};

template <typename Tag, typename Tag::type member>
struct Reach {
    friend typename Tag::type bridgeLink(Tag) { return member; }
};

template struct Reach<BridgeLink, &QSpiAccessibleBridge::dbusConnection>;

// Watches the desktop's flags for a screen reader and, once the bridge is
// on the accessibility bus, the registry of the events that assistive
// technologies take: a reader that ends leaves the flags set, but its
// events go with it.
class BusReader : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT

public:
    BusReader(QSpiAccessibleBridge* bridge, std::function<void(ReaderOnBus)> changed)
        : QObject(QCoreApplication::instance()), bridge_(bridge), changed_(std::move(changed))
    {
        QAccessible::installActivationObserver(this);
        QDBusConnection session = QDBusConnection::sessionBus();
        if (!session.isConnected())
            return;
        auto* watcher = new QDBusServiceWatcher(busService, session, QDBusServiceWatcher::WatchForRegistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &BusReader::askFlags);
        // From any sender: a change that comes just after the bus was
        // started may come before its sender is known as the bus, and would
        // be dropped. The flags are asked again of the bus itself.
        session.connect(QString(), busPath, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                        SLOT(flagsChanged(QString, QVariantMap, QStringList)));
        askFlags();
        if (onBus())
            watchRegistry();
    }

    ~BusReader() override { QAccessible::removeActivationObserver(this); }

    // Told before the parts that ask for the reader's presence: the bridge
    // that has just joined the bus is not taken for a reader until the
    // registry has answered.
    void accessibilityActiveChanged(bool active) override
    {
        if (active && onBus())
            watchRegistry();
    }

private Q_SLOTS:
    void flagsChanged(const QString& interface, const QVariantMap&, const QStringList&)
    {
        if (interface == statusInterface)
            askFlags();
    }

private:
    bool onBus() const { return bridge_->dBusConnection().isConnected(); }

    static bool readerFlagged(const QVariantMap& flags)
    {
        return flags.value(QStringLiteral("IsEnabled")).toBool()
            || flags.value(QStringLiteral("ScreenReaderEnabled")).toBool();
    }

    // Asked without starting the bus: a desktop without one stays without.
    void askFlags()
    {
        QDBusMessage call = QDBusMessage::createMethodCall(busService, busPath, propertiesInterface,
                                                           QStringLiteral("GetAll"));
        call << statusInterface;
        call.setAutoStartService(false);
        whenAnswered(QDBusConnection::sessionBus(), call, [this](const QDBusMessage& reply) {
            if (!reply.arguments().isEmpty()
                && readerFlagged(qdbus_cast<QVariantMap>(reply.arguments().constFirst())))
                wake();
        });
    }

    void wake()
    {
        if (onBus()) {
            join();
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(busService, busPath, busService,
                                                           QStringLiteral("GetAddress"));
        call.setAutoStartService(false);
        whenAnswered(QDBusConnection::sessionBus(), call, [this](const QDBusMessage& reply) {
            if (reply.arguments().isEmpty())
                return;
            const QString address = reply.arguments().constFirst().toString();
            if (address.isEmpty())
                return;
            if (!onBus()) {
                QMetaObject::invokeMethod(bridge_->*bridgeLink(BridgeLink{}), "connectA11yBus",
                                          Qt::DirectConnection, Q_ARG(QString, address));
            }
            if (onBus())
                join();
        });
    }

    void join()
    {
        if (!QAccessible::isActive())
            bridge_->enabledChanged(true);
        watchRegistry();
    }

    void watchRegistry()
    {
        if (watching_)
            return;
        watching_ = true;
        QDBusConnection bus = bridge_->dBusConnection();
        for (const char* change : {"EventListenerRegistered", "EventListenerDeregistered"})
            bus.connect(registryService, registryPath, registryInterface, QLatin1String(change), this,
                        SLOT(listenersChanged()));
        report(ReaderOnBus::Gone);
        listenersChanged();
    }

    Q_SLOT void listenersChanged()
    {
        QDBusMessage call = QDBusMessage::createMethodCall(registryService, registryPath, registryInterface,
                                                           QStringLiteral("GetRegisteredEvents"));
        whenAnswered(bridge_->dBusConnection(), call, [this](const QDBusMessage& reply) {
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                return;
            // (bus name, event) for each event an assistive technology takes.
            const QDBusArgument events = reply.arguments().constFirst().value<QDBusArgument>();
            bool any = false;
            events.beginArray();
            while (!events.atEnd()) {
                QString listener;
                QString event;
                events.beginStructure();
                events >> listener >> event;
                events.endStructure();
                any = true;
            }
            events.endArray();
            report(any ? ReaderOnBus::Listening : ReaderOnBus::Gone);
        });
    }

    template <typename Answer>
    void whenAnswered(const QDBusConnection& bus, const QDBusMessage& call, Answer answer)
    {
        auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this, [pending, answer] {
            pending->deleteLater();
            if (!pending->isError())
                answer(pending->reply());
        });
    }

    void report(ReaderOnBus now)
    {
        if (now == said_)
            return;
        said_ = now;
        changed_(now);
    }

    QSpiAccessibleBridge* bridge_;
    std::function<void(ReaderOnBus)> changed_;
    ReaderOnBus said_ = ReaderOnBus::Unknown;
    bool watching_ = false;
};

} // namespace

void followReaderOnBus(std::function<void(ReaderOnBus)> changed)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    auto* bridge = platform ? dynamic_cast<QSpiAccessibleBridge*>(platform->accessibility()) : nullptr;
    if (bridge)
        new BusReader(bridge, std::move(changed));
}

} // namespace tk::detail

#include "readerbus_atspi.moc"
