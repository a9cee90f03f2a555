// Questions about the client state that many screens ask: buildings by their place in the city,
// troops, parties, grades, store products and the price of finishing early.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "messages/Records.h"

// The ten building sites of the city; each has one task bar.
enum class CitySlot {
  Palace,
  Tavern,
  Barracks,
  KnightHall,
  Warehouse,
  Defence,    // Kinds: wall, trap, hospital.
  Territory,  // Kinds: farm, ranch, fishing, market, gold mine.
  Assembly,
  Lab,
  Prison,
};

// The building type that stands on a site, or empty. `kind` matters only where several do.
std::string_view GetInfoId(CitySlot slot, int kind = 0);
// The site of a building type; the palace for an unknown one.
CitySlot GetTaskBarNo(std::string_view building_type);
// The building's index in `Game().realm.buildings`; 0 when it is absent.
int GetBuildingId(CitySlot slot, int kind = 0);
MsgBuilding* GetBuildingModel(CitySlot slot, int kind = 0);
MsgBuilding* GetBuildingModel(std::string_view building_type);

const MsgUnit* GetUnitData(std::string_view unit_id);
int GetUnitMaxTier();

struct UnitNumber {
  int count = 0;
  int maximum = 0;
};

// The troops in the city, and those away in any party.
UnitNumber GetUnitNumber();
UnitNumber GetPartyUnitNumber();
// The troops of one party, supporters included; the second leaves boosts out of the maximum.
UnitNumber GetPartyUnitNumber(std::string_view area_name);
UnitNumber GetPartyOriginalUnitNumber(std::string_view area_name);

// The party camped there: the id is a field's or a dungeon's, or else the name of an area.
MsgParty* GetParty(std::string_view area_name);
inline bool IsPartyId(std::string_view area_name) { return GetParty(area_name) != nullptr; }

// 0 for "NORMAL", or anything unknown, up to 4 for "LEGEND".
int GetHeroGradeNo(std::string_view grade);
int GetEquipGradeNo(std::string_view grade);
// Sorts the highest grade first.
bool hero_taget_sort_grade(const MsgHero& a, const MsgHero& b);

// The price text for the player's country, and the product id in the player's store.
std::string GetStoreItemName(const MsgCashItem* item);
std::string GetStoreItemId(const MsgCashItem* item);

// The runes it costs to skip so many seconds, on the server's price curve or on the given one.
int GetFastTime(int seconds);
int GetFastTime(int seconds, std::span<const MsgTimeRuneTable> curve);
