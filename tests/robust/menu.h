/*
 * Ties the main window's menu to a table that test code can walk by index: an entry pairs a
 * pointer to a menu item with the kind of effect the item has and, where the kind needs one, a
 * number. Model::itemEnabled takes such an index and decides from kind and number alone, without
 * asking the window, whether the item should be usable. An index therefore has a meaning only
 * together with the order of this table.
 */
#pragma once

#include "ui/quorbix2.h"

#include <cstdint>
#include <iterator>

namespace robust {

// The main window's menu items, each with what it does to the settings.
enum class Item { Parent, Simple, Addition, Subtraction, Exit, NMax100, NMax1000, Max, Exclusion, Time, DPenalty,
                  Animate, Keys, Help, About };

struct MenuEntry {
    const char* name;
    // A pointer to member, not to an item, so the table needs no window to exist: w->*entry.member
    // gives the item of the window w.
    tk::MenuItem* TfQuorbix2::*member;
    Item item;
    // Tells apart entries that share a kind, as Max with 50 from Max with 20; it stays 0 where the
    // kind says everything, as for Exit or a Parent.
    int32_t value;
};

inline const MenuEntry Menu[] = {
    {"mGame", &TfQuorbix2::mGame, Item::Parent, 0},
    {"mGameSimple", &TfQuorbix2::mGameSimple, Item::Simple, 0},
    {"mGameAddition", &TfQuorbix2::mGameAddition, Item::Addition, 0},
    {"mGameSubtraction", &TfQuorbix2::mGameSubtraction, Item::Subtraction, 0},
    {"mGameExit", &TfQuorbix2::mGameExit, Item::Exit, 0},
    {"mSettings", &TfQuorbix2::mSettings, Item::Parent, 0},
    {"mSettingsNMax", &TfQuorbix2::mSettingsNMax, Item::Parent, 0},
    {"mSettingsNMax100", &TfQuorbix2::mSettingsNMax100, Item::NMax100, 100},
    {"mSettingsNMax1000", &TfQuorbix2::mSettingsNMax1000, Item::NMax1000, 1000},
    {"mSettingsMax", &TfQuorbix2::mSettingsMax, Item::Parent, 0},
    {"mSettingsMax10", &TfQuorbix2::mSettingsMax10, Item::Max, 10},
    {"mSettingsMax20", &TfQuorbix2::mSettingsMax20, Item::Max, 20},
    {"mSettingsMax50", &TfQuorbix2::mSettingsMax50, Item::Max, 50},
    {"mSettingsMax100", &TfQuorbix2::mSettingsMax100, Item::Max, 100},
    {"mSettingsExclusions", &TfQuorbix2::mSettingsExclusions, Item::Parent, 0},
    {"mSettingsExclusions2", &TfQuorbix2::mSettingsExclusions2, Item::Exclusion, 2},
    {"mSettingsExclusions5", &TfQuorbix2::mSettingsExclusions5, Item::Exclusion, 5},
    {"mSettingsExclusions10", &TfQuorbix2::mSettingsExclusions10, Item::Exclusion, 10},
    {"mSettingsExclusions20", &TfQuorbix2::mSettingsExclusions20, Item::Exclusion, 20},
    {"mSettingsExclusions25", &TfQuorbix2::mSettingsExclusions25, Item::Exclusion, 25},
    {"mSettingsExclusions50", &TfQuorbix2::mSettingsExclusions50, Item::Exclusion, 50},
    {"mSettingsExclusions100", &TfQuorbix2::mSettingsExclusions100, Item::Exclusion, 100},
    {"mSettingsTime", &TfQuorbix2::mSettingsTime, Item::Parent, 0},
    {"mSettingsTime1000", &TfQuorbix2::mSettingsTime1000, Item::Time, 1000},
    {"mSettingsTime2000", &TfQuorbix2::mSettingsTime2000, Item::Time, 2000},
    {"mSettingsTime5000", &TfQuorbix2::mSettingsTime5000, Item::Time, 5000},
    {"mSettingsDPenalty", &TfQuorbix2::mSettingsDPenalty, Item::DPenalty, 0},
    {"mSettingsAnimate", &TfQuorbix2::mSettingsAnimate, Item::Animate, 0},
    {"mSettingsKeys", &TfQuorbix2::mSettingsKeys, Item::Keys, 0},
    {"mHelp", &TfQuorbix2::mHelp, Item::Parent, 0},
    {"mHelpHelp", &TfQuorbix2::mHelpHelp, Item::Help, 0},
    {"mHelpAbout", &TfQuorbix2::mHelpAbout, Item::About, 0},
};
// Follows the table's length by itself; valid indexes run from 0 to MenuCount - 1.
inline constexpr int MenuCount = int(std::size(Menu));

} // namespace robust
