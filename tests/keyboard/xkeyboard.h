#pragma once

#include <memory>
#include <string>

// The X server's keyboard as the test drives it: key presses through XTest,
// the active layout, and key codes mapped for a moment. Kept apart from Qt's
// headers, which Xlib's macros would break.
class XKeyboard {
public:
    XKeyboard();
    ~XKeyboard();

    // Empty when the server can be driven, else why not.
    std::string problem() const { return problem_; }

    void pressAndRelease(unsigned key);
    bool lockLayout(int layout);
    // A key code that carries no symbol, 0 if there is none.
    unsigned spareKey();
    // Maps the key to the symbol on both levels, or to nothing with 0.
    void map(unsigned key, unsigned long symbol);

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
    std::string problem_;
};
