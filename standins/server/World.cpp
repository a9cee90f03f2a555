#include "standins/server/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>

#include "standins/server/Refusal.h"

namespace standins {
namespace {

// The engine's own output is the same on every library, unlike its distributions'.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}
  int Roll(int low, int high) {
    return low + static_cast<int>(engine_() % static_cast<uint32_t>(high - low + 1));
  }

 private:
  std::mt19937 engine_;
};

// The legions that other services name: the enemy on the battlefield, and those that the player
// is offered to join.
struct NamedLegion {
  const char* id;
  const char* name;
  const char* leader;
  int members;
  bool auto_join;
  int trophies;
};
constexpr const char* kEnemyLegion = "legion-2";
constexpr NamedLegion kNamedLegions[] = {
    {kEnemyLegion, "Ashen Crows", "Skarn", 5, false, 91},
    {"legion-3", "Silver Spears", "Halvard", 18, true, 1900},
    {"legion-4", "Order of the Long Twilight Watch", "Ysolde", 27, false, 1460},
    {"legion-5", "새벽의 기사단", "Seojun", 11, true, 880},
    {"legion-6", "Moss Wardens", "Aneira", 6, false, 310},
};

// The lords whom other services name: the friends and the strangers of the friends' list, the
// arena's opponents, the new world's lords and the wonders' hunters, each in the legion that every
// window names for him. Their legions come after those of the dice, so that the dice fall alike.
constexpr NamedLegion kKnownLegions[] = {
    {"legion-7", "Sea Lions", "Brannoc", 14, false, 640},
    {"legion-8", "Ashen Hand", "Garrick", 9, true, 420},
    {"legion-9", "Iron Wolves", "Maren", 12, false, 530},
    {"legion-10", "House Varn", "Morcant", 16, false, 760},
    {"legion-11", "House Grim", "Baldur", 20, false, 980},
    {"legion-12", "Dawnguard", "Rhiannon", 8, true, 350},
    {"legion-13", "Crimson Veil", "Cadoc", 17, false, 700},
};

struct KnownLord {
  const char* id;
  const char* name;
  const char* legion;  // Empty for a lord of no legion.
  const char* card;    // His head hero's.
  int level;
  int away;  // Seconds since he was last seen.
  int medals;
  int arena_medals;
  int invaders_slain;
};
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr KnownLord kKnownLords[] = {
    {"lord-brannoc", "Brannoc", "legion-7", "BRENNA", 33, 40 * kMinute, 58, 1320, 0},
    {"lord-isolde", "Isolde", "legion-7", "DAGNA", 22, 3 * kDay, 41, 1105, 24},
    {"lord-garrick", "Garrick", "legion-8", "BRENNA", 25, 20 * kMinute, 36, 990, 0},
    {"lord-wulfric", "Wulfric", "legion-8", "ALDRIC", 30, 6 * kHour, 47, 1210, 0},
    {"lord-maren", "Maren", "legion-9", "FREYA", 21, 2 * kDay, 29, 940, 0},
    {"lord-tomas", "Tomas", "", "ALDRIC", 12, 5 * kHour, 9, 870, 0},
    {"lord-elspeth", "Elspeth", "", "CORVIN", 18, kDay, 17, 905, 0},
    {"lord-morcant", "Morcant", "legion-10", "KAEL", 24, 3 * kHour, 52, 1280, 31},
    {"lord-baldur", "Baldur", "legion-11", "GARRICK", 33, 50 * kMinute, 63, 1460, 0},
    {"lord-rhiannon", "Rhiannon", "legion-12", "LIORA", 17, 4 * kHour, 24, 930, 0},
    {"lord-tegwen", "Tegwen", "legion-12", "UNA", 12, kDay, 11, 880, 0},
    {"lord-cadoc", "Cadoc", "legion-13", "TORVALD", 22, 7 * kHour, 33, 1010, 5},
    // The two who lend the player a hero, under the ids that his parties have named them by.
    {"lord-Maelis", "Maelis", "legion-7", "CORVIN", 31, 25 * kMinute, 45, 1180, 0},
    {"lord-Thorne", "Thorne", "legion-8", "GARRICK", 27, 2 * kHour, 38, 1050, 0},
};

constexpr std::array kFirstWords = {"Stone", "Ember", "Frost", "Gilded", "Night",
                                    "Grey",  "Storm", "Thorn", "Golden", "Crimson",
                                    "Black", "White", "Dawn",  "Iron",   "Silent"};
constexpr std::array kSecondWords = {"Wardens", "Court",  "Pact",    "Hand",  "Owls",
                                     "Crown",   "Ravens", "Veil",    "Guard", "Wolves",
                                     "Banners", "Oaths",  "Lanterns"};

constexpr std::array kGivenNames = {
    "Brisa",  "Ulric",  "Sela",    "Corr",     "Wenna",     "Dorn",    "Tomos",  "Elowen",
    "Gethin", "Tavish", "Meirion", "Tudur",    "Gwalchmai", "Mererid", "Gwilym", "Osric",
    "Isolt",  "Berrin", "Alda",    "Bryn",     "Caelan",    "Derwen",  "Eira",   "Fionn",
    "Gawen",  "Hesper", "Idris",   "Jory",     "Kenna",     "Lowri",   "Madoc",  "Nia",
    "Owain",  "Penra",  "Rhodri",  "Siani",    "Talfryn",   "Urien",   "Vala",   "Wynn",
    "Yestin", "Zelda",  "Aeron",   "Briallen", "Cerys",     "Dilys",   "Emrys",  "Ffion"};
constexpr std::array kNumerals = {"", " II", " III", " IV", " V"};

constexpr std::array kCards = {"ROWAN", "SIGRID", "TORVALD", "UNA",   "VAREK", "BRENNA", "CORVIN",
                               "KAEL",  "LIORA",  "PETRA",   "DAGNA", "JORUN", "QUILL",  "NERYS"};

// The names that other services give their own lords and legions: the player's legion and its
// members, the enemy's, the friends, the arena's opponents, the new world's and the wonders' lords,
// and those who lend heroes. The world's generated names stay clear of them.
constexpr std::array<std::string_view, 28> kTakenNames = {
    "Iron Oath", "Aldwyn",   "Mira",   "Tobin",   "Skarn",   "Vesna",   "Orm",
    "Kyra",      "Pip",      "Tomas",  "Isolde",  "Garrick", "Elspeth", "Wulfric",
    "Maren",     "Morcant",  "Baldur", "Halvard", "Ysolde",  "Seojun",  "Brannoc",
    "Cadoc",     "Rhiannon", "Tegwen", "Seren",   "Aneira",  "Maelis",  "Thorne"};

constexpr bool IsTaken(std::string_view name) {
  return std::ranges::find(kTakenNames, name) != kTakenNames.end();
}
// A generated lord is a given name with a numeral, so none takes a name of another's.
static_assert(std::ranges::none_of(kGivenNames, IsTaken));

MsgLegion MakeLegion(std::string id, std::string name, std::string leader, int members,
                     bool auto_join, Dice& dice) {
  MsgLegion legion;
  legion.id = std::move(id);
  legion.name = std::move(name);
  if (!leader.empty()) legion.leader_id = "lord-" + leader;
  legion.leader_name = std::move(leader);
  legion.member_count = members;
  legion.member_count_max = 30;
  legion.might = 20000 + 3100 * members;
  legion.type_legion = "LEGION_USER";
  legion.desc = "The " + legion.name + " take lords of every level.";
  legion.auto_join = auto_join;
  legion.emblem1 = dice.Roll(0, 11);
  legion.emblem2 = dice.Roll(0, 14);
  legion.emblem3 = dice.Roll(0, 22);
  return legion;
}

std::vector<std::string> LegionNames(Dice& dice) {
  std::vector<std::string> names;
  for (const char* first : kFirstWords) {
    for (const char* second : kSecondWords) names.push_back(fmt::format("{} {}", first, second));
  }
  std::erase_if(names, [](const std::string& name) {
    return IsTaken(name) || std::ranges::any_of(kNamedLegions, [&](const auto& legion) {
             return name == legion.name;
           });
  });
  // A shuffle by the dice, so that neighbours in the ranking do not share a word.
  for (size_t i = names.size() - 1; i > 0; --i) {
    std::swap(names[i], names[static_cast<size_t>(dice.Roll(0, static_cast<int>(i)))]);
  }
  // The legions that other services name are taken after the shuffle, so that it rolls the dice
  // as it did before they were of this world.
  std::erase_if(names, [](const std::string& name) {
    return std::ranges::any_of(kKnownLegions,
                               [&](const auto& legion) { return name == legion.name; });
  });
  return names;
}

std::string LordName(int number) {
  const size_t given = static_cast<size_t>(number) % kGivenNames.size();
  const size_t numeral = static_cast<size_t>(number) / kGivenNames.size();
  return std::string(kGivenNames[given]) + kNumerals.at(numeral);
}

// The legions and lords that other services name, after all that the dice made.
void AddKnown(World& world, Dice& dice) {
  for (const NamedLegion& named : kKnownLegions) {
    World::Legion& legion = world.legions.emplace_back();
    legion.legion =
        MakeLegion(named.id, named.name, named.leader, named.members, named.auto_join, dice);
    legion.legion.medal_count = named.trophies;
    legion.season_points = dice.Roll(2'000, 260'000);
  }
  for (const KnownLord& known : kKnownLords) {
    World::Lord& lord = world.lords.emplace_back();
    MsgLegionMember& member = lord.lord;
    member.id = known.id;
    member.name = known.name;
    if (*known.legion != '\0') {
      World::Legion& legion = world.LegionOf(known.legion);
      member.legion_id = legion.legion.id;
      member.family_name = legion.legion.name;
      if (legion.legion.leader_name == member.name) {
        legion.legion.leader_id = member.id;
        member.is_leader = true;
      }
    }
    member.level = known.level;
    member.might = known.level * 700 + 1500;
    member.medal_raid = known.medals / 2;
    member.medal_pvp = known.medals - known.medals / 2;
    member.medal_remains = known.medals;
    member.medal_champs = known.arena_medals;
    member.last_login_ago = known.away;
    member.is_set.last_login_ago = true;
    member.head_hero.card_id = known.card;
    member.head_hero.grade = "RARE";
    member.head_hero.level = known.level;
    lord.season_points = dice.Roll(500, 60'000);
    lord.invaders_slain = known.invaders_slain;
    dice.Roll(1, 29);  // Read by nothing: the dungeons keep his floors. Rolled, so the rest stay.
  }
}

}  // namespace

World::World() {
  Dice dice(kSeed);
  for (const NamedLegion& named : kNamedLegions) {
    Legion& legion = legions.emplace_back();
    legion.legion =
        MakeLegion(named.id, named.name, named.leader, named.members, named.auto_join, dice);
    legion.legion.medal_count = named.trophies;
  }
  const std::vector<std::string> names = LegionNames(dice);
  for (int number = 1; std::ssize(legions) < kLegions - std::ssize(kKnownLegions); ++number) {
    Legion& legion = legions.emplace_back();
    legion.legion =
        MakeLegion(fmt::format("legion-r{}", number), names.at(static_cast<size_t>(number - 1)), {},
                   dice.Roll(3, 30), dice.Roll(0, 1) == 1, dice);
    // The higher legions are few: trophies fall away from the top.
    const int top = 2600 / number;
    legion.legion.medal_count = std::max(dice.Roll(top * 3 / 4, top), 5);
  }
  for (Legion& legion : legions) legion.season_points = dice.Roll(2'000, 260'000);

  // The lords of the other legions: the named legions' leaders, then a leader for each of the
  // others, then their members. The enemy's members are the battlefield's.
  const auto add_lord = [&](std::string id, std::string name, Legion& legion) {
    Lord& lord = lords.emplace_back();
    lord.lord.id = std::move(id);
    lord.lord.name = std::move(name);
    lord.lord.legion_id = legion.legion.id;
    lord.lord.family_name = legion.legion.name;
    lord.lord.level = dice.Roll(8, 60);
    lord.lord.might = lord.lord.level * 700 + dice.Roll(0, 4000);
    const int medals = dice.Roll(0, 90);
    lord.lord.medal_raid = medals / 2;
    lord.lord.medal_pvp = medals - medals / 2;
    lord.lord.medal_remains = medals;
    lord.lord.medal_champs = dice.Roll(850, 1900);
    lord.lord.last_login_ago = dice.Roll(60, 5 * 24 * 60 * 60);
    lord.lord.is_set.last_login_ago = true;
    lord.lord.head_hero.card_id = kCards[lords.size() % kCards.size()];
    lord.lord.head_hero.grade = "RARE";
    lord.lord.head_hero.level = lord.lord.level;
    lord.season_points = dice.Roll(500, 60'000);
    // Three of four have fought the world boss that is awake.
    lord.boss_attacks = dice.Roll(0, 3) == 0 ? 0 : dice.Roll(1, 38);
    lord.invaders_slain = dice.Roll(0, 2) == 0 ? dice.Roll(1, 30) : 0;
    dice.Roll(1, 29);  // Read by nothing: the dungeons keep his floors. Rolled, so the rest stay.
    if (legion.legion.leader_name.empty()) {
      legion.legion.leader_name = lord.lord.name;
      legion.legion.leader_id = lord.lord.id;
    }
    lord.lord.is_leader = legion.legion.leader_id == lord.lord.id;
  };
  for (Legion& legion : legions) {
    if (legion.legion.id == kEnemyLegion || legion.legion.leader_name.empty()) continue;
    add_lord(legion.legion.leader_id, legion.legion.leader_name, legion);
  }
  const size_t first_other = std::size(kNamedLegions);
  for (int number = 0; std::ssize(lords) < kLords; ++number) {
    const size_t at = first_other + static_cast<size_t>(number) % (legions.size() - first_other);
    const size_t legion = number < std::ssize(legions) - static_cast<int>(first_other)
                              ? at
                              : 1 + static_cast<size_t>(number) % (legions.size() - 1);
    add_lord("lord-w" + std::to_string(number + 1), LordName(number), legions[legion]);
  }
  AddKnown(*this, dice);
  own_legion_season_points = 48'200;
  own_season_points = 6'350;
  treasury.gold = dice.Roll(15'000, 45'000) * 100;
  treasury.food = dice.Roll(8'000, 28'000) * 100;
}

void World::Contribute(int season_points, bool in_a_legion) {
  own_season_points += season_points;
  if (in_a_legion) own_legion_season_points += season_points;
}

const World::Lord* World::FindLord(std::string_view id) const {
  const auto lord =
      std::ranges::find(lords, id, [](const Lord& l) -> const std::string& { return l.lord.id; });
  return lord == lords.end() ? nullptr : &*lord;
}

const World::Lord& World::LordOf(std::string_view id) const {
  if (const Lord* lord = FindLord(id)) return *lord;
  throw Refusal{"There is no lord \"" + std::string(id) + "\"."};
}

const World::Lord& World::LordNamed(std::string_view name) const {
  const auto lord = std::ranges::find(
      lords, name, [](const Lord& l) -> const std::string& { return l.lord.name; });
  if (lord == lords.end()) throw Refusal{"There is no lord \"" + std::string(name) + "\"."};
  return *lord;
}

World::Legion& World::LegionOf(std::string_view id) {
  for (Legion& legion : legions) {
    if (legion.legion.id == id) return legion;
  }
  throw Refusal{"There is no legion \"" + std::string(id) + "\"."};
}

}  // namespace standins
