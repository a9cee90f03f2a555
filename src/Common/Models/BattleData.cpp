/*
 * Looks up a hero in either party and empties the battle's lists; Clear leaves the parties, the
 * damage totals and turn_max untouched.
 */
#include "Common/Models/BattleData.h"

#include "Common/Util/GetValue.h"

const MsgHero* BattleData::GetHero(bool defending, std::size_t index) const {
  const auto& heroes = party(defending).hero_infos;
  if (heroes.empty()) return nullptr;
  const MsgBattleHeroInfo* info = GetValuePtr(heroes, index);
  return info ? &info->hero_before : nullptr;
}

void BattleData::Clear() {
  turns.clear();
  initial_turns.clear();
  pillage.clear();
  prisoners.clear();
}
