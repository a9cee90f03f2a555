/*
 * Builds one displayable hero from several kinds of record. The constructors funnel into the
 * SetHero overloads, which differ in how much of the earlier state they replace: the full record
 * and the catalogue card overwrite the whole base record, while the short form overwrites single
 * fields.
 */
#include "Common/Models/HeroModel.h"

#include "messages/Constants.h"

HeroModel::HeroModel() { id = "NONE"; }

HeroModel::HeroModel(const MsgHero& hero, HeroStrength strength) { SetHero(hero, strength); }

HeroModel::HeroModel(const MsgSupporter& supporter, HeroStrength strength)
    : HeroModel(supporter.hero, strength) {
  // Must follow the delegated constructor, which has just copied the hero's own id.
  id = supporter.lord_id;
}

void HeroModel::SetHero(const MsgHero& hero, HeroStrength strength) {
  MsgHero::operator=(hero);
  if (strength == HeroStrength::Current) return;
  pow = original_pow;
  lds = original_lds;
  intel = original_intel;
  // Current value and maximum both take the original: with original_atk 120, a hero at 70 of 150
  // becomes 120 of 120.
  atk = atk_max = original_atk;
  hp_64 = hp_max_64 = original_hp_64;
  unit_count = unit_max = original_unit_max;
}

void HeroModel::SetHero(const MsgHeroData& card) {
  // Clears the base record first, so nothing of a previously shown hero survives in fields the
  // card lacks.
  MsgHero::operator=({});
  nick = card.nick;
  name = card.name;
  card_id = card.card_id;
  grade = card.grade;
  traits = card.traits;
  unit_id = card.unit_id;
  type_growth_policy = card.type_growth_policy;
  level = 1;
  level_max = card.level_max;
  pow = card.init_stat.power;
  lds = card.init_stat.lead;
  intel = card.init_stat.intel;
  status_hero = g_api_constants.HERO_STATUS_USUAL;
}

void HeroModel::SetHero(const MsgHeroSimple& hero) {
  id = hero.id;
  nick = hero.nick;
  name = hero.name;
  card_id = hero.card_id;
  grade = hero.grade;
  lord_name = hero.lord_name;
  level = hero.level;
  level_max = hero.level_max;
  pow = hero.pow;
  lds = hero.lds;
  intel = hero.intel;
  pow_bonus = hero.pow_bonus;
  lds_bonus = hero.lds_bonus;
  intel_bonus = hero.intel_bonus;
  atk = hero.atk;
  hp_64 = hero.hp_64;
  unit_id = hero.unit_id;
  unit_count = hero.unit_count;
  unit_max = hero.unit_max;
  status_hero = hero.status_hero;
  is_locked = hero.is_locked;
  recovery_remain_time = hero.recovery_remain_time;
  task_bonus_permil = hero.task_bonus_permil;
  has_P = hero.has_P;
  has_I = hero.has_I;
  has_L = hero.has_L;
  is_protected = hero.is_protected;
  is_pioneering = hero.is_pioneering;
  is_ctf_party = hero.is_ctf_party;
  // Not taken from the short form, so a value left by an earlier full record is dropped here.
  is_map_party = false;
}
