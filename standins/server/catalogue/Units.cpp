/*
 * Holds the table of troops and serves it as finished records. Each row gives a troop's names, its
 * strength and what it can be promoted to; MakeUnit works out the costs and odds of promotion from
 * the tier alone. Units converts the whole table on its first call and hands out the same list
 * from then on, and UnitOf searches that list by id. The settings send the list to the game, so
 * the order of the rows is the order in which it arrives.
 */
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"

namespace standins {
namespace {

// A row at the end of its line leaves both next fields null. A row with one promotion fills only
// the first, and other_next is meant for the second branch of a fork.
struct UnitKind {
  const char* id;
  const char* name;
  const char* kind;
  const char* icon;
  // The tier also sets the supply cost, the barracks level, the food, the seals, the books and the
  // odds in MakeUnit, so changing it moves all of them.
  int tier, attack, hit_points;
  const char* next = nullptr;
  const char* other_next = nullptr;
};

// Each id named as a next step must be the id of another row, and here it is always exactly one
// tier higher. The compiler does not check either rule. The three trees have the same shape: they
// fork at tier 2 and again at tier 3, then run straight to tier 6, which makes four ends a tree.
constexpr UnitKind kUnits[] = {
    // The three trees, under the ids that the game lays out.
    {"UNIT001", "Swordsman", "MELEE", "icon_Gladiator", 1, 10, 60, "UNIT002"},
    {"UNIT002", "Knight", "MELEE", "icon_Crusader", 2, 15, 90, "UNIT003", "UNIT004"},
    {"UNIT003", "Lancer", "MELEE", "icon_Pikeman", 3, 20, 120, "UNIT005", "UNIT006"},
    {"UNIT004", "Beast Tamer", "MELEE", "icon_Beast_Tamer", 3, 22, 110, "UNIT007", "UNIT008"},
    {"UNIT005", "Templar", "MELEE", "icon_Templar", 4, 25, 150, "UNIT025"},
    {"UNIT006", "Dragoon", "MELEE", "icon_Dragoon", 4, 27, 140, "UNIT026"},
    {"UNIT007", "Dark Knight", "MELEE", "icon_Dark_Knight", 4, 25, 150, "UNIT027"},
    {"UNIT008", "War Elephant", "MELEE", "icon_Elephant_Soldier", 4, 27, 140, "UNIT028"},
    {"UNIT025", "Holy Knight", "MELEE", "icon_Holy_Knight", 5, 30, 180, "UNIT037"},
    {"UNIT026", "Ironclad", "MELEE", "icon_Armored_Soldier", 5, 32, 170, "UNIT038"},
    {"UNIT027", "Murk Knight", "MELEE", "icon_Murk_Knight", 5, 30, 180, "UNIT039"},
    {"UNIT028", "Hydra Guard", "MELEE", "icon_Hydra_Soldier", 5, 32, 170, "UNIT040"},
    {"UNIT037", "Paladin", "MELEE", "icon_High_Holy_Knight", 6, 35, 210},
    {"UNIT038", "Juggernaut", "MELEE", "icon_High_Armored_Soldier", 6, 37, 200},
    {"UNIT039", "Dread Knight", "MELEE", "icon_High_Murk_Knight", 6, 35, 210},
    {"UNIT040", "Hydra Lord", "MELEE", "icon_High_Hydra_Soldier", 6, 37, 200},
    {"UNIT009", "Archer", "RANGE", "icon_Archer", 1, 13, 45, "UNIT010"},
    {"UNIT010", "Ranger", "RANGE", "icon_Longbowman", 2, 19, 67, "UNIT011", "UNIT012"},
    {"UNIT011", "Arbalest", "RANGE", "icon_Fort_Crossbowman", 3, 26, 90, "UNIT013", "UNIT014"},
    {"UNIT012", "Peltast", "RANGE", "icon_Peltast", 3, 28, 80, "UNIT015", "UNIT016"},
    {"UNIT013", "Marksman", "RANGE", "icon_Sharp_Shooter", 4, 32, 112, "UNIT029"},
    {"UNIT014", "Ballista", "RANGE", "icon_Ballista", 4, 34, 102, "UNIT030"},
    {"UNIT015", "Horse Archer", "RANGE", "icon_Horse_Archer", 4, 32, 112, "UNIT031"},
    {"UNIT016", "Skirmisher", "RANGE", "icon_Pilum_Militia", 4, 34, 102, "UNIT032"},
    {"UNIT029", "Sniper", "RANGE", "icon_Sniper", 5, 39, 135, "UNIT041"},
    {"UNIT030", "Catapult", "RANGE", "icon_Catapult", 5, 41, 125, "UNIT042"},
    {"UNIT031", "Wyvern Rider", "RANGE", "icon_Wyvern_Rider", 5, 39, 135, "UNIT043"},
    {"UNIT032", "Night Archer", "RANGE", "icon_Shadow_Archer", 5, 41, 125, "UNIT044"},
    {"UNIT041", "Deadeye", "RANGE", "icon_High_Sniper", 6, 45, 157},
    {"UNIT042", "Trebuchet", "RANGE", "icon_High_Catapult", 6, 47, 147},
    {"UNIT043", "Wyvern Lord", "RANGE", "icon_High_Wyvern_Rider", 6, 45, 157},
    {"UNIT044", "Phantom", "RANGE", "icon_High_Shadow_Archer", 6, 47, 147},
    {"UNIT017", "Acolyte", "MAGE", "icon_Monk", 1, 15, 35, "UNIT018"},
    {"UNIT018", "Sorcerer", "MAGE", "icon_Elite_Mage", 2, 22, 52, "UNIT019", "UNIT020"},
    {"UNIT019", "Elementalist", "MAGE", "icon_Elemental_Mage", 3, 30, 70, "UNIT021", "UNIT022"},
    {"UNIT020", "Shaman", "MAGE", "icon_Shaman", 3, 32, 60, "UNIT023", "UNIT024"},
    {"UNIT021", "Fire Mage", "MAGE", "icon_Fire_Mage", 4, 37, 87, "UNIT033"},
    {"UNIT022", "Water Mage", "MAGE", "icon_Water_Mage", 4, 39, 77, "UNIT034"},
    {"UNIT023", "Ghost Caller", "MAGE", "icon_Ghost_Shaman", 4, 37, 87, "UNIT035"},
    {"UNIT024", "Hexer", "MAGE", "icon_Black_Shaman", 4, 39, 77, "UNIT036"},
    {"UNIT033", "Flame Mage", "MAGE", "icon_Flame_Mage", 5, 45, 105, "UNIT045"},
    {"UNIT034", "Ice Mage", "MAGE", "icon_Ice_Mage", 5, 47, 95, "UNIT046"},
    {"UNIT035", "Spirit Caller", "MAGE", "icon_Spirit_Shaman", 5, 45, 105, "UNIT047"},
    {"UNIT036", "Necromancer", "MAGE", "icon_Necromancer", 5, 47, 95, "UNIT048"},
    {"UNIT045", "Pyromancer", "MAGE", "icon_High_Flame_Mage", 6, 52, 122},
    {"UNIT046", "Cryomancer", "MAGE", "icon_High_Ice_Mage", 6, 54, 112},
    {"UNIT047", "Oracle", "MAGE", "icon_High_Spirit_Shaman", 6, 52, 122},
    {"UNIT048", "Lich", "MAGE", "icon_High_Necromancer", 6, 54, 112},
    // Outside the trees: the troops of enemies.
    {"SWORDSMAN", "Swordsman", "MELEE", "icon_Gladiator", 1, 10, 60, "KNIGHT"},
    {"KNIGHT", "Knight", "MELEE", "icon_Crusader", 2, 15, 90},
    {"SPEARMAN", "Spearman", "MELEE", "icon_Pikeman", 1, 11, 55, "LANCER"},
    {"LANCER", "Lancer", "MELEE", "icon_Dragoon", 2, 17, 80},
    {"ARCHER", "Archer", "RANGE", "icon_Archer", 1, 13, 45, "RANGER"},
    {"RANGER", "Ranger", "RANGE", "icon_Longbowman", 2, 19, 65},
    {"ACOLYTE", "Acolyte", "MAGE", "icon_Monk", 1, 15, 35, "SORCERER"},
    {"SORCERER", "Sorcerer", "MAGE", "icon_Fire_Mage", 2, 22, 55},
};

MsgUnit MakeUnit(const UnitKind& kind) {
  MsgUnit unit;
  unit.unit_id = kind.id;
  unit.icon_id = kind.icon;
  unit.name = kind.name;
  unit.type_unit = kind.kind;
  unit.tier = unit.supply_cost = kind.tier;
  unit.atk = kind.attack;
  unit.hp = kind.hit_points;
  unit.advantage_desc = "Normal";
  unit.resist_desc = "Normal";
  // Assigning sets the list to one id and the next line adds the fork behind it, so the main
  // branch comes first. UNIT002 gets UNIT003, then UNIT004; UNIT037 gets nothing and its list
  // stays as the record made it.
  if (kind.next) unit.next_unit_ids = {kind.next};
  if (kind.other_next) unit.next_unit_ids.push_back(kind.other_next);
  unit.need_barrack_lv = kind.tier;
  // A tier 3 troop shows 7,500 food, 3 seals, 1 book and a chance of 80 percent; a tier 6 troop
  // shows 15,000 food, 6 seals, 3 books and 50 percent.
  unit.need_food = 2500 * kind.tier;
  // Must match the type of the Seal of Rank in the item table.
  unit.need_item = "CLASS_SEAL";
  unit.need_item_count = kind.tier;
  // Whole division: tier 1 needs no book, tiers 2 and 3 need one, tiers 4 and 5 two, and tier 6
  // three.
  unit.need_book_count = kind.tier / 2;
  // Falls from 100 at tier 1 to 50 at tier 6. The formula would reach 0 at tier 11, so it does not
  // stretch to many more tiers.
  unit.success_pct = 110 - 10 * kind.tier;
  if (kind.tier >= 5) unit.option_desc = "Skill damage +10%";
  // Tests for exactly 6, unlike the line above: a tier 7 row would get the option text but neither
  // the gold price nor the random bonus.
  if (kind.tier == 6) {
    unit.need_gold = 50000;
    // At most a fifth on top, rounded down: a Paladin may gain 7 attack and 42 hit points, a
    // Wyvern Lord 9 and 31.
    unit.atk_random_max = kind.attack / 5;
    unit.hp_random_max = kind.hit_points / 5;
  }
  return unit;
}

}  // namespace

const std::vector<MsgUnit>& Units() {
  // Built once, on the first call, and kept until the program ends, so references to the list or
  // to a troop in it stay good. The language makes this first build happen once even when several
  // threads arrive together.
  static const std::vector<MsgUnit> units = [] {
    std::vector<MsgUnit> all;
    for (const UnitKind& kind : kUnits) all.push_back(MakeUnit(kind));
    return all;
  }();
  return units;
}

// Searches the shared list, so the caller gets a reference into it and not a record of its own.
const MsgUnit& UnitOf(std::string_view id) { return Find(Units(), &MsgUnit::unit_id, id, "unit"); }

}  // namespace standins
