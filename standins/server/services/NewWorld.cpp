// The new world's season map: lords' castles, gold and food pots, invaders, statues, the central
// castle and six wonders on a map of 128 x 128 tiles. Marches travel on the game's clock; a march
// on a pot takes it when it arrives, and an attack comes back home. Scans show what lies around a
// tile; the castle moves for runes to free ground. The season's wonder event is quiet for two
// hours after the map is first shown, then runs its first and its second phase for an hour each,
// and is over: a test steps the game's clock to reach a phase.

#include "standins/server/services/NewWorld.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "messages/WorldmapMessages.h"
#include "standins/server/BattleReports.h"
#include "standins/server/Catalogue.h"
#include "standins/server/IdLists.h"
#include "standins/server/SeasonGround.h"
#include "standins/server/Service.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Mail.h"
#include "standins/server/services/Wonders.h"

namespace standins {
namespace {

// Side of the square map in tiles. IsFree keeps x and y at 1 or more and x + size at 128 or less,
// so a castle of two tiles can stand at 1 to 126 on either axis.
constexpr int kMapSize = 128;
// What the season map's ground is drawn from: where its sea lies.
constexpr unsigned kSeasonGroundSeed = 2718;
constexpr int kScanReach = 45;  // Tiles, along both axes together.
constexpr int kMaxMarches = 3;
constexpr int kMoveRunes = 100;
// A march's tiles are counted along both axes together. From the first castle at (64, 70) to
// Morcant's at (72, 66) is 8 + 4 = 12 tiles, which makes 24 seconds.
constexpr int kSecondsPerTile = 2;
constexpr int kShortestMarch = 10;
constexpr int kQuickenRunes = 20;
constexpr int kPeaceSeconds = 3 * 60 * 60;
constexpr int64_t kQuietSeconds = 2 * 60 * 60;
constexpr int64_t kPhaseSeconds = 60 * 60;
constexpr int kCarryLimit = 5000;  // What a party camped on a pot can take home.
constexpr struct {
  int fame, gold, food;
} kCastleSpoils{.fame = 200, .gold = 6'000, .food = 4'000};

struct Footprint {
  const char* kind;
  int size;
};
// One table serves both the overlap tests, through SizeOf, and the sizes told in Options, so what
// is shown and what is checked agree. A kind without a row counts as one tile.
constexpr Footprint kFootprints[] = {
    {"LORD", 2},      {"RES_GOLD", 1},  {"RES_FOOD", 1},  {"INVADER", 1},
    {"STATUE", 2},    {"CASTLE", 3},    {"WONDER_01", 3}, {"WONDER_02", 3},
    {"WONDER_03", 3}, {"WONDER_04", 3}, {"WONDER_05", 3}, {"WONDER_06", 3},
};

// Lords of the rankings, whose castles stand at the level of their lords. Those of the player's
// legion are of his side, whatever legion he is in.
struct LordData {
  // Has to match a name in the rankings exactly, or building the map is refused.
  const char* name;
  // The corner with the lowest x and y; the castle spreads from it towards higher ones.
  int x, y;
  bool peace;
};
constexpr LordData kLords[] = {
    {"Morcant", 72, 66, false},  {"Aldwyn", 58, 74, false}, {"Gwalchmai", 80, 52, true},
    {"Mira", 40, 60, false},     {"Cadoc", 96, 90, false},  {"Elowen", 30, 100, false},
    {"Brannoc", 100, 30, false}, {"Tegwen", 20, 24, false},
};

// A party under way. The times here are the ones to change: Actors works out the actor's remaining
// and total time from them for each reply. On the way back the actor's home and dest are swapped,
// so dest is where the party is heading in both directions.
struct March {
  MsgWorldMapActor actor;
  int64_t started = 0;
  int64_t arrives = 0;
  std::vector<std::string> hero_ids;
};

int SizeOf(std::string_view kind) {
  for (const Footprint& footprint : kFootprints) {
    if (footprint.kind == kind) return footprint.size;
  }
  return 1;
}

// The far edges are left out: a castle of size 2 at (64, 70) covers x 64 and 65 and y 70 and 71.
bool Covers(const MsgWorldMapObject& object, int x, int y) {
  const int size = SizeOf(object.type_object);
  return object.x <= x && x < object.x + size && object.y <= y && y < object.y + size;
}

// Scrambles a number so that neighbouring inputs give unrelated bits. It has no state and unsigned
// arithmetic wraps by definition, so equal inputs give equal results in every run.
uint32_t Mix(uint32_t value) {
  value = (value ^ 61) ^ (value >> 16);
  value *= 9;
  value ^= value >> 4;
  value *= 0x27d4eb2d;
  return value ^ (value >> 15);
}

// The season as this account sees it. Its lists and maps refer to objects by place_id, so an
// object's id must stay the same and be unique. The constructor puts down the castles and
// landmarks first and the pots and invaders last, because the search for open ground looks at what
// is already listed.
struct SeasonMap {
  explicit SeasonMap(Account& account) : opened(account.now) {
    home = Object(account.lord.name, "LORD", 64, 70, account.lord.level, true);
    // The id is set before the push, so that home and its copy in the list share it. Comparing
    // place ids is how the rest of the code tells the player's castle from the others.
    home.place_id = "lord-" + account.lord.id;
    objects.push_back(home);
    const std::vector<MsgLegionMember> ranked = PlacedLords(account);
    for (const LordData& lord : kLords) {
      const auto books = std::ranges::find(ranked, lord.name, &MsgLegionMember::name);
      if (books == ranked.end()) throw Refusal{fmt::format("There is no lord \"{}\".", lord.name)};
      // The reference holds until the next object is added, so it is used within this turn of the
      // loop and not kept.
      MsgWorldMapObject& object =
          objects.emplace_back(Object(lord.name, "LORD", lord.x, lord.y, books->level, false));
      object.place_id = fmt::format("lord-{}", lord.name);
      // The place id is built from the name while the rankings go by their own id; CastleLord
      // needs this entry for each castle but the player's.
      lord_ids.emplace(object.place_id, books->id);
      if (lord.peace) peaceful.push_back(object.place_id);
    }
    objects.push_back(Object("", "CASTLE", 62, 60, 1, false));
    const int wonders[6][2] = {{40, 40}, {86, 40}, {100, 64}, {86, 88}, {40, 88}, {26, 64}};
    for (int i = 0; i < 6; ++i) {
      objects.push_back(
          Object("", fmt::format("WONDER_0{}", i + 1), wonders[i][0], wonders[i][1], 1, false));
    }
    objects.push_back(Object("Stormhold", "STATUE", 66, 56, 1, false));
    objects.push_back(Object("Ashen Vow", "STATUE", 56, 66, 2, false));
    // Pots and invaders wherever the ground is free, the same ones in every run. Each keeps a tile
    // of open ground around it, and two from a castle's or a wonder's, whose roofs rise over the
    // tiles behind them, so that no picture, plate or badge stands on another's; none is out at
    // sea.
    for (uint32_t i = 0; objects.size() < 420 && i < 8000; ++i) {
      const uint32_t h = Mix(i * 7919 + 17);
      // The remainder is 0 to 123, so x and y fall in 2 to 125 and stay clear of the edges.
      // Further down, other bits of the same hash choose the kind and the level.
      const int x = 2 + static_cast<int>(h % (kMapSize - 4));
      const int y = 2 + static_cast<int>((h >> 8) % (kMapSize - 4));
      if (!IsOpenAround(x, y) || ground::GroundOf(x, y, kSeasonGroundSeed) == ground::kWater)
        continue;
      // Of the five values, 0 and 1 make a gold pot, 2 and 3 a food pot and 4 an invader, so about
      // one in five is an invader. The level comes out as 1 to 5.
      const int kind = static_cast<int>((h >> 16) % 5);
      const int level = 1 + static_cast<int>((h >> 20) % 5);
      const char* type = kind < 2 ? "RES_GOLD" : kind < 4 ? "RES_FOOD" : "INVADER";
      MsgWorldMapObject& object = objects.emplace_back(Object("", type, x, y, level, false));
      // Named by the number of the try, which differs for each object even though rejected tries
      // leave gaps. An invader placed on try 12 is "invader-12".
      object.place_id = fmt::format("{}-{}", kind < 4 ? "pot" : "invader", i);
    }
  }

  static MsgWorldMapObject Object(std::string name, std::string kind, int x, int y, int level,
                                  bool ally) {
    MsgWorldMapObject object;
    object.x = x;
    object.y = y;
    object.type_object = std::move(kind);
    object.name = std::move(name);
    object.is_ally = ally;
    object.is_set.is_ally = true;
    object.building_level = level;
    // A default such as "CASTLE-62-60", unique as long as two objects of a kind do not share a
    // corner. Lords, pots and invaders get their own id from the caller afterwards.
    if (object.place_id.empty())
      object.place_id = fmt::format("{}-{}-{}", object.type_object, x, y);
    return object;
  }

  // Two footprints clash when they overlap on both axes; touching edges do not count. The object
  // given as except is recognised by its place id, not its address, so a copy will do, and a
  // castle can shift by one tile onto part of its own ground.
  bool IsFree(int x, int y, int size, const MsgWorldMapObject* except = nullptr) const {
    if (x < 1 || y < 1 || x + size > kMapSize || y + size > kMapSize) return false;
    return std::ranges::none_of(objects, [&](const MsgWorldMapObject& object) {
      if (except && object.place_id == except->place_id) return false;
      const int other = SizeOf(object.type_object);
      return x < object.x + other && object.x < x + size && y < object.y + other &&
             object.y < y + size;
    });
  }

  // Tests a single tile against each footprint widened by a margin on all sides. The central
  // castle at (62, 60) is 3 tiles wide with a margin of 2, so it rules out x 60 to 66 and y 58 to
  // 64; a statue or a lord's castle has a margin of 1.
  bool IsOpenAround(int x, int y) const {
    if (x < 1 || y < 1 || x + 1 > kMapSize || y + 1 > kMapSize) return false;
    return std::ranges::none_of(objects, [&](const MsgWorldMapObject& object) {
      const int size = SizeOf(object.type_object);
      const int open = size >= 3 ? 2 : 1;
      return object.x - open <= x && x < object.x + size + open && object.y - open <= y &&
             y < object.y + size + open;
    });
  }

  // Gives the object itself, not a copy, so that callers can change it. The reference holds until
  // objects are added or removed. An empty tile is refused, so callers need no check for null.
  MsgWorldMapObject& At(int x, int y) {
    for (MsgWorldMapObject& object : objects) {
      if (Covers(object, x, y)) return object;
    }
    throw Refusal{"There is nothing there."};
  }

  int64_t opened = 0;  // When the season's map was first shown: its event's clock.
  // A copy of the player's castle in objects. Whatever changes one has to change the other, as
  // Move does.
  MsgWorldMapObject home;
  std::map<std::string, std::string> lord_ids;  // By the place of each castle but the player's.
  std::vector<MsgWorldMapObject> objects;
  std::vector<std::string> peaceful;
  // This list and the two maps below change together: Arrive fills them in when a party reaches a
  // pot and Retreat clears them. Detail, Gathered and Action rely on their agreeing.
  std::vector<std::string> taken;                           // The pots that the player holds.
  std::map<std::string, std::vector<std::string>> campers;  // Their parties' heroes, by pot.
  std::map<std::string, int64_t> camped_since;              // When each party arrived, by pot.
  // Parties on their way out or back; one camped at a pot is no longer here. Adding or removing a
  // march invalidates references to the others.
  std::vector<March> marches;
};

// Gives the map as it was left, without settling marches or marking sides. Handlers start from
// Current instead.
SeasonMap& MapOf(Account& account) { return account.State<SeasonMap>(); }

bool IsPot(const MsgWorldMapObject& object) {
  return object.type_object == "RES_GOLD" || object.type_object == "RES_FOOD";
}

// A pot yields so much a minute; the party camped on it gathers that for the minutes it has been
// there, as far as it can carry and the pot holds.
int MineSpeed(const MsgWorldMapObject& pot) { return 120 * pot.building_level; }
// Even a pot of level 1 holds 20000, more than the 5000 a party can carry, so at these levels the
// carrying limit is what stops the gathering.
int PotStock(const MsgWorldMapObject& pot) { return 20000 * pot.building_level; }

// Zero for a pot without a camp. A camp at a level 1 pot gathers 120 a minute and is full after
// 2500 seconds; at level 5 it gathers 600 a minute and is full after 500.
int Gathered(const SeasonMap& map, const MsgWorldMapObject& pot, int64_t now) {
  const auto since = map.camped_since.find(pot.place_id);
  if (since == map.camped_since.end()) return 0;
  // Multiplying before dividing counts part minutes too: 90 seconds at 120 a minute give 180, not
  // 120. A start later than now counts as no time at all. The sum is done in 64 bits and narrowed
  // once the limit has made it small.
  const int64_t mined = MineSpeed(pot) * std::max<int64_t>(now - since->second, 0) / 60;
  return static_cast<int>(std::min<int64_t>(mined, std::min(kCarryLimit, PotStock(pot))));
}

// The heroes who hold a lord's castle.
std::vector<MsgHero> Garrison(const MsgWorldMapObject& castle) {
  // Made afresh from the castle's level at each call, so a scout's view and the battle get the
  // same two heroes without their being stored. The place id in each hero's id keeps the garrisons
  // of different castles apart.
  std::vector<MsgHero> heroes;
  for (const char* card : {"KAEL", "OSRIC"}) {
    MsgHero& hero = heroes.emplace_back(MakeHero(card, castle.building_level));
    hero.id = fmt::format("{}-{}", castle.place_id, card);
  }
  return heroes;
}

// The march's party fights the castle's garrison, and wins; the report goes to the mailbox.
void AttackLord(Account& account, const SeasonMap& map, const March& march) {
  // Looked up again by id, because the march carries a copy from the day it set out. If the castle
  // is not listed there is no battle, and Arrive still sends the party home.
  const auto castle =
      std::ranges::find(map.objects, march.actor.dest.place_id, &MsgWorldMapObject::place_id);
  if (castle == map.objects.end()) return;
  Clash clash{.type_battle = "PVP",
              .opponent = {.id = castle->place_id,
                           .name = castle->name,
                           .level = castle->building_level,
                           .heroes = Garrison(*castle)},
              .fame = kCastleSpoils.fame,
              .gold = kCastleSpoils.gold,
              .food = kCastleSpoils.food};
  // Walks the account's heroes rather than the march's ids, so the party stands in the account's
  // order, in slots 0, 1, 2 and so on, with each hero as he is at the time of the battle.
  for (const MsgHero& hero : account.heroes) {
    if (!Contains(march.hero_ids, hero.id)) continue;
    clash.slots.push_back(static_cast<int>(clash.party.size()));
    clash.party.push_back(hero);
  }
  if (clash.party.empty()) return;
  MsgBattleReport report = ClashReport(account.lord, clash);
  // Spoils and losses are booked from the report, so both come before it is moved into the
  // mailbox.
  PaySpoils(account, report);
  BookLosses(account, report);
  account.State<Mailbox>().AddBattle(account, std::move(report), "Victory over " + castle->name,
                                     "Your party stormed the castle and carried off its stores.");
}

// A party on the march, or gathering at a pot, holds the player's own heroes out of the city and
// locked for any other work, from the march's start until it is home.
void HoldOnTheMap(Account& account, const std::vector<std::string>& hero_ids, bool held) {
  // Ids that match no hero are passed over and an empty list does nothing, which Arrive relies on
  // when it frees the former campers of a pot that had none.
  for (MsgHero& hero : account.heroes) {
    if (Contains(hero_ids, hero.id)) hero.is_locked = hero.is_map_party = held;
  }
}

// A march that has arrived does what it went for; an attack fights, then comes back home, and a
// party that is home is free.
void Arrive(Account& account, SeasonMap& map) {
  // Arrived marches are first taken out of the map's list and then acted on, because an attack
  // adds its march home to that same list, which must not grow while it is being walked. A march
  // home added here is looked at by the next call.
  std::vector<March> arrived;
  std::erase_if(map.marches, [&](const March& march) {
    if (march.arrives > account.now) return false;
    arrived.push_back(march);
    return true;
  });
  for (const March& march : arrived) {
    const MsgWorldMapActor& actor = march.actor;
    if (actor.action_id == "TAKE_GOLD" || actor.action_id == "TAKE_FOOD") {
      for (MsgWorldMapObject& object : map.objects) {
        if (object.place_id != actor.dest.place_id) continue;
        // The pot shows the player as its holder until Retreat clears both fields.
        object.name = account.lord.name;
        object.is_ally = true;
        // A relief party arrives at a pot that is already in the list, and a second entry for it
        // must not appear.
        if (!Contains(map.taken, object.place_id)) map.taken.push_back(object.place_id);
        // A party that relieves another at the pot sends that one home.
        HoldOnTheMap(account, map.campers[object.place_id], false);
        // Comes after the former party is freed: overwriting the list first would lose its ids and
        // leave those heroes locked.
        map.campers[object.place_id] = march.hero_ids;
        // The time of arrival, not of this call, so that gathering counts from the right moment
        // even if the march is settled later.
        map.camped_since[object.place_id] = march.arrives;
      }
    } else if (actor.action_id == "BATTLE") {
      AttackLord(account, map, march);
      // The way back starts at the moment of arrival and takes as long as the way out: a party
      // that left at 1000 and arrived at 1024 is home at 1048, whenever this runs.
      March back = march;
      back.actor.action_id = "HOME";
      std::swap(back.actor.home, back.actor.dest);
      // The way back is a new task, so a request to quicken or recall the attack by its old id
      // finds nothing once the battle is fought.
      back.actor.task_id = account.NewId("march");
      back.started = march.arrives;
      back.arrives = march.arrives + (march.arrives - march.started);
      map.marches.push_back(back);
    } else if (actor.action_id == "HOME") {
      HoldOnTheMap(account, march.hero_ids, false);
    }
  }
}

// The lord of another's castle as the rankings, `ranked`, list him. One whom they no longer list,
// a member of the legion that the player has left, keeps what his castle shows.
MsgLegionMember CastleLord(const std::vector<MsgLegionMember>& ranked, const SeasonMap& map,
                           const MsgWorldMapObject& castle) {
  // Throws when the place has no entry, as the player's own castle has none; callers deal with
  // that castle before they come here.
  const std::string& id = map.lord_ids.at(castle.place_id);
  const auto lord = std::ranges::find(ranked, id, &MsgLegionMember::id);
  if (lord != ranked.end()) return *lord;
  MsgLegionMember gone;
  gone.id = id;
  gone.name = castle.name;
  gone.level = castle.building_level;
  return gone;
}

// The lord of a castle as the rankings list him: the player, or another lord.
MsgLegionMember CastleLord(Account& account, const SeasonMap& map,
                           const MsgWorldMapObject& castle) {
  // The player's castle has to be caught here, since lord_ids does not list it.
  if (castle.place_id == map.home.place_id) {
    account.State<Battlefield>().Tally(account);
    return LordAsMember(account.lord);
  }
  return CastleLord(PlacedLords(account), map, castle);
}

// The castles of the player's legion's lords are of his side.
void MarkSides(Account& account, SeasonMap& map) {
  // Worked out anew at each call, so a change of legion shows in the next reply. Without a legion
  // the rankings are not fetched and no other lord is an ally; the test for an empty id also keeps
  // two lords without a legion from matching each other.
  const std::string& legion = account.lord.legion_id;
  const std::vector<MsgLegionMember> ranked =
      legion.empty() ? std::vector<MsgLegionMember>{} : PlacedLords(account);
  for (MsgWorldMapObject& object : map.objects) {
    if (object.type_object != "LORD" || object.place_id == map.home.place_id) continue;
    object.is_ally = !legion.empty() && CastleLord(ranked, map, object).legion_id == legion;
  }
}

// The entry point for handlers: it settles what has arrived by now and marks the sides before
// anything is read. Since it can add and remove marches, take references to them after this call,
// not before.
SeasonMap& Current(Account& account) {
  SeasonMap& map = MapOf(account);
  Arrive(account, map);
  MarkSides(account, map);
  return map;
}

// A march begun at 1000 that arrives at 1024 shows 14 seconds left of 24 at time 1010. One that is
// overdue shows 0, not a negative time.
std::vector<MsgWorldMapActor> Actors(const Account& account, const SeasonMap& map) {
  std::vector<MsgWorldMapActor> actors;
  for (const March& march : map.marches) {
    MsgWorldMapActor& actor = actors.emplace_back(march.actor);
    actor.due_to = static_cast<int>(std::max<int64_t>(march.arrives - account.now, 0));
    actor.is_set.due_to = true;
    actor.time_total = static_cast<int>(march.arrives - march.started);
  }
  return actors;
}

// Distance is taken to an object's corner, with both axes added, so the area is a diamond. From
// (64, 70), Gwalchmai's castle at (80, 52) is 16 + 18 = 34 away and shown, while Cadoc's at (96,
// 90) is 32 + 20 = 52 away and left out.
std::vector<MsgWorldMapObject> Around(const SeasonMap& map, int x, int y) {
  std::vector<MsgWorldMapObject> near;
  for (const MsgWorldMapObject& object : map.objects) {
    if (std::abs(object.x - x) + std::abs(object.y - y) <= kScanReach) near.push_back(object);
  }
  return near;
}

// The phase points at a string literal, so it stays valid when this is copied. The seconds tell
// the two quiet times apart: above zero before the event, zero once it is over.
struct EventClock {
  const char* phase;
  int ends_in;
};

// A phase begins exactly on its boundary: 7200 seconds after opening it is PHASE1 with 3600 left,
// at 9000 PHASE1 with 1800 left, at 10800 PHASE2 with 3600 left, and from 14400 on NONE with 0.
EventClock EventOf(const Account& account, const SeasonMap& map) {
  const int64_t passed = account.now - map.opened;
  const auto left = [&](int64_t end) { return static_cast<int>(end - passed); };
  if (passed < kQuietSeconds) return {"NONE", left(kQuietSeconds)};
  if (passed < kQuietSeconds + kPhaseSeconds)
    return {"PHASE1", left(kQuietSeconds + kPhaseSeconds)};
  const int64_t over = kQuietSeconds + 2 * kPhaseSeconds;
  if (passed < over) return {"PHASE2", left(over)};
  return {"NONE", 0};
}

std::vector<MsgWorldMapOption> Options() {
  std::vector<MsgWorldMapOption> options;
  for (const Footprint& footprint : kFootprints) {
    MsgWorldMapOption& option = options.emplace_back();
    option.width = footprint.size;
    option.height = footprint.size;
    option.type = footprint.kind;
  }
  return options;
}

MsgWorldmapIndexResponse Index(Account& account) {
  SeasonMap& map = Current(account);
  MsgWorldmapIndexResponse reply;
  reply.objects = Around(map, map.home.x, map.home.y);
  reply.options = Options();
  reply.home = map.home;
  reply.actors = Actors(account, map);
  reply.max_action_count = kMaxMarches;
  reply.move_need_rune = kMoveRunes;
  reply.taked_place_ids = map.taken;
  // The first pair is spelt out because the list's element type is deduced from it; the bare
  // braces after it are converted to that type.
  for (const auto& [seconds, runes] : {std::pair(60, 5), {600, 20}, {3600, 60}}) {
    MsgTimeRuneTable& row = reply.map_time_rune_table.emplace_back();
    row.time = seconds;
    row.need_rune = runes;
  }
  const EventClock event = EventOf(account, map);
  reply.wonder_event.event_id = kWonderEventId;
  reply.wonder_event.type_phase = event.phase;
  reply.wonder_event.expires_in = event.ends_in;
  // NewWorldEvent gives the same fixed figure; change both together.
  reply.wonder_event.progress_permil = 350;
  reply.map_event_devan_count = account.State<WonderSeason>().invaders_slain;
  FillWonderPrizes(account, reply);
  return reply;
}

MsgWorldmapScanResponse Scan(Account& account, const MsgWorldmapScanRequest& request) {
  MsgWorldmapScanResponse reply;
  reply.objects = Around(Current(account), request.x, request.y);
  return reply;
}

// Unlike Index, this centres on the tile asked for and leaves out the fixed tables, but adds the
// lord, whose stores an arrived march may have changed.
MsgWorldmapRecentResponse Recent(Account& account, const MsgWorldmapRecentRequest& request) {
  SeasonMap& map = Current(account);
  MsgWorldmapRecentResponse reply;
  reply.objects = Around(map, request.x, request.y);
  reply.actors = Actors(account, map);
  reply.taked_place_ids = map.taken;
  reply.lord = account.lord;
  reply.map_event_devan_count = account.State<WonderSeason>().invaders_slain;
  return reply;
}

MsgWorldMapAction Offer(std::string id, int available_in) {
  MsgWorldMapAction action;
  // The name is copied before the id is moved from; the other way round it could come out empty.
  action.name = id;
  action.id = std::move(id);
  action.available_in = available_in;
  action.need_time = kShortestMarch;
  return action;
}

MsgWorldmapDetailResponse Detail(Account& account, const MsgWorldmapDetailRequest& request) {
  SeasonMap& map = Current(account);
  const MsgWorldMapObject& object = map.At(request.x, request.y);
  MsgWorldmapDetailResponse reply;
  reply.object = object;
  // A statue, a wonder, the central castle or an invader takes neither branch: the reply then
  // holds the object alone, with no actions and neither flag set.
  if (IsPot(object)) {
    const bool mine = Contains(map.taken, object.place_id);
    if (!mine) {
      reply.actions.push_back(
          Offer(object.type_object == "RES_GOLD" ? "TAKE_GOLD" : "TAKE_FOOD", 0));
    }
    MsgWorldMapResourcePotInfo& pot = reply.pot_info;
    if (mine) {
      pot.taker = account.lord;
      pot.is_set.taker = true;
      // A taken pot has an entry here, because Arrive writes both; the slots are then numbered by
      // each hero's place in this list.
      pot.hero_ids = map.campers[object.place_id];
      for (int slot = 0; slot < std::ssize(pot.hero_ids); ++slot) {
        pot.heroes.push_back(account.Hero(pot.hero_ids[slot]));
        pot.slot_ids.push_back(slot);
      }
    }
    pot.mine_speed = MineSpeed(object);
    pot.total_amount = PotStock(object);
    pot.mined_amount = mine ? Gathered(map, object, account.now) : 0;
    pot.max_carry_amount = kCarryLimit;
    reply.is_set.pot_info = true;
  } else if (object.type_object == "LORD") {
    const bool peace = Contains(map.peaceful, object.place_id);
    if (object.place_id != map.home.place_id) {
      // The player's own castle offers no battle. A castle at peace offers one that opens in 10800
      // seconds, the others one that is open at once.
      reply.actions.push_back(Offer("BATTLE", peace ? kPeaceSeconds : 0));
    }
    reply.lord_info.target_lord = NewWorldLordSheet(
        {.castle = object, .lord = CastleLord(account, map, object), .at_peace = peace}, false);
    reply.lord_info.recon_cost.type_cost = "GOLD";
    reply.lord_info.recon_cost.need_count = 500;
    reply.is_set.lord_info = true;
  }
  return reply;
}

MsgWorldmapScoutResponse Scout(Account& account, const MsgWorldmapScoutRequest& request) {
  const MsgWorldMapObject& object = Current(account).At(request.x, request.y);
  if (object.type_object != "LORD") throw Refusal{"There is nobody there to scout."};
  MsgWorldmapScoutResponse reply;
  // Current has already run for this request, so the map is taken as it stands, and object still
  // refers into it.
  const MsgLegionMember lord = CastleLord(account, MapOf(account), object);
  reply.name = lord.name;
  reply.level = lord.level;
  reply.family_name = lord.family_name;
  reply.wall_level = 3;
  reply.total_might = 4000 * object.building_level;
  reply.heroes = Garrison(object);
  // One slot for each of the two heroes that Garrison makes; the two lists have to stay the same
  // length.
  reply.slot_ids = {0, 1};
  return reply;
}

// The refusals come before the march is added and its heroes are locked, so a request turned down
// by one of them leaves no march behind.
MsgWorldmapActionResponse Action(Account& account, const MsgWorldmapActionRequest& request) {
  SeasonMap& map = Current(account);
  const MsgWorldMapObject target = map.At(request.x, request.y);
  const bool take = request.action_id == "TAKE_GOLD" || request.action_id == "TAKE_FOOD";
  // Either take action passes on either kind of pot; what the party brings home is decided by the
  // pot's own kind, in Retreat.
  if (!(take && IsPot(target)) &&
      !(request.action_id == "BATTLE" && target.type_object == "LORD")) {
    throw Refusal{"That cannot be done there."};
  }
  if (target.place_id == map.home.place_id) throw Refusal{"That is your own castle."};
  if (target.type_object == "LORD" && target.is_ally) throw Refusal{"That lord is of your side."};
  // Parties on the way home count towards the three as well, while those camped at a pot do not.
  if (std::ssize(map.marches) >= kMaxMarches) throw Refusal{"All your parties are on the march."};
  if (request.hero_ids.empty() || request.hero_ids.size() != request.slot_ids.size()) {
    throw Refusal{"Nobody is sent."};
  }
  for (const std::string& hero_id : request.hero_ids) {
    account.Hero(hero_id);
    for (const March& march : map.marches) {
      if (Contains(march.hero_ids, hero_id)) throw Refusal{"A hero is already away."};
    }
    // Camped parties have left the list of marches, so they are looked for separately. Both
    // searches come before RequireFree, so that a hero out on the map gets this answer.
    for (const auto& [pot, campers] : map.campers) {
      if (Contains(campers, hero_id)) throw Refusal{"A hero is already away."};
    }
  }
  account.RequireFree(request.hero_ids);
  const int tiles = std::abs(target.x - map.home.x) + std::abs(target.y - map.home.y);
  March& march = map.marches.emplace_back();
  march.actor.home = map.home;
  march.actor.dest = target;
  march.actor.action_id = request.action_id;
  march.actor.task_id = account.NewId("march");
  march.started = account.now;
  // Four tiles would take 8 seconds and are raised to the shortest march of 10; twelve tiles take
  // 24.
  march.arrives = account.now + std::max(kShortestMarch, tiles * kSecondsPerTile);
  march.hero_ids = request.hero_ids;
  // Stays in force until Arrive brings the party home, another party relieves it at its pot, or
  // Retreat calls it off.
  HoldOnTheMap(account, march.hero_ids, true);

  MsgWorldmapActionResponse reply;
  reply.object = target;
  reply.actors = Actors(account, map);
  reply.lord = account.lord;
  reply.taked_place_ids = map.taken;
  return reply;
}

// The reference holds until a march is added or removed, so callers use it at once and do not call
// Current again in between.
March& MarchOf(SeasonMap& map, std::string_view task_id) {
  for (March& march : map.marches) {
    if (march.actor.task_id == task_id) return march;
  }
  throw Refusal{"That march has ended."};
}

MsgWorldmapQuickenResponse Quicken(Account& account, const MsgWorldmapQuickenRequest& request) {
  SeasonMap& map = Current(account);
  // Found before the runes are spent, so a march that has already ended costs nothing.
  March& march = MarchOf(map, request.task_id);
  account.Spend({.runes = kQuickenRunes});
  // Halves what is left, rounded down: 15 seconds become 7, and 1 becomes 0, so the march is
  // settled the next time arrivals are looked at. Only the end moves, so the total time that
  // Actors shows shrinks as well.
  march.arrives = account.now + (march.arrives - account.now) / 2;
  MsgWorldmapQuickenResponse reply;
  reply.actors = Actors(account, map);
  reply.lord = account.lord;
  return reply;
}

// The party turns round, and takes as long to come back as it has been away.
MsgWorldmapRecallResponse Recall(Account& account, const MsgWorldmapRecallRequest& request) {
  SeasonMap& map = Current(account);
  March& march = MarchOf(map, request.task_id);
  if (march.actor.action_id == "HOME") throw Refusal{"The party is already coming home."};
  // At least one second, for a party recalled in the very second it set out. One that left at 1000
  // and is recalled at 1010 is home at 1020, however far it was going.
  const int64_t away = std::max<int64_t>(account.now - march.started, 1);
  march.actor.action_id = "HOME";
  // Swapping the ends makes the player's castle the destination, which Move also looks for. The
  // task keeps its id here, so the same id can still be quickened.
  std::swap(march.actor.home, march.actor.dest);
  march.started = account.now;
  march.arrives = account.now + away;
  MsgWorldmapRecallResponse reply;
  reply.actors = Actors(account, map);
  return reply;
}

// Ends a camp at once, without a march home: the heroes are free and the goods are paid within
// this call. A party still on its way to the pot is refused here and has to be recalled.
MsgWorldmapRetreatResponse Retreat(Account& account, const MsgWorldmapRetreatRequest& request) {
  SeasonMap& map = Current(account);
  MsgWorldMapObject& pot = map.At(request.x, request.y);
  if (!Contains(map.taken, pot.place_id)) throw Refusal{"Your party is not there."};
  // The party takes home what it has gathered.
  (pot.type_object == "RES_GOLD" ? account.lord.gold : account.lord.food) +=
      Gathered(map, pot, account.now);
  // Clearing waits until the goods are paid, since Gathered reads camped_since, and the heroes are
  // freed while their ids are still in campers.
  std::erase(map.taken, pot.place_id);
  if (const auto campers = map.campers.find(pot.place_id); campers != map.campers.end()) {
    HoldOnTheMap(account, campers->second, false);
  }
  map.campers.erase(pot.place_id);
  map.camped_since.erase(pot.place_id);
  // Without a holder's name or side the pot looks free again, and Detail offers to take it.
  pot.name.clear();
  pot.is_ally = false;
  MsgWorldmapRetreatResponse reply;
  reply.object = pot;
  reply.actors = Actors(account, map);
  reply.lord = account.lord;
  reply.taked_place_ids = map.taken;
  return reply;
}

MsgWorldmapMoveResponse Move(Account& account, const MsgWorldmapMoveRequest& request) {
  SeasonMap& map = Current(account);
  // A march holds copies of both its ends, so a castle moved under it would leave the party bound
  // for the old place. The castle is the home of a march going out and the destination of one
  // coming back, hence both tests. Parties camped at pots do not stand in the way.
  if (std::ranges::any_of(map.marches, [&](const March& march) {
        return march.actor.home.place_id == map.home.place_id ||
               march.actor.dest.place_id == map.home.place_id;
      })) {
    throw Refusal{"Your parties are on the march."};
  }
  // Checked before the runes are spent, so a spot that is refused costs nothing.
  if (!map.IsFree(request.x, request.y, SizeOf("LORD"), &map.home)) {
    throw Refusal{"The castle cannot stand there."};
  }
  account.Spend({.runes = kMoveRunes});
  // Changes the castle in the list and then copies it to home, which keeps the two in step.
  for (MsgWorldMapObject& object : map.objects) {
    if (object.place_id != map.home.place_id) continue;
    object.x = request.x;
    object.y = request.y;
    map.home = object;
  }
  MsgWorldmapMoveResponse reply;
  reply.objects = Around(map, request.x, request.y);
  reply.home = map.home;
  reply.lord = account.lord;
  return reply;
}

MsgWorldmapFindResponse Find(Account& account, const MsgWorldmapFindRequest& request) {
  const SeasonMap& map = Current(account);
  for (const MsgWorldMapObject& object : map.objects) {
    // The player's place id ends in his id and another lord's in his name, so the text is tried
    // both as the end of a place id and as the name on the castle.
    if (object.type_object == "LORD" && (object.place_id == "lord-" + request.target_lord_id ||
                                         object.name == request.target_lord_id)) {
      MsgWorldmapFindResponse reply;
      reply.x = object.x;
      reply.y = object.y;
      return reply;
    }
  }
  throw Refusal{"That lord has no castle in the new world."};
}

MsgWorldmapMinimapResponse Minimap(Account& account) {
  const SeasonMap& map = Current(account);
  MsgWorldmapMinimapResponse reply;
  for (const MsgWorldMapObject& object : map.objects) {
    // The player's own castle is among the allies, since it is marked as one from the start and
    // MarkSides passes over it.
    if (object.type_object == "LORD" && object.is_ally) reply.allys.push_back(object);
    if (object.type_object == "CASTLE" || object.type_object.starts_with("WONDER")) {
      reply.special_buildings.push_back(object);
    }
  }
  return reply;
}

MsgWorldmapInvaderdetailResponse InvaderDetail(Account& account,
                                               const MsgWorldmapInvaderdetailRequest& request) {
  return NewWorldInvader(account, request.invader_id);
}

}  // namespace

// The id is the object's place id, such as "invader-12". The kind is tested as well, so the id of
// a pot or a castle is refused just like that of an invader already slain.
MsgWorldmapInvaderdetailResponse NewWorldInvader(Account& account, std::string_view invader_id) {
  const SeasonMap& map = Current(account);
  for (const MsgWorldMapObject& object : map.objects) {
    if (object.place_id != invader_id || object.type_object != "INVADER") continue;
    MsgWorldmapInvaderdetailResponse reply;
    reply.name = "Ravager";
    reply.level = object.building_level;
    // The invader is one beast, whose picture is Magnus's: it goes by its own name and level.
    MsgHero& beast = reply.heroes.emplace_back(MakeHero("MAGNUS", reply.level));
    beast.name = reply.name;
    beast.nick.clear();
    reply.slot_ids = {2};
    reply.need_morale = object.building_level;
    return reply;
  }
  throw Refusal{"The invader has gone."};
}

// Takes the invader off the map for good. It counts for the event only if it was still there and a
// phase is running, so a second call with the same id changes nothing and is not counted twice.
void AfterInvaderFight(Account& account, std::string_view invader_id) {
  SeasonMap& map = Current(account);
  const auto gone = std::erase_if(map.objects, [&](const MsgWorldMapObject& object) {
    return object.place_id == invader_id && object.type_object == "INVADER";
  });
  // The phase is a plain character pointer; without the string_view the comparison would be
  // between addresses, not texts.
  if (gone > 0 && std::string_view(EventOf(account, map).phase) != "NONE") {
    AfterInvaderSlain(account);
  }
}

namespace {

const Service kNewWorld{Index,  Scan,    Recent, Detail, Scout,   Action,       Quicken,
                        Recall, Retreat, Move,   Find,   Minimap, InvaderDetail};

// A march does what it went for when it arrives, whether the map is looked at or not: an attack's
// report is in the mailbox at the next call.
void MarchesArrive(Account& account) {
  // Looks for a map that exists already and does not build one: building it here would start the
  // event's clock before the map was first shown.
  if (SeasonMap* map = account.ExistingState<SeasonMap>()) Arrive(account, *map);
}
const ClockWork kMarches{MarchesArrive};

}  // namespace

MsgWonderEvent NewWorldEvent(Account& account) {
  const EventClock event = EventOf(account, Current(account));
  MsgWonderEvent shown;
  shown.event_id = kWonderEventId;
  shown.type_phase = event.phase;
  shown.expires_in = event.ends_in;
  shown.progress_permil = 350;
  return shown;
}

// Moves the map's opening back instead of the game's clock, so marches and camps keep their times.
// PHASE2 puts the opening 10800 seconds ago, which leaves the phase its full hour; a word other
// than the two phases starts the quiet time afresh.
void StartNewWorldPhase(Account& account, std::string_view phase) {
  const int64_t into = phase == "PHASE1"   ? kQuietSeconds
                       : phase == "PHASE2" ? kQuietSeconds + kPhaseSeconds
                                           : 0;
  MapOf(account).opened = account.now - into;
}

std::vector<MsgWorldMapActor> NewWorldMarches(Account& account) {
  return Actors(account, Current(account));
}

// Returns a copy, which later calls do not change; an empty tile is refused, as in At.
MsgWorldMapObject NewWorldObjectAt(Account& account, int x, int y) {
  return Current(account).At(x, y);
}

std::vector<MsgHero> NewWorldGarrison(const MsgWorldMapObject& castle) { return Garrison(castle); }

// Despite its name, the id is matched against the castle's place id, such as "lord-Morcant", not
// the id in the rankings. The player's castle can be found too, and an id that fits no castle
// gives an empty result, not a refusal.
std::optional<NewWorldLordPlace> FindNewWorldLord(Account& account, std::string_view lord_id) {
  const SeasonMap& map = Current(account);
  for (const MsgWorldMapObject& object : map.objects) {
    if (object.type_object != "LORD" || object.place_id != lord_id) continue;
    return NewWorldLordPlace{.castle = object,
                             .lord = CastleLord(account, map, object),
                             .at_peace = Contains(map.peaceful, object.place_id)};
  }
  return std::nullopt;
}

}  // namespace standins
