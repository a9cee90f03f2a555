/*
 * Brings the different replies that describe an enemy into one shape: names, level, totals and a
 * list of heroes. Each constructor that takes a source delegates to the default one, copies the
 * plain fields and adds the heroes it finds; all but the world boss then sum them, and lists that
 * may hold several are sorted by grade. Slots are given out while the list is still in the order
 * of the reply, which is why adding comes before sorting. The finished list is read by position or
 * by slot, and Fighters hands out a reduced copy for choosing a party.
 */
#include "Battle/TargetApi.h"

#include <algorithm>

#include "Common/Models/GameLookups.h"
#include "Common/Models/LegionEliteApi.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"
#include "messages/LegionMessages.h"
#include "messages/WorldmapMessages.h"

TargetApi::Lifetime::Lifetime() { engine::Log::Debug("Target Create"); }
// A copy logs a creation of its own, so that the line its destructor writes has a counterpart in
// the log.
TargetApi::Lifetime::Lifetime(const Lifetime&) : Lifetime() {}
TargetApi::Lifetime::~Lifetime() { engine::Log::Debug("Target Del"); }

TargetApi::TargetApi() = default;

namespace {

template <typename Scout>
void FromScout(TargetApi& target, const Scout& scout) {
  target.name = scout.name;
  target.family_name = scout.family_name;
  target.level = scout.level;
  target.wall_level = scout.wall_level;
  target.trap_level = scout.trap_level;
  target.total_might = scout.total_might;
}

}  // namespace

TargetApi::TargetApi(const MsgLegionScoutResponse& scout) : TargetApi() {
  FromScout(*this, scout);
  _AddHeroes(scout.heroes, scout.slot_ids);
  _SumHeroes(false);
  _SortByGrade();
}

TargetApi::TargetApi(const MsgWorldmapScoutResponse& scout) : TargetApi() {
  FromScout(*this, scout);
  _AddHeroes(scout.heroes, scout.slot_ids);
  _SumHeroes(false);
  _SortByGrade();
}

TargetApi::TargetApi(const MsgWorldmapDetailResponse& detail) : TargetApi() {
  const MsgLord& lord = detail.lord_info.target_lord;
  name = lord.name;
  family_name = lord.family_name;
  level = lord.level;
  total_might = lord.might;
  _AddHeroes(detail.pot_info.heroes, detail.pot_info.slot_ids);
  _SumHeroes(false);
  _SortByGrade();
}

TargetApi::TargetApi(const MsgWorldmapWonderdetailResponse& wonder) : TargetApi() {
  name = wonder.wonder_boss.name;
  level = wonder.wonder_boss.level;
  _AddHeroes({wonder.wonder_boss});
  _SumHeroes(true);
}

TargetApi::TargetApi(const MsgWorldmapInvaderdetailResponse& invader, std::string event_id,
                     std::string invader_id)
    : TargetApi() {
  first_id = std::move(event_id);
  second_id = std::move(invader_id);
  name = invader.name;
  level = invader.level;
  _AddHeroes(invader.heroes, invader.slot_ids);
  _SumHeroes(true);
  _SortByGrade();
}

TargetApi::TargetApi(const MsgLegion& legion, const MsgLegionFortressResponse& fortress)
    : TargetApi() {
  name = family_name = legion.name;
  level = 1;
  _AddHeroes(fortress.heroes);
  _SumHeroes(false);
  _SortByGrade();
}

TargetApi::TargetApi(const LegionEliteApi& elite) : TargetApi() {
  name = family_name = elite.name;
  level = elite.level;
  _AddHeroes(elite.heroes);
  _SumHeroes(false);
  // _SumHeroes adds to the totals, so the source's own hit points are written after it and replace
  // the sum; total_attack stays the sum of the heroes.
  total_hp = elite.hp;
  total_hp_max = elite.hp_max;
  remaining_seconds = elite.remaining_seconds;
  _SortByGrade();
}

TargetApi::TargetApi(const MsgDevan& devan) : TargetApi() {
  name = family_name = devan.name;
  level = devan.level;
  _AddHeroes(devan.heroes);
  _SumHeroes(false);
  total_hp = devan.hp;
  total_hp_max = devan.hp_max;
  _SortByGrade();
}

TargetApi::TargetApi(const MsgWorldBoss& boss, int part) : TargetApi() {
  first_id = boss.boss_id;
  // first_id is already set, so an unknown part leaves a target with the boss's id and no heroes.
  // A part without heroes still gets its id and name. With heroes, only the first counts, and the
  // totals are copied from it.
  if (part < 0 || part >= std::ssize(boss.parts)) return;
  const MsgWorldBossPart& chosen = boss.parts[part];
  second_id = chosen.part_id;
  name = family_name = chosen.name;
  if (chosen.heroes.empty()) return;
  const MsgHero& hero = chosen.heroes.front();
  level = hero.level;
  _AddHeroes({hero});
  total_attack = hero.atk;
  total_hp = hero.hp_64;
  total_hp_max = hero.hp_max_64;
}

TargetApi::TargetApi(const MsgLegionMember& member, const std::vector<MsgHero>& list)
    : TargetApi() {
  name = member.name;
  family_name = member.family_name;
  level = member.level;
  total_might = member.might;
  _AddHeroes(list);
  _SumHeroes(false);
  _SortByGrade();
}

TargetApi TargetApi::Fighters() const {
  // Works on a copy, so the target keeps its full list. Attack and hit points are summed afresh:
  // with 500, 0 and 300 left and none in agony, two heroes and a total of 800 remain. total_hp_max
  // and the heroes' slots stay as they were.
  TargetApi copy = *this;
  std::erase_if(copy.heroes, [](const HeroModel& hero) {
    return hero.hp_64 == 0 || hero.status_hero == g_api_constants.HERO_STATUS_AGONY;
  });
  copy.total_attack = copy.total_hp = 0;
  for (const HeroModel& hero : copy.heroes) {
    copy.total_attack += hero.atk;
    copy.total_hp += hero.hp_64;
  }
  return copy;
}

// The index is a position in the list, not a slot; out of range gives null. The pointer goes into
// heroes and holds only while that list is not changed.
const HeroModel* TargetApi::GetHero(int index) const {
  return index >= 0 && index < GetHeroMax() ? &heroes[index] : nullptr;
}

const HeroModel* TargetApi::GetHeroSlotId(int slot) const {
  const auto found = std::ranges::find(heroes, slot, &HeroModel::slot_id);
  return found == heroes.end() ? nullptr : &*found;
}

void TargetApi::_AddHeroes(const std::vector<MsgHero>& list, const std::vector<int32_t>& slot_ids) {
  for (int index = 0; index < std::ssize(list); ++index) {
    HeroModel& hero = heroes.emplace_back(list[index]);
    // Slot ids may be fewer than the heroes; the rest take their own index. Three heroes with
    // slots {4, 7} get 4, 7 and 2.
    hero.slot_id = index < std::ssize(slot_ids) ? slot_ids[index] : index;
  }
}

void TargetApi::_SumHeroes(bool with_hp_max) {
  for (const HeroModel& hero : heroes) {
    total_attack += hero.atk;
    total_hp += hero.hp_64;
    if (with_hp_max) total_hp_max += hero.hp_max_64;
  }
}

void TargetApi::_SortByGrade() {
  // Highest grade first. The sort is not stable, so heroes of equal grade may come out in either
  // order.
  std::ranges::sort(heroes, std::greater<>(),
                    [](const HeroModel& hero) { return GetHeroGradeNo(hero.grade); });
}
