/*
 * Two tables, of buildings and of expansions, become the records that a reply carries: each row
 * gives a rate, and the functions multiply it by a level or a step. ApplyBuildingEffects then
 * carries the account's palace, warehouse and hero quarters over into the lord's limits. It needs
 * them in the account first, and the limits it writes stay as they are until it is called again.
 */
#include <fmt/format.h>

#include <algorithm>

#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"

namespace standins {
namespace {

constexpr int kTopLevel = 20;
constexpr int kDevelopmentSeconds = 10 * 60;

struct BuildingKind {
  std::string_view type;
  const char* name;
  const char* effect;
  int effect_per_level;
  int demo_level;
  // Last and with a default, so that a row may leave it out. Only the Palace gives it: at level 8
  // its effect is 10 + 5 * 8 = 50.
  int effect_at_zero = 0;
};

// Ten places in the city; the defences share one, and so do the five producers.
constexpr BuildingKind kBuildings[] = {
    {"PALACE", "Palace", "Hero places", 5, 8, 10},
    {"WAREHOUSE", "Warehouse", "Storage", 100000, 3},
    {"TAVERN", "Tavern", "Search bonus", 4, 5},
    {"KNIGHT_HALL", "Knight Hall", "Training points", 150, 4},
    {"PRISON", "Prison", "Persuasion bonus", 3, 3},
    {"ASSEMBLY", "Assembly", "Missions", 1, 5},
    {"BARRACKS", "Barracks", "Army supply", 1000, 6},
    {"LAB", "Laboratory", "Research speed", 5, 5},
    {"FARM", "Farm", "Food each turn", 50, 7},
    {"FISHING", "Fishery", "Food each turn", 50, 3},
    {"RANCH", "Ranch", "Food each turn", 50, 5},
    {"MARKET", "Market", "Gold each turn", 100, 4},
    {"GOLDMINE", "Gold Mine", "Gold each turn", 100, 6},
    {"WALL", "Wall", "Wall strength", 500, 4},
    {"TRAP", "Traps", "Trap damage", 120, 2},
};

struct ExpansionKind {
  std::string_view type;
  const char* name;
  const char* description;
  int amount_per_step;
  const char* currency;
  int price;
};

// MakeStep sets `is_max` from this step on, so a pair made at step 4 already has it on its next
// step.
constexpr int kLastExpansionStep = 5;

constexpr ExpansionKind kExpansions[] = {
    {"HERO_EXPAND", "Hero Quarters", "Makes room for more heroes.", 5, "RUNE", 50},
    {"BAG_EXPAND", "Larger Bag", "Makes room for more equipment.", 10, "RUNE", 30},
    {"PRISON_EXPAND", "Prison Wing", "Adds a cell to the prison.", 1, "RUNE", 100},
    {"BAG_PALACE", "Palace Armoury", "Stores equipment in the palace.", 5, "GOLD", 20000},
    {"ELIXIR_EXPAND", "Finer Stills", "Makes the extractor yield more.", 10, "FOOD", 15000},
};

MsgExpand MakeStep(const ExpansionKind& kind, int step) {
  MsgExpand expand;
  expand.id = std::to_string(step);
  expand.name = kind.name;
  expand.desc = kind.description;
  // The total since step 0, not what this step adds, because ApplyBuildingEffects counts the
  // current step's amount alone. Hero Quarters at step 3 give 15 places, at a price of 150.
  expand.expand_amount = kind.amount_per_step * step;
  expand.type_cost = kind.currency;
  expand.price = kind.price * step;
  expand.is_max = step >= kLastExpansionStep;
  return expand;
}

}  // namespace

int BuildingEffect(std::string_view type, int level) {
  const BuildingKind& kind = Find(kBuildings, &BuildingKind::type, type, "building");
  return kind.effect_at_zero + kind.effect_per_level * level;
}

void ApplyBuildingEffects(Account& account) {
  MsgLord& lord = account.lord;
  const auto& quarters = Find(account.expand_pairs, &MsgExpandPair::type_expand,
                              std::string_view("HERO_EXPAND"), "expansion");
  // With the Palace at level 8 and the quarters at step 1, this is 50 + 5 = 55 places.
  const int places = BuildingEffect("PALACE", account.Building("PALACE").level) +
                     quarters.current_expand.expand_amount;
  // A lord with more heroes than places, as a test's crowd, has room for them all.
  lord.heroes_count_max = std::max(places, static_cast<int>(account.heroes.size()));
  // The one warehouse sets both limits alike: 300000 each at level 3.
  lord.gold_max = lord.food_max = BuildingEffect("WAREHOUSE", account.Building("WAREHOUSE").level);
}

MsgBuilding MakeBuilding(std::string_view type, int level) {
  const BuildingKind& kind = Find(kBuildings, &BuildingKind::type, type, "building");
  const int effect = BuildingEffect(type, level);
  // One more level adds only the rate, as the effect at zero is already in `effect`.
  const int next_effect = effect + kind.effect_per_level;
  MsgBuilding building;
  building.type_building = type;
  building.name = kind.name;
  building.level = level;
  building.is_max = level >= kTopLevel;
  building.desc_present = fmt::format("{}: {}", kind.effect, effect);
  building.desc_next = fmt::format("{}: {}", kind.effect, next_effect);
  building.desc_develop = fmt::format("{}: {} → {}", kind.effect, effect, next_effect);
  building.dp_for_next = 100 * level;
  building.dp_pct = 40;
  // Derived from the percentage, so that the two agree: level 8 asks 800 points, of which 320 are
  // there. Dividing before multiplying would lose the fraction and give 0.
  building.dp = building.dp_for_next * building.dp_pct / 100;
  building.need_level = level + 1;
  building.need_gold = 1000 * level;
  building.need_food = 600 * level;
  building.need_time = kDevelopmentSeconds;
  building.status_task = "NORMAL";
  return building;
}

std::vector<MsgBuilding> DemoBuildings() {
  std::vector<MsgBuilding> buildings;
  for (const BuildingKind& kind : kBuildings) {
    buildings.push_back(MakeBuilding(kind.type, kind.demo_level));
  }
  return buildings;
}

MsgExpandPair MakeExpansion(std::string_view type, int step) {
  const ExpansionKind& kind = Find(kExpansions, &ExpansionKind::type, type, "expansion");
  MsgExpandPair pair;
  pair.type_expand = type;
  pair.current_expand = MakeStep(kind, step);
  pair.next_expand = MakeStep(kind, step + 1);
  return pair;
}

}  // namespace standins
