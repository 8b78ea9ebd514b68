/*
 * Lets two players choose the keys they answer with, in two one-character fields. Activation
 * remembers the keys the fields then hold, OK accepts the fields if both keys are valid and
 * differ, and Cancel writes the remembered keys back. The outcome is left in sButton and the keys
 * in the fields, where the caller reads them with keyFrom. The labels must have the players' names
 * before prepareForShowing runs, and that comes before the dialog is shown.
 */
#include "ui/keys.h"

#include "engine/game.h"
#include "engine/rules.h"
#include "toolkit/desktop/accessibility.h"
#include "toolkit/controls/messagebox.h"
#include "ui/fontsize.h"
#include "ui/texts.h"

TfKeys* fKeys = nullptr;

const QString TfKeys::ButtonOk = QStringLiteral("ok");
const QString TfKeys::ButtonCancel = QStringLiteral("cancel");

namespace {

namespace T = texts::keys;

QString fromCodePoint(char32_t ch)
{
    // Code point 0 stands for an empty field and gives an empty string.
    return ch ? QString::fromUcs4(&ch, 1) : QString();
}

// A player's name label and the field of his answer key, the label's text
// level with the field's; the label names the field.
void keyRow(QWidget* parent, tk::Label*& label, const QString& labelName, int labelLeft, tk::Edit*& field,
            const QString& fieldName, int fieldLeft, char defaultKey)
{
    label = new tk::Label(parent, labelName);
    label->setBounds(labelLeft, 108, 55, 23);
    label->setFontHeight(FontPx);

    field = new tk::Edit(parent, fieldName);
    // The middles of label and field meet at 119.5: 108 + 23 / 2 and 104 + 31 / 2.
    field->setBounds(fieldLeft, 104, 44, 31);
    field->setText(QString(QChar::fromLatin1(defaultKey)));
    field->setAlignment(Qt::AlignCenter);
    field->setMaxLength(1);
    field->setLatinKeys(true);
    field->setFontHeight(FontPx);
    label->setBuddy(field);
}

} // namespace

TfKeys::TfKeys()
{
    setObjectName(QStringLiteral("fKeys"));
    setCaption(T::Caption.tr());
    setClientSize(372, 198);
    setPosition(249, 143);
    setBorder(tk::Form::BorderStyle::Dialog, false, false, false, false);
    setCloseOnEscape(true);

    QWidget* c = client();
    StaticText1 = new tk::StaticText(c, QStringLiteral("StaticText1"));
    StaticText1->setBounds(10, 10, 353, 78);
    StaticText1->setCaption(T::Explanation.tr());
    StaticText1->setFont(FontPx, false, false);

    keyRow(c, laPlayer1, QStringLiteral("laPlayer1"), 10, edKey1, QStringLiteral("edKey1"), 104, quorbix::DefaultKey1);
    keyRow(c, laPlayer2, QStringLiteral("laPlayer2"), 225, edKey2, QStringLiteral("edKey2"), 319, quorbix::DefaultKey2);

    btOK = new tk::Button(c, QStringLiteral("btOK"));
    btOK->setBounds(269, 160, 94, 31);
    btOK->setCaption(T::Ok.tr());

    btCancel = new tk::Button(c, QStringLiteral("btCancel"));
    btCancel->setBounds(104, 160, 94, 31);
    btCancel->setCaption(T::Cancel.tr());

    // Each call puts its second widget right after its first, so the chain is built from the
    // front.
    setTabOrder(edKey1, edKey2);
    setTabOrder(edKey2, btOK);
    setTabOrder(btOK, btCancel);

    // A reader hears the key it typed taken, as the player sees it.
    edKey1->onEdited = [this] { confirmKey(*edKey1, *laPlayer1); };
    edKey2->onEdited = [this] { confirmKey(*edKey2, *laPlayer2); };

    onActivate = [this] { FormActivate(); };
    btOK->onClick = [this] { btOKClick(); };
    btCancel->onClick = [this] { btCancelClick(); };
}

void TfKeys::prepareForShowing()
{
    edKey1->setFocus();
    edKey1->selectAll();
    if (!tk::assistiveTechnologyActive())
        return;
    // The captions are copied into the names here, so a caption set later would not reach the
    // reader.
    edKey1->setAccessibleName(T::AccAnswerKeyOf.tr().arg(laPlayer1->caption()));
    edKey2->setAccessibleName(T::AccAnswerKeyOf.tr().arg(laPlayer2->caption()));
    // A reader names a field after the label that labels it, before its own
    // name: the labels stay as they are seen, but no longer speak for the
    // fields.
    laPlayer1->setBuddy(nullptr);
    laPlayer2->setBuddy(nullptr);
}

void TfKeys::confirmKey(const tk::Edit& field, const tk::Label& player)
{
    // An emptied field gives 0 and is passed over in silence.
    if (const char32_t key = keyFrom(field))
        tk::announce(this, T::SayKeyChanged.tr().arg(player.caption(), fromCodePoint(key)));
}

char32_t TfKeys::keyFrom(const tk::Edit& field)
{
    // Code points rather than QChars, so that a character stored as a surrogate pair is taken
    // whole.
    const QList<uint> codePoints = field.text().toUcs4();
    return codePoints.isEmpty() ? 0 : quorbix::upperCase(char32_t(codePoints.first()));
}

void TfKeys::FormActivate()
{
    // An emptied field keeps the key remembered from the last opening.
    if (const char32_t k = keyFrom(*edKey1))
        cOldKey1 = k;
    if (const char32_t k = keyFrom(*edKey2))
        cOldKey2 = k;
}

void TfKeys::btOKClick()
{
    const char32_t c1 = keyFrom(*edKey1);
    const char32_t c2 = keyFrom(*edKey2);
    // Validity comes before equality, so two equal keys that are both invalid are reported as
    // invalid. After either message the dialog stays open with the fields as they were typed.
    if (!quorbix::isValidKey(c1) || !quorbix::isValidKey(c2)) {
        tk::messageBox(this, T::InvalidSettings.tr(), T::NotLetterOrDigit.tr(), tk::MessageIcon::Error);
    } else if (c1 == c2) {
        tk::messageBox(this, T::InvalidSettings.tr(), T::NotDifferent.tr(), tk::MessageIcon::Error);
    } else {
        // Set before closing, because the caller looks at sButton as soon as showModal returns.
        sButton = ButtonOk;
        closeForm();
    }
}

void TfKeys::btCancelClick()
{
    // The fields outlive the dialog's closing, so a rejected edit has to be undone in them.
    edKey1->setText(fromCodePoint(cOldKey1));
    edKey2->setText(fromCodePoint(cOldKey2));
    sButton = ButtonCancel;
    closeForm();
}
