// What a Windows screen reader is handed to speak: Qt's UI Automation bridge
// turns a value changed to a text into UI Automation's notification event,
// the one Narrator and NVDA speak without the focus moving. On Qt's windows
// platform, its bridge switched on as a reader's first request does; the
// events caught here in the process, in place of the bridge.
#include "toolkit/desktop/accessibility.h"
#include "ui/windows_fixture.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <gtest/gtest.h>

namespace {

struct Heard {
    QObject* object;
    QString text;
};
std::vector<Heard> heard;

void catchEvent(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::ValueChanged) {
        const QVariant value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        if (value.typeId() == QMetaType::QString)
            heard.push_back({event->object(), value.toString()});
    }
}

class WindowsReader : public Windows {
protected:
    void SetUp() override
    {
        Windows::SetUp();
        heard.clear();
        QAccessible::installUpdateHandler(catchEvent);
    }

    // As when Narrator or NVDA first asks the bridge for anything.
    static void readerStarts()
    {
        QPlatformAccessibility* bridge = QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(bridge, nullptr) << "Qt's windows platform has a UI Automation bridge";
        bridge->setActive(true);
    }

    // What a step said goes out as the event it came from ends.
    static void settle() { QCoreApplication::sendPostedEvents(); }

    void TearDown() override
    {
        if (QPlatformAccessibility* bridge = QGuiApplicationPrivate::platformIntegration()->accessibility())
            bridge->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        Windows::TearDown();
    }
};

// Catches a message that reaches Orca's notification but not Windows'
// readers, or one raised without a reader, which would cost every player.
TEST_F(WindowsReader, MessagesRaisedAsUiAutomationNotifications)
{
    w->btStart->click();
    ticks(1);
    w->mSettingsTime2000->click();
    settle();
    EXPECT_TRUE(heard.empty()) << "nothing is handed on without a reader";

    readerStarts();
    w->mSettingsTime5000->click();
    settle();
    ASSERT_FALSE(heard.empty());
    auto* announcer = w->findChild<QWidget*>(QStringLiteral("announcer"));
    ASSERT_NE(announcer, nullptr);
    EXPECT_EQ(heard.back().object, announcer);
    EXPECT_EQ(heard.back().text, announcer->accessibleName());
    EXPECT_FALSE(heard.back().text.isEmpty());

    // A message of its own: each one raised once, as it comes.
    const size_t before = heard.size();
    tk::announce(w, QStringLiteral("Player1: correct"));
    ASSERT_EQ(heard.size(), before + 1);
    EXPECT_EQ(heard.back().text, QStringLiteral("Player1: correct"));
}

} // namespace
