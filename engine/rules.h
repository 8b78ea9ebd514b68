#pragma once

#include "engine/types.h"

#include <array>
#include <cstdint>
#include <string>

namespace quorbix {

// Cell text of a counter: three blanks, then the number right-aligned in four.
std::string FormatScore(int32_t n);

// Adds value to the exclusion list or removes every occurrence of it.
void UpdateExclusions(int32_t value, bool exclude, TExclusions& list);

bool isExcluded(const TExclusions& list, int32_t value);

// Only a to z change case; every other character stays as it is.
constexpr char32_t upperCase(char32_t ch)
{
    return (ch >= U'a' && ch <= U'z') ? ch - (U'a' - U'A') : ch;
}

// An answer key is an upper-case letter A-Z or a digit 0-9.
constexpr bool isValidKey(char32_t ch)
{
    return (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9');
}

// Dividers that can be excluded from the Settings menu.
inline constexpr std::array<int32_t, 7> ExcludableDividers = {2, 5, 10, 20, 25, 50, 100};

// Exclusions above the maximum divider are unusable; 2, 5 and 10 always are.
constexpr bool exclusionUsable(int32_t value, int32_t divMax)
{
    return value <= 10 || value <= divMax;
}

} // namespace quorbix
