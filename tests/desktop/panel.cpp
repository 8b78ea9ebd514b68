// A desktop panel for tests: a dock window PX pixels high along the bottom
// of the screen that reserves its strip by a strut, as a taskbar does, so
// that the window manager leaves it out of the work area. Runs until killed.
//
//   panel PX
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int height = argc > 1 ? std::atoi(argv[1]) : 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display || height <= 0) {
        std::fprintf(stderr, "panel: %s\n", display ? "give the height in pixels" : "no X display");
        return 2;
    }
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const int screenHeight = DisplayHeight(display, screen);
    const Window root = RootWindow(display, screen);
    const Window panel = XCreateSimpleWindow(display, root, 0, screenHeight - height, unsigned(width),
                                             unsigned(height), 0, 0, 0x303030);

    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, panel, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the start and end of each edge's strip.
    const long partial[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(partial), 12);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(partial), 4);
    // Where the program put it, or the window manager places it itself.
    XSizeHints hints{};
    hints.flags = PPosition | USPosition | PSize;
    hints.x = 0;
    hints.y = screenHeight - height;
    hints.width = width;
    hints.height = height;
    XSetWMNormalHints(display, panel, &hints);
    XMapWindow(display, panel);
    // Mapped once the server has done the request: the session waits for
    // this line before it starts the window manager.
    XSync(display, False);
    std::printf("mapped\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}
