#pragma once

#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/memo.h"

// The modeless help window with its fixed text.
class TfHelp : public tk::Form {
public:
    TfHelp();

    tk::Memo* Memo1;
    tk::Button* btClose;

    void btCloseClick();
};

extern TfHelp* fHelp;
