// The orders of equipment lists, and the texts that describe a piece wherever it is listed.
// Rules only: a test can call each of them without a screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "messages/Records.h"

// Each compares one field, larger first in the sense of the list; ties keep no particular order.
struct EQUIP_COMP_CREATE {
  bool operator()(const MsgEquip& a, const MsgEquip& b) const {
    return a.created_ago < b.created_ago;  // Newest first.
  }
};
struct EQUIP_COMP_GRADE {
  static int GetGradeNo(std::string_view grade);
  bool operator()(const MsgEquip& a, const MsgEquip& b) const {
    return GetGradeNo(a.grade) > GetGradeNo(b.grade);
  }
};
struct EQUIP_COMP_NEEDHEROLV {
  bool operator()(const MsgEquip& a, const MsgEquip& b) const {
    return a.level_limit > b.level_limit;
  }
};

// The three orders that the sort buttons offer, in the order of their list.
enum class EquipOrder { Newest = 0, Grade = 1, NeedLevel = 2 };
inline constexpr int kEquipOrderCount = 3;
const char* EquipOrderName(EquipOrder order);  // On the button.
const char* EquipOrderText(EquipOrder order);  // In the list.

// Grade groups from LEGEND down, each by needed level.
void SortByGradeThenLevel(std::vector<MsgEquip>& equips);
void SortEquips(std::vector<MsgEquip>& equips, EquipOrder order);
// The storage's order: unworn and unprotected pieces first, then unworn protected, worn
// unprotected and worn protected ones, each group in the order asked for.
void SortStoredEquips(std::vector<MsgEquip>& equips, EquipOrder order);

// A piece is worn when the server named its wearer, whatever the name.
inline bool IsWorn(const MsgEquip& equip) { return equip.is_set.hero_id; }

// Prefix, name and the grade in brackets.
std::string EquipNameLine(const MsgEquip& equip);
// "POW UP:12 ,INT UP:3", with the bonuses that are not 0.
std::string EquipStatLine(const MsgEquip& equip);
std::string EquipOptionLines(const MsgEquip& equip);

// A hero's slots: the weapon is slot 0, the armours 1 and 2. The second armour slot opens later.
inline constexpr int kWeaponSlot = 0;
int EquipSlotCount(const MsgHero& hero);
// Null for an empty slot.
const MsgEquip* EquipInSlot(const MsgHero& hero, int slot);
