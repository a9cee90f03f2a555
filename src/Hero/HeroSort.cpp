/*
 * Holds the comparators that order hero lists and picks the sort and layout a picker opens with. A
 * table indexed by sort id gives the comparator for each direction. InitialSort settles two modes
 * itself and leaves the rest to SortOfContext, where the context comes first and the mode decides
 * only what the context leaves open.
 */
#include "Hero/HeroSort.h"

#include "Common/Models/GameLookups.h"

namespace {

// Goes by creation time, newest first. Like the others it compares strictly, so equal heroes give
// false both ways, as the standard sorts require.
bool hero_sort_id(const MsgHero& a, const MsgHero& b) { return a.created_at > b.created_at; }
bool hero_sort_lv(const MsgHero& a, const MsgHero& b) { return a.level > b.level; }
bool hero_sort_pow(const MsgHero& a, const MsgHero& b) { return a.pow > b.pow; }
bool hero_sort_int(const MsgHero& a, const MsgHero& b) { return a.intel > b.intel; }
bool hero_sort_lead(const MsgHero& a, const MsgHero& b) { return a.lds > b.lds; }
bool hero_sort_atk(const MsgHero& a, const MsgHero& b) { return a.atk > b.atk; }
bool hero_sort_hp(const MsgHero& a, const MsgHero& b) { return a.hp_64 > b.hp_64; }
bool hero_sort_pow_r(const MsgHero& a, const MsgHero& b) { return a.pow < b.pow; }
bool hero_sort_int_r(const MsgHero& a, const MsgHero& b) { return a.intel < b.intel; }
bool hero_sort_lead_r(const MsgHero& a, const MsgHero& b) { return a.lds < b.lds; }
bool hero_sort_grade(const MsgHero& a, const MsgHero& b) {
  // Compares grade numbers, so the order follows rank and not the spelling of the grade.
  return GetHeroGradeNo(a.grade) > GetHeroGradeNo(b.grade);
}

struct Orders {
  HeroOrder descending;
  HeroOrder ascending = nullptr;
};

// By E_SORT_ID.
constexpr Orders kOrders[] = {
    {hero_sort_id},
    {hero_sort_lv},
    {hero_sort_grade},
    {hero_sort_pow, hero_sort_pow_r},
    {hero_sort_int, hero_sort_int_r},
    {hero_sort_lead, hero_sort_lead_r},
    {hero_sort_atk},
    {hero_sort_hp},
};
// Catches a missing row but not a misplaced one: the rows must stand in the order of E_SORT_ID.
static_assert(std::size(kOrders) == kHeroSortCount);

E_SORT_ID SortOfContext(int context, E_HEROVIEW_TYPE mode) {
  using namespace hero_context;
  switch (context) {
    case kGeneric: return SORT_ATK;
    case kDraft:
    case kAdvice: return SORT_INT;
    case kTraining:
    case kPowerReward:
    case kIntelligenceReward:
    case kLeadershipReward:
    case kExperienceReward:
    case kUnits:
    case kItemUse: return SORT_GRADE;
    default: break;
  }
  if (mode == HEROVIEW_DRAFT) return SORT_LEVEL;
  return mode == HEROVIEW_SELL || mode == HEROVIEW_TRAIN_FEED ? SORT_GRADE : SORT_INT;
}

}  // namespace

// Two free or two locked heroes give false, so a stable sort by this keeps the earlier order
// within each group.
bool hero_lock(const MsgHero& a, const MsgHero& b) { return !a.is_locked && b.is_locked; }

HeroOrder DescendingOrder(E_SORT_ID sort) { return kOrders[static_cast<int>(sort)].descending; }

HeroOrder AscendingOrder(E_SORT_ID sort) { return kOrders[static_cast<int>(sort)].ascending; }

E_SORT_ID InitialSort(int context, E_HEROVIEW_TYPE mode) {
  const bool strongest_first = mode == HEROVIEW_DUNGEON || mode == HEROVIEW_INFO;
  // With kUnits the grade sort wins even in these modes: HEROVIEW_INFO gives SORT_GRADE there, but
  // SORT_ATK with kDraft.
  if (strongest_first && context != hero_context::kUnits) return SORT_ATK;
  return SortOfContext(context, mode);
}

E_VIEW_TYPE LayoutOfSort(E_SORT_ID sort) {
  if (sort == SORT_LEVEL) return CARD_VIEW_ARMY;
  return sort == SORT_ATK || sort == SORT_HP ? CARD_VIEW_BATTLE : CARD_VIEW_ABILITY;
}
