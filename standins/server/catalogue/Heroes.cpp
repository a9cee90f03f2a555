/*
 * A table of cards is turned once into full card records, and every hero is made from one of those
 * at a given level. A card's unit decides its kind of troops, and that kind its growth, base stats
 * and skills; its grade then adds to the stats and raises the level cap. MakeHero works out
 * strength afresh from card and level, and AddExperience relies on that: it makes the hero's card
 * at two neighbouring levels and adds the difference.
 */
#include <algorithm>
#include <cctype>
#include <utility>

#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"

namespace standins {
namespace {

// The order counts: a grade is the index of its name in `kGradeNames`, and MakeCard multiplies by
// it, so a new grade in the middle shifts the stats and level caps of those above it.
enum Grade { kNormal, kRare, kSpecial, kEpic, kLegend };
constexpr const char* kGradeNames[] = {"NORMAL", "RARE", "SPECIAL", "EPIC", "LEGEND"};

struct Card {
  // In capitals this is also the card's id, by which MakeHero finds it and the world's lords name
  // their head heroes; a change here has to be made there too.
  const char* name;
  const char* nick;
  Grade grade;
  const char* unit;
};

constexpr Card kCards[] = {
    {"Aldric", "Steadfast", kLegend, "UNIT002"},
    {"Brenna", "Stormcaller", kLegend, "UNIT018"},
    {"Corvin", "Silent", kLegend, "UNIT010"},
    {"Dagna", "Ironheart", kEpic, "UNIT003"},
    {"Eamon", "Grey", kEpic, "UNIT018"},
    {"Freya", "Swift", kEpic, "UNIT010"},
    {"Garrick", "Unbroken", kEpic, "UNIT002"},
    {"Hilde", "Pale", kEpic, "UNIT018"},
    {"Ivor", "Bold", kSpecial, "UNIT002"},
    {"Jorun", "Hawkeyed", kSpecial, "UNIT010"},
    {"Kael", "Shadow", kSpecial, "UNIT001"},
    {"Liora", "Radiant", kSpecial, "UNIT017"},
    {"Magnus", "Mighty", kSpecial, "UNIT003"},
    {"Nerys", "Tideborn", kSpecial, "UNIT017"},
    {"Osric", "Nightbound", kSpecial, "UNIT009"},
    {"Petra", "Loyal", kRare, "UNIT001"},
    {"Quill", "Sly", kRare, "UNIT009"},
    {"Rowan", "Wandering", kRare, "UNIT001"},
    {"Sigrid", "Wise", kRare, "UNIT017"},
    {"Torvald", "Grim", kRare, "UNIT001"},
    {"Una", "Fair", kRare, "UNIT009"},
    {"Varek", "Ashen", kRare, "UNIT017"},
    {"Wren", "Merry", kRare, "UNIT009"},
    {"Xander", "Young", kNormal, "UNIT001"},
    {"Yara", "Humble", kNormal, "UNIT017"},
    {"Zorin", "Old", kNormal, "UNIT001"},
    {"Ansel", "Sturdy", kNormal, "UNIT001"},
    {"Bryn", "Quick", kNormal, "UNIT009"},
    {"Cedric", "Honest", kNormal, "UNIT001"},
    {"Delia", "Curious", kNormal, "UNIT017"},
    {"Edwin", "Patient", kNormal, "UNIT009"},
    {"Fenna", "Brave", kNormal, "UNIT001"},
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
  // In the order of their slots: the first is open from level 1, the second from 11, the third
  // from 21.
  Skill skills[3];
};

constexpr Calling kCallings[] = {
    {"MELEE", "POW", 34, 14, 24, {kCleave, kShieldBash, kIronSkin}},
    {"RANGE", "LEAD", 24, 18, 30, {kVolley, kWarCry, kKeenEye}},
    {"MAGE", "INT", 12, 38, 22, {kFireball, kMend, kKeenEye}},
};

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
  // Right for a hero of level 1, as the card itself has no level. MakeHero sets it again for the
  // level it is given.
  trait.is_unlocked = slot == 0;
  return trait;
}

MsgHeroData MakeCard(const Card& row) {
  const Calling& calling =
      Find(kCallings, &Calling::unit_kind, UnitOf(row.unit).type_unit, "unit kind");
  MsgHeroData card;
  card.name = card.card_id = row.name;
  // The names of the table are plain ASCII, which toupper needs here: a letter beyond it may be a
  // negative char, and that is outside what the function accepts.
  for (char& letter : card.card_id) letter = static_cast<char>(std::toupper(letter));
  card.nick = row.nick;
  card.grade = kGradeNames[row.grade];
  card.unit_id = row.unit;
  card.type_pack = "PACK_DEMO";
  card.type_growth_policy = calling.growth;
  card.level_max = 20 + 10 * row.grade;
  // The length of the name sets cards of one grade and calling a little apart. Freya, an epic,
  // gets 8 * 3 + 5 = 29 on each stat, and a level cap of 20 + 10 * 3 = 50.
  const int bonus = 8 * row.grade + static_cast<int>(card.name.size());
  card.init_stat.power = calling.power + bonus;
  card.init_stat.intel = calling.intelligence + bonus;
  card.init_stat.lead = calling.leadership + bonus;
  for (int slot = 0; const Skill& skill : calling.skills) {
    card.traits.push_back(MakeTrait(skill, slot++));
  }
  return card;
}

// Needs the hero's `unit_id` and `level` to be set already. From initial stats of 60 power, 40
// intelligence and 50 leadership, level 6 adds 10 to each, so leadership is 60 and the hero leads
// 120 troops; the attack is 120 times the unit's, plus 70, the greater of power and intelligence.
void SetStrength(MsgHero& hero, const MsgStat& initial) {
  const MsgUnit& unit = UnitOf(hero.unit_id);
  const int growth = 2 * (hero.level - 1);
  hero.pow = hero.original_pow = initial.power + growth;
  hero.intel = hero.original_intel = initial.intel + growth;
  hero.lds = hero.original_lds = initial.lead + growth;
  hero.unit_count = hero.unit_max = hero.original_unit_max = 2 * hero.lds;
  hero.atk = hero.atk_max = hero.original_atk =
      unit.atk * hero.unit_count + std::max(hero.pow, hero.intel);
  // Widened before the multiplication, so that the product is worked out in 64 bits.
  hero.hp_64 = hero.hp_max_64 = hero.original_hp_64 = int64_t{unit.hp} * hero.unit_count;
}

}  // namespace

const std::vector<MsgHeroData>& HeroCards() {
  // Built on the first call and kept until the program ends, so references to the cards stay
  // valid.
  static const std::vector<MsgHeroData> cards = [] {
    std::vector<MsgHeroData> all;
    for (const Card& row : kCards) all.push_back(MakeCard(row));
    return all;
  }();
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
  // A level above the card's cap is not refused: the cap rises by whole steps until it holds the
  // level.
  hero.level_max = card.level_max;
  while (hero.level_max < level) hero.level_max += kLevelCapRise;
  hero.exp_max = 100 * level;
  // Always short of a full bar, so a new hero does not rise before it has earned something: at
  // level 5 it has 140 of 500.
  hero.exp = 35 * (level - 1);
  hero.status_hero = "USUAL";
  hero.slot_count_weapon = 1;
  hero.slot_count_armor = 2;
  hero.traits = card.traits;
  for (MsgTrait& trait : hero.traits) trait.is_unlocked = level >= trait.unlock_level;
  SetStrength(hero, card.init_stat);
  return hero;
}

MsgDevan MakeDevan(std::string_view field_id, std::string_view type, std::string_view name,
                   int level, std::string_view card_id) {
  MsgDevan devan;
  devan.field_id = field_id;
  devan.type_devan = type;
  devan.name = name;
  devan.level = level;
  devan.heroes = {MakeHero(card_id, level)};
  int64_t hp = 0;
  for (const MsgHero& hero : devan.heroes) hp += hero.hp_max_64;
  // Added up in 64 bits but stored as an int, so the total has to fit in one.
  devan.hp = devan.hp_max = static_cast<int>(hp);
  return devan;
}

// The hero keeps what is its own (equipment, stat bonuses, protection); its level, its bar and
// what its card gives at each level move on.
void AddExperience(MsgHero& hero, int exp) {
  hero.exp += exp;
  // One gain may bring several levels. A hero of level 1 with an empty bar that gets 350 pays 100
  // and then 200, and stands at level 3 with 50 of 300.
  while (hero.level < hero.level_max && hero.exp >= hero.exp_max) {
    const MsgHero was = MakeHero(hero.card_id, hero.level);
    const MsgHero grown = MakeHero(hero.card_id, hero.level + 1);
    // Before `exp_max` moves on, since the level just finished is paid at its own price.
    hero.exp -= hero.exp_max;
    hero.level = grown.level;
    hero.exp_max = grown.exp_max;
    ++hero.levelup_event_count;  // A skill point for each level.
    for (int MsgHero::* stat :
         {&MsgHero::pow, &MsgHero::original_pow, &MsgHero::intel, &MsgHero::original_intel,
          &MsgHero::lds, &MsgHero::original_lds, &MsgHero::unit_count, &MsgHero::unit_max,
          &MsgHero::original_unit_max, &MsgHero::atk, &MsgHero::atk_max, &MsgHero::original_atk}) {
      // Adding the difference, rather than copying the grown value, keeps whatever the hero has
      // above or below its card's figures. Each level brings 2 leadership, and so 4 troops.
      hero.*stat += grown.*stat - was.*stat;
    }
    for (int64_t MsgHero::* stat :
         {&MsgHero::hp_64, &MsgHero::hp_max_64, &MsgHero::original_hp_64}) {
      hero.*stat += grown.*stat - was.*stat;
    }
    // With `|=` a trait that is already open stays open, whatever its unlock level.
    for (MsgTrait& trait : hero.traits) trait.is_unlocked |= hero.level >= trait.unlock_level;
  }
  // A hero at its highest level fills its bar and no more.
  if (hero.level >= hero.level_max) hero.exp = std::min(hero.exp, hero.exp_max);
}

}  // namespace standins
