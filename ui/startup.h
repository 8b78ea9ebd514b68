#pragma once

namespace tk {
class Application;
}

// The program from its windows' creation to its end: names it to the
// desktop, creates the three windows in their fixed order (the main window
// first, so that it becomes the application's main window) and runs until
// the main window is closed. Returns the exit code.
int runProgram(tk::Application& app);
