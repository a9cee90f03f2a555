// The rules of an arena pick: who may be placed, where the cursor goes, and which heroes the
// recommendation puts into the places of this turn that are still empty.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Hero/HeroPartyRules.h"

// The kind of troops of the enemy who stands in each place; empty where nobody stands.
using EnemyKinds = std::array<std::string, kPartySlots>;

// Free, not in agony, and with troops.
bool MayPick(const HeroModel& hero);
bool IsPlace(int slot);

// The place that the next choice goes to. With `keep`, `given` is taken if it is to be filled this
// turn, else the cursor stays at `current`; without, the first empty place of the turn, or else
// `given` if it is of the turn, or else the turn's first place.
int PickCursor(std::span<const int> picking, const PartySlots& mine, int given, bool keep,
               int current);

// In the order of `picking`: against each enemy its counter, then its own kind, then anyone, each
// time the first of `roster` in its order who may be picked and stands nowhere yet.
std::vector<HeroSlot> RecommendPicks(const std::vector<HeroModel*>& roster, const PartySlots& mine,
                                     std::span<const int> picking, const EnemyKinds& enemies);
