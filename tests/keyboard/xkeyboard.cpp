/*
 * Drives an X server over a connection of its own, opened by the constructor and closed by the
 * destructor. The other methods use the display unchecked, so a caller must first see that
 * problem() is empty.
 */
#include "xkeyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

struct XKeyboard::Connection {
    Display* display = nullptr;
};

XKeyboard::XKeyboard()
    : connection_(std::make_unique<Connection>())
{
    connection_->display = XOpenDisplay(nullptr);
    if (!connection_->display) {
        problem_ = "no X display: run under tests/desktop/x11-session";
        return;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(connection_->display, &event, &error, &major, &minor))
        problem_ = "the X server has no XTest extension";
}

XKeyboard::~XKeyboard()
{
    if (connection_->display)
        XCloseDisplay(connection_->display);
}

void XKeyboard::pressAndRelease(unsigned key)
{
    XTestFakeKeyEvent(connection_->display, key, True, CurrentTime);
    XTestFakeKeyEvent(connection_->display, key, False, CurrentTime);
    // Sends the buffered events without waiting for their delivery; the caller has to wait for
    // that.
    XFlush(connection_->display);
}

bool XKeyboard::lockLayout(int layout)
{
    const bool done = XkbLockGroup(connection_->display, XkbUseCoreKbd, unsigned(layout));
    // Returns once the server has handled the request, so keys pressed next meet the new layout.
    XSync(connection_->display, False);
    return done;
}

// 0 can stand for "none" because X key codes start at 8.
unsigned XKeyboard::spareKey()
{
    int low = 0, high = 0, perKey = 0;
    XDisplayKeycodes(connection_->display, &low, &high);
    KeySym* symbols = XGetKeyboardMapping(connection_->display, KeyCode(low), high - low + 1, &perKey);
    unsigned spare = 0;
    for (int key = high; key >= low && !spare; --key) {
        bool empty = true;
        // The table holds perKey symbols per key, starting at low: with low 8 and perKey 7, key 10
        // has entries 14 to 20.
        for (int i = 0; i < perKey; ++i)
            empty = empty && symbols[(key - low) * perKey + i] == NoSymbol;
        if (empty)
            spare = unsigned(key);
    }
    XFree(symbols);
    return spare;
}

void XKeyboard::map(unsigned key, unsigned long symbol)
{
    // Symbol 0 is NoSymbol, which makes the key spare again.
    KeySym symbols[] = {KeySym(symbol), KeySym(symbol)};
    XChangeKeyboardMapping(connection_->display, int(key), 2, symbols, 1);
    XSync(connection_->display, False);
}
