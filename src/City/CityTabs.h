// The tabs of each building site: which window a tab opens, which task it times, what locks it.
// These are the rules only; CityMenu and CityTaskBar draw them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Common/Models/GameLookups.h"

inline constexpr int kCitySlots = 10;

enum class CityWindowKind {
  None = -1,
  Develop = 0,  // Of the site's only building.
  LordInfo,
  Search,
  Visitors,
  Train,
  Prison,
  Missions,
  Draft,
  BattleResearch,
  ProductionResearch,
  Farm,  // From here to the hospital: the development of one building of a group.
  Ranch,
  Fishing,
  Market,
  GoldMine,
  Wall,
  Trap,
  Hospital,
  Expand,
  Defense,
  TokenVender,
  ExpandBag,
  TradingShop,
  Elixir,
};

// Every tab that the site can have, and those of them that this server offers.
std::span<const CityWindowKind> GetTabs(CitySlot slot);
std::span<const CityWindowKind> GetOfferedTabs(CitySlot slot);
CityWindowKind GetTabId(CitySlot slot, int tab);
// The neighbour one `step` (1 or -1) along the round that a swipe follows.
CitySlot GetCityId(CitySlot slot, int step);

// The defences and the territory are several buildings on one site.
bool IsGroupSite(CitySlot slot);
// The site's first building; an empty record when the server sent none.
const MsgBuilding& GetSiteBuilding(CitySlot slot);
std::string GetSiteNameKey(CitySlot slot);
std::string GetSiteName(CitySlot slot);
// The type of the building that a group's tab develops; empty for any other kind.
std::string_view GetGroupBuildingType(CityWindowKind kind);
bool HasTokenVender();

struct TabTask {
  std::string_view type;
  std::optional<std::string_view> target{};  // None matches any.
};
// None for a tab that starts no task.
std::optional<TabTask> GetTabTask(CitySlot slot, CityWindowKind kind);

std::string GetTabLabel(CityWindowKind kind);

struct TabLock {
  std::string note;              // Under the tab's label.
  std::string_view warning_key;  // The answer to a tap.
};
// None once the lord may use the tab.
std::optional<TabLock> GetTabLock(CityWindowKind kind);
