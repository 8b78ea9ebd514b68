#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace tk {

// What the controls share: a tab stop, a font height in pixels and the
// fixed-pitch font, each done once so that all controls agree on what it
// means.

// Font size in pixels, so layouts designed in pixels stay put on any DPI setting.
void applyFontHeight(QWidget* widget, int pixels, bool bold);

// The named face, or where neither it nor its substitutes are installed, a
// fixed-pitch one: text padded to line up in columns needs every character
// to be equally wide.
QFont fixedPitchFont(const QString& family, int pixels);

// A control that is no tab stop can still take the focus by a click, as on
// the platform the program was designed for; Tab just skips it.
void applyTabStop(QWidget* widget, bool tabStop);

} // namespace tk
