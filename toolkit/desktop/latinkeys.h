#pragma once

class QKeyEvent;

namespace tk {

// The character a key press stands for where a key of the game is wanted:
// the typed character when it is a Latin letter or digit; otherwise the
// Latin letter or digit of the same key in the first Latin layout of the
// desktop's keyboard configuration, or of the US layout where it has none,
// as Qt programs find their shortcuts; otherwise the typed character. So a
// child on a Russian keyboard who presses the key engraved Y gives "y", not
// "н", while a lookalike typed on a Latin layout (Cyrillic У, Greek Μ,
// fullwidth Ｙ) stays what it is.
char32_t latinKey(const QKeyEvent& event, char32_t typed);

} // namespace tk
