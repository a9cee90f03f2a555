#include <algorithm>
#include <cctype>

#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"

namespace standins {
namespace {

enum Grade { kNormal, kRare, kSpecial, kEpic, kLegend };
constexpr const char* kGradeNames[] = {"NORMAL", "RARE", "SPECIAL", "EPIC", "LEGEND"};

struct Card {
  const char* name;
  const char* nick;
  Grade grade;
  const char* unit;
};

constexpr Card kCards[] = {
    {"Aldric", "Steadfast", kLegend, "KNIGHT"},
    {"Brenna", "Stormcaller", kLegend, "SORCERER"},
    {"Corvin", "Silent", kLegend, "RANGER"},
    {"Dagna", "Ironheart", kEpic, "LANCER"},
    {"Eamon", "Grey", kEpic, "SORCERER"},
    {"Freya", "Swift", kEpic, "RANGER"},
    {"Garrick", "Unbroken", kEpic, "KNIGHT"},
    {"Hilde", "Pale", kEpic, "SORCERER"},
    {"Ivor", "Bold", kSpecial, "KNIGHT"},
    {"Jorun", "Hawkeyed", kSpecial, "RANGER"},
    {"Kael", "Shadow", kSpecial, "SWORDSMAN"},
    {"Liora", "Radiant", kSpecial, "ACOLYTE"},
    {"Magnus", "Mighty", kSpecial, "LANCER"},
    {"Nerys", "Tideborn", kSpecial, "ACOLYTE"},
    {"Osric", "Nightbound", kSpecial, "ARCHER"},
    {"Petra", "Loyal", kRare, "SPEARMAN"},
    {"Quill", "Sly", kRare, "ARCHER"},
    {"Rowan", "Wandering", kRare, "SWORDSMAN"},
    {"Sigrid", "Wise", kRare, "ACOLYTE"},
    {"Torvald", "Grim", kRare, "SPEARMAN"},
    {"Una", "Fair", kRare, "ARCHER"},
    {"Varek", "Ashen", kRare, "ACOLYTE"},
    {"Wren", "Merry", kRare, "ARCHER"},
    {"Xander", "Young", kNormal, "SWORDSMAN"},
    {"Yara", "Humble", kNormal, "ACOLYTE"},
    {"Zorin", "Old", kNormal, "SPEARMAN"},
    {"Ansel", "Sturdy", kNormal, "SWORDSMAN"},
    {"Bryn", "Quick", kNormal, "ARCHER"},
    {"Cedric", "Honest", kNormal, "SPEARMAN"},
    {"Delia", "Curious", kNormal, "ACOLYTE"},
    {"Edwin", "Patient", kNormal, "ARCHER"},
    {"Fenna", "Brave", kNormal, "SWORDSMAN"},
};

struct Skill {
  const char* id;
  const char* name;
  const char* description;
  int turns;  // 0 for a passive skill.
};

constexpr Skill kCleave{"SKILL0001", "Cleave", "Strikes the enemy's whole front row.", 3};
constexpr Skill kVolley{"SKILL0002", "Volley", "Rains arrows on every enemy.", 4};
constexpr Skill kFireball{"SKILL0003", "Fireball", "Sets one enemy ablaze.", 3};
constexpr Skill kMend{"SKILL0004", "Mend", "Heals the most wounded ally.", 4};
constexpr Skill kShieldBash{"SKILL0005", "Shield Bash", "Stuns one enemy for a turn.", 5};
constexpr Skill kWarCry{"SKILL0006", "War Cry", "Raises the attack of all allies.", 5};
constexpr Skill kIronSkin{"SKILL0007", "Iron Skin", "Takes less damage.", 0};
constexpr Skill kKeenEye{"SKILL0008", "Keen Eye", "Never misses.", 0};

// What goes with the kind of troops that a hero leads.
struct Calling {
  std::string_view unit_kind;
  const char* growth;
  int power, intelligence, leadership;
  Skill skills[3];
};

constexpr Calling kCallings[] = {
    {"MELEE", "POW", 34, 14, 24, {kCleave, kShieldBash, kIronSkin}},
    {"RANGE", "LEAD", 24, 18, 30, {kVolley, kWarCry, kKeenEye}},
    {"MAGE", "INT", 12, 38, 22, {kFireball, kMend, kKeenEye}},
};

struct UnitKind {
  const char* id;
  const char* name;
  const char* kind;
  const char* icon;
  int tier, attack, hit_points;
  const char* next = nullptr;
};

constexpr UnitKind kUnits[] = {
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
  if (kind.next) unit.next_unit_ids = {kind.next};
  unit.need_barrack_lv = 2 * kind.tier;
  unit.need_food = 2500 * kind.tier;
  unit.need_item = "CLASS_SEAL";
  unit.need_item_count = unit.need_book_count = kind.tier;
  unit.success_pct = 100;
  return unit;
}

const MsgUnit& UnitOf(std::string_view id) { return Find(Units(), &MsgUnit::unit_id, id, "unit"); }

MsgTrait MakeTrait(const Skill& skill, int slot) {
  MsgTrait trait;
  trait.id = skill.id;
  trait.name = skill.name;
  trait.desc = trait.desc_simple = skill.description;
  trait.turn = skill.turns;
  trait.is_active = skill.turns > 0;
  trait.level = 1;
  trait.slot_id = std::to_string(slot);
  trait.unlock_level = 1 + 10 * slot;
  trait.is_unlocked = slot == 0;
  return trait;
}

MsgHeroData MakeCard(const Card& row) {
  const Calling& calling =
      Find(kCallings, &Calling::unit_kind, UnitOf(row.unit).type_unit, "unit kind");
  MsgHeroData card;
  card.name = card.card_id = row.name;
  for (char& letter : card.card_id) letter = static_cast<char>(std::toupper(letter));
  card.nick = row.nick;
  card.grade = kGradeNames[row.grade];
  card.unit_id = row.unit;
  card.type_pack = "PACK_DEMO";
  card.type_growth_policy = calling.growth;
  card.level_max = 20 + 10 * row.grade;
  const int bonus = 8 * row.grade + static_cast<int>(card.name.size());
  card.init_stat.power = calling.power + bonus;
  card.init_stat.intel = calling.intelligence + bonus;
  card.init_stat.lead = calling.leadership + bonus;
  for (int slot = 0; const Skill& skill : calling.skills) {
    card.traits.push_back(MakeTrait(skill, slot++));
  }
  return card;
}

void SetStrength(MsgHero& hero, const MsgStat& initial) {
  const MsgUnit& unit = UnitOf(hero.unit_id);
  const int growth = 2 * (hero.level - 1);
  hero.pow = hero.original_pow = initial.power + growth;
  hero.intel = hero.original_intel = initial.intel + growth;
  hero.lds = hero.original_lds = initial.lead + growth;
  hero.unit_count = hero.unit_max = hero.original_unit_max = 2 * hero.lds;
  hero.atk = hero.atk_max = hero.original_atk =
      unit.atk * hero.unit_count + std::max(hero.pow, hero.intel);
  hero.hp_64 = hero.hp_max_64 = hero.original_hp_64 = int64_t{unit.hp} * hero.unit_count;
}

template <class Rows, class Make>
auto MakeAll(const Rows& rows, Make make) {
  std::vector<decltype(make(rows[0]))> all;
  for (const auto& row : rows) all.push_back(make(row));
  return all;
}

}  // namespace

const std::vector<MsgUnit>& Units() {
  static const std::vector<MsgUnit> units = MakeAll(kUnits, MakeUnit);
  return units;
}

const std::vector<MsgHeroData>& HeroCards() {
  static const std::vector<MsgHeroData> cards = MakeAll(kCards, MakeCard);
  return cards;
}

MsgHero MakeHero(std::string_view card_id, int level) {
  const MsgHeroData& card = Find(HeroCards(), &MsgHeroData::card_id, card_id, "hero card");
  MsgHero hero;
  hero.card_id = card.card_id;
  hero.name = card.name;
  hero.nick = card.nick;
  hero.grade = card.grade;
  hero.unit_id = card.unit_id;
  hero.type_growing = hero.type_growth_policy = card.type_growth_policy;
  hero.level = level;
  hero.level_max = card.level_max;
  hero.exp_max = 100 * level;
  hero.exp = 35 * (level - 1);
  hero.status_hero = "USUAL";
  hero.slot_count_weapon = 1;
  hero.slot_count_armor = 2;
  hero.traits = card.traits;
  for (MsgTrait& trait : hero.traits) trait.is_unlocked = level >= trait.unlock_level;
  SetStrength(hero, card.init_stat);
  return hero;
}

}  // namespace standins
