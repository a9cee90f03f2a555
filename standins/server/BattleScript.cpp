/*
 * Turns a list of blows into the records of a report. The constructor copies the hit points of the
 * heroes and the wall into a ledger keyed by id; hits change that ledger, while the heroes in the
 * report stay as they were before the battle. Ticks gather in a pending turn, which the next
 * attack or skill completes and appends. Finish writes the ledger back as the state after the
 * battle and moves the report out, so it comes last.
 */
#include "standins/server/BattleScript.h"

#include <algorithm>
#include <utility>

#include "standins/server/Refusal.h"

namespace standins {
namespace {

constexpr int kStatusTurns = 2;
constexpr char kNormalAttack[] = "NORMAL_ATTACK";

MsgBattleTraitInfo Charging(const MsgHero& hero, int turns) {
  MsgBattleTraitInfo trait;
  if (hero.traits.empty()) return trait;
  trait.id = hero.traits.front().id;
  trait.turn = turns;
  return trait;
}

}  // namespace

// Ids key the ledger, so with card ids for ids a card may appear only once across both parties.
MsgBattlePartyInfo BattleScript::Party(const MsgLord& lord, std::vector<MsgHero> heroes) {
  std::vector<int> slots;
  for (MsgHero& hero : heroes) {
    hero.id = hero.card_id;
    slots.push_back(static_cast<int>(slots.size()));
  }
  return Party(lord, std::move(heroes), slots);
}

MsgBattlePartyInfo BattleScript::Party(const MsgLord& lord, std::vector<MsgHero> heroes,
                                       const std::vector<int>& slots) {
  MsgBattlePartyInfo party;
  party.lord_id = lord.id;
  party.lord_name = lord.name;
  party.lord_level = lord.level;
  for (size_t i = 0; i < heroes.size(); ++i) {
    MsgHero& hero = heroes[i];
    party.unit_count_max = party.unit_count_before += hero.unit_count;
    party.hp_before_64 += hero.hp_64;
    party.hp_max_64 += hero.hp_max_64;
    MsgBattleHeroInfo& info = party.hero_infos.emplace_back();
    info.slot_id = slots.at(i);
    info.trait_info = Charging(hero, 1);
    // Moved last, since the totals and the trait above still read the hero.
    info.hero_before = std::move(hero);
  }
  return party;
}

BattleScript::BattleScript(MsgBattleReport opening) : report_(std::move(opening)) {
  for (const auto* party : {&report_.battle_party_attack, &report_.battle_party_defense}) {
    for (const MsgBattleHeroInfo& info : party->hero_infos) {
      const MsgHero& hero = info.hero_before;
      fighters_[hero.id] = {.hp = hero.hp_64, .hp_max = hero.hp_max_64};
    }
  }
  // The wall can be hit like a hero, but _Hero does not find it, so it cannot act.
  const int wall_hp = report_.battle_wall_info.hp_max;
  fighters_[kWall] = {.hp = wall_hp, .hp_max = wall_hp};
}

const MsgHero& BattleScript::_Hero(const std::string& id) const {
  for (const auto* party : {&report_.battle_party_attack, &report_.battle_party_defense}) {
    for (const MsgBattleHeroInfo& info : party->hero_infos) {
      if (info.hero_before.id == id) return info.hero_before;
    }
  }
  throw Refusal{id + " is not in the battle."};
}

// A fixed amount goes before the percent, which is of the maximum and not of what is left: 15
// percent of 1250 is 187, the fraction dropped.
MsgBattleTargetInfo BattleScript::_Land(const Hit& hit) {
  Fighter& fighter = fighters_.at(hit.target);
  int64_t amount = hit.amount > 0 ? hit.amount : fighter.hp_max * hit.percent / 100;
  if (hit.effect == "HEAL") {
    amount = std::min(amount, fighter.hp_max - fighter.hp);
    fighter.hp += amount;
  } else if (hit.status == "SHIELD") {
    fighter.shield += static_cast<int>(amount);
  } else {
    // The shield gives way first, and the reported value stops at what the target had. With 100
    // hit points and a shield of 30, a hit of 50 takes 30 and 20; a hit of 500 counts as 130.
    amount = std::min(amount, fighter.hp + fighter.shield);
    const int absorbed = static_cast<int>(std::min<int64_t>(amount, fighter.shield));
    fighter.shield -= absorbed;
    fighter.hp -= amount - absorbed;
  }
  if (fighter.hp == 0) fighter.statuses.clear();

  MsgBattleTargetInfo target;
  target.hero_id = hit.target;
  target.type_info.type = hit.effect;
  target.type_info.value = static_cast<int>(amount);
  target.bonus_info.type = hit.bonus;
  target.hp_remains_64 = fighter.hp;
  target.shield_remains = fighter.shield;
  target.status_infos = fighter.statuses;
  if (!hit.status.empty()) {
    MsgBattleStatusInfo status;
    status.status_type = hit.status;
    status.turn = kStatusTurns;
    // The record of this hit shows the status as NEW; the ledger keeps it as REMAINS, as later
    // records list it.
    status.condition = "NEW";
    target.status_infos.push_back(status);
    status.condition = "REMAINS";
    fighter.statuses.push_back(status);
  }
  return target;
}

// Credits the actor with the damage that landed, not the damage asked for. Without an actor, as in
// a tick, nobody is credited.
std::vector<MsgBattleTargetInfo> BattleScript::Land(const Hits& hits, const std::string& actor) {
  std::vector<MsgBattleTargetInfo> targets;
  for (const Hit& hit : hits) {
    const MsgBattleTargetInfo& target = targets.emplace_back(_Land(hit));
    if (!actor.empty() && hit.effect.starts_with("DAMAGE")) {
      fighters_.at(actor).damage_dealt += target.type_info.value;
    }
  }
  return targets;
}

// An empty provokee is a duel refused, with no hero to look up. Capture has to come after this, or
// USUAL would overwrite its AGONY.
void BattleScript::Duel(const std::string& provoker, const std::string& provokee,
                        const std::string& winner) {
  MsgBattleDualInfo& duel = report_.battle_dual_info;
  duel.hero_id_provoker = provoker;
  duel.hero_id_provokee = provokee;
  duel.hero_id_winner = winner;
  duel.status_hero_loser = "USUAL";
  duel.pow_provoker = _Hero(provoker).pow;
  if (!provokee.empty()) duel.pow_provokee = _Hero(provokee).pow;
}

void BattleScript::Capture(const std::string& capturer, const std::string& prisoner) {
  report_.battle_dual_info.status_hero_loser = "AGONY";
  fighters_.at(prisoner).hp = 0;
  MsgBattlePrisonerInfo& entry = report_.battle_prisoner_infos.emplace_back();
  entry.hero_id_capturer = capturer;
  entry.hero_id_prisoner = prisoner;
}

void BattleScript::Tick(const std::string& hero, const std::string& status, int percent) {
  MsgBattleEffectInfo& tick = turn_.effect_infos.emplace_back();
  tick.actor_id = hero;
  tick.status_type = status;
  tick.target_infos = Land({{hero, percent}});
}

void BattleScript::Attack(const std::string& actor, Hit hit) {
  Skill(actor, kNormalAttack, {std::move(hit)});
}

void BattleScript::Skill(const std::string& actor, const std::string& skill_id, const Hits& hits) {
  std::vector<MsgBattleStatusInfo>& statuses = fighters_.at(actor).statuses;
  MsgBattleSkillInfo& use = turn_.skill_infos.emplace_back();
  use.actor_info.hero_id = actor;
  use.actor_info.skill_id = skill_id;
  for (const MsgTrait& trait : _Hero(actor).traits) {
    if (trait.id == skill_id) use.actor_info.skill_name = trait.name;
  }
  // The hits land before the actor's statuses are read, so one that he gives himself shows at once
  // and loses its first turn here.
  use.target_infos = Land(hits, actor);
  use.actor_info.status_infos = statuses;

  // Statuses run down on their bearer's own turns. One given with 2 shows 2 in his next skill
  // record and 1 after it, then 1 in the record that follows, and is gone.
  for (MsgBattleStatusInfo& status : statuses) --status.turn;
  std::erase_if(statuses, [](const auto& status) { return status.turn == 0; });
  turn_.actor_info.hero_id = actor;
  turn_.actor_info.status_infos = statuses;
  turn_.actor_info.trait_info = Charging(_Hero(actor), skill_id == kNormalAttack ? 1 : 3);
  report_.battle_turn_infos.push_back(std::exchange(turn_, {}));
}

void BattleScript::EndInitialTurns() {
  report_.battle_initial_infos = std::exchange(report_.battle_turn_infos, {});
}

// Returns the damage that the party dealt.
int BattleScript::_Settle(MsgBattlePartyInfo& party) {
  int damage = 0;
  for (MsgBattleHeroInfo& info : party.hero_infos) {
    const Fighter& fighter = fighters_.at(info.hero_before.id);
    MsgHero& after = info.hero_after = info.hero_before;
    after.hp_64 = fighter.hp;
    // Troops follow hit points, rounded down: of 200 troops, 750 of 1000 hit points leave 150, and
    // 1 of 1000 leaves none. The maximum divides, so it must not be zero.
    after.unit_count = static_cast<int>(after.unit_max * fighter.hp / fighter.hp_max);
    party.hp_after_64 += after.hp_64;
    party.unit_count_after += after.unit_count;
    damage += info.total_damage = fighter.damage_dealt;
  }
  return damage;
}

MsgBattleReport BattleScript::Finish(std::string winner, std::string result) {
  if (result == "TURN_OVER") report_.turn_max = static_cast<int>(report_.battle_turn_infos.size());
  report_.type_party_winner = std::move(winner);
  report_.type_battle_result = std::move(result);
  report_.attacker_total_damage = _Settle(report_.battle_party_attack);
  report_.defender_total_damage = _Settle(report_.battle_party_defense);
  return std::move(report_);
}

}  // namespace standins
