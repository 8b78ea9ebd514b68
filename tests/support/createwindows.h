#pragma once

#include "ui/help.h"
#include "ui/keys.h"
#include "ui/quorbix2.h"

// The three windows made in runProgram's order, each global assigned before
// its creation handler runs, and taken down again between tests.
inline TfQuorbix2* createWindows()
{
    fQuorbix2 = new TfQuorbix2;
    fQuorbix2->runCreate();
    fHelp = new TfHelp;
    fHelp->runCreate();
    fKeys = new TfKeys;
    fKeys->runCreate();
    return fQuorbix2;
}

inline void destroyWindows()
{
    delete fKeys;
    delete fHelp;
    delete fQuorbix2;
    fKeys = nullptr;
    fHelp = nullptr;
    fQuorbix2 = nullptr;
}
