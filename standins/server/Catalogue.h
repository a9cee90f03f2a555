// The content of the demo world: hero cards, units, items, buildings and the game's settings.
// The ids are those that the placeholder pack has pictures and table rows for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

// Card ids are the names in upper case; "ALDRIC" comes first.
const std::vector<MsgHeroData>& HeroCards();
// What a second card of a hero already held adds to its level cap.
constexpr int kLevelCapRise = 10;
// A healthy hero with full troops, but without an id or a lord. A hero made above its card's cap
// has had that cap raised, a card's rise at a time, as far as its level.
MsgHero MakeHero(std::string_view card_id, int level);
// A boss or a band of raiders on a field or a dungeon's floor, led by the hero of that card: its
// hit points are its heroes', so that every window and the battle show one figure.
MsgDevan MakeDevan(std::string_view field_id, std::string_view type, std::string_view name,
                   int level, std::string_view card_id);
// A level, and a skill point, for each full bar of experience as far as the hero's maximum; the
// stats follow the card.
void AddExperience(MsgHero& hero, int exp);

const std::vector<MsgUnit>& Units();
// Refuses the call for an unknown id.
const MsgUnit& UnitOf(std::string_view id);
std::vector<MsgItem> DemoItems();

// An idle building, with the texts and costs of that level. Every development takes ten minutes.
MsgBuilding MakeBuilding(std::string_view type, int level);
std::vector<MsgBuilding> DemoBuildings();
// What the building's description names: the palace's hero places, the warehouse's storage...
int BuildingEffect(std::string_view type, int level);
// The lord's hero places and stores follow the palace (with the quarters bought) and the warehouse.
void ApplyBuildingEffects(Account& account);

// The offer of this kind after `step` purchases.
MsgExpandPair MakeExpansion(std::string_view type, int step);

// `kind` is "GOLD", "FOOD", "RUNE"...; "ITEM" and "CARD" take an id.
MsgReward MakeReward(std::string_view kind, int amount, std::string_view id = {});

MsgSetting DemoSetting();
std::vector<MsgVip> VipGrades();

}  // namespace standins
