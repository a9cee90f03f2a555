/*
 * Answers, for the mode of a hero picker, which heroes can be chosen, which sink to the end of the
 * list and how many may be picked. IsSelectable builds on IsRecommendable and adds the limits of
 * the single modes, while GoesLast judges the order separately. All of it depends on the mode,
 * condition, target and party flag set on the rules object, and none of it changes the hero.
 */
#include "Hero/HeroPickRules.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "messages/Constants.h"

namespace {

constexpr int kHighestLevel = 100;
constexpr int kPioneerPartySize = 4;
constexpr int kDungeonPartySize = 7;
constexpr int kRosterChoices = 5;

}  // namespace

bool IsInjured(const MsgHero& hero) {
  return hero.status_hero == g_api_constants.HERO_STATUS_INJURY;
}

bool IsInAgony(const MsgHero& hero) {
  return hero.status_hero == g_api_constants.HERO_STATUS_AGONY;
}

bool HeroCondition::Admits(const MsgHero& hero) const {
  if (kind == Kind::None) return true;
  // The minimum is inclusive, for grades as for stats.
  if (kind == Kind::Grade) return GetHeroGradeNo(hero.grade) >= minimum;
  if (stat == g_api_constants.STAT_POW) return hero.pow >= minimum;
  if (stat == g_api_constants.STAT_INT) return hero.intel >= minimum;
  if (stat == g_api_constants.STAT_LDS) return hero.lds >= minimum;
  // A stat that matches none of the three sets no limit.
  return true;
}

bool HeroPickRules::IsSelectable(const MsgHero& hero) const {
  // Even an absent hero can be the lord's face.
  if (mode == HEROVIEW_SELECT_LEADER) return condition.Admits(hero);
  if (!IsRecommendable(hero) || IsShielded(hero)) return false;
  // A hero cannot be fed to itself, nor, in the next mode, exchange troops with itself.
  if (mode == HEROVIEW_TRAIN_FEED) return hero.id != target_id;
  if (mode == HEROVIEW_UNIT_TRANSFER) return hero.id != target_id && hero.unit_count > 0;
  return !LacksLevelForPromotion(hero) && !IsFullyGrown(hero);
}

// Looser than IsSelectable in the other modes: it ignores protection, the target and the level
// limits.
bool HeroPickRules::IsRecommendable(const MsgHero& hero) const {
  return !IsAway(hero) && condition.Admits(hero) && !IsInAgony(hero);
}

bool HeroPickRules::GoesLast(const MsgHero& hero) const {
  if (mode == HEROVIEW_INFO || mode == HEROVIEW_SELECT_LEADER) return false;
  if (mode == HEROVIEW_TRAIN_FEED && hero.is_protected) return true;
  if (IsFullyGrown(hero) || IsInAgony(hero)) return true;
  if (condition.kind == HeroCondition::Kind::Stat && !condition.Admits(hero)) return true;
  // A lock alone is enough here, even in party mode, where IsAway would let the hero pass. For a
  // party reward the hero must also be busy.
  return hero.is_locked && (mode != HEROVIEW_PARTY_REWARD || Game().IsHeroBusy(hero.id));
}

int HeroPickRules::MaxCount(int listed) const {
  switch (mode) {
    case HEROVIEW_SELECT:
    case HEROVIEW_SELECT_LEADER:
    case HEROVIEW_SEARCH:
    case HEROVIEW_DRAFT:
    case HEROVIEW_PARTY_REWARD:
    case HEROVIEW_TRAIN_TARGET: return std::min(listed, 1);
    case HEROVIEW_PARTY_SET: return std::min(listed, kPioneerPartySize);
    // With 20 heroes listed 7 can be picked, with 3 listed only those 3.
    case HEROVIEW_DUNGEON: return std::min(listed, kDungeonPartySize);
    case HEROVIEW_INFO: return std::min(listed, kRosterChoices);
    case HEROVIEW_SELL:
    case HEROVIEW_TRAIN_FEED: return listed;
    default: return 1;
  }
}

bool HeroPickRules::IsAway(const MsgHero& hero) const { return hero.is_locked && !party_mode; }

bool HeroPickRules::IsFullyGrown(const MsgHero& hero) const {
  switch (mode) {
    case HEROVIEW_TRAIN_TARGET: return hero.level == kHighestLevel;
    // Measured against the hero's own cap: level 60 of 60 is full here, yet can still be a
    // training target, where only level 100 counts.
    case HEROVIEW_ITEM_LEVEL: return hero.level == hero.level_max;
    case HEROVIEW_ITEM_LEVEL_MAX: return hero.level_max == kHighestLevel;
    default: return false;
  }
}

bool HeroPickRules::IsShielded(const MsgHero& hero) const {
  // Protection matters only in these three modes; elsewhere a protected hero is chosen like any
  // other.
  return hero.is_protected &&
         (mode == HEROVIEW_SELL || mode == HEROVIEW_TRAIN_FEED || mode == HEROVIEW_PROMOTE);
}

bool HeroPickRules::LacksLevelForPromotion(const MsgHero& hero) const {
  return mode == HEROVIEW_PROMOTE && hero.level != kHighestLevel;
}

bool HeroPickRules::ListsSupporters() const {
  return mode == HEROVIEW_SUPPORTER_PIONEER || mode == HEROVIEW_SUPPORTER_REVENGE;
}
