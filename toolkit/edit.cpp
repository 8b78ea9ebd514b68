/*
 * A one-line edit field that hands its setters on to QLineEdit or the shared style helpers.
 */
#include "toolkit/edit.h"

#include "toolkit/widgetstyle.h"

namespace tk {

namespace {

// QLineEdit's own default, which is also its largest useful value.
constexpr int unlimitedLength = 32767;

} // namespace

Edit::Edit(QWidget* parent, const QString& name)
    : QLineEdit(parent)
{
    setObjectName(name);
    // Looks at onChange on each change, so it may be set late or left empty; setText from code
    // fires it too.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

void Edit::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void Edit::setFontHeight(int pixels, bool bold)
{
    applyFontHeight(this, pixels, bold);
}

void Edit::setTabStop(bool tabStop)
{
    applyTabStop(this, tabStop);
}

void Edit::setMaxLength(int length)
{
    // Zero or less lifts the limit instead of blocking input.
    QLineEdit::setMaxLength(length > 0 ? length : unlimitedLength);
}

} // namespace tk
