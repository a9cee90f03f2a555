// The rules of a conquest party's picker: which heroes may go, their order on the strip, the
// automatic line-up, and the places of a party that is only looked at.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Hero/HeroPartyRules.h"

struct HeroModel;

// In a conquest party, a party of the map, or at work.
bool IsConquestBusy(const HeroModel& hero);
// Free, not in agony, and with troops; an injured hero may go.
bool IsConquestUsable(const HeroModel& hero);

// The free heroes first, the strongest first by attack (`by_hp` false) or by hit points; the busy
// ones behind them in their order.
void SortConquestHeroes(std::vector<HeroModel*>& heroes, bool by_hp);
// Empties every place, then fills each in turn with the first usable hero not yet placed.
std::vector<HeroSlot> RecommendConquestParty(const std::vector<HeroModel*>& heroes);
// A party's heroes in the places it names; a place outside 0 to 4, or a second hero for one
// place, is left out.
PartySlots PlaceConquestParty(std::vector<HeroModel>& heroes, const std::vector<int>& places);
