/*
 * Builds the application and returns the result of runProgram as exit code.
 */
#include "toolkit/controls/application.h"
#include "ui/startup.h"

int main(int argc, char** argv)
{
    tk::Application app(argc, argv);
    return runProgram(app);
}
