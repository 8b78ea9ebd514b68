#pragma once

#include "toolkit/controls/button.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/memo.h"

// The modeless help window with its fixed text.
class TfHelp : public tk::Form {
public:
    TfHelp();

    tk::Memo* Memo1;
    tk::Button* btClose;

    void btCloseClick();

    // On a screen with less room than the window's size: the window as wide
    // and high as the room, the text wrapped at its narrower width and
    // scrolled, Close at its corner.
    void fitInto(const QSize& room);
};

extern TfHelp* fHelp;
