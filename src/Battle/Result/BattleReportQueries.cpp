/*
 * Answers questions about a battle by scanning its lists afresh on each call. The hero lookups
 * serve the others: skill levels and prisoner names come from the hero as it stood before the
 * battle, while damage and the skill list share one walk over the initial and the regular turns.
 * Hero pointers lead into the battle that was passed in, so they are valid only while that data is
 * neither changed nor destroyed.
 */
#include "Battle/Result/BattleReportQueries.h"

#include "Common/Models/GameController.h"
#include "Common/Util/StringFormat.h"
#include "messages/Constants.h"

namespace {

constexpr char kNameAndLevel[] = "%s(LV.%d) ";

std::vector<const MsgBattleSkillInfo*> SkillUsesOf(const BattleData& battle,
                                                   std::string_view hero_id) {
  std::vector<const MsgBattleSkillInfo*> uses;
  // Initial turns come first and count like the others, both in a hero's damage and in the list of
  // skills.
  for (const auto* turns : {&battle.initial_turns, &battle.turns}) {
    for (const MsgBattleTurnInfo& turn : *turns) {
      for (const MsgBattleSkillInfo& use : turn.skill_infos) {
        if (use.actor_info.hero_id == hero_id) uses.push_back(&use);
      }
    }
  }
  return uses;
}

Pillage SumPillage(const BattleData& battle, const auto& counts) {
  Pillage sum;
  for (const MsgBattlePillageInfo& entry : battle.pillage) {
    // `counts` picks the entries to add, so one loop serves both a single hero and the whole
    // battle.
    if (!counts(entry)) continue;
    sum.gold += entry.gold;
    sum.food += entry.food;
  }
  return sum;
}

int CountUnits(const std::vector<MsgHero>& heroes) {
  int units = 0;
  for (const MsgHero& hero : heroes) units += hero.unit_count;
  return units;
}

}  // namespace

const BattleData& CurrentBattle() {
  // Static, because the function returns a reference that must outlive the call when there is no
  // battle.
  static const BattleData kNoBattle("");
  const BattleData* battle = Game().battle_data();
  return battle ? *battle : kNoBattle;
}

bool IsViewerDefending(const BattleData& battle, std::string_view viewer_id) {
  const std::string& viewpoint = Game().handover.replay_viewpoint;
  // A viewpoint left for a replay overrides the viewer's id, and it is matched by lord name
  // instead of id.
  return viewpoint.empty() ? battle.defense.lord_id == viewer_id
                           : battle.defense.lord_name == viewpoint;
}

bool HasWon(const BattleData& battle, bool defending) {
  // If the attack won, a defender gets true != true, so false; if it did not, he gets false !=
  // true, so true.
  return (battle.winner_side == g_api_constants.SIDE_ATTACK) != defending;
}

const MsgHero* GetHeroModel(const MsgBattlePartyInfo& party, std::string_view hero_id) {
  for (const MsgBattleHeroInfo& info : party.hero_infos) {
    if (info.hero_before.id == hero_id) return &info.hero_before;
  }
  return nullptr;
}

const MsgHero* GetHeroModel(const BattleData& battle, std::string_view hero_id) {
  const MsgHero* attacker = GetHeroModel(battle.attack, hero_id);
  // The attacking party is searched first, so an id present on both sides yields the attacker's
  // hero.
  return attacker ? attacker : GetHeroModel(battle.defense, hero_id);
}

Pillage GetHeroPillage(const BattleData& battle, std::string_view hero_id) {
  return SumPillage(battle, [&](const auto& entry) { return entry.hero_id == hero_id; });
}

Pillage GetTotalPillage(const BattleData& battle) {
  return SumPillage(battle, [](const auto&) { return true; });
}

RemainingArmy GetRemainHeroModel(const MsgHero& before, const MsgHero& after) {
  // 100 units before and 70 after give {70, -30}.
  return {after.unit_count, after.unit_count - before.unit_count};
}

RemainingArmy GetRemainArmy(const std::vector<MsgBattleHeroInfo>& heroes) {
  RemainingArmy army;
  for (const MsgBattleHeroInfo& info : heroes) {
    const RemainingArmy troops = GetRemainHeroModel(info.hero_before, info.hero_after);
    army.units += troops.units;
    army.change += troops.change;
  }
  return army;
}

RemainingArmy GetRemainArmy(const std::vector<MsgHero>& before, const std::vector<MsgHero>& after) {
  // Only the totals are compared, so the two lists may differ in length and order.
  return {CountUnits(after), CountUnits(after) - CountUnits(before)};
}

int GetHeroSkillLevel(const BattleData& battle, std::string_view hero_id,
                      std::string_view skill_id) {
  const MsgHero* hero = GetHeroModel(battle, hero_id);
  if (!hero) return 0;
  for (const MsgTrait& trait : hero->traits) {
    if (trait.id == skill_id) return trait.level;
  }
  return 0;
}

std::int64_t GetHeroDamage(const BattleData& battle, std::string_view hero_id) {
  std::int64_t damage = 0;
  for (const MsgBattleSkillInfo* use : SkillUsesOf(battle, hero_id)) {
    for (const MsgBattleTargetInfo& target : use->target_infos) {
      const auto& effect = target.type_info;
      // One skill use can carry several effects; those of other types add nothing.
      if (effect.type == g_api_constants.EFFECT_DAMAGE ||
          effect.type == g_api_constants.EFFECT_DAMAGE_ATTR_UP) {
        damage += effect.value;
      }
    }
  }
  return damage;
}

std::string GetHeroInfoPrisoner(const BattleData& battle, std::string_view hero_id) {
  std::string names;
  for (const MsgBattlePrisonerInfo& entry : battle.prisoners) {
    const MsgHero* prisoner = GetHeroModel(battle, entry.hero_id_prisoner);
    // A prisoner whose id is found in neither party is left out of the list.
    if (prisoner && entry.hero_id_capturer == hero_id) {
      names += StringFormat(kNameAndLevel, prisoner->name, prisoner->level);
    }
  }
  return names.empty() ? " - " : names;
}

std::string HeroSkillList(const BattleData& battle, std::string_view hero_id) {
  std::string names;
  for (const MsgBattleSkillInfo* use : SkillUsesOf(battle, hero_id)) {
    const MsgBattleSkillActorInfo& actor = use->actor_info;
    // Uses without a skill name are skipped. Repeats are not merged: a skill used three times is
    // listed three times.
    if (actor.skill_name.empty()) continue;
    names += StringFormat(kNameAndLevel, actor.skill_name,
                          GetHeroSkillLevel(battle, hero_id, actor.skill_id));
  }
  return names;
}
