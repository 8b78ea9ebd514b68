#include "toolkit/accessible/factory.h"

#include "toolkit/accessible/interfaces.h"
#include "toolkit/desktop/accessibility.h"

#include <QAccessible>

namespace tk {

namespace {

// Qt asks for each class of an object in turn, the object's own first; at
// most one of these answers for any class.
QAccessibleInterface* controlAccessible(const QString& className, QObject* object)
{
    for (auto* make : {formAccessible, memoAccessible, editAccessible, shapeAccessible,
                       menuItemAccessible, announcerAccessible}) {
        if (QAccessibleInterface* iface = make(className, object))
            return iface;
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = (QAccessible::installFactory(controlAccessible), true);
    Q_UNUSED(installed);
}

} // namespace tk
