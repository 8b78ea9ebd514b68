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
};

extern TfHelp* fHelp;
