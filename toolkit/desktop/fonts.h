#pragma once

#include <QStringList>

namespace tk {

// The windows are laid out in fixed pixels for the compact interface and
// console faces of the desktop the game was designed on. Where those are
// missing, installed faces of the same kind and width stand in for them, so
// every caption stays inside its control.
inline constexpr char InterfaceFace[] = "Segoe UI";
inline constexpr char ConsoleFace[] = "Consolas";

// Works out, once, which stand-ins are installed. The application object
// calls it before any window exists.
void resolveFontStandIns();

// The families to give a font instead of these: a designed face becomes its
// list of stand-ins from the first installed one on. Asking Qt for a face
// that is not installed would have it ask fontconfig for that face's
// fallbacks with every new font, only to end up at the same stand-in.
QStringList fontFamilies(const QStringList& families);

} // namespace tk
