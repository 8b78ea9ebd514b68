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
// fullwidth Ｙ) stays what it is. On Windows the key's virtual-key code
// (VK_A to VK_Z, VK_0 to VK_9) is that Latin letter or digit on every
// layout, as Windows' own shortcuts find it; the keymap is not read there.
//
// A key counts by the uppercase symbol engraved on it in the layout it was
// typed on: on a Turkish keyboard the key engraved I types ı and answers as
// I, while the key engraved İ types i and is no key of the game, as Ç or Ş.
char32_t latinKey(const QKeyEvent& event, char32_t typed);

// The character a key of a Latin layout stands for, from what it types
// (typed) and what it types with Shift in the same layout (shifted): a digit
// as typed; a letter engraved A-Z as typed when it types that letter, else
// as the engraved letter (ı as I); a letter whose Shift gives another
// letter than its capital as that one (i as İ), which is no key of the game;
// anything else as typed. Platform-neutral: each platform's keyboard seam
// reads the two symbols of the key from its own keymap.
char32_t engravedKey(char32_t typed, char32_t shifted);

} // namespace tk
