#include "ui/startup.h"

#include "toolkit/accessible/factory.h"
#include "toolkit/controls/application.h"
#include "ui/help.h"
#include "ui/keys.h"
#include "ui/language.h"
#include "ui/quorbix2.h"

void createProgram(tk::Application& app)
{
    app.setIdentity(QStringLiteral("quorbix2"), QStringLiteral(QUORBIX_APP_ID));
    language::installTranslations(); // before any window takes a text
    tk::installAccessibleInterfaces(); // before any window is asked for one
    app.createForm(fQuorbix2); // first: it becomes the main window
    app.createForm(fHelp);
    app.createForm(fKeys);
}

int runProgram(tk::Application& app)
{
    createProgram(app);
    return app.run();
}
