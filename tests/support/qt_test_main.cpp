#include "toolkit/accessible/factory.h"
#include "toolkit/controls/application.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Window tests drive real widgets without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    tk::Application app(argc, argv);
    // As the program does, for the controls the tests make on their own.
    tk::installAccessibleInterfaces();
    return RUN_ALL_TESTS();
}
