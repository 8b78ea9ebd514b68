/*
 * Formats counters and edits exclusion lists by linear search.
 */
#include "engine/rules.h"

#include <algorithm>

namespace quorbix {

std::string FormatScore(int32_t n)
{
    std::string s = std::to_string(n);
    // Guards the unsigned subtraction, which would wrap for 12345; -3 gets two blanks in front.
    if (s.size() < 4)
        s.insert(0, 4 - s.size(), ' ');
    return "   " + s;
}

bool isExcluded(const TExclusions& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

void UpdateExclusions(int32_t value, bool exclude, TExclusions& list)
{
    // Repeating the same request changes nothing.
    const bool found = isExcluded(list, value);
    if (!exclude && found)
        std::erase(list, value);
    else if (exclude && !found)
        list.push_back(value);
}

} // namespace quorbix
