/*
 * Answers questions about the city, heroes, units and shop from the data the game controller holds
 * at the moment of the call; nothing is cached or changed here. Slots and building types convert
 * both ways through one table, and the building lookups chain on it: slot and kind give a type,
 * the type gives the record, and the record gives its position. Unit totals are sums over the hero
 * list or over one party's members. The rest ranks grades, picks shop prices and product ids, and
 * turns a waiting time into runes along a curve.
 */
#include "Common/Models/GameLookups.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Common/Models/FindBy.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "messages/Constants.h"

namespace {

// Marks a slot with a single building, for which GetInfoId ignores the kind it is given.
constexpr int kOnlyKind = -1;

struct Site {
  CitySlot slot;
  int kind;
  std::string_view building_type;
};

// Built on each call because the types are read from g_api_constants. A slot with several
// buildings has one row per kind.
std::array<Site, 16> Sites() {
  const auto& api = g_api_constants;
  return {{
      {CitySlot::Palace, kOnlyKind, api.BUILDING_PALACE},
      {CitySlot::Tavern, kOnlyKind, api.BUILDING_TAVERN},
      {CitySlot::Barracks, kOnlyKind, api.BUILDING_BARRACKS},
      {CitySlot::KnightHall, kOnlyKind, api.BUILDING_KNIGHT_HALL},
      {CitySlot::Warehouse, kOnlyKind, api.BUILDING_WAREHOUSE},
      {CitySlot::Defence, 0, api.BUILDING_WALL},
      {CitySlot::Defence, 1, api.BUILDING_TRAP},
      {CitySlot::Defence, 2, api.BUILDING_HOSPITAL},
      {CitySlot::Territory, 0, api.BUILDING_FARM},
      {CitySlot::Territory, 1, api.BUILDING_RANCH},
      {CitySlot::Territory, 2, api.BUILDING_FISHING},
      {CitySlot::Territory, 3, api.BUILDING_MARKET},
      {CitySlot::Territory, 4, api.BUILDING_GOLDMINE},
      {CitySlot::Assembly, kOnlyKind, api.BUILDING_ASSEMBLY},
      {CitySlot::Lab, kOnlyKind, api.BUILDING_LAB},
      {CitySlot::Prison, kOnlyKind, api.BUILDING_PRISON},
  }};
}

struct StoreColumn {
  std::string_view market_type;
  std::string_view market_id;
};

constexpr std::array<StoreColumn, 4> kStoreColumns{{
    {"PLAY_STORE", "product_id_google_kr"},
    {"APP_STORE", "product_id_apple_kr"},
    {"NAVER_STORE", "product_id_naver_kr"},
    {"TELECOM_STORE", "product_id_tstore_kr"},
}};

// A hero is locked by a task as well as by a party.
UnitNumber CountHeroUnits(bool in_party) {
  GameController& game = Game();
  UnitNumber units;
  for (const HeroModel& hero : game.heroes()) {
    // A locked hero that is busy with a task gives false on the left, so it is counted outside the
    // parties. Each hero thus falls into exactly one of the two totals.
    if ((hero.is_locked && !game.IsHeroBusy(hero.id)) != in_party) continue;
    units.count += hero.unit_count;
    units.maximum += hero.unit_max;
  }
  return units;
}

// `maximum` names the field to add up, so that both party totals share this loop. A party that
// does not exist gives the default UnitNumber.
UnitNumber CountPartyUnits(std::string_view area_name, std::int32_t MsgHero::* maximum) {
  UnitNumber units;
  const MsgParty* party = GetParty(area_name);
  if (!party) return units;
  for (const std::string& id : party->hero_ids) {
    const HeroModel* hero = Game().GetHero(id);
    // A party may also contain supporter heroes, which are kept in a separate list. Ids found in
    // neither are skipped.
    if (!hero) hero = Game().GetSupporterHero(id);
    if (!hero) continue;
    units.count += hero->unit_count;
    units.maximum += hero->*maximum;
  }
  return units;
}

// The rank is the position in the list, so the third grade gives 2. An unknown grade gives 0, the
// same as the lowest.
int GradeNumber(std::string_view grade, const std::array<std::string_view, 5>& ascending) {
  const auto found = std::ranges::find(ascending, grade);
  return found == ascending.end() ? 0 : static_cast<int>(found - ascending.begin());
}

}  // namespace

// Defence with kind 1 gives BUILDING_TRAP, and Palace gives BUILDING_PALACE for every kind.
// Territory with kind 9 has no row and gives an empty view.
std::string_view GetInfoId(CitySlot slot, int kind) {
  for (const Site& site : Sites()) {
    if (site.slot == slot && (site.kind == kOnlyKind || site.kind == kind))
      return site.building_type;
  }
  return {};
}

CitySlot GetTaskBarNo(std::string_view building_type) {
  // The table needs a name here: the pointer found below leads into it, so it has to live until
  // the slot is read.
  const auto sites = Sites();
  const Site* site = FindBy(sites, &Site::building_type, building_type);
  return site ? site->slot : CitySlot::Palace;
}

// The position comes from pointer subtraction, so the record has to be an element of
// realm.buildings itself and not a copy. A missing building gives 0, as does the first one in the
// list.
int GetBuildingId(CitySlot slot, int kind) {
  const MsgBuilding* building = GetBuildingModel(slot, kind);
  return building ? static_cast<int>(building - Game().realm.buildings.data()) : 0;
}

MsgBuilding* GetBuildingModel(CitySlot slot, int kind) {
  const std::string_view type = GetInfoId(slot, kind);
  return type.empty() ? nullptr : GetBuildingModel(type);
}

MsgBuilding* GetBuildingModel(std::string_view building_type) {
  return FindBy(Game().realm.buildings, &MsgBuilding::type_building, building_type);
}

const MsgUnit* GetUnitData(std::string_view unit_id) {
  return FindBy(Game().setting().world_units, &MsgUnit::unit_id, unit_id);
}

int GetUnitMaxTier() {
  // Starting from 1 makes this the answer for an empty unit list as well.
  int highest = 1;
  for (const MsgUnit& unit : Game().setting().world_units) highest = std::max(highest, unit.tier);
  return highest;
}

UnitNumber GetUnitNumber() { return CountHeroUnits(/*in_party=*/false); }

UnitNumber GetPartyUnitNumber() { return CountHeroUnits(/*in_party=*/true); }

UnitNumber GetPartyUnitNumber(std::string_view area_name) {
  return CountPartyUnits(area_name, &MsgHero::unit_max);
}

UnitNumber GetPartyOriginalUnitNumber(std::string_view area_name) {
  return CountPartyUnits(area_name, &MsgHero::original_unit_max);
}

// The name is tried as a field id first, so a party camped there takes precedence over one whose
// area_name matches.
MsgParty* GetParty(std::string_view area_name) {
  if (MsgParty* camped = FindBy(Game().realm.parties, &MsgParty::field_id, area_name))
    return camped;
  return FindBy(Game().realm.parties, &MsgParty::area_name, area_name);
}

int GetHeroGradeNo(std::string_view grade) {
  const auto& api = g_api_constants;
  return GradeNumber(grade, {api.GRADE_NORMAL, api.GRADE_RARE, api.GRADE_SPECIAL, api.GRADE_EPIC,
                             api.GRADE_LEGEND});
}

int GetEquipGradeNo(std::string_view grade) {
  const auto& api = g_api_constants;
  return GradeNumber(grade, {api.EQUIP_GRADE_NORMAL, api.EQUIP_GRADE_RARE, api.EQUIP_GRADE_SPECIAL,
                             api.EQUIP_GRADE_EPIC, api.EQUIP_GRADE_LEGEND});
}

// Sorts the highest grade first. The strict comparison is what std::sort requires: two heroes of
// equal grade are not before each other.
bool hero_taget_sort_grade(const MsgHero& a, const MsgHero& b) {
  return GetHeroGradeNo(a.grade) > GetHeroGradeNo(b.grade);
}

// The text returned is the item's price, in won for the KR country code and in dollars for all
// others.
std::string GetStoreItemName(const MsgCashItem* item) {
  if (!item) return {};
  return GetCountryCode() == COUNTRY_CODE::KR ? item->price_krw : item->price_usd;
}

// Works in two steps: the account's market type selects a market id, and the item's own list gives
// the product id for it. A failure at either step gives an empty string.
std::string GetStoreItemId(const MsgCashItem* item) {
  const auto* column = FindBy(kStoreColumns, &StoreColumn::market_type, Game().account.market_type);
  if (!item || !column) return {};
  const auto* market = FindBy(item->market_infos, &MsgMarketInfo::market_id, column->market_id);
  return market ? market->product_id : std::string();
}

int GetFastTime(int seconds) { return GetFastTime(seconds, Game().setting().time_rune_table); }

// The points have to be in ascending order of time, since the first one later than `seconds` ends
// the search. A time before the first point costs 0, and so does an empty curve, where begin and
// end coincide.
int GetFastTime(int seconds, std::span<const MsgTimeRuneTable> curve) {
  const auto above = std::ranges::find_if(
      curve, [seconds](const MsgTimeRuneTable& point) { return point.time > seconds; });
  if (seconds <= 0 || above == curve.begin()) return 0;

  // Past the last point the price goes on at that point's average rate.
  const MsgTimeRuneTable& below = *std::prev(above);
  const bool inside = above != curve.end();
  // Past the end both spans are measured from zero and come out negative, which cancels in the
  // division. If the last point is 600 seconds for 30 runes, that is 20 seconds per rune, and 700
  // seconds cost 35.
  const std::int64_t time_span = (inside ? above->time : 0) - std::int64_t{below.time};
  const std::int64_t rune_span = (inside ? above->need_rune : 0) - std::int64_t{below.need_rune};
  // Both spans are used as divisors below, directly or through the rate, so a flat or zero-length
  // stretch takes the price of its lower point.
  if (time_span == 0 || rune_span == 0) return below.need_rune;

  // Between 60 seconds for 10 runes and 120 for 16, a rune is worth 10 seconds. 90 seconds cost
  // 13, and 95 also cost 13 because the fraction is dropped.
  const float seconds_per_rune = static_cast<float>(time_span) / static_cast<float>(rune_span);
  const float extra = static_cast<float>(std::int64_t{seconds} - below.time) / seconds_per_rune;
  // The sum is made in 64 bits and then limited, so a steep curve stops at the largest int and a
  // falling one at 0.
  return static_cast<int>(std::clamp<std::int64_t>(
      below.need_rune + static_cast<std::int64_t>(extra), 0, std::numeric_limits<int>::max()));
}
