// Questions that the result window and the text report ask of a battle's data:
// whose side is whose, who won, and what each hero did.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Models/BattleData.h"

// The controller's battle data, or an empty battle when it has none.
const BattleData& CurrentBattle();

// A replay of another lord's report takes that lord's side, by the name left with the controller.
// Whoever is neither party sides with the attacker.
bool IsViewerDefending(const BattleData& battle, std::string_view viewer_id);
bool HasWon(const BattleData& battle, bool defending);

// The hero as it stood before the battle, or null.
const MsgHero* GetHeroModel(const MsgBattlePartyInfo& party, std::string_view hero_id);
const MsgHero* GetHeroModel(const BattleData& battle, std::string_view hero_id);

struct Pillage {
  std::int64_t gold = 0;
  std::int64_t food = 0;
};
Pillage GetHeroPillage(const BattleData& battle, std::string_view hero_id);
Pillage GetTotalPillage(const BattleData& battle);

struct RemainingArmy {
  int units = 0;
  int change = 0;  // Negative for losses.
};
RemainingArmy GetRemainHeroModel(const MsgHero& before, const MsgHero& after);
RemainingArmy GetRemainArmy(const std::vector<MsgBattleHeroInfo>& heroes);
RemainingArmy GetRemainArmy(const std::vector<MsgHero>& before, const std::vector<MsgHero>& after);

// 0 when the hero lacks the skill.
int GetHeroSkillLevel(const BattleData& battle, std::string_view hero_id,
                      std::string_view skill_id);
// Summed over all turns.
std::int64_t GetHeroDamage(const BattleData& battle, std::string_view hero_id);
// "name(LV.n) " for each prisoner that the hero took, or " - ".
std::string GetHeroInfoPrisoner(const BattleData& battle, std::string_view hero_id);
// "name(LV.n) " for each skill that the hero used.
std::string HeroSkillList(const BattleData& battle, std::string_view hero_id);
