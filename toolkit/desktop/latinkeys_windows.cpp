#include "toolkit/desktop/latinkeys.h"

#include <QChar>
#include <QKeyEvent>

namespace tk {

namespace {

bool isLatinLetterOrDigit(char32_t ch)
{
    return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9');
}

// Windows names the keys of letters and digits by virtual-key codes that
// are the upper-case Latin letters and the digits themselves, VK_A to VK_Z
// and VK_0 to VK_9. On a Latin layout they follow what is engraved (the key
// marked A on AZERTY is VK_A); on a Cyrillic, Greek, Hebrew or Arabic layout
// they are the US letters of the same keys, as Windows' own shortcuts use them.
constexpr quint32 VkFirstDigit = 0x30;
constexpr quint32 VkLastDigit = 0x39;
constexpr quint32 VkFirstLetter = 0x41;
constexpr quint32 VkLastLetter = 0x5A;

} // namespace

char32_t latinKey(const QKeyEvent& event, char32_t typed)
{
    if (isLatinLetterOrDigit(typed))
        return typed;
    const quint32 vk = event.nativeVirtualKey();
    if (vk >= VkFirstDigit && vk <= VkLastDigit)
        return char32_t(vk);
    if (vk < VkFirstLetter || vk > VkLastLetter)
        return typed;
    // The letter in the case the character was typed in: Shift and Caps Lock
    // have already decided it for scripts with cases; for the others Shift does.
    const char32_t upper = char32_t(vk);
    const char32_t lower = upper - U'A' + U'a';
    const bool hasCase = QChar::toLower(typed) != QChar::toUpper(typed);
    const bool capital = hasCase ? QChar::isUpper(typed) : event.modifiers().testFlag(Qt::ShiftModifier);
    return capital ? upper : lower;
}

} // namespace tk
