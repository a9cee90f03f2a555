/*
 * Sorts equipment lists and builds the texts that describe a piece. SortEquips applies the rule of
 * one order; the storage sort first splits the pieces into four groups, sorts each and joins them
 * again. The slot functions only read the hero.
 */
#include "Equip/EquipOrder.h"

#include <algorithm>
#include <array>

#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"

namespace {

// Indexed by the value of EquipOrder, so the entries must follow the enum. The digits in a key are
// not that index: Grade is 1 but uses 02.
constexpr std::array<const char*, kEquipOrderCount> kOrderNames{"SORTNAME_00", "SORTNAME_02",
                                                                "SORTNAME_10"};
constexpr std::array<const char*, kEquipOrderCount> kOrderTexts{"SORTTEXT_00", "SORTTEXT_02",
                                                                "SORTTEXT_10"};
constexpr int kLegend = 4;

}  // namespace

int EQUIP_COMP_GRADE::GetGradeNo(std::string_view grade) { return GetEquipGradeNo(grade); }

const char* EquipOrderName(EquipOrder order) { return kOrderNames[static_cast<int>(order)]; }
const char* EquipOrderText(EquipOrder order) { return kOrderTexts[static_cast<int>(order)]; }

// Makes one pass for each grade from 4 down to 0 and gathers copies, so the input stays whole
// until the last line replaces it.
void SortByGradeThenLevel(std::vector<MsgEquip>& equips) {
  std::vector<MsgEquip> sorted;
  sorted.reserve(equips.size());
  for (int grade = kLegend; grade >= 0; --grade) {
    // Where this grade's group starts: with 3 pieces already placed, only those from index 3 on
    // are sorted by level.
    const auto first = sorted.size();
    std::ranges::copy_if(equips, std::back_inserter(sorted), [grade](const MsgEquip& equip) {
      return EQUIP_COMP_GRADE::GetGradeNo(equip.grade) == grade;
    });
    std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(first), sorted.end(),
              EQUIP_COMP_NEEDHEROLV());
  }
  equips = std::move(sorted);
}

void SortEquips(std::vector<MsgEquip>& equips, EquipOrder order) {
  switch (order) {
    case EquipOrder::Newest: std::sort(equips.begin(), equips.end(), EQUIP_COMP_CREATE()); break;
    case EquipOrder::Grade: SortByGradeThenLevel(equips); break;
    case EquipOrder::NeedLevel:
      std::sort(equips.begin(), equips.end(), EQUIP_COMP_NEEDHEROLV());
      break;
  }
}

void SortStoredEquips(std::vector<MsgEquip>& equips, EquipOrder order) {
  std::array<std::vector<MsgEquip>, 4> groups;
  for (MsgEquip& equip : equips) {
    // Worn adds 2 and protected adds 1, so a piece that is both goes to group 3.
    groups[(IsWorn(equip) ? 2 : 0) + (equip.is_protected ? 1 : 0)].push_back(std::move(equip));
  }
  for (std::size_t group = 0; group < groups.size(); ++group) {
    auto& list = groups[group];
    // By grade, only group 0 is also sorted by needed level; within the other groups, pieces of
    // one grade have no fixed order.
    if (order == EquipOrder::Grade && group > 0) {
      std::sort(list.begin(), list.end(), EQUIP_COMP_GRADE());
    } else {
      SortEquips(list, order);
    }
  }
  equips.clear();
  for (auto& list : groups) std::ranges::move(list, std::back_inserter(equips));
}

std::string EquipNameLine(const MsgEquip& equip) {
  std::string line = equip.prefix.empty() ? std::string() : equip.prefix + " ";
  return line + equip.name + " (" + XeLocalizedString(equip.grade) + ")";
}

std::string EquipStatLine(const MsgEquip& equip) {
  const std::pair<const char*, int> bonuses[] = {
      {"POW ", equip.pow_bonus}, {"INT ", equip.int_bonus}, {"LEAD ", equip.lds_bonus}};
  std::string line;
  for (const auto& [name, value] : bonuses) {
    if (value == 0) continue;
    if (!line.empty()) line += " ,";
    line += name + XeLocalizedString("UP") + ":" + std::to_string(value);
  }
  return line;
}

std::string EquipOptionLines(const MsgEquip& equip) {
  std::string lines;
  for (const std::string& option : equip.option_desces) {
    if (!lines.empty()) lines += "\n";
    lines += option;
  }
  return lines;
}

int EquipSlotCount(const MsgHero& hero) { return hero.slot_count_armor == 1 ? 2 : 3; }

// The pointer leads into the hero's own vectors and lasts no longer than they do. Armour is
// matched by its slot id as text, such as "2".
const MsgEquip* EquipInSlot(const MsgHero& hero, int slot) {
  if (slot == kWeaponSlot) return hero.weapon_equips.empty() ? nullptr : &hero.weapon_equips[0];
  const std::string id = std::to_string(slot);
  const auto armor = std::ranges::find(hero.armor_equips, id, &MsgEquip::hero_slot_id);
  return armor == hero.armor_equips.end() ? nullptr : &*armor;
}
