#include "toolkit/accessible/factory.h"
#include "toolkit/controls/application.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Window tests drive real widgets without a display, on a screen of a
    // desktop's usual size unless they name one.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORBIX_OFFSCREEN_DESKTOP);
    testing::InitGoogleTest(&argc, argv);
    tk::Application app(argc, argv);
    // As the program does, for the controls the tests make on their own.
    tk::installAccessibleInterfaces();
    return RUN_ALL_TESTS();
}
