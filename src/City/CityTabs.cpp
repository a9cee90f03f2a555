/*
 * Answers questions about a site's tabs from fixed tables and the current game data. GetTabs gives
 * a site's row and GetOfferedTabs cuts it short; then GetTabTask, GetTabLabel and GetTabLock say
 * what a kind times, how it is named and what locks it. Game data is read anew on each call, so
 * two calls may differ. The numbers of CitySlot and CityWindowKind serve as table indexes, offsets
 * and text keys, so their order matters.
 */
#include "City/CityTabs.h"

#include <algorithm>
#include <array>

#include "Common/Models/FindBy.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "messages/Constants.h"

namespace {

using enum CityWindowKind;

// `count` is needed because the unused places of `kinds` are filled with zero, which is Develop
// and would read as a real tab.
struct SiteTabs {
  size_t count;
  std::array<CityWindowKind, 5> kinds;
};

// Indexed by CitySlot. A kind that IsOffered may refuse has to stand last in its row, because
// GetOfferedTabs stops at the first refusal.
constexpr SiteTabs kTabs[] = {
    {4, {Develop, LordInfo, Expand, ExpandBag}},
    {3, {Develop, Search, Visitors}},
    {2, {Develop, Draft}},
    {3, {Develop, Train, TokenVender}},
    {1, {Develop}},
    {3, {Wall, Trap, Defense}},
    {5, {Farm, Ranch, Fishing, Market, GoldMine}},
    {3, {Develop, Missions, TradingShop}},
    {4, {Develop, BattleResearch, ProductionResearch, Elixir}},
    {3, {Develop, Prison, Expand}},
};
static_assert(std::size(kTabs) == kCitySlots);

// Holds each slot once, as GetCityId relies on finding the slot here.
constexpr std::array kSwipeRound = {
    CitySlot::Palace,     CitySlot::Assembly, CitySlot::Lab,       CitySlot::Barracks,
    CitySlot::KnightHall, CitySlot::Prison,   CitySlot::Warehouse, CitySlot::Defence,
    CitySlot::Territory,  CitySlot::Tavern,
};

// Fixed here, while the limits of the other locks come from Game().setting().
constexpr int kBagPalaceLevel = 11;

bool IsOffered(CityWindowKind kind) {
  if (kind == TokenVender) return HasTokenVender();
  if (kind != ExpandBag) return true;
  return FindBy(Game().realm.expand_pairs, &MsgExpandPair::type_expand,
                g_api_constants.EXPAND_BAG_PALACE) != nullptr;
}

std::optional<TabLock> NeedsBuilding(CitySlot slot, int level, std::string_view warning_key) {
  if (GetSiteBuilding(slot).level >= level) return std::nullopt;
  // The warning key is kept as a view, so callers pass string literals, which outlive the lock.
  return TabLock{StringFormat("Lv.%d%s", level, XeLocalizedString("NEED")), warning_key};
}

std::optional<TabLock> NeedsLord(int level) {
  if (Game().lord().level >= level) return std::nullopt;
  return TabLock{StringFormat(XeLocalizedString("LORD_NEED_LV"), level), "LORD_LEVEL_LACK"};
}

}  // namespace

std::span<const CityWindowKind> GetTabs(CitySlot slot) {
  const SiteTabs& tabs = kTabs[static_cast<int>(slot)];
  return std::span(tabs.kinds).first(tabs.count);
}

std::span<const CityWindowKind> GetOfferedTabs(CitySlot slot) {
  const auto tabs = GetTabs(slot);
  // Cutting off the end leaves the other tabs at the same indexes as in GetTabs, so GetTabId still
  // fits them. At the palace, with no expand pair for the bag, the first three tabs remain.
  return {tabs.begin(), std::ranges::find_if_not(tabs, IsOffered)};
}

CityWindowKind GetTabId(CitySlot slot, int tab) {
  const auto tabs = GetTabs(slot);
  return tab >= 0 && tab < std::ssize(tabs) ? tabs[tab] : None;
}

CitySlot GetCityId(CitySlot slot, int step) {
  const auto position = std::ranges::find(kSwipeRound, slot) - kSwipeRound.begin();
  // Adding kCitySlots before the remainder keeps a step back from going negative: from the palace,
  // (0 - 1 + 10) % 10 is 9, the tavern. A step on from there, (9 + 1 + 10) % 10, is 0 again.
  return kSwipeRound[(position + step + kCitySlots) % kCitySlots];
}

bool IsGroupSite(CitySlot slot) { return slot == CitySlot::Defence || slot == CitySlot::Territory; }

const MsgBuilding& GetSiteBuilding(CitySlot slot) {
  // Static because the function returns a reference to it.
  static const MsgBuilding kNone;
  const MsgBuilding* building = GetBuildingModel(slot);
  return building ? *building : kNone;
}

std::string GetSiteNameKey(CitySlot slot) { return StringFormat("BUILDING_%d", slot); }

std::string GetSiteName(CitySlot slot) {
  return XeLocalizedString(GetSiteNameKey(slot), text_table::kCity);
}

// Turns a kind into its building's place in the group, so Farm to GoldMine and Wall to Hospital
// must stay unbroken runs, in the order that GetInfoId uses. Market is 3 after Farm and gives
// GetInfoId(CitySlot::Territory, 3).
std::string_view GetGroupBuildingType(CityWindowKind kind) {
  const auto from = [kind](CityWindowKind first) {
    return static_cast<int>(kind) - static_cast<int>(first);
  };
  if (kind >= Farm && kind <= GoldMine) return GetInfoId(CitySlot::Territory, from(Farm));
  if (kind >= Wall && kind <= Hospital) return GetInfoId(CitySlot::Defence, from(Wall));
  return {};
}

bool HasTokenVender() { return Game().setting().is_set.token_vender_desc; }

std::optional<TabTask> GetTabTask(CitySlot slot, CityWindowKind kind) {
  const auto& api = g_api_constants;
  switch (kind) {
    // Developments at all sites share one task type, so the building as target tells them apart.
    // The cases below leave the target out and match any task of their type.
    case Develop: return TabTask{api.TASK_DEVELOP, GetInfoId(slot)};
    case Search: return TabTask{api.TASK_SEARCH};
    case Train: return TabTask{api.TASK_TRAIN};
    case Prison: return TabTask{api.TASK_PERSUADE};
    case Missions: return TabTask{api.TASK_MISSION};
    case Draft: return TabTask{api.TASK_RECRUIT};
    case BattleResearch: return TabTask{api.TASK_RESEARCH_BATTLE};
    case ProductionResearch: return TabTask{api.TASK_RESEARCH_PRODUCTION};
    case Elixir: return TabTask{api.TASK_ELIXIR};
    default: break;
  }
  const std::string_view building = GetGroupBuildingType(kind);
  if (building.empty()) return std::nullopt;
  return TabTask{api.TASK_DEVELOP, building};
}

std::string GetTabLabel(CityWindowKind kind) {
  if (kind == TokenVender) return Game().setting().token_vender_desc;
  // A group's tab is named by its building and level. Where no building is found, the text comes
  // by the kind's number, such as CITY_TAB_4 for Train.
  if (const MsgBuilding* building = GetBuildingModel(GetGroupBuildingType(kind))) {
    return StringFormat("%s Lv.%d", building->name, building->level);
  }
  return XeLocalizedString(StringFormat("CITY_TAB_%d", kind), text_table::kCity);
}

std::optional<TabLock> GetTabLock(CityWindowKind kind) {
  const MsgSetting& setting = Game().setting();
  switch (kind) {
    case Defense: return NeedsLord(setting.defend_lord_need_lv);
    case ExpandBag: return NeedsBuilding(CitySlot::Palace, kBagPalaceLevel, "PALACE_LEVEL_LACK");
    case TradingShop:
      return NeedsBuilding(CitySlot::Assembly, setting.trade_shop_need_assembly_lv,
                           "COUNCIL_LEVEL_LACK");
    case Elixir:
      return NeedsBuilding(CitySlot::Lab, setting.elixir_lab_level_limit, "LAB_LEVEL_LACK");
    default: return std::nullopt;
  }
}
