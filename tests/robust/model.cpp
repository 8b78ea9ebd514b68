/*
 * Carries out the rules the tests expect: newGame copies the current settings into the game's own
 * set, so a later change of settings leaves a game under way alone, and the free functions decide
 * which keys, exclusions and menu items are allowed.
 */
#include "model.h"

#include "menu.h"

#include <algorithm>

namespace robust {

char32_t upper(char32_t ch)
{
    return ch >= U'a' && ch <= U'z' ? ch - U'a' + U'A' : ch;
}

bool validKey(char32_t ch)
{
    return (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9');
}

bool usable(int32_t exclusion, int32_t divMax)
{
    return exclusion <= divMax;
}

bool contains(const quorbix::TExclusions& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string cellText(int32_t n)
{
    return QString::asprintf("   %4d", n).toStdString();
}

char32_t keyOf(const QString& text)
{
    // UCS-4 keeps a surrogate pair as one character, so U+1F600 is compared whole and not by its
    // high half.
    const QList<uint> cps = text.toUcs4();
    return cps.isEmpty() ? 0 : upper(char32_t(cps.first()));
}

bool Model::itemEnabled(int index) const
{
    const MenuEntry& e = Menu[index];
    if (e.item == Item::Max && e.value > 20)
        return nMax == 1000;
    if (e.item == Item::Exclusion)
        return usable(e.value, divMax);
    return true;
}

void Model::newGame()
{
    gameNMax = nMax;
    gameDivMax = divMax;
    gameTime = time;
    gameExclusions = exclusions;
    play = "Start";
    for (int p = 1; p <= 2; ++p)
        correct[p] = wrong[p] = score[p] = 0;
    answered = false;
}

void Model::toggle()
{
    // Start and Restart both lead to Stop; only Stop leads to Restart.
    play = play == "Stop" ? "Restart" : "Stop";
}

} // namespace robust
