#pragma once

namespace tk {
class Application;
}

// The program up to its first event: names it to the desktop, speaks the
// desktop's language, gives the controls their interfaces for screen
// readers and creates the three windows in their fixed order
// (the main window first, so that it becomes the application's main
// window), owned by the application. Tests create the program through this
// too, so they see it as it starts.
void createProgram(tk::Application& app);

// The program from its windows' creation to its end: createProgram, then
// runs until the main window is closed. Returns the exit code.
int runProgram(tk::Application& app);
