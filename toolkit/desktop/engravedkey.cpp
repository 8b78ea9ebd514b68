#include "toolkit/desktop/latinkeys.h"

#include <QChar>

// What a key stands for from the two symbols it carries, whichever
// platform's keymap they were read from.

namespace tk {

char32_t engravedKey(char32_t typed, char32_t shifted)
{
    if (typed >= U'0' && typed <= U'9')
        return typed;
    if (shifted >= U'A' && shifted <= U'Z') {
        const char32_t upper = typed >= U'a' && typed <= U'z' ? typed - U'a' + U'A' : typed;
        return upper == shifted ? typed : shifted;
    }
    // A letter whose Shift gives another letter than its own capital (the
    // key engraved İ types i) stands for what is engraved.
    const bool otherCapital = QChar::isLetter(typed) && QChar::isLetter(shifted) && QChar::toUpper(typed) != shifted;
    return otherCapital ? shifted : typed;
}

} // namespace tk
