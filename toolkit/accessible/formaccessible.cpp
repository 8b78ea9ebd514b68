#include "toolkit/accessible/interfaces.h"

#include "toolkit/controls/form.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tk {

namespace {

// A form is a plain QWidget to Qt, which screen readers would be told is a
// pane ("filler"); they present a window with a title only for a frame or
// a dialog. Asked each time, as the border can change after the first query.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form)
        : QAccessibleWidget(form, QAccessible::Window)
    {
    }

    QAccessible::Role role() const override
    {
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

} // namespace

QAccessibleInterface* formAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String(Form::staticMetaObject.className()))
        return nullptr;
    auto* form = qobject_cast<Form*>(object);
    return form ? new FormAccessible(form) : nullptr;
}

} // namespace tk
