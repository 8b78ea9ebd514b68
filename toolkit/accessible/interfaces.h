#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace tk {

// The interfaces of this folder, each in the shape of a Qt accessibility
// factory: an interface for an object of its kind, null for any other.
// The factory installs them all as one.
QAccessibleInterface* formAccessible(const QString& className, QObject* object);
QAccessibleInterface* memoAccessible(const QString& className, QObject* object);
QAccessibleInterface* editAccessible(const QString& className, QObject* object);
QAccessibleInterface* shapeAccessible(const QString& className, QObject* object);
QAccessibleInterface* menuItemAccessible(const QString& className, QObject* object);

} // namespace tk
