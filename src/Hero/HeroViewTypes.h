// What an owner tells the hero picker: its mode, who opens it and what for;
// and the picker's sort orders and card layouts.
#pragma once

enum class E_HEROVIEW_TYPE {
  HEROVIEW_SELECT,
  HEROVIEW_SELECT_LEADER,
  HEROVIEW_SEARCH,
  HEROVIEW_DRAFT,
  HEROVIEW_PARTY_REWARD,
  HEROVIEW_PARTY_SET,
  HEROVIEW_SUPPORTER_PIONEER,  // The second step of HEROVIEW_PARTY_SET.
  HEROVIEW_SUPPORTER_REVENGE,
  HEROVIEW_DUNGEON,
  HEROVIEW_UNIT_TRANSFER_TARGET,
  HEROVIEW_UNIT_TRANSFER,  // The second step: who gives the troops.
  HEROVIEW_BATTLE,
  HEROVIEW_SELL,
  HEROVIEW_TRAIN_TARGET,
  HEROVIEW_TRAIN_FEED,  // The second step: who is consumed.
  HEROVIEW_PROMOTE,
  HEROVIEW_INFO,         // The roster.
  HEROVIEW_INFO_LEGION,  // Another lord's roster.
  HEROVIEW_ITEM_LEVEL,
  HEROVIEW_ITEM_LEVEL_MAX,
};
using enum E_HEROVIEW_TYPE;

// Who opened the picker, so that the tutorial can tell the confirm buttons apart.
enum class E_HEROVIEW_WHERE {
  HEROVIEW_WHERE_TAVERN,
  HEROVIEW_WHERE_BARRACKS,
  HEROVIEW_WHERE_PRODUCTION,
  HEROVIEW_WHERE_WAREHOUSE,
  HEROVIEW_WHERE_MISSION,
  HEROVIEW_WHERE_DEFENSE,
  HEROVIEW_WHERE_WORLD_AREA,
  HEROVIEW_WHERE_DUNGEON,
  HEROVIEW_WHERE_REVENGE,
  HEROVIEW_WHERE_NONE,
};
using enum E_HEROVIEW_WHERE;

// What the hero is wanted for, which decides the first sort. A city window gives the number of its
// building site instead.
namespace hero_context {

inline constexpr int kMission = -1;  // The weakest hero who will do comes first.
inline constexpr int kGeneric = 200;
inline constexpr int kDraft = 201;
inline constexpr int kTraining = 202;
inline constexpr int kAdvice = 203;
inline constexpr int kPowerReward = 204;
inline constexpr int kIntelligenceReward = 205;
inline constexpr int kLeadershipReward = 206;
inline constexpr int kExperienceReward = 207;
inline constexpr int kUnits = 208;
inline constexpr int kItemUse = 209;

}  // namespace hero_context

// The lists of heroes that a picker may sort for, other than a building site's.
enum class HeroListing {
  Mission = hero_context::kMission,
  Generic = hero_context::kGeneric,
  Draft = hero_context::kDraft,
  Training = hero_context::kTraining,
  Advice = hero_context::kAdvice,
  PowerReward = hero_context::kPowerReward,
  IntelligenceReward = hero_context::kIntelligenceReward,
  LeadershipReward = hero_context::kLeadershipReward,
  ExperienceReward = hero_context::kExperienceReward,
  Units = hero_context::kUnits,
  ItemUse = hero_context::kItemUse,
};

enum class E_SORT_ID {
  SORT_NEWEST,
  SORT_LEVEL,
  SORT_GRADE,
  SORT_POW,
  SORT_INT,
  SORT_LDS,
  SORT_ATK,
  SORT_HP,
};
using enum E_SORT_ID;
inline constexpr int kHeroSortCount = 8;

enum class E_VIEW_TYPE { CARD_VIEW_BATTLE, CARD_VIEW_ABILITY, CARD_VIEW_ARMY };
using enum E_VIEW_TYPE;
inline constexpr int kCardLayoutCount = 3;
