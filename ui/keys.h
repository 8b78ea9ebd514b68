#pragma once

#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/statictext.h"

#include <QString>

// The modal dialog in which the players choose their answer keys.
class TfKeys : public tk::Form {
public:
    TfKeys();

    // Keys as the fields showed them when the dialog opened, upper case.
    // Kept as code points, so that whatever was typed is restored as it was.
    char32_t cOldKey1 = 0;
    char32_t cOldKey2 = 0;
    // How the dialog was left.
    QString sButton;

    static const QString ButtonOk;
    static const QString ButtonCancel;

    tk::StaticText* StaticText1;
    tk::Label* laPlayer1;
    tk::Edit* edKey1;
    tk::Label* laPlayer2;
    tk::Edit* edKey2;
    tk::Button* btOK;
    tk::Button* btCancel;

    // Before each showing: the first key field focused with its key
    // selected, so that typing a key replaces it; for a screen reader's
    // user the key fields are also named as the keys of the players shown.
    void prepareForShowing();

    void FormActivate();
    void btOKClick();
    void btCancelClick();

    // The first character of the field's upper-cased text; 0 for an empty field.
    static char32_t keyFrom(const tk::Edit& field);
    // Has a reader say the key typed into field, as player's.
    void confirmKey(const tk::Edit& field, const tk::Label& player);
};

extern TfKeys* fKeys;
