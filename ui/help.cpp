#include "ui/help.h"

#include "toolkit/desktop/accessibility.h"
#include "toolkit/desktop/fonts.h"
#include "toolkit/desktop/fontandtabstop.h"
#include "ui/helptext.h"
#include "ui/texts.h"

TfHelp* fHelp = nullptr;

TfHelp::TfHelp()
{
    setObjectName(QStringLiteral("fHelp"));
    setCaption(texts::help::Caption.tr());
    setClientSize(947, 491);
    setPosition(435, 260);
    setBorder(tk::Form::BorderStyle::Single, true, false, false, true);

    Memo1 = new tk::Memo(client(), QStringLiteral("Memo1"));
    Memo1->setBounds(11, 10, 924, 438);
    // Text before font: a font change on the empty memo would lay out its
    // one line at once and load the face at start-up; with the text in
    // place, layout waits until the window is first painted.
    Memo1->setUnderlinedHeadings();
    Memo1->setLines(helpText());
    Memo1->setFont(tk::fixedPitchFont(QLatin1String(tk::ConsoleFace), 15));
    Memo1->setReadOnly(true);
    Memo1->setTabStop(false);
    Memo1->setScrollBars(tk::Memo::ScrollBars::AutoVertical);
    Memo1->setAccessibleName(texts::help::AccHelpText.tr());

    btClose = new tk::Button(client(), QStringLiteral("btClose"));
    btClose->setBounds(840, 456, 94, 31);
    btClose->setCaption(texts::help::Close.tr());
    btClose->setTabStop(true);
    btClose->setFocus();
    btClose->onClick = [this] { btCloseClick(); };

    // A screen reader's user reads the text line by line from the keyboard
    // and leaves with Escape, as from a dialog.
    setTabOrder(btClose, Memo1);
    tk::whileAssistiveTechnology(this, [this](bool active) {
        tk::reachableByKeyboard(Memo1, active);
        setCloseOnEscape(active);
    });
}

void TfHelp::btCloseClick()
{
    closeForm();
}
