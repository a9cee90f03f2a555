/*
 * Works out the storage's figures and filters on plain lists, with no state of its own. A sale is
 * given as a list of pieces and a list of chosen ids, which the totals and tests match against
 * each other; DepositView passes the current tab's list and its selection. The two filters erase
 * in place, and the two converters turn one entry into the record that a picker returns.
 */
#include "Item/DepositRules.h"

#include <algorithm>

#include "Common/Models/GameLookups.h"
#include "animation/SZ_Math.h"

namespace {

constexpr int kSpecialGrade = 2;

bool Chosen(const std::vector<std::string>& ids, const MsgEquip& equip) {
  return std::ranges::count(ids, equip.equip_id) > 0;
}

}  // namespace

int SaleTotal(const std::vector<MsgEquip>& list, const std::vector<std::string>& ids) {
  // Summed in 64 bits, so that many high prices cannot overflow an int before SaturatedInt narrows
  // the sum.
  int64_t total = 0;
  for (const MsgEquip& equip : list) {
    if (Chosen(ids, equip)) total += equip.sell_price;
  }
  return SaturatedInt(total);
}

int CountSpecialOrBetter(const std::vector<MsgEquip>& list, const std::vector<std::string>& ids) {
  return static_cast<int>(std::ranges::count_if(list, [&](const MsgEquip& equip) {
    return Chosen(ids, equip) && GetEquipGradeNo(equip.grade) >= kSpecialGrade;
  }));
}

bool AnyWorn(const std::vector<MsgEquip>& list, const std::vector<std::string>& ids) {
  return std::ranges::any_of(
      list, [&](const MsgEquip& equip) { return Chosen(ids, equip) && equip.is_set.hero_id; });
}

int CountUnworn(const std::vector<MsgEquip>& equips) {
  return static_cast<int>(
      std::ranges::count_if(equips, [](const MsgEquip& equip) { return equip.hero_id.empty(); }));
}

void KeepVaultItems(std::vector<MsgItem>& items) {
  std::erase_if(items, [](const MsgItem& item) { return !item.is_vault_ok; });
}

void KeepVaultEquips(std::vector<MsgEquip>& equips) {
  std::erase_if(equips, [](const MsgEquip& equip) {
    return !equip.is_vault_ok || !equip.hero_id.empty() || equip.is_protected;
  });
}

MsgReward PickerChoice(const MsgEquip& equip) {
  MsgReward choice;
  choice.id = equip.equip_id;
  choice.name = equip.name;
  choice.value = 1;
  return choice;
}

MsgReward PickerChoice(const MsgItem& item) {
  MsgReward choice;
  // A stack goes by its type and is offered whole, with no id set.
  choice.type_reward = item.type;
  choice.name = item.name;
  choice.value = item.count;
  return choice;
}
